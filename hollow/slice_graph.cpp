#include "hollow/slice_graph.h"

#include <algorithm>

#include "geometry/vexa_math_helper.h"

namespace {

constexpr double kSamePoint = 0.002;  // mm
constexpr int kTreeDepth = 7;         // levels, the root's included
constexpr int kLeavesPerSide = 1 << (kTreeDepth - 1);

/// The borders of the leaves along one axis, each node halved at its centre as the tree halves it.
std::vector<float> halvings(float low, float high) {
    std::vector<float> borders(kLeavesPerSide + 1);
    borders.front() = low;
    borders.back() = high;
    for (int span = kLeavesPerSide; span > 1; span /= 2) {
        for (int first = 0; first < kLeavesPerSide; first += span) {
            borders[first + span / 2] = (borders[first] + borders[first + span]) * 0.5f;
        }
    }
    return borders;
}

}  // namespace

SlicerPntTree::SlicerPntTree(const BoundBox2D& box, std::vector<FVector2D>& points)
    : bordersX_(halvings(box.min.x, box.max.x)),
      bordersY_(halvings(box.min.y, box.max.y)),
      firstEntry_(kLeavesPerSide * kLeavesPerSide, -1),
      lastEntry_(kLeavesPerSide * kLeavesPerSide, -1),
      points_(points) {}

int SlicerPntTree::indexOf(const FVector2D& point) {
    const int found = find(point, BoundBox2D(point).offsetCpy(kSamePoint));
    if (found >= 0) return found;

    const int added = static_cast<int>(points_.size());
    points_.push_back(point);
    const auto [left, right] = leavesAcross(bordersX_, point.x, point.x);
    const auto [bottom, top] = leavesAcross(bordersY_, point.y, point.y);
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            const int leaf = row * kLeavesPerSide + column;
            const int entry = static_cast<int>(entries_.size());
            entries_.push_back({added, -1});
            (lastEntry_[leaf] < 0 ? firstEntry_[leaf] : entries_[lastEntry_[leaf]].next) = entry;
            lastEntry_[leaf] = entry;
        }
    }
    return added;
}

int SlicerPntTree::find(const FVector2D& point, const BoundBox2D& probe) {
    const auto [left, right] = leavesAcross(bordersX_, probe.min.x, probe.max.x);
    const auto [bottom, top] = leavesAcross(bordersY_, probe.min.y, probe.max.y);
    visits_.clear();
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            const int leaf = row * kLeavesPerSide + column;
            if (firstEntry_[leaf] >= 0) visits_.emplace_back(visitKey(column, row), leaf);
        }
    }
    std::ranges::sort(visits_);
    for (const auto& [key, leaf] : visits_) {
        for (int entry = firstEntry_[leaf]; entry >= 0; entry = entries_[entry].next) {
            const int index = entries_[entry].point;
            if (VexaMathHelper::isSamePnt(points_[index], point, kSamePoint)) return index;
        }
    }
    return -1;
}

std::pair<int, int> SlicerPntTree::leavesAcross(const std::vector<float>& borders, float low, float high) {
    // Leaf k spans borders k to k + 1, both included.
    const auto first = std::ranges::lower_bound(borders.begin() + 1, borders.end(), low) - (borders.begin() + 1);
    const auto last = std::ranges::upper_bound(borders.begin(), borders.end() - 1, high) - borders.begin() - 1;
    return {static_cast<int>(first), static_cast<int>(last)};
}

std::uint32_t SlicerPntTree::visitKey(int column, int row) {
    // At each level: upper before lower, then left before right. Rows count from the bottom.
    const auto fromTop = static_cast<std::uint32_t>(kLeavesPerSide - 1 - row);
    const auto across = static_cast<std::uint32_t>(column);
    std::uint32_t key = 0;
    for (int bit = kTreeDepth - 2; bit >= 0; --bit) {
        key = (key << 2) | (((fromTop >> bit) & 1u) << 1) | ((across >> bit) & 1u);
    }
    return key;
}
