#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "geometry/spatial/quad_tree.h"
#include "slicing/contour/cut_graph.h"

struct SlicerPnt : QuadTreeDataBase {
    int index = 0;
};

/// Numbers the points of a plane cut. Those within 0.002 mm on both axes get the same number.
class SlicerPntTree : public QuadTreeBase {
public:
    /// New points are appended to `points`. One outside `box` is never found again.
    SlicerPntTree(const BoundBox2D& box, std::vector<FVector2D>& points);
    ~SlicerPntTree() override { clearDataVector(); }
    SlicerPntTree(const SlicerPntTree&) = delete;
    SlicerPntTree& operator=(const SlicerPntTree&) = delete;

    int indexOf(const FVector2D& point);

private:
    void process(QuadTreeDataBase* item) override;

    FVector2D probe_;
    int found_ = -1;
    std::vector<FVector2D>& points_;
    std::deque<SlicerPnt> items_;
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
