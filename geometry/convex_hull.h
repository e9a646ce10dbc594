#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/math/int_points.h"
#include "foundation/math/vectors.h"
#include "geometry/triangulation/point_key_index.h"

/// The convex hull of planar points, by a Graham scan on the integer grid. Floats enter at 1000 units each.
/// The hull starts at the leftmost of the lowest points, runs counter-clockwise and has no straight corner.
/// An object may be used again, by one thread at a time.
class ConvexHull {
public:
    /// With `recordSource`, notes where each point first occurred.
    void genConvexHull(const std::vector<std::vector<PairInt>>& paths, bool recordSource);
    void genConvexHull(const std::vector<PairInt>& pnts, bool recordSource);
    void genConvexHull(const std::vector<std::vector<FVector2D>>& paths, bool recordSource);
    void genConvexHull(const std::vector<FVector2D>& pnts, bool recordSource);

    void getResultPath(std::vector<PairInt>& out) const;
    void getResultPath(std::vector<FVector2D>& out) const;
    /// Indices into `distinctPoints`, which are those of the input only if it repeats no point.
    void getResultPath(std::vector<int>& out) const;

    /// In order of first occurrence.
    const std::vector<PairInt>& distinctPoints() const { return points_; }
    /// From a point's `pntKey` to `edgeKey2(path, index in that path)`.
    const std::unordered_map<uint64_t, uint64_t>& sources() const { return sources_; }

private:
    struct ConvexHullSortPnt {
        PairInt point;
        int index = 0;
    };

    void clear_();
    void genConvexHull_();

    std::vector<PairInt> points_;
    std::vector<ConvexHullSortPnt> sorted_;
    PointKeyIndex pointIndex_;
    std::vector<ConvexHullSortPnt> hull_;
    std::unordered_map<uint64_t, uint64_t> sources_;
};
