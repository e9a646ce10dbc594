// Triangles that no cut of their own can give the points they lack, cut anew together with their neighbours.

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/wall/shared_layer.h"

namespace {

// Where the points lie beyond more triangles than this, the cut would remake a stretch of the strip.
constexpr std::size_t kMostNeighboursTaken = 4;
// Grid units: a flat triangle whose apex lies this near its edge may be turned over by a point that rounding moved.
constexpr double kWidestSliver = 2.0;

/// Cuts a simple ring that turns `turn` ways into triangles that all turn so, ear by ear: three indices into the ring
/// for each. False where some corner is left straight.
bool cutIntoEars(const std::vector<PairInt>& ring, int turn, std::vector<int>& out) {
    std::vector<int> left(ring.size());
    std::iota(left.begin(), left.end(), 0);
    const auto isEar = [&](std::size_t k) {
        const int a = left[(k + left.size() - 1) % left.size()], b = left[k], c = left[(k + 1) % left.size()];
        if (turnSign(ring[a], ring[b], ring[c]) != turn) return false;
        return std::ranges::none_of(left, [&](int other) {
            const PairInt& p = ring[other];
            return other != a && other != b && other != c && turnSign(ring[a], ring[b], p) != -turn &&
                   turnSign(ring[b], ring[c], p) != -turn && turnSign(ring[c], ring[a], p) != -turn;
        });
    };
    while (left.size() > 3) {
        std::size_t k = 0;
        while (k < left.size() && !isEar(k)) ++k;
        if (k == left.size()) return false;
        out.insert(out.end(), {left[(k + left.size() - 1) % left.size()], left[k], left[(k + 1) % left.size()]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
    }
    if (!isEar(1)) return false;
    out.insert(out.end(), left.begin(), left.end());
    return true;
}

/// Bit for bit.
bool sameCorner(const FVector3D& p, const FVector3D& q) {
    return std::bit_cast<std::uint32_t>(p.x) == std::bit_cast<std::uint32_t>(q.x) &&
           std::bit_cast<std::uint32_t>(p.y) == std::bit_cast<std::uint32_t>(q.y) &&
           std::bit_cast<std::uint32_t>(p.z) == std::bit_cast<std::uint32_t>(q.z);
}

}  // namespace

SharedLayer::Neighbours::Neighbours(const std::vector<FVector3D>& corners) : corners_(corners) {}

const PointKeyIndex& SharedLayer::Neighbours::byEdge() const {
    if (byEdge_.size() > 0 || corners_.size() < 3) return byEdge_;
    byEdge_.reserve(corners_.size());
    for (std::size_t i = 0; i + 2 < corners_.size(); i += 3) {
        for (int k = 0; k < 3; ++k)
            byEdge_.findOrAdd(hashOf(corners_[i + k], corners_[i + (k + 1) % 3]), static_cast<int>(i));
    }
    return byEdge_;
}

std::uint64_t SharedLayer::Neighbours::hashOf(const FVector3D& a, const FVector3D& b) {
    std::uint64_t hash = 0;
    for (const float coordinate : {a.x, a.y, a.z, b.x, b.y, b.z}) {
        hash = (hash ^ std::bit_cast<std::uint32_t>(coordinate)) * 0x9e3779b97f4a7c15u;
    }
    return hash ^ (hash >> 29);
}

bool SharedLayer::Neighbours::runs(std::size_t first, const FVector3D& a, const FVector3D& b) const {
    for (int k = 0; k < 3; ++k) {
        if (sameCorner(corners_[first + k], a) && sameCorner(corners_[first + (k + 1) % 3], b)) return true;
    }
    return false;
}

std::optional<std::size_t> SharedLayer::Neighbours::across(const FVector3D& a, const FVector3D& b) const {
    const int first = byEdge().find(hashOf(b, a));
    if (first == PointKeyIndex::kAbsent) return std::nullopt;
    if (runs(static_cast<std::size_t>(first), b, a)) return static_cast<std::size_t>(first);
    // Another edge with the same hash came first: no triangle before that one has this edge, but a later one may.
    for (std::size_t i = static_cast<std::size_t>(first) + 3; i + 2 < corners_.size(); i += 3) {
        if (runs(i, b, a)) return i;
    }
    return std::nullopt;
}

DVector3D SharedLayer::Neighbours::beyond(const FVector3D& a, const FVector3D& b) const {
    const std::optional<std::size_t> at = across(a, b);
    if (!at) return {};
    const DVector3D u(corners_[*at]), v(corners_[*at + 1]), w(corners_[*at + 2]);
    return DVector3D::crossProduct(v - u, w - u);
}

bool SharedLayer::cutInThePlane(const std::vector<FVector3D>& corners, std::size_t at, const Neighbours& neighbours,
                                float z, std::vector<bool>& gone, std::vector<FVector3D>& out) const {
    const std::optional<Lack> lack = lackOf({corners[at], corners[at + 1], corners[at + 2]}, z);
    if (!lack) return false;
    const PairInt &p = lack->chain.front(), &q = lack->chain.back(), r = gridPointOf(lack->apex);
    const std::span<const PairInt> inner(lack->chain.begin() + 1, lack->chain.end() - 1);
    const int turn = turnSign(p, q, r);
    const bool beyondQ = std::ranges::any_of(inner, [&](const PairInt& c) { return turnSign(q, r, c) != turn; });
    const bool beyondP = std::ranges::any_of(inner, [&](const PairInt& c) { return turnSign(r, p, c) != turn; });

    std::vector<FVector3D> pieces;
    std::array<std::size_t, 2> replaced{at, at};
    if (turn == 0 || beyondQ == beyondP) {
        if (turn != 0 && beyondQ) return false;
        // A fan from the apex, whose pieces turn as the triangle does, or all one way where that stands upright.
        const std::vector<PairInt>& chain = lack->chain;
        int fanTurn = turn;
        for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
            const int piece = turnSign(chain[j], chain[j + 1], r);
            if (piece == 0) continue;
            if (fanTurn == 0) fanTurn = piece;
            if (piece != fanTurn) return false;
        }
        for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
            const FVector3D from = j == 0 ? lack->p : FVector3D(laidPoint(chain[j], scale_), z);
            const FVector3D to = j + 2 == chain.size() ? lack->q : FVector3D(laidPoint(chain[j + 1], scale_), z);
            pieces.insert(pieces.end(), {from, to, lack->apex});
        }
    } else {
        // The points lie in the triangle beyond a side to the apex: the two are cut anew as one ring, with the points
        // on its border. That one must turn as this one does, so that the ring is the region of both.
        const std::optional<std::size_t> next =
            beyondQ ? neighbours.across(lack->q, lack->apex) : neighbours.across(lack->apex, lack->p);
        if (!next || gone[*next / 3] ||
            turnSign(gridPointOf(corners[*next]), gridPointOf(corners[*next + 1]), gridPointOf(corners[*next + 2])) !=
                turn) {
            return false;
        }
        const FVector3D& shared = beyondQ ? lack->q : lack->p;
        const auto first = corners.begin() + static_cast<std::ptrdiff_t>(*next);
        const auto far =
            std::find_if(first, first + 3, [&](const FVector3D& c) { return c != shared && c != lack->apex; });
        if (far == first + 3) return false;
        std::vector<FVector3D> ring{lack->p};
        for (const PairInt& c : inner) ring.emplace_back(laidPoint(c, scale_), z);
        ring.push_back(lack->q);
        ring.insert(ring.end(), {beyondQ ? *far : lack->apex, beyondQ ? lack->apex : *far});
        std::vector<PairInt> plane;
        for (const FVector3D& corner : ring) plane.push_back(gridPointOf(corner));
        std::vector<int> ears;
        if (!isSimpleRing(plane) || !cutIntoEars(plane, turn, ears)) return false;
        for (const int ear : ears) pieces.push_back(ring[ear]);
        replaced[1] = *next;
    }
    for (std::size_t e = 0; e < pieces.size(); e += 3) {
        if (lacksPoints({pieces[e], pieces[e + 1], pieces[e + 2]}, z)) return false;
    }
    if (!clearOfOthers(corners, pieces, gone, replaced)) return false;
    for (const std::size_t i : replaced) gone[i / 3] = true;
    out.insert(out.end(), pieces.begin(), pieces.end());
    return true;
}

