#pragma once

#include <array>

#include "foundation/math/vectors.h"

/// The eight steps to a cell's neighbours, counter-clockwise from +x: the ring order.
inline constexpr std::array<FVector2D, 8> kRingSteps{
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

inline constexpr FVector3D kStraightDown{0, 0, -1};

/// The unit vector along a step of the ring.
inline FVector2D ringDirection(std::size_t ring) { return kRingSteps[ring] * (ring % 2 == 0 ? 1 : 0.70710677f); }
