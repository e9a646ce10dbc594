#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "foundation/math/int_points.h"
#include "foundation/math/vectors.h"

/// Planar shapes, and oracles that share no code with the geometry library. Rings do not repeat their first point.
namespace kit {

using GridRing = std::vector<PairInt>;
using GridRings = std::vector<GridRing>;
using FloatRing = std::vector<FVector2D>;
using FloatRings = std::vector<FloatRing>;

// Shapes, all counter-clockwise.

GridRing gridRectangle(int minX, int minY, int maxX, int maxY);
/// A rectangle with its corners on a lattice of `cells` by `cells` squares of side `pitch`, from the origin.
GridRing latticeRectangle(std::mt19937& random, int cells, int pitch);
/// Corners at even angles, each at a random distance from `centre`; simple unless the grid is too coarse for it.
GridRing randomStar(std::mt19937& random, int corners, PairInt centre, double minRadius, double maxRadius);
/// The first corner lies to the right of `centre`.
GridRing regularPolygon(int corners, PairInt centre, double radius);

template <class Point>
std::vector<Point> reversedRing(const std::vector<Point>& ring) {
    return {ring.rbegin(), ring.rend()};
}

/// Divided by `scale`.
FloatRings toFloatRings(const GridRings& rings, double scale = 1);

// Oracles.

/// Positive for counter-clockwise; holes count against the rings around them.
double signedArea(const GridRings& rings);
double signedArea(const FloatRings& rings);
double perimeter(const GridRings& rings);

/// How often the rings wind counter-clockwise around a point that lies on none of them.
int windingNumber(const GridRings& rings, double x, double y);
int windingNumber(const FloatRings& rings, double x, double y);
double distanceToOutline(const GridRings& rings, double x, double y);

/// Clipper's areas for the points of positive winding: in `rings`, and in both `first` and `second`.
double clipperUnionArea(const GridRings& rings);
double clipperIntersectionArea(const GridRings& first, const GridRings& second);

}  // namespace kit
