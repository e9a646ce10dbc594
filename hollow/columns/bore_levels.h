#pragma once

#include <vector>

#include "hollow/columns/column_tubes.h"

class DigEmptyBase;

/// The height of the lowest side hole's centre; the others follow at every `sideHoleSize` above it.
double firstBoreLevel(const DigEmptyBase& task);

/// Lays every layer whose height is that of a side hole's centre once the model stands on the plate, but not here, on
/// that centre. A band that ends a rounding short of the centre would keep the bore's point there beside the point
/// where it cuts the band's end, and on the plate the two become one.
void layOnBoreLevels(const DigEmptyBase& task, std::vector<CavityLayer>& layers);
