#pragma once

#include <cstdint>
#include <vector>

#include "foundation/math/bound_box.h"
#include "hollow/grid/cell_key_grid.h"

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
    /// What the cell keys refer to, in the model's own frame. Only adding cross pillars needs it.
    CellKeyGrid grid;
};
