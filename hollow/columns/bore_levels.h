#pragma once

#include <vector>

#include "hollow/columns/column_tubes.h"

class DigEmptyBase;

/// The height of the lowest side hole's centre; the others follow at every `sideHoleSize` above it.
double firstBoreLevel(const DigEmptyBase& task);

/// A layer that lies a rounding off a side hole's centre here, but at the same height as that centre once the model
/// stands on the plate, is moved onto the centre. Left there, the band ending at that layer would keep the bore's point
/// beside the point where the bore cuts the band's end, and on the plate the two would become one.
void layOnBoreLevels(const DigEmptyBase& task, std::vector<CavityLayer>& layers);
