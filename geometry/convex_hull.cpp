#include "geometry/convex_hull.h"

#include <algorithm>
#include <tuple>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"

namespace {

constexpr double kScale = 1000.0;  // grid units per unit

bool isLower(const PairInt& a, const PairInt& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); }

/// By angle about the lowest point; the nearer of two points in one direction comes first.
bool precedesAround(const PairInt& pivot, const PairInt& a, const PairInt& b) {
    const int turn = turnSign(pivot, a, b);
    return turn != 0 ? turn > 0 : isLower(a, b);
}

}  // namespace

void ConvexHull::genConvexHull(const std::vector<std::vector<PairInt>>& paths, bool recordSource) {
    clear_();
    for (int path = 0; path < std::ssize(paths); ++path) {
        for (int i = 0; i < std::ssize(paths[path]); ++i) {
            const uint64_t key = VexaMathHelper::pntKey(paths[path][i]);
            const int next = static_cast<int>(points_.size());
            if (pointIndex_.findOrAdd(key, next) != next) continue;
            points_.push_back(paths[path][i]);
            if (recordSource) sources_[key] = VexaMathHelper::edgeKey2(path, i);
        }
    }
    genConvexHull_();
}

void ConvexHull::genConvexHull(const std::vector<PairInt>& pnts, bool recordSource) {
    genConvexHull(std::vector<std::vector<PairInt>>{pnts}, recordSource);
}

void ConvexHull::genConvexHull(const std::vector<std::vector<FVector2D>>& paths, bool recordSource) {
    std::vector<std::vector<PairInt>> onGrid(paths.size());
    for (size_t path = 0; path < paths.size(); ++path) {
        for (const FVector2D& point : paths[path]) onGrid[path].push_back(toGrid(point, kScale));
    }
    genConvexHull(onGrid, recordSource);
}

void ConvexHull::genConvexHull(const std::vector<FVector2D>& pnts, bool recordSource) {
    genConvexHull(std::vector<std::vector<FVector2D>>{pnts}, recordSource);
}

void ConvexHull::clear_() {
    points_.clear();
    sorted_.clear();
    pointIndex_.clear();
    hull_.clear();
    sources_.clear();
}

void ConvexHull::genConvexHull_() {
    const auto lowest = std::ranges::min_element(points_, isLower);
    if (lowest == points_.end() || !isLower(*lowest, {GridBox::kFar, GridBox::kFar})) return;

    // The pivot is in line with every point and lower than each, so it sorts first.
    for (int i = 0; i < std::ssize(points_); ++i) sorted_.push_back({points_[i], i});
    std::ranges::sort(sorted_, [pivot = *lowest](const ConvexHullSortPnt& a, const ConvexHullSortPnt& b) {
        return precedesAround(pivot, a.point, b.point);
    });

    for (const ConvexHullSortPnt& next : sorted_) {
        while (hull_.size() >= 2 && turnSign(hull_.end()[-2].point, hull_.back().point, next.point) <= 0) {
            hull_.pop_back();
        }
        hull_.push_back(next);
    }
}

void ConvexHull::getResultPath(std::vector<PairInt>& out) const {
    out.clear();
    for (const ConvexHullSortPnt& corner : hull_) out.push_back(corner.point);
}

void ConvexHull::getResultPath(std::vector<FVector2D>& out) const {
    out.clear();
    for (const ConvexHullSortPnt& corner : hull_) out.push_back(fromGrid(corner.point, kScale));
}

void ConvexHull::getResultPath(std::vector<int>& out) const {
    out.clear();
    for (const ConvexHullSortPnt& corner : hull_) out.push_back(corner.index);
}
