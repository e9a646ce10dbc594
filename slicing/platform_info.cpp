#include "slicing/platform_info.h"

PlatformInfo::PlatformInfo(const PlatformGeometry& platform)
    : geometry(platform),
      pixelSizeX(static_cast<double>(platform.width) / static_cast<double>(platform.pixelWidth)),
      pixelSizeY(static_cast<double>(platform.depth) / static_cast<double>(platform.pixelHeight)) {
    const float left = platform.insetXMin - platform.width / 2;
    const float right = platform.width / 2 - platform.insetXMax;
    const float front = platform.insetYMin - platform.depth / 2;
    const float back = platform.depth / 2 - platform.insetYMax;
    outline = {{left, front}, {right, front}, {right, back}, {left, back}};
    outlineBox.set(outline);
}
