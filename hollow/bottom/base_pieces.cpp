// The pieces of a model below its bottom cut, and whether a cavity lies wholly over them.

#include "hollow/bottom/base_pieces.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <numeric>

#include <boost/multiprecision/cpp_int.hpp>

#include "hollow/bottom/cut_bottom.h"
#include "hollow/bottom/gen_closed_paths_by_norm.h"

namespace {

using Ring = BasePieces::Ring;

// Bits of the widest coordinate, on a lattice that holds every point exactly, for which products of differences fit
// in 128 bits with room for their difference. Wider lattices, where a coordinate lies very near zero, take integers of
// 1024 bits: floats span 277 bits, and their products twice as many.
constexpr int kNarrowLatticeBits = 61;

struct Box {
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;

    void add(const FVector2D& p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    bool meets(const Box& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
};

Box boxOf(const std::vector<Ring>& rings) {
    Box box;
    for (const Ring& ring : rings) {
        for (const FVector2D& p : ring) box.add(p);
    }
    return box;
}

/// A float as an odd integer times a power of two, or zero.
struct Binary {
    std::int32_t odd = 0;
    int exponent = INT_MAX;
};

Binary binaryOf(float value) {
    if (value == 0) return {};
    int exponent = 0;
    const float fraction = std::frexp(value, &exponent);
    auto whole = static_cast<std::int32_t>(std::ldexp(fraction, 24));  // exact: a float has 24 bits
    const int zeros = std::countr_zero(static_cast<std::uint32_t>(whole < 0 ? -whole : whole));
    return {whole / (std::int32_t{1} << zeros), exponent - 24 + zeros};
}

/// The lattice that holds every coordinate of the rings exactly: its step's power of two, and the bits of the widest
/// coordinate on it.
struct Lattice {
    int step = INT_MAX;
    int widest = INT_MIN;

    void add(const std::vector<Ring>& rings) {
        for (const Ring& ring : rings) {
            for (const FVector2D& p : ring) {
                for (const float value : {p.x, p.y}) {
                    const Binary binary = binaryOf(value);
                    if (binary.odd == 0) continue;
                    step = std::min(step, binary.exponent);
                    const int bits = std::bit_width(static_cast<std::uint32_t>(std::abs(binary.odd)));
                    widest = std::max(widest, binary.exponent + bits);
                }
            }
        }
    }
    int bits() const { return step == INT_MAX ? 0 : widest - step; }
};

template <class Int>
struct Point {
    Int x, y;
    bool operator==(const Point&) const = default;
};

template <class Int>
using IntRing = std::vector<Point<Int>>;

template <class Int>
Int onLattice(float value, int step) {
    const Binary binary = binaryOf(value);
    if (binary.odd == 0) return Int(0);
    return Int(binary.odd) * (Int(1) << (binary.exponent - step));
}

template <class Int>
std::vector<IntRing<Int>> onLattice(const std::vector<Ring>& rings, int step) {
    std::vector<IntRing<Int>> exact;
    exact.reserve(rings.size());
    for (const Ring& ring : rings) {
        IntRing<Int>& to = exact.emplace_back();
        to.reserve(ring.size());
        for (const FVector2D& p : ring) to.push_back({onLattice<Int>(p.x, step), onLattice<Int>(p.y, step)});
    }
    return exact;
}

/// Positive where c lies left of the way from a to b, negative right of it, zero on its line.
template <class Int>
int turn(const Point<Int>& a, const Point<Int>& b, const Point<Int>& c) {
    const Int twiceArea = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return static_cast<int>(twiceArea > 0) - static_cast<int>(twiceArea < 0);
}

/// Whether p, on the line through a and b, lies between them.
template <class Int>
bool between(const Point<Int>& a, const Point<Int>& b, const Point<Int>& p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

/// Whether the sides a-b and c-d have any point in common.
template <class Int>
bool sidesMeet(const Point<Int>& a, const Point<Int>& b, const Point<Int>& c, const Point<Int>& d) {
    const int abc = turn(a, b, c), abd = turn(a, b, d), cda = turn(c, d, a), cdb = turn(c, d, b);
    if (abc * abd < 0 && cda * cdb < 0) return true;
    return (abc == 0 && between(a, b, c)) || (abd == 0 && between(a, b, d)) || (cda == 0 && between(c, d, a)) ||
           (cdb == 0 && between(c, d, b));
}

enum class Place { Outside, Boundary, Inside };

/// Where p lies among the rings, inside being where an odd number of them go round it.
template <class Int>
Place placeAmong(const Point<Int>& p, const std::vector<IntRing<Int>>& rings) {
    bool inside = false;
    for (const IntRing<Int>& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Point<Int>& a = ring[i];
            const Point<Int>& b = ring[(i + 1) % ring.size()];
            const int side = turn(a, b, p);
            if (side == 0 && between(a, b, p)) return Place::Boundary;
            // The ray from p towards +x crosses the side where p lies on the side's left going up, or its right going
            // down; a corner on the ray counts for the side that leaves it upward.
            if ((a.y > p.y) != (b.y > p.y) && (b.y > a.y ? side > 0 : side < 0)) inside = !inside;
        }
    }
    return inside ? Place::Inside : Place::Outside;
}

/// The sides of a piece's outline by the rows of y that they span, so that a side is tried only against those near it.
class SideRows {
public:
    struct Side {
        std::uint32_t ring, index;
    };

    explicit SideRows(const std::vector<Ring>& outline) {
        std::size_t sides = 0;
        for (const Ring& ring : outline) sides += ring.size();
        const Box box = boxOf(outline);
        rows_ = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(sides))));
        low_ = box.bottom;
        height_ = std::max((static_cast<double>(box.top) - box.bottom) / rows_, 1e-30);
        byRow_.resize(rows_);
        for (std::uint32_t r = 0; r < outline.size(); ++r) {
            const Ring& ring = outline[r];
            for (std::uint32_t i = 0; i < ring.size(); ++i) {
                const auto [first, last] = rowsOf(ring[i].y, ring[(i + 1) % ring.size()].y);
                for (int row = first; row <= last; ++row) byRow_[row].push_back({r, i});
            }
        }
    }

