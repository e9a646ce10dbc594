#pragma once

#include <vector>

#include "foundation/math/bound_box.h"
#include "tests/kit/polygons.h"

namespace kit {

/// `width` by `height` square pixels of side `pitch` (mm), centred on the origin; row 0 lies at the greatest y.
struct PixelGrid {
    int width = 0;
    int height = 0;
    double pitch = 0;
};

/// The share of each pixel, row after row, that the rings cover within `window` (mm), found by clipping the rings to
/// both; holes count against the rings around them. The outermost rows and columns are left at 0.
std::vector<double> exactCoverage(const FloatRings& rings, const PixelGrid& grid,
                                  const BoundBox2D& window = BoundBox2D(-1e6, 1e6, -1e6, 1e6));

}  // namespace kit
