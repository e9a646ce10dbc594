// A side's triangles cut at the points that their edges on the layer lack.

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/wall/shared_layer.h"

namespace {

/// Empties the value when the scope is left, however it is left.
class ResetOnLeaving {
public:
    explicit ResetOnLeaving(std::optional<int>& value) : value_(value) {}
    ~ResetOnLeaving() { value_.reset(); }
    ResetOnLeaving(const ResetOnLeaving&) = delete;
    ResetOnLeaving& operator=(const ResetOnLeaving&) = delete;

private:
    std::optional<int>& value_;
};

}  // namespace

bool SharedLayer::lacksPoints(const Triangle& t, float z) const {
    for (int k = 0; k < 3; ++k) {
        if (t[k].z != z || t[(k + 1) % 3].z != z) continue;
        if (lacking(gridPointOf(t[k]), gridPointOf(t[(k + 1) % 3]))) return true;
    }
    return false;
}

bool SharedLayer::cut(const Triangle& triangle, float z, const Neighbours* neighbours,
                      std::vector<FVector3D>& out) const {
    if (!lacksPoints(triangle, z)) {
        out.insert(out.end(), triangle.begin(), triangle.end());
        return true;
    }
    std::vector<Triangle> work{triangle};
    while (!work.empty()) {
        const Triangle t = work.back();
        work.pop_back();
        const std::optional<Lack> lack = lackOf(t, z);
        if (!lack) {
            out.insert(out.end(), t.begin(), t.end());
            continue;
        }
        // From the edge's first corner to its second, then a fan from the third.
        const std::vector<PairInt>& chain = lack->chain;
        const PairInt &p = chain.front(), &q = chain.back();
        const FVector3D& apex = lack->apex;
        // A piece that faced against its triangle would fold over a neighbour: flat ones are told exactly, on the grid.
        if (!neighbours) {
            const PairInt r = gridPointOf(apex);
            const int turn = turnSign(p, q, r);
            for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
                if (turnSign(chain[j], chain[j + 1], r) != turn) return false;
            }
        } else {
            const auto normal = [&](const PairInt& from, const PairInt& to) {
                const DVector3D a(FVector3D(laidPoint(from, scale_), z)), b(FVector3D(laidPoint(to, scale_), z));
                return DVector3D::crossProduct(b - a, DVector3D(apex) - a);
            };
            // In space they are told by their normals. A point that rounding put a grid unit beside the edge, near one
            // of its ends, makes the piece there a needle that may turn far from the triangle: a crease within a grid
            // unit of the face, not a fold, unless it turns against a triangle beyond an edge to the apex more than
            // its own triangle does, where the wall turns sharply: then the pieces lie on that one or pass through it.
            const DVector3D facing = normal(p, q);
            std::optional<std::array<DVector3D, 2>> beyond;  // looked up where a piece creases
            for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
                const DVector3D piece = normal(chain[j], chain[j + 1]);
                const double turn = DVector3D::dotProduct(piece, facing) / (piece.length() * facing.length());
                if (!(turn > 0)) return false;
                if (turn > kLeastCosine) continue;
                if (!beyond) beyond = {neighbours->beyond(apex, lack->p), neighbours->beyond(lack->q, apex)};
                for (const DVector3D& other : *beyond) {
                    const double own = std::min(0.0, DVector3D::dotProduct(facing, other) / facing.length());
                    if (other != DVector3D() && DVector3D::dotProduct(piece, other) / piece.length() < own)
                        return false;
                }
            }
        }
        for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
            const FVector3D from = j == 0 ? lack->p : FVector3D(laidPoint(chain[j], scale_), z);
            const FVector3D to = j + 2 == chain.size() ? lack->q : FVector3D(laidPoint(chain[j + 1], scale_), z);
            work.push_back({from, to, apex});
        }
    }
    return true;
}

