#pragma once

#include <vector>

#include "foundation/math/bound_box.h"

/// Bounds the work on a ring that strays far from `area`: what lies more than the area's own size outside it is
/// pressed onto that margin. Around `area` the ring keeps its course, its winding and its left and right ends in every
/// row. Returns `ring` itself when it does not stray, else `scratch`; a closed ring stays closed.
/// Throws `std::range_error` for a point that is not finite or lies more than `limit` from the origin on an axis.
const std::vector<FVector2D>& confinedRing(const std::vector<FVector2D>& ring, const BoundBox2D& area, double limit,
                                           std::vector<FVector2D>& scratch);