bool SharedLayer::cutOverNeighbours(const std::vector<FVector3D>& corners, std::size_t at, const Neighbours& neighbours,
                                    float z, std::vector<bool>& gone, std::vector<FVector3D>& out) const {
    const std::optional<Lack> lack = lackOf({corners[at], corners[at + 1], corners[at + 2]}, z);
    if (!lack) return false;
    const std::span<const PairInt> inner(lack->chain.begin() + 1, lack->chain.end() - 1);
    const int turn = turnSign(lack->chain.front(), lack->chain.back(), gridPointOf(lack->apex));
    if (turn == 0) return false;
    // The triangles taken, and their border as a ring from the lacking edge's second corner round to its first.
    std::vector<std::size_t> taken{at};
    std::vector<FVector3D> border{lack->q, lack->apex, lack->p};
    for (;;) {
        std::vector<FVector3D> ring{lack->p};
        for (const PairInt& c : inner) ring.emplace_back(laidPoint(c, scale_), z);
        ring.insert(ring.end(), border.begin(), border.end() - 1);
        std::vector<PairInt> plane;
        for (const FVector3D& corner : ring) plane.push_back(gridPointOf(corner));
        std::vector<int> ears;
        if (isSimpleRing(plane) && cutIntoEars(plane, turn, ears)) {
            std::vector<FVector3D> pieces;
            for (const int ear : ears) pieces.push_back(ring[ear]);
            bool whole = true;
            for (std::size_t e = 0; e < pieces.size() && whole; e += 3) {
                whole = !lacksPoints({pieces[e], pieces[e + 1], pieces[e + 2]}, z);
            }
            if (whole && clearOfOthers(corners, pieces, gone, taken)) {
                for (const std::size_t i : taken) gone[i / 3] = true;
                out.insert(out.end(), pieces.begin(), pieces.end());
                return true;
            }
        }
        if (taken.size() == kMostNeighboursTaken + 1) return false;
        // Take the triangle across the first side of the border that a point lies beyond.
        std::optional<std::size_t> step;
        for (std::size_t k = 0; k + 1 < border.size() && !step; ++k) {
            const PairInt a = gridPointOf(border[k]), b = gridPointOf(border[k + 1]);
            if (std::ranges::none_of(inner, [&](const PairInt& c) { return turnSign(a, b, c) == -turn; })) continue;
            const std::optional<std::size_t> next = neighbours.across(border[k], border[k + 1]);
            if (!next || gone[*next / 3] || std::ranges::find(taken, *next) != taken.end()) return false;
            const GridTriangle t{gridPointOf(corners[*next]), gridPointOf(corners[*next + 1]),
                                 gridPointOf(corners[*next + 2])};
            if (turnSign(t[0], t[1], t[2]) != turn) return false;
            const auto first = corners.begin() + static_cast<std::ptrdiff_t>(*next);
            const auto far = std::find_if(first, first + 3, [&](const FVector3D& c) {
                return !sameCorner(c, border[k]) && !sameCorner(c, border[k + 1]);
            });
            if (far == first + 3) return false;
            border.insert(border.begin() + static_cast<std::ptrdiff_t>(k) + 1, *far);
            taken.push_back(*next);
            step = *next;
        }
        if (!step) return false;
    }
}

