#include "hollow/slice_graph.h"

#include "geometry/vexa_math_helper.h"

namespace {

constexpr double kSamePoint = 0.002;  // mm
constexpr short kTreeDepth = 7;

}  // namespace

SlicerPntTree::SlicerPntTree(const BoundBox2D& box, std::vector<FVector2D>& points)
    : QuadTreeBase(box, kTreeDepth), points_(points) {}

int SlicerPntTree::indexOf(const FVector2D& point) {
    probe_ = point;
    found_ = -1;
    search(BoundBox2D(point).offsetCpy(kSamePoint));
    if (found_ >= 0) return found_;

    SlicerPnt& added = items_.emplace_back();
    added.index = static_cast<int>(points_.size());
    insert(&added, BoundBox2D(point));
    points_.push_back(point);
    return added.index;
}

void SlicerPntTree::process(QuadTreeDataBase* item) {
    const int index = static_cast<const SlicerPnt*>(item)->index;
    if (!VexaMathHelper::isSamePnt(points_[index], probe_, kSamePoint)) return;
    found_ = index;
    endSearch();
}
