#pragma once

#include <cstdint>
#include <vector>

#include "foundation/math/bound_box.h"

/// The sections of a model's recorded cavities at one height.
struct HollowCavityPaths {
    std::vector<std::vector<FVector2D>> paths = {};
    std::vector<BoundBox2D> pathBounds = {};
    float z = 0;
};

/// A tube: what the cavity leaves of one column on a run of layers, from the bottom up.
struct HollowHexPaths {
    /// The mark of a vertex that is no corner of the column.
    static constexpr std::int32_t kNoCorner = -1;

    std::vector<std::vector<FVector2D>> paths = {};     ///< counter-clockwise
    std::vector<std::vector<std::int32_t>> marks = {};  ///< for each vertex, the column's corner that it is
    std::vector<float> zs = {};
    std::vector<bool> wholes = {};  ///< the outline is that of the column
    std::int32_t colIdx = 0;
};

/// One uncut side of a column between two layers; the cell lies to the left of p0 -> p1.
struct HollowHexSidePart {
    FVector2D p0;
    FVector2D p1;
    float z0 = 0;
    float z1 = 0;
    bool openBelow = false;  ///< the side goes on in the next band
    bool openAbove = false;

    bool operator<(const HollowHexSidePart& other) const { return z0 < other.z0; }
};
