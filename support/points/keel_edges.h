#pragma once

#include <vector>

#include "foundation/math/vectors.h"

class SurfaceIndex;

/// Of each face's normal, across a keel: how far the two faces must fall away from it to either side.
constexpr float kKeelRise = 0.3f;

/// An edge of the mesh that is the lowest place across the two faces that meet there, both looking down and falling
/// away from it to either side: a keel, however thin.
struct KeelEdge {
    FVector3D from;
    FVector3D to;
    float level;     ///< the length of the unit vector along it, seen from above
    float steepest;  ///< the larger of its faces' -normal.z
};

/// The keels of a closed mesh that run at least as level as `kKeelRise`, in an order that does not depend on the number
/// of threads. Edges of more than two faces are none.
std::vector<KeelEdge> findKeelEdges(const SurfaceIndex& surface);