bool SharedLayer::refill(const std::vector<Triangle>& flats, int turn, float z, std::vector<FVector3D>& out) const {
    // The border of the flats, each edge as often as it is run more one way than the other, with the missing points.
    std::unordered_map<Key, int, KeyHash> balance;
    std::vector<PairInt> points;
    PointKeyIndex index;
    const auto indexOf = [&](const PairInt& p) {
        const int at = index.findOrAdd(VexaMathHelper::pntKey(p), static_cast<int>(points.size()));
        if (at == static_cast<int>(points.size())) points.push_back(p);
        return at;
    };
    for (const Triangle& t : flats) {
        for (int k = 0; k < 3; ++k) {
            const PairInt p = gridPointOf(t[k]), q = gridPointOf(t[(k + 1) % 3]);
            indexOf(p);
            balance[keyOf(p, q)] += VexaMathHelper::pntKey(p) < VexaMathHelper::pntKey(q) ? 1 : -1;
        }
    }
    Triangulate triangulator(scale_, false);
    std::vector<std::pair<int, int>> border;
    // How often each edge is run from its lesser point to its greater, less the other way: the border's, less those of
    // the new triangles.
    std::unordered_map<std::uint64_t, int> excess;
    const auto run = [&](int from, int to, int times) {
        if (from < to) {
            excess[VexaMathHelper::edgeKey(from, to)] += times;
        } else {
            excess[VexaMathHelper::edgeKey(to, from)] -= times;
        }
    };
    for (const auto& [key, runs] : balance) {
        if (runs == 0) continue;
        const PairInt a{static_cast<int32_t>(key.first >> 32), static_cast<int32_t>(key.first & 0xffffffffu)};
        const PairInt b{static_cast<int32_t>(key.second >> 32), static_cast<int32_t>(key.second & 0xffffffffu)};
        std::vector<PairInt> chain{a};
        if (const std::vector<PairInt>* lack = lacking(a, b)) chain.insert(chain.end(), lack->begin(), lack->end());
        chain.push_back(b);
        for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
            const int from = indexOf(chain[j]), to = indexOf(chain[j + 1]);
            border.emplace_back(from, to);
            run(from, to, runs);
        }
    }
    triangulator.delaunay.points = points;  // the border's copies are read below
    std::swap(triangulator.delaunay.pointIndex, index);
    triangulator.delaunay.triangulate();
    for (const auto& [a, b] : border) triangulator.constraintEdges.insert(VexaMathHelper::edgeKey(a, b));
    triangulator.triangulate();
    std::vector<int> filled;
    triangulator.getTrisByType(filled, TriangulateTri::kSolid);
    if (filled.empty()) return false;
    // The new triangles must run the border exactly, each piece of it once its way, and nothing else: where the flats
    // lay on each other, or a point moved off an edge lies on another edge or beyond it, the region is not what its
    // border says, and a piece of it, or a point that a neighbour must share, would be lost.
    std::vector<std::array<int, 3>> laid;
    for (std::size_t i = 0; i + 2 < filled.size(); i += 3) {
        const std::array<int, 3> corners{filled[i], filled[i + (turn > 0 ? 1 : 2)], filled[i + (turn > 0 ? 2 : 1)]};
        for (int k = 0; k < 3; ++k) run(corners[k], corners[(k + 1) % 3], -1);
        laid.push_back(corners);
    }
    if (std::ranges::any_of(excess, [](const auto& edge) { return edge.second != 0; })) return false;
    for (const std::array<int, 3>& corners : laid) {
        for (const int corner : corners) out.emplace_back(laidPoint(triangulator.delaunay.points[corner], scale_), z);
    }
    return true;
}

