#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/math/bound_box.h"

/// The surface of one cavity of a model that is already hollow.
struct HollowShellRecord {
    std::vector<std::int32_t> faces;  ///< global face numbers of the model's mesh
    BoundBox box;                     ///< may be left empty: the thickness detection fills it
    std::vector<std::uint64_t> cellKeys;
    bool open = false;  ///< the cavity opens through the bottom
};

/// What the host has found out about the cavities of one model.
struct DetermHollowResultInfo {
    std::vector<HollowShellRecord> shells;

    // The grid that the cell keys refer to, in the model's own frame. Only adding cross pillars needs it.
    double cellSize = 0;
    double sampleStep = 0;
    std::vector<double> boundsX;
    std::vector<double> boundsY;
    std::vector<double> boundsZ;
    std::int64_t layerStride = 0;             ///< key step between z layers
    std::array<std::int64_t, 6> nbOffsets{};  ///< key steps to the face neighbours
};
