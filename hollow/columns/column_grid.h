#pragma once

// Column cells are cut and matched on an integer grid, where equal points are exactly equal.

#include <clipper.hpp>
#include <vector>

#include "foundation/math/int_points.h"
#include "foundation/math/vectors.h"
#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"

constexpr double kColumnScale = 200;  // grid units per mm

inline PairInt toColumnGrid(const FVector2D& point) {
    return {truncateTo(point.x * kColumnScale), truncateTo(point.y * kColumnScale)};
}

inline FVector2D fromColumnGrid(const PairInt& point) {
    return {static_cast<float>(point.x / kColumnScale), static_cast<float>(point.y / kColumnScale)};
}

inline ClipperLib::Path toColumnGrid(const std::vector<FVector2D>& path) {
    ClipperLib::Path result;
    result.reserve(path.size());
    for (const FVector2D& point : path) {
        const PairInt onGrid = toColumnGrid(point);
        result.emplace_back(onGrid.x, onGrid.y);
    }
    return result;
}

/// By the even-odd rule; empty when the boolean fails.
inline ClipperLib::Paths clipEvenOdd(ClipperLib::ClipType operation, const ClipperLib::Paths& subject,
                                     const ClipperLib::Paths& clip) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, /*closed=*/true);
    clipper.AddPaths(clip, ClipperLib::ptClip, /*closed=*/true);
    ClipperLib::Paths result;
    if (!clipper.Execute(operation, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd)) result.clear();
    return result;
}

/// What is left of the area within the outlines once a wall `wallThickness` (mm) thick is taken off their rims.
inline ClipperLib::Paths insideOfWall(const std::vector<std::vector<FVector2D>>& outlines, float wallThickness) {
    ClipperLib::ClipperOffset offset(/*miterLimit=*/2, /*roundPrecision=*/0.25);
    for (const std::vector<FVector2D>& outline : outlines) {
        ClipperLib::Path path = toColumnGrid(outline);
        VexaMathHelper::removeRepeatedPnts(path, 1);
        offset.AddPath(path, ClipperLib::jtSquare, ClipperLib::etClosedPolygon);
    }
    ClipperLib::Paths inside;
    offset.Execute(inside, -kColumnScale * wallThickness);
    return inside;
}
