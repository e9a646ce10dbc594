#pragma once

#include <cstdint>

#include "foundation/math/vectors.h"

/// One triangle of a lattice or of a column cell.
struct DigEmptyTri {
    FVector3D pnt0;
    FVector3D pnt1;
    FVector3D pnt2;
    FVector3D normal = {};  ///< zero where the producer gives none
    bool flag = false;
    std::int32_t tag = 0;
};
