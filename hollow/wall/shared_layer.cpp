#include "hollow/wall/shared_layer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>

#include "geometry/triangulation/grid_crossing.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"

namespace {

// Of the angle between a piece of a cut triangle and the triangle, below which it is a crease.
constexpr double kLeastCosine = 0.7;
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

std::size_t SharedLayer::KeyHash::operator()(const Key& key) const {
    return std::hash<std::uint64_t>()(key.first * 0x9e3779b97f4a7c15u ^ key.second);
}

SharedLayer::Key SharedLayer::keyOf(const PairInt& a, const PairInt& b) {
    const std::uint64_t ka = VexaMathHelper::pntKey(a), kb = VexaMathHelper::pntKey(b);
    return ka < kb ? Key{ka, kb} : Key{kb, ka};
}

PairInt SharedLayer::gridPointOf(const FVector3D& corner) const {
    return gridPointOf(FVector2D(corner.x, corner.y), scale_);
}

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

void SharedLayer::add(const std::vector<NodedEdge>& edges) {
    for (const NodedEdge& noded : edges) {
        const bool forward = VexaMathHelper::pntKey(noded.a) < VexaMathHelper::pntKey(noded.b);
        Edge& edge = byEdge_[keyOf(noded.a, noded.b)];
        edge.a = forward ? noded.a : noded.b;
        edge.b = forward ? noded.b : noded.a;
        std::vector<PairInt>& side = edge.sides.emplace_back(noded.inner);
        if (!forward) std::ranges::reverse(side);
    }
}

void SharedLayer::merge() {
    for (auto& [key, edge] : byEdge_) {
        // Each side has its points in their order along the edge; a point that rounding moved stays in that order.
        const auto before = [&](const PairInt& p, const PairInt& q) {
            return alongEdge(edge.a, edge.b, p) < alongEdge(edge.a, edge.b, q);
        };
        for (const std::vector<PairInt>& side : edge.sides) {
            std::vector<PairInt> both;
            both.reserve(edge.merged.size() + side.size());
            auto m = edge.merged.cbegin();
            auto s = side.cbegin();
            while (m != edge.merged.cend() || s != side.cend()) {
                const bool takeSide = m == edge.merged.cend() || (s != side.cend() && before(*s, *m));
                const PairInt& p = takeSide ? *s++ : *m++;
                const bool known = std::ranges::any_of(both | std::views::reverse | std::views::take(4),
                                                       [&](const PairInt& q) { return q == p; });
                if (!known) both.push_back(p);
            }
            edge.merged = std::move(both);
        }
        if (edge.merged.empty()) continue;
        // A side that did not cut the edge has it whole.
        missing_[key] = edge.merged;

        std::vector<PairInt> all{edge.a};
        all.insert(all.end(), edge.merged.begin(), edge.merged.end());
        all.push_back(edge.b);
        for (const std::vector<PairInt>& side : edge.sides) {
            std::size_t at = 0;
            PairInt from = edge.a;
            for (std::size_t k = 0; k <= side.size(); ++k) {
                const PairInt& to = k < side.size() ? side[k] : edge.b;
                std::size_t next = at + 1;
                while (next < all.size() && !(all[next] == to)) ++next;
                if (next == all.size()) break;
                if (next > at + 1 && (at > 0 || next + 1 < all.size())) {
                    std::vector<PairInt> between(all.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                                 all.begin() + static_cast<std::ptrdiff_t>(next));
                    if (VexaMathHelper::pntKey(to) < VexaMathHelper::pntKey(from)) std::ranges::reverse(between);
                    missing_[keyOf(from, to)] = std::move(between);
                }
                at = next;
                from = to;
            }
        }
    }
}

bool SharedLayer::lacksPoints(const Triangle& t, float z) const {
    for (int k = 0; k < 3; ++k) {
        if (t[k].z != z || t[(k + 1) % 3].z != z) continue;
        if (missing_.contains(keyOf(gridPointOf(t[k]), gridPointOf(t[(k + 1) % 3])))) return true;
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
        if (const auto it = missing_.find(key); it != missing_.end())
            chain.insert(chain.end(), it->second.begin(), it->second.end());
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
        const auto it = missing_.find(keyOf(p, q));
        if (it == missing_.end()) continue;
        Lack lack{t[k], t[(k + 1) % 3], t[(k + 2) % 3], {p}};
        lack.chain.insert(lack.chain.end(), it->second.begin(), it->second.end());
        if (VexaMathHelper::pntKey(q) < VexaMathHelper::pntKey(p))
            std::reverse(lack.chain.begin() + 1, lack.chain.end());
        lack.chain.push_back(q);
        return lack;
    }
    return std::nullopt;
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
        const auto it = missing_.find(keyOf(from, to));
        if (it == missing_.end()) return;
        const auto add = [&](const PairInt& c) { ring.emplace_back(laidPoint(c, scale_), z); };
        if (VexaMathHelper::pntKey(from) < VexaMathHelper::pntKey(to)) {
            std::ranges::for_each(it->second, add);
        } else {
            std::ranges::for_each(it->second | std::views::reverse, add);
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

std::size_t SharedLayer::split(std::vector<FVector3D>& corners, float z) const {
    if (missing_.empty()) return 0;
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

std::vector<PairInt> SharedLayer::gridRing(const Ring& ring, double scale) {
    std::vector<PairInt> grid;
    for (const FVector2D& point : ring) {
        const PairInt p = withinNodingReach(toGridKeepingLaid(point, scale));
        if (grid.empty() || !(grid.back() == p)) grid.push_back(p);
    }
    while (grid.size() > 1 && grid.back() == grid.front()) grid.pop_back();
    return grid;
}

std::vector<PairInt> SharedLayer::nodedRing(const Ring& ring) const { return nodedRing(gridRing(ring, scale_)); }

std::vector<PairInt> SharedLayer::nodedRing(const std::vector<PairInt>& grid) const {
    std::vector<PairInt> noded;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const PairInt& p = grid[i];
        const PairInt& q = grid[(i + 1) % grid.size()];
        noded.push_back(p);
        const auto it = byEdge_.find(keyOf(p, q));
        if (it == byEdge_.end() || grid.size() < 2) continue;
        const std::vector<PairInt>& inner = it->second.merged;
        if (it->second.a == p) {
            noded.insert(noded.end(), inner.begin(), inner.end());
        } else {
            noded.insert(noded.end(), inner.rbegin(), inner.rend());
        }
    }
    return noded;
}
