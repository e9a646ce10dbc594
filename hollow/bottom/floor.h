#pragma once

#include <vector>

#include "foundation/math/vectors.h"

class VertexElements;

/// The floor under an open bottom: the plate between the model's outline and the cavity's rings. It lies on a grid
/// whose every point within its reach is a float exactly, so that each of its triangles turns in the output as it
/// turned when it was made.

/// Grid steps per mm for a floor between `rings`: a power of two, as fine as keeps every grid point within their reach
/// a float.
double floorScaleOf(const std::vector<std::vector<FVector2D>>& rings);

/// The floor's grid point for `point`, at `scale` steps per mm.
FVector2D onFloorGrid(const FVector2D& point, double scale);

/// The floor between `rings`, whose points lie on its grid of `scale` steps per mm, at height `plate` (mm), facing
/// down.
void appendFloor(VertexElements& mesh, const std::vector<std::vector<FVector2D>>& rings, float plate, double scale);