    /// The rows that a side from height y0 to y1 passes through. The same for every side, and rising with y: sides
    /// that share a height share a row.
    std::pair<int, int> rowsOf(float y0, float y1) const {
        const auto row = [&](float y) {
            return std::clamp(static_cast<int>(std::floor((static_cast<double>(y) - low_) / height_)), 0, rows_ - 1);
        };
        return {row(std::min(y0, y1)), row(std::max(y0, y1))};
    }
    const std::vector<Side>& row(int row) const { return byRow_[row]; }

private:
    int rows_ = 1;
    double low_ = 0, height_ = 1;
    std::vector<std::vector<Side>> byRow_;
};

/// A piece's outline, as floats and on the lattice.
template <class Int>
struct ExactOutline {
    const std::vector<Ring>* rings;
    std::vector<IntRing<Int>> exact;
    SideRows rows;
};

/// Whether any side of the ring meets a side of the outline.
template <class Int>
bool meetsOutline(const Ring& ring, const IntRing<Int>& exact, const ExactOutline<Int>& outline) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const std::size_t next = (i + 1) % ring.size();
        const auto [first, last] = outline.rows.rowsOf(ring[i].y, ring[next].y);
        Box side;
        side.add(ring[i]), side.add(ring[next]);
        for (int row = first; row <= last; ++row) {
            for (const auto& [r, k] : outline.rows.row(row)) {
                const Ring& other = (*outline.rings)[r];
                const std::size_t otherNext = (k + 1) % other.size();
                Box otherSide;
                otherSide.add(other[k]), otherSide.add(other[otherNext]);
                if (!side.meets(otherSide)) continue;
                const IntRing<Int>& to = outline.exact[r];
                if (sidesMeet(exact[i], exact[next], to[k], to[otherNext])) return true;
            }
        }
    }
    return false;
}

template <class Int>
std::vector<std::uint32_t> openedOnLattice(int step, const std::vector<Ring>& cavity,
                                           const std::vector<std::vector<Ring>>& outlines,
                                           const std::vector<std::uint32_t>& near) {
    const std::vector<IntRing<Int>> exactCavity = onLattice<Int>(cavity, step);
    std::vector<ExactOutline<Int>> exactOutlines;
    exactOutlines.reserve(near.size());
    for (const std::uint32_t piece : near) {
        exactOutlines.push_back({&outlines[piece], onLattice<Int>(outlines[piece], step), SideRows(outlines[piece])});
    }
    std::vector<std::uint32_t> holders;
    for (std::size_t c = 0; c < cavity.size(); ++c) {
        Box box;
        for (const FVector2D& p : cavity[c]) box.add(p);
        // The pieces do not overlap, so a ring that meets none of their outlines lies inside one at most.
        std::uint32_t holder = UINT32_MAX;
        for (std::size_t n = 0; n < near.size(); ++n) {
            if (!box.meets(boxOf(outlines[near[n]]))) continue;
            if (meetsOutline(cavity[c], exactCavity[c], exactOutlines[n])) return {};
            if (holder == UINT32_MAX && placeAmong(exactCavity[c][0], exactOutlines[n].exact) == Place::Inside) {
                holder = static_cast<std::uint32_t>(n);
            }
        }
        if (holder == UINT32_MAX) return {};
        holders.push_back(holder);
    }
    std::ranges::sort(holders);
    holders.erase(std::ranges::unique(holders).begin(), holders.end());
    // No side crosses another now: an outline that reaches into the cavity, as round a hole of the base that the
    // cavity spans, does so whole.
    for (std::uint32_t& holder : holders) {
        for (const IntRing<Int>& ring : exactOutlines[holder].exact) {
            if (placeAmong(ring[0], exactCavity) != Place::Outside) return {};
        }
        holder = near[holder];
    }
    return holders;
}

