#pragma once

// The closed meshes of the raft plates, as three corners for each triangle. Each stands on the height `ground`, and
// takes its sizes from `plate`, whose thickness is positive. A grid plate that would need an absurd number of holes
// throws `std::runtime_error` instead.

#include "support/structure/raft/convex_ring.h"

class RaftSupport;

/// A tray whose underside is `outline`, and whose wall leans outward; by at least 0.02 mm over the thickness, so that
/// it is told from a grid plate also at 90 degrees.
std::vector<FVector3D> trayTriangles(const ConvexRing& outline, float ground, const RaftSupport& plate);
/// The bounding rectangle of `outline`, with square holes.
std::vector<FVector3D> crossGridTriangles(const ConvexRing& outline, float ground, const RaftSupport& plate);
/// `outline`, with hexagonal holes in staggered rows along x.
std::vector<FVector3D> hexagonalGridTriangles(const ConvexRing& outline, float ground, const RaftSupport& plate);
