#pragma once

#include <vector>

#include "foundation/math/vectors.h"

/// A convex polygon, counter-clockwise, without a repeated point; or empty.
using ConvexRing = std::vector<DVector2D>;

/// The hull, on a grid of 0.001 mm; empty when the points span no area.
ConvexRing convexRingAround(const std::vector<FVector2D>& pnts);

/// Moves every edge outward by `distance`, blunting sharp corners; or inward, until nothing is left.
ConvexRing offsetRing(const ConvexRing& ring, double distance);

bool ringContains(const ConvexRing& ring, const DVector2D& pnt);

// These append three corners for each triangle.

/// The ring's area at height `z`.
void appendCap(const ConvexRing& ring, float z, bool facingUp, std::vector<FVector3D>& corners);
/// The surface from one ring to the next, facing outward where it rises, and up where it runs inward.
/// Every triangle has a level edge.
void appendBand(const ConvexRing& from, float fromZ, const ConvexRing& to, float toZ, std::vector<FVector3D>& corners);
