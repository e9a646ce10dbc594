#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "foundation/math/int_points.h"

template <class Weight>
struct MinSpanTreeEdge {
    int a = 0;
    int b = 0;
    Weight weight{};
};

/// Builds minimum spanning forests over nodes 0 to `nodeCount` - 1. Set the count and empty `edges` before each use.
template <class Weight>
class GenMinSpanTree {
public:
    void addEdge(int a, int b, Weight weight) { edges.push_back({a, b, weight}); }

    /// Sets `out` to the forest's edges by rising weight, equal ones as they were added. Sorts `edges` likewise.
    void generate(std::vector<PairInt>& out) {
        out.clear();
        std::ranges::stable_sort(edges, {}, &MinSpanTreeEdge<Weight>::weight);
        std::vector<int> parent(static_cast<std::size_t>(nodeCount));
        std::iota(parent.begin(), parent.end(), 0);
        const auto rootOf = [&parent](int node) {
            while (parent.at(node) != node) node = parent[node] = parent[parent[node]];
            return node;
        };
        for (const auto& edge : edges) {
            const int rootA = rootOf(edge.a);
            const int rootB = rootOf(edge.b);
            if (rootA == rootB) continue;
            parent[rootA] = rootB;
            out.push_back({edge.a, edge.b});
        }
    }

    int nodeCount = 0;
    std::vector<MinSpanTreeEdge<Weight>> edges;
};
