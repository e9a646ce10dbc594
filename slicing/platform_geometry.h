#pragma once

#include <cstdint>

/// The build platform of one slicing run and the screen that covers it. Lengths in mm.
struct PlatformGeometry {
    float width = 0;
    float depth = 0;
    float maxHeight = 0;
    /// How far the usable area stays away from each edge of the platform.
    float insetXMin = 0;
    float insetXMax = 0;
    float insetYMin = 0;
    float insetYMax = 0;
    std::uint64_t pixelWidth = 0;
    std::uint64_t pixelHeight = 0;

    bool operator==(const PlatformGeometry&) const = default;

    /// Whether layers can be drawn on it: a finite, positive size, at least 3 pixels a side (the outermost ones stay
    /// dark), and few enough pixels for a 32-bit index.
    bool isUsable() const;
};
