#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "foundation/math/int_points.h"

template <class Weight>
struct MinSpanTreeEdge {
    int a;
    int b;
    Weight weight;
};

/// The minimum spanning forest of the nodes 0 to `nodeCount` - 1. An object may be used again after `reset`.
template <class Weight>
class GenMinSpanTree {
public:
    void reset(int nodes) {
        nodeCount = nodes;
        edges.clear();
    }
    void addEdge(int a, int b, Weight weight) { edges.push_back({a, b, weight}); }

    /// Sets `out` to the tree's edges (a, b), lightest first; of equal ones the earlier added wins. Sorts `edges`.
    void generate(std::vector<PairInt>& out) {
        out.clear();
        std::ranges::stable_sort(edges, {}, &MinSpanTreeEdge<Weight>::weight);
        std::vector<int> parent(nodeCount);
        std::iota(parent.begin(), parent.end(), 0);
        const auto rootOf = [&](int node) {
            while (parent.at(node) != node) node = parent[node] = parent[parent[node]];
            return node;
        };
        for (const auto& edge : edges) {
            const int a = rootOf(edge.a);
            const int b = rootOf(edge.b);
            if (a == b) continue;
            parent[a] = b;
            out.emplace_back(edge.a, edge.b);
        }
    }

    int nodeCount = 0;
    std::vector<MinSpanTreeEdge<Weight>> edges;
};
