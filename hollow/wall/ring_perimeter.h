#pragma once

#include "hollow/wall/hollow.h"

/// The length of the ring all round, back to its first point; mm.
inline float perimeterOf(const Hollow::Path& ring) {
    float length = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) length += ring[i].distanceToPoint(ring[(i + 1) % ring.size()]);
    return length;
}
