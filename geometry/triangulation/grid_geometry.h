#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "foundation/math/int_points.h"
#include "foundation/math/vectors.h"
#include "foundation/numeric_cast.h"

/// The grid point of `point`, at `scale` grid units per unit: truncated toward zero, never rounded.
inline PairInt toGrid(const FVector2D& point, double scale) {
    return {truncateTo(scale * point.x), truncateTo(scale * point.y)};
}

inline FVector2D fromGrid(const PairInt& point, double scale) {
    return {static_cast<float>(point.x / scale), static_cast<float>(point.y / scale)};
}

/// The grid point that `fromGrid` laid `laid` from. Exact: a laid point lies within half a float step of it, where
/// `toGrid` may land a unit nearer zero.
inline PairInt gridPointOfLaid(const FVector2D& laid, double scale) {
    return {static_cast<int32_t>(std::lround(scale * laid.x)), static_cast<int32_t>(std::lround(scale * laid.y))};
}

/// As `toGrid`, but a coordinate that `fromGrid` laid goes back to the grid point it was laid from: so a point may go
/// from the grid to a float and back any number of times, and stay where it was.
inline PairInt toGridKeepingLaid(const FVector2D& point, double scale) {
    const PairInt nearest = gridPointOfLaid(point, scale);
    const PairInt truncated = toGrid(point, scale);
    const FVector2D laid = fromGrid(nearest, scale);
    return {laid.x == point.x ? nearest.x : truncated.x, laid.y == point.y ? nearest.y : truncated.y};
}

/// +1 when a, b, c turn counter-clockwise, -1 when clockwise, 0 on one line. Exact for all coordinates.
inline int turnSign(const PairInt& a, const PairInt& b, const PairInt& c) {
    const __int128_t left = __int128_t{int64_t{b.x} - a.x} * (int64_t{c.y} - a.y);
    const __int128_t right = __int128_t{int64_t{b.y} - a.y} * (int64_t{c.x} - a.x);
    return (left > right) - (left < right);
}

/// `inCircleSign`, right only where its estimate in doubles is too close to call: the determinant is small there.
int inCircleSignExact(const PairInt& a, const PairInt& b, const PairInt& c, const PairInt& d);

/// +1 when d lies inside the circle through the counter-clockwise a, b, c, -1 outside, 0 on it. Exact for all
/// coordinates.
inline int inCircleSign(const PairInt& a, const PairInt& b, const PairInt& c, const PairInt& d) {
    constexpr double kRelativeError = 2e-15;  // of the determinant in doubles, against the square of the lifts' sum
    const auto offset = [&](const PairInt& p) {
        return std::array{static_cast<double>(int64_t{p.x} - d.x), static_cast<double>(int64_t{p.y} - d.y)};
    };
    const auto [ax, ay] = offset(a);
    const auto [bx, by] = offset(b);
    const auto [cx, cy] = offset(c);
    const double liftA = ax * ax + ay * ay, liftB = bx * bx + by * by, liftC = cx * cx + cy * cy;
    const double estimate = liftA * (bx * cy - by * cx) + liftB * (cx * ay - cy * ax) + liftC * (ax * by - ay * bx);
    const double lifts = liftA + liftB + liftC;
    if (std::abs(estimate) > kRelativeError * lifts * lifts) return estimate > 0 ? 1 : -1;
    return inCircleSignExact(a, b, c, d);
}

/// A closed box on the grid. The empty box is inverted.
struct GridBox {
    static constexpr int32_t kFar = 1'000'000'000;

    int32_t minX = kFar;
    int32_t maxX = -kFar;
    int32_t minY = kFar;
    int32_t maxY = -kFar;

    static GridBox spanning(const PairInt& a, const PairInt& b) {
        return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
    }
    static GridBox around(std::span<const PairInt> points) {
        GridBox box;
        box.takeIn(points);
        return box;
    }

    void takeIn(std::span<const PairInt> points) {
        GridBox box = *this;  // a local copy cannot alias the points, so the loop stays in registers
        for (const PairInt& p : points) {
            box = {std::min(box.minX, p.x), std::max(box.maxX, p.x), std::min(box.minY, p.y), std::max(box.maxY, p.y)};
        }
        *this = box;
    }

    int64_t width() const { return int64_t{maxX} - minX; }
    int64_t height() const { return int64_t{maxY} - minY; }

    bool overlaps(const GridBox& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
    bool contains(const GridBox& o) const {
        return minX <= o.minX && o.maxX <= maxX && minY <= o.minY && o.maxY <= maxY;
    }
    bool contains(const PairInt& p) const { return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY; }

    /// What two overlapping boxes have in common.
    GridBox sharedWith(const GridBox& o) const {
        return {std::max(minX, o.minX), std::min(maxX, o.maxX), std::max(minY, o.minY), std::min(maxY, o.maxY)};
    }

    bool operator==(const GridBox&) const = default;
};

/// The nearest 32-bit coordinate.
inline int32_t clampToGrid(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

/// Whether the closed ring's edges meet only in the corners that neighbours share, and no corner turns straight back.
bool isSimpleRing(std::span<const PairInt> ring);
/// The same of an open path, from its first point to its last.
bool isSimplePath(std::span<const PairInt> path);

/// True when p lies on the segment ab and is neither of its ends.
inline bool liesStrictlyInside(const PairInt& p, const PairInt& a, const PairInt& b) {
    return GridBox::spanning(a, b).contains(p) && p != a && p != b && turnSign(a, b, p) == 0;
}

/// How far along the segment ab the point p lies, in units of the segment's own length squared. Exact.
inline int64_t alongEdge(const PairInt& a, const PairInt& b, const PairInt& p) {
    return (int64_t{p.x} - a.x) * (int64_t{b.x} - a.x) + (int64_t{p.y} - a.y) * (int64_t{b.y} - a.y);
}

using GridTriangle = std::array<PairInt, 3>;

/// Whether the insides of two triangles meet, either way round; a triangle that stands upright counts as its segment.
/// Exact.
bool insidesMeet(const GridTriangle& a, const GridTriangle& b);