bool SharedLayer::cutWithSlopeBeyond(const std::vector<FVector3D>& corners, std::size_t at,
                                     const Neighbours& neighbours, float z, std::vector<bool>& gone,
                                     std::vector<FVector3D>& out) const {
    const Triangle t{corners[at], corners[at + 1], corners[at + 2]};
    if (t[0].z != z || t[1].z != z || t[2].z != z) return false;
    const auto normalOf = [](const DVector3D& a, const DVector3D& b, const DVector3D& c) {
        return DVector3D::crossProduct(b - a, c - a);
    };
    const auto cosine = [](const DVector3D& u, const DVector3D& v) {
        return DVector3D::dotProduct(u, v) / (u.length() * v.length());
    };
    // The points that the edge from `p` to `q` lacks, in their order from `p`.
    const auto appendLacking = [&](const FVector3D& p, const FVector3D& q, std::vector<FVector3D>& ring) {
        const PairInt from = gridPointOf(p), to = gridPointOf(q);
        const std::vector<PairInt>* lack = lacking(from, to);
        if (!lack) return;
        const auto add = [&](const PairInt& c) { ring.emplace_back(laidPoint(c, scale_), z); };
        if (VexaMathHelper::pntKey(from) < VexaMathHelper::pntKey(to)) {
            std::ranges::for_each(*lack, add);
        } else {
            std::ranges::for_each(*lack | std::views::reverse, add);
        }
    };
    for (int k = 0; k < 3; ++k) {
        // The side from `a` to `b` is the one that the sloped triangle lies beyond; `c` is the sliver's apex.
        const FVector3D &a = t[k], &b = t[(k + 1) % 3], &c = t[(k + 2) % 3];
        const std::optional<std::size_t> next = neighbours.across(a, b);
        if (!next || gone[*next / 3]) continue;
        const auto first = corners.begin() + static_cast<std::ptrdiff_t>(*next);
        const auto far = std::find_if(first, first + 3, [&](const FVector3D& corner) {
            return !sameCorner(corner, a) && !sameCorner(corner, b);
        });
        if (far == first + 3 || far->z == z) continue;
        // Only a sliver that rounding may turn over: its apex within a grid unit or two of that side.
        const DVector3D da(a), db(b), dc(c);
        if (!(normalOf(da, db, dc).length() / (db - da).length() * scale_ <= kWidestSliver)) continue;
        // The border of the two, from `b` round to `a` with the points that its sides lack: the fan from the far
        // corner covers it.
        std::vector<FVector3D> ring{b};
        appendLacking(b, c, ring);
        ring.push_back(c);
        appendLacking(c, a, ring);
        ring.push_back(a);
        const DVector3D slope = normalOf(DVector3D(first[0]), DVector3D(first[1]), DVector3D(first[2]));
        // The pieces that take over the sloped triangle's other two sides must not fold against the triangles beyond
        // them more than it does.
        const std::array<std::pair<FVector3D, FVector3D>, 2> outer{std::pair{a, *far}, std::pair{*far, b}};
        std::vector<FVector3D> pieces;
        bool folds = false;
        for (std::size_t j = 0; j + 1 < ring.size(); ++j) {
            const FVector3D &from = ring[j], &to = ring[j + 1];
            const DVector3D piece = normalOf(DVector3D(from), DVector3D(to), DVector3D(*far));
            if (!(cosine(piece, slope) > kLeastCosine)) folds = true;
            // The piece runs its sides from `to` to the far corner and from the far corner to `from`.
            for (const auto& [p, q] : outer) {
                if (!(sameCorner(to, p) && sameCorner(*far, q)) && !(sameCorner(*far, p) && sameCorner(from, q)))
                    continue;
                const DVector3D other = neighbours.beyond(p, q);
                if (other != DVector3D() && cosine(piece, other) < std::min(0.0, cosine(slope, other))) folds = true;
            }
            pieces.insert(pieces.end(), {from, to, *far});
        }
        if (folds) continue;
        bool whole = true;
        for (std::size_t e = 0; e < pieces.size() && whole; e += 3) {
            whole = !lacksPoints({pieces[e], pieces[e + 1], pieces[e + 2]}, z);
        }
        if (!whole) continue;
        gone[at / 3] = true;
        gone[*next / 3] = true;
        out.insert(out.end(), pieces.begin(), pieces.end());
        return true;
    }
    return false;
}