std::optional<SharedLayer::Lack> SharedLayer::lackOf(const Triangle& t, float z) const {
    for (int k = 0; k < 3; ++k) {
        if (t[k].z != z || t[(k + 1) % 3].z != z) continue;
        const PairInt p = gridPointOf(t[k]), q = gridPointOf(t[(k + 1) % 3]);
        const std::vector<PairInt>* lacks = lacking(p, q);
        if (!lacks) continue;
        Lack lack{t[k], t[(k + 1) % 3], t[(k + 2) % 3], {p}};
        lack.chain.insert(lack.chain.end(), lacks->begin(), lacks->end());
        if (VexaMathHelper::pntKey(q) < VexaMathHelper::pntKey(p))
            std::reverse(lack.chain.begin() + 1, lack.chain.end());
        lack.chain.push_back(q);
        return lack;
    }
    return std::nullopt;
}

std::size_t SharedLayer::split(std::vector<FVector3D>& corners, float z, std::optional<int> side) {
    if (missing_.empty()) return 0;
    // What the triangles lack depends on the side only while they are cut, however the cut ends.
    splitting_ = side;
    const ResetOnLeaving unset(splitting_);
    std::vector<FVector3D> out;
    out.reserve(corners.size());
    std::vector<Triangle> flats[2];        // facing up, facing down
    std::vector<std::size_t> whole;        // where in `out`
    std::optional<Neighbours> neighbours;  // made where first needed
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Triangle t{corners[i], corners[i + 1], corners[i + 2]};
        const int turn = t[0].z == z && t[1].z == z && t[2].z == z
                             ? turnSign(gridPointOf(t[0]), gridPointOf(t[1]), gridPointOf(t[2]))
                             : 0;
        if (turn != 0) {
            flats[turn < 0].push_back(t);
        } else if (!lacksPoints(t, z)) {
            out.insert(out.end(), t.begin(), t.end());
        } else {
            if (!neighbours) neighbours.emplace(corners);
            std::vector<FVector3D> pieces;
            if (cut(t, z, &*neighbours, pieces)) {
                out.insert(out.end(), pieces.begin(), pieces.end());
            } else {
                whole.push_back(out.size());
                out.insert(out.end(), t.begin(), t.end());
            }
        }
    }
    for (const int facing : {0, 1}) {
        std::vector<FVector3D> cutFlats;
        std::vector<Triangle> folding;
        for (const Triangle& t : flats[facing]) {
            std::vector<FVector3D> pieces;
            if (cut(t, z, nullptr, pieces)) {
                cutFlats.insert(cutFlats.end(), pieces.begin(), pieces.end());
            } else {
                folding.push_back(t);
            }
        }
        if (folding.empty()) {
            out.insert(out.end(), cutFlats.begin(), cutFlats.end());
            continue;
        }
        // Where a point that rounding moved off an edge lies beyond a thin triangle's other sides, no fan of it is
        // without a fold: the flats are made anew, from their border.
        if (refill(flats[facing], facing == 0 ? 1 : -1, z, out)) continue;
        out.insert(out.end(), cutFlats.begin(), cutFlats.end());
        for (const Triangle& t : folding) {
            whole.push_back(out.size());
            out.insert(out.end(), t.begin(), t.end());
        }
    }
    corners = std::move(out);
    if (whole.empty()) return 0;

    // Where no cut of a triangle alone takes the points, it takes them together with its neighbour. What is still
    // left whole goes to the seam closing, which splits it where it folds least.
    const Neighbours around(corners);
    std::vector<bool> gone(corners.size() / 3);
    std::vector<FVector3D> joined;
    std::size_t left = 0;
    for (const std::size_t at : whole) {
        if (gone[at / 3]) continue;  // cut already, with a neighbour
        left += !cutInThePlane(corners, at, around, z, gone, joined) &&
                !cutOverNeighbours(corners, at, around, z, gone, joined) &&
                !cutWithSlopeBeyond(corners, at, around, z, gone, joined) &&
                !cutUprightWithNeighbour(corners, at, around, z, gone, joined);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        if (gone[i / 3]) continue;
        std::copy_n(corners.begin() + static_cast<std::ptrdiff_t>(i), 3,
                    corners.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += 3;
    }
    corners.resize(kept);
    corners.insert(corners.end(), joined.begin(), joined.end());
    return left;
}
