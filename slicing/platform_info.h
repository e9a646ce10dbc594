#pragma once

#include <vector>

#include "foundation/math/bound_box.h"
#include "slicing/platform_geometry.h"

/// What layer slicers and rasterisers derive from a platform. Lengths in mm; the origin is the platform's centre.
struct PlatformInfo {
    PlatformInfo() = default;
    explicit PlatformInfo(const PlatformGeometry& platform);

    PlatformGeometry geometry;
    /// The usable rectangle: four corners, counter-clockwise from the one with the smallest x and y.
    std::vector<FVector2D> outline;
    double pixelSizeX = 0;
    double pixelSizeY = 0;
    BoundBox2D outlineBox;
};
