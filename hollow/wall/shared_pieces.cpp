// A layer's pieces that its neighbour runs as well take the points that the layer's other neighbour puts on them.

#include "hollow/wall/shared_pieces.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"

namespace {

using EdgeKey = std::pair<std::uint64_t, std::uint64_t>;

/// One key for both directions of the edge between two grid points.
EdgeKey keyOf(const PairInt& a, const PairInt& b) {
    const std::uint64_t ka = VexaMathHelper::pntKey(a), kb = VexaMathHelper::pntKey(b);
    return ka < kb ? EdgeKey{ka, kb} : EdgeKey{kb, ka};
}

}  // namespace

void passPointsAcross(const std::vector<NodedEdge>& edges, int layer, NodedPair& pair) {
    if (edges.empty() || pair.shared.empty()) return;
    std::vector<std::pair<EdgeKey, const NodedEdge*>> byEdge;
    byEdge.reserve(edges.size());
    for (const NodedEdge& edge : edges) byEdge.emplace_back(keyOf(edge.a, edge.b), &edge);
    std::ranges::stable_sort(byEdge, {}, &std::pair<EdgeKey, const NodedEdge*>::first);
    std::vector<NodedEdge>& other = pair.edges[1 - layer];
    for (const SharedPiece& piece : pair.shared) {
        const auto& [a, b] = piece.edges[layer];
        const auto [first, last] =
            std::ranges::equal_range(byEdge, keyOf(a, b), {}, &std::pair<EdgeKey, const NodedEdge*>::first);
        if (first == last) continue;
        const auto& [otherA, otherB] = piece.edges[1 - layer];
        NodedEdge passed{otherA, otherB, {}};
        for (auto it = first; it != last; ++it) {
            const NodedEdge& noded = *it->second;
            const int64_t from = alongEdge(noded.a, noded.b, piece.from), to = alongEdge(noded.a, noded.b, piece.to);
            for (const PairInt& p : noded.inner) {
                const int64_t along = alongEdge(noded.a, noded.b, p);
                if (along > std::min(from, to) && along < std::max(from, to) && p != piece.from && p != piece.to) {
                    passed.inner.push_back(p);
                }
            }
        }
        if (passed.inner.empty()) continue;
        std::ranges::sort(passed.inner, {}, [&](const PairInt& p) { return alongEdge(otherA, otherB, p); });
        other.push_back(std::move(passed));
    }
}