bool SharedLayer::cutUprightWithNeighbour(const std::vector<FVector3D>& corners, std::size_t at,
                                          const Neighbours& neighbours, float z, std::vector<bool>& gone,
                                          std::vector<FVector3D>& out) const {
    const std::optional<Lack> lack = lackOf({corners[at], corners[at + 1], corners[at + 2]}, z);
    if (!lack || lack->apex.z == z) return false;
    const std::vector<PairInt>& chain = lack->chain;
    if (turnSign(chain.front(), chain.back(), gridPointOf(lack->apex)) != 0) return false;
    const auto normalOf = [](const FVector3D& a, const FVector3D& b, const FVector3D& c) {
        const DVector3D u(a), v(b), w(c);
        const DVector3D n = DVector3D::crossProduct(v - u, w - u);
        const double length = n.length();
        return length > 0 ? n / length : DVector3D();
    };
    const auto laid = [&](std::size_t j) {
        return j == 0 ? lack->p : j + 1 == chain.size() ? lack->q : FVector3D(laidPoint(chain[j], scale_), z);
    };
    const FVector3D &p = lack->p, &q = lack->q, &apex = lack->apex;
    const DVector3D own = normalOf(p, q, apex);
    const std::size_t inner = chain.size() - 2;
    for (const bool pastQ : {true, false}) {
        // The neighbour across the side from `q` to the apex, or across the side from the apex to `p`.
        const std::optional<std::size_t> next = pastQ ? neighbours.across(q, apex) : neighbours.across(apex, p);
        if (!next || gone[*next / 3]) continue;
        const auto first = corners.begin() + static_cast<std::ptrdiff_t>(*next);
        const auto far = std::find_if(first, first + 3, [&](const FVector3D& corner) {
            return !sameCorner(corner, apex) && !sameCorner(corner, pastQ ? q : p);
        });
        if (far == first + 3 || sameCorner(*far, pastQ ? p : q)) continue;
        const DVector3D other = normalOf(first[0], first[1], first[2]);
        const DVector3D facing = own + other;
        if (other == DVector3D() || !(facing.length() > 0)) continue;
        // The chain's pieces up to the point nearest the side are fanned from the apex; that point fans the rest of
        // the two, which its piece to the near corner of the lacking edge, a grid unit wide at most, spans.
        std::vector<FVector3D> pieces;
        // The sides of the two that the pieces take over, each its way round, with the triangle beyond.
        std::array<std::pair<FVector3D, FVector3D>, 3> outer;
        if (pastQ) {
            for (std::size_t j = 0; j < inner; ++j) pieces.insert(pieces.end(), {laid(j), laid(j + 1), apex});
            const FVector3D centre = laid(inner);
            pieces.insert(pieces.end(), {centre, q, *far, centre, *far, apex});
            outer = {std::pair{q, *far}, std::pair{*far, apex}, std::pair{apex, p}};
        } else {
            for (std::size_t j = 1; j + 1 < chain.size(); ++j)
                pieces.insert(pieces.end(), {laid(j), laid(j + 1), apex});
            const FVector3D centre = laid(1);
            pieces.insert(pieces.end(), {centre, apex, *far, centre, *far, p});
            outer = {std::pair{q, apex}, std::pair{apex, *far}, std::pair{*far, p}};
        }
        std::array<DVector3D, 3> beyond;
        for (std::size_t k = 0; k < outer.size(); ++k) beyond[k] = neighbours.beyond(outer[k].first, outer[k].second);
        const DVector3D unitFacing = facing / facing.length();
        bool folds = false;
        for (std::size_t e = 0; e < pieces.size() && !folds; e += 3) {
            const DVector3D piece = normalOf(pieces[e], pieces[e + 1], pieces[e + 2]);
            const double turn = DVector3D::dotProduct(piece, unitFacing);
            // As in a cut of one triangle: a piece a grid unit wide may crease, but not turn against the triangles
            // beyond the two more than they do.
            if (!(turn > 0) || lacksPoints({pieces[e], pieces[e + 1], pieces[e + 2]}, z)) {
                folds = true;
            } else if (turn <= kLeastCosine) {
                for (const DVector3D& b : beyond) {
                    if (b != DVector3D() &&
                        DVector3D::dotProduct(piece, b) < std::min(0.0, DVector3D::dotProduct(unitFacing, b)))
                        folds = true;
                }
            }
        }
        if (folds) continue;
        gone[at / 3] = true;
        gone[*next / 3] = true;
        out.insert(out.end(), pieces.begin(), pieces.end());
        return true;
    }
    return false;
}

bool SharedLayer::clearOfOthers(const std::vector<FVector3D>& corners, const std::vector<FVector3D>& pieces,
                                const std::vector<bool>& gone, std::span<const std::size_t> replaced) const {
    const auto plane = [&](const FVector3D* t) {
        return GridTriangle{gridPointOf(t[0]), gridPointOf(t[1]), gridPointOf(t[2])};
    };
    std::vector<GridTriangle> seen;
    GridBox box;
    for (std::size_t i = 0; i < pieces.size(); i += 3) {
        seen.push_back(plane(&pieces[i]));
        box.takeIn(seen.back());
    }
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        if (gone[i / 3] || std::ranges::find(replaced, i) != replaced.end()) continue;
        const GridTriangle other = plane(&corners[i]);
        if (!box.overlaps(GridBox::around(other))) continue;
        if (std::ranges::any_of(seen, [&](const GridTriangle& piece) { return insidesMeet(piece, other); }))
            return false;
    }
    return true;
}
