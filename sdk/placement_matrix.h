#pragma once

// What a caller needs to build the matrices that place its models.

#include <string>

#include "foundation/math/matrix.h"
#include "foundation/math/scalars.h"

namespace qel {

/// Its `m[0]` is the first of the 16 floats that `OpModelVec::loadModels` takes.
using Matrix4x4 = FMatrix4x4;

/// From 16 floats, row after row; with `transpose`, column after column.
inline FMatrix4x4 getMat(const float* m, bool transpose) {
    return transpose ? FMatrix4x4(m).transposed() : FMatrix4x4(m);
}

/// Places for a debugger to stop at; they print nothing.
inline void printerFvector(const std::string& /*label*/, const FVector3D&) {}
inline void printerFvector1(const std::string& /*label*/, const FVector3D&) {}

}  // namespace qel

using qel::degreesToRadians;
using qel::fuzzyCompare;
using qel::fuzzyIsNull;
