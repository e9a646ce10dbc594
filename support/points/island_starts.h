#pragma once

#include <vector>

#include "foundation/math/vectors.h"

class SurfaceIndex;

/// Where new material begins in the air as the layers rise: one point for every local minimum of the surface with
/// free space under it, lowest first. A level patch or edge counts as one, and its point is near its middle.
/// A minimum that only touches material under it, where no layer would print the contact, counts as well; its point
/// lies a little way up the surface from it, where a tip has room: up the body that stands there, where a body stands
/// on its point on another surface.
///
/// This reads the mesh, not the grid: cell centres miss thin spikes, and see false minima along every sharp keel.
std::vector<FVector3D> findIslandStarts(const SurfaceIndex& surface);
