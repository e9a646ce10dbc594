#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/math/bound_box.h"
#include "slicing/contour/cut_graph.h"

/// Numbers the points of a plane cut. Those within 0.002 mm on both axes get the same number: that of the first point
/// found in the leaves of a quadtree of depth 7 over the box, searched in quadrant order (upper left, upper right,
/// lower left, lower right) and each leaf in the order its points came. The leaves are kept as a flat grid, which
/// finds the same point without walking or making nodes.
class SlicerPntTree {
public:
    /// New points are appended to `points`. One outside `box` is never found again.
    SlicerPntTree(const BoundBox2D& box, std::vector<FVector2D>& points);
    SlicerPntTree(const SlicerPntTree&) = delete;
    SlicerPntTree& operator=(const SlicerPntTree&) = delete;

    int indexOf(const FVector2D& point);

private:
    struct Entry {
        int point;
        int next;
    };
    /// The leaves [first, last] along one axis that the closed range [low, high] touches; first > last for none.
    static std::pair<int, int> leavesAcross(const std::vector<float>& borders, float low, float high);
    /// The order in which the tree visits its leaves.
    static std::uint32_t visitKey(int column, int row);
    int find(const FVector2D& point, const BoundBox2D& probe);

    std::vector<float> bordersX_;  ///< of the leaves, as the tree halves its nodes
    std::vector<float> bordersY_;
    std::vector<int> firstEntry_;  ///< by leaf, row after row from the bottom; -1 for none
    std::vector<int> lastEntry_;
    std::vector<Entry> entries_;
    std::vector<std::pair<std::uint32_t, int>> visits_;
    std::vector<FVector2D>& points_;
};

/// Enters the edge a-b at both its ends, unless they are one point. An edge that is there already keeps one normal:
/// the new one if it `beats` the stored one.
template <class Beats>
void connectSlicePoints(SlicerPntConns& connections, int a, int b, const FVector3D& normal, Beats beats) {
    if (a == b) return;
    for (const auto& [from, to] : {std::pair(a, b), {b, a}}) {
        auto& edges = connections[from];
        const auto known = std::ranges::find(edges, to, &SlicerPntConn::other);
        if (known == edges.end()) {
            edges.push_back({to, normal});
        } else if (beats(normal, known->normal)) {
            known->normal = normal;
        }
    }
}

/// In a horizontal cut, the more upright face knows better which side is outside.
inline bool isMoreUpright(const FVector3D& normal, const FVector3D& other) {
    return std::abs(normal.z) < std::abs(other.z);
}
