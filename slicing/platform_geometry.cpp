#include "slicing/platform_geometry.h"

#include <cmath>
#include <limits>

bool PlatformGeometry::isUsable() const {
    constexpr std::uint64_t kMinPixelsASide = 3;
    constexpr std::uint64_t kMaxPixels = std::numeric_limits<std::int32_t>::max();
    const bool hasSize = std::isfinite(width) && std::isfinite(depth) && width > 0 && depth > 0;
    return hasSize && pixelWidth >= kMinPixelsASide && pixelHeight >= kMinPixelsASide &&
           pixelWidth <= kMaxPixels / pixelHeight;
}
