// The points that the pieces on both sides of a layer put on its edges, gathered edge by edge and merged.

#include "hollow/wall/shared_layer.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "geometry/triangulation/grid_crossing.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"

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

int SharedLayer::add(const std::vector<NodedEdge>& edges) {
    if (sides_ == kMostSides) throw std::logic_error("A layer of the wall has more sides than it can tell apart.");
    const int side = sides_++;
    for (const NodedEdge& noded : edges) {
        const bool forward = VexaMathHelper::pntKey(noded.a) < VexaMathHelper::pntKey(noded.b);
        Edge& edge = byEdge_[keyOf(noded.a, noded.b)];
        edge.a = forward ? noded.a : noded.b;
        edge.b = forward ? noded.b : noded.a;
        std::vector<PairInt>& points = edge.sides.emplace_back(noded.inner);
        if (!forward) std::ranges::reverse(points);
        if (!noded.inner.empty()) edge.cutBy |= std::uint32_t{1} << side;
    }
    return side;
}

const std::vector<PairInt>* SharedLayer::lacking(const PairInt& p, const PairInt& q) const {
    const Key key = keyOf(p, q);
    const auto it = missing_.find(key);
    if (it == missing_.end()) return nullptr;
    if (splitting_) {
        const auto whole = byEdge_.find(key);
        if (whole != byEdge_.end() && (whole->second.cutBy >> *splitting_ & 1u) != 0) return nullptr;
    }
    return &it->second;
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
