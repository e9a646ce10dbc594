// A layer's pieces that its neighbour runs as well take the points that the layer's other neighbour puts on them.

#include "hollow/wall/shared_pieces.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"

namespace {

/// One key for both directions of the edge between two grid points.
std::pair<std::uint64_t, std::uint64_t> keyOf(const PairInt& a, const PairInt& b) {
    const std::uint64_t ka = VexaMathHelper::pntKey(a), kb = VexaMathHelper::pntKey(b);
    return ka < kb ? std::pair{ka, kb} : std::pair{kb, ka};
}

struct KeyHash {
    std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& key) const {
        return std::hash<std::uint64_t>()(key.first * 0x9e3779b97f4a7c15u ^ key.second);
    }
};

}  // namespace

void passPointsAcross(const std::vector<NodedEdge>& edges, int layer, NodedPair& pair) {
    if (edges.empty() || pair.shared.empty()) return;
    std::unordered_multimap<std::pair<std::uint64_t, std::uint64_t>, const NodedEdge*, KeyHash> byEdge;
    byEdge.reserve(edges.size());
    for (const NodedEdge& edge : edges) byEdge.emplace(keyOf(edge.a, edge.b), &edge);
    std::vector<NodedEdge>& other = pair.edges[1 - layer];
    for (const SharedPiece& piece : pair.shared) {
        const auto& [a, b] = piece.edges[layer];
        const auto [first, last] = byEdge.equal_range(keyOf(a, b));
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
