#pragma once

#include <array>
#include <cfloat>
#include <cstdint>
#include <vector>

#include "foundation/math/vectors.h"

constexpr int kHexagonCorners = 6;
constexpr int kSquareCorners = 4;

/// One column of a honeycomb. Side k runs from corner k to the next.
struct HexColInfo {
    /// The mean of the first `cornerCount` corners.
    FVector2D centre(int cornerCount) const {
        FVector2D sum;
        for (int k = 0; k < cornerCount; ++k) sum += pnts[k];
        return sum / static_cast<float>(cornerCount);
    }

    /// Counter-clockwise from `hexPreview` and `quadPreview`, clockwise from `hexFill`. A square uses the first four.
    std::array<FVector2D, kHexagonCorners> pnts{};
    float minZ = FLT_MAX;  ///< only `hexFill` gives a range
    float maxZ = -FLT_MAX;
    std::uint64_t cellKey = 0;              ///< `edgeKey2` of the anchor cell
    std::vector<std::int32_t> nbIdxs = {};  ///< the columns of the same list that share a side with it
};
