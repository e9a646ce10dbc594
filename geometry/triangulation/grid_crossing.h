#pragma once

// Where a noding cuts two grid segments that cross, such that its passes come to an end.

#include <optional>

#include "geometry/triangulation/grid_geometry.h"

/// In grid units, either way from the origin: differences fit 32 bits within it, and areas 64.
constexpr int32_t kNodingReach = 500'000'000;

inline PairInt withinNodingReach(const PairInt& p) {
    return {std::clamp(p.x, -kNodingReach, kNodingReach), std::clamp(p.y, -kNodingReach, kNodingReach)};
}

/// The grid point at which ab and cd meet; their boxes must overlap. It lies in both boxes, so cutting there always
/// makes a segment shorter.
std::optional<PairInt> gridCrossing(const PairInt& a, const PairInt& b, const PairInt& c, const PairInt& d);

/// A noding that still cuts after this many passes cuts at `snappedCrossing`.
constexpr int kPassesBeforeSnapping = 16;

/// An end of ab or cd that lies less than a grid unit beside the other segment, or else their `crossing`.
///
/// Three edges that run within a unit of each other can cross anew after every rounded cut, until they are in pieces a
/// few units long. Joining them at points that exist already stops that.
PairInt snappedCrossing(const PairInt& a, const PairInt& b, const PairInt& c, const PairInt& d, PairInt crossing);