Ring withoutRepeatedFirst(const Ring& ring) {
    return ring.size() > 1 && ring.front() == ring.back() ? Ring(ring.begin(), ring.end() - 1) : ring;
}

}  // namespace

BasePieces::BasePieces(const PlaneCut& cut) {
    std::vector<std::uint32_t> parent(cut.faces.size());
    std::iota(parent.begin(), parent.end(), 0u);
    const auto root = [&](std::uint32_t face) {
        while (parent[face] != face) face = parent[face] = parent[parent[face]];
        return face;
    };
    // Corners are the same point only bit for bit, as the mesh welds them.
    struct Corner {
        std::array<std::uint32_t, 3> bits;
        std::uint32_t face;
    };
    std::vector<Corner> corners;
    corners.reserve(3 * cut.faces.size());
    for (std::uint32_t face = 0; face < cut.faces.size(); ++face) {
        for (const FVector3D& p : cut.faces[face].corners) {
            const std::array bits{std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y),
                                  std::bit_cast<std::uint32_t>(p.z)};
            corners.push_back({bits, face});
        }
    }
    std::ranges::sort(corners, {}, &Corner::bits);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        if (corners[i].bits == corners[i - 1].bits) parent[root(corners[i].face)] = root(corners[i - 1].face);
    }
    ofFace_.resize(cut.faces.size());
    std::vector<std::uint32_t> numberOfRoot(cut.faces.size(), UINT32_MAX);
    std::uint32_t pieces = 0;
    for (std::uint32_t face = 0; face < cut.faces.size(); ++face) {
        std::uint32_t& number = numberOfRoot[root(face)];
        if (number == UINT32_MAX) number = pieces++;
        ofFace_[face] = number;
    }

    // Each piece's outline through every point where its segments end, as the skirt stands on it.
    std::vector<std::vector<PlaneCutModelInterSeg>> segments(pieces);
    for (std::size_t i = 0; i < cut.segments.size(); ++i) {
        segments[ofFace_[cut.segmentFaces[i]]].push_back(cut.segments[i]);
    }
    outlines_.resize(pieces);
    for (std::uint32_t piece = 0; piece < pieces; ++piece) {
        std::vector<Ring> paths;
        GenClosedPathsByNorm::GenExactClosedPaths(segments[piece], paths);
        for (const Ring& path : paths) {
            Ring ring = withoutRepeatedFirst(path);
            if (ring.size() >= 3) outlines_[piece].push_back(std::move(ring));
        }
    }
}

std::vector<std::uint32_t> BasePieces::openedBy(const std::vector<Ring>& cavity) const {
    std::vector<Ring> rings;
    for (const Ring& ring : cavity) {
        Ring open = withoutRepeatedFirst(ring);
        if (open.size() >= 3) rings.push_back(std::move(open));
    }
    const std::vector<std::uint32_t> pieces = near(rings);
    if (rings.empty() || pieces.empty()) return {};
    Lattice lattice;
    lattice.add(rings);
    for (const std::uint32_t piece : pieces) lattice.add(outlines_[piece]);
    if (lattice.bits() <= kNarrowLatticeBits) {
        return openedOnLattice<__int128_t>(lattice.step, rings, outlines_, pieces);
    }
    return openedOnLattice<boost::multiprecision::int1024_t>(lattice.step, rings, outlines_, pieces);
}

std::vector<std::uint32_t> BasePieces::near(const std::vector<Ring>& rings) const {
    const Box box = boxOf(rings);
    std::vector<std::uint32_t> pieces;
    for (std::uint32_t piece = 0; piece < count(); ++piece) {
        if (!outlines_[piece].empty() && box.meets(boxOf(outlines_[piece]))) pieces.push_back(piece);
    }
    return pieces;
}
