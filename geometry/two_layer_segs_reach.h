#pragma once

// How near the noding of two layers takes a point to lie on a segment, or an end of a segment to be its crossing with
// another: the passes and the zip of `TwoLayerSegsPrepro` judge alike.

#include <cstdint>
#include <optional>

#include "foundation/math/int_points.h"
#include "geometry/two_layer_segs_prepro.h"

namespace two_layer_noding {

inline constexpr std::uint8_t kBitsOfLayer[2] = {kFirstLayer, kSecondLayer};

/// How far beside a segment a point of the other layer's contour may lie and be on it, in grid units: rounding to the
/// grid moves the contours by as much, so nearer than this the two cannot be told apart. So it is for an end of a
/// segment that crosses it, and for the points of a contour that runs back along it.
constexpr int kReach = 1;
/// How near to the crossing of two segments, rounded to the grid, such an end must lie, in grid units either way. The
/// ends that count are those where the rounding strikes: at the shallow angle at which an end passes within a unit of
/// the other segment, the rounded crossing and that end are a few units apart, and the pieces between them run back
/// and forth. An end as near the other segment but far from where they cross is a contour running beside the other,
/// which the passes node where it crosses.
constexpr int kCrossingReach = 4;

/// Where p lies from the line through a and b, exactly: how far along it from a and how far beside it, each scaled by
/// ab's length; and that length, squared.
struct FromLine {
    __int128_t along, beside, squaredLength;

    bool withinReach() const { return beside * beside < squaredLength * (kReach * kReach); }
};

inline FromLine fromLine(const PairInt& p, const PairInt& a, const PairInt& b) {
    const int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
    const int64_t px = int64_t{p.x} - a.x, py = int64_t{p.y} - a.y;
    return {__int128_t{px} * dx + __int128_t{py} * dy, __int128_t{dx} * py - __int128_t{dy} * px,
            __int128_t{dx} * dx + __int128_t{dy} * dy};
}

/// How far p lies beside the segment ab, squared and scaled by ab's squared length; none unless p lies less than
/// `kReach` beside it and, seen along it, strictly between its ends. Exact.
inline std::optional<__int128_t> besideWithinReach(const PairInt& p, const PairInt& a, const PairInt& b) {
    const FromLine from = fromLine(p, a, b);
    if (from.along <= 0 || from.along >= from.squaredLength || !from.withinReach()) return std::nullopt;
    return from.beside * from.beside;
}

}  // namespace two_layer_noding
