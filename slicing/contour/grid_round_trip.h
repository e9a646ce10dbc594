#pragma once

#include <vector>

#include "foundation/math/vectors.h"
#include "geometry/triangulation/point_key_index.h"

/// Takes rings onto the integer grid of the polygon engine and back, so that a vertex which survives a boolean
/// operation keeps its exact coordinates.
class GridRoundTrip {
public:
    /// Truncates toward zero; `scale` is in grid units per mm. Of vertices on one grid point the last is remembered.
    std::vector<std::vector<PairInt>> toGrid(const std::vector<std::vector<FVector2D>>& rings, double scale);

    /// A point that the last `toGrid` did not meet is divided by the scale.
    std::vector<FVector2D> fromGrid(const std::vector<PairInt>& ring) const;

private:
    double mScale = 1;
    PointKeyIndex mGridPoints;
    std::vector<FVector2D> mExactPoints;
};
