#pragma once

#include <vector>

#include "foundation/math/vectors.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/two_layer_segs_prepro.h"

/// Whether crossing the segment changes how many contours wind round a point an odd number of times: not where both
/// layers run it, for that crosses two contours at once, nor where a contour runs it there and back.
bool bordersOneLayer(const TwoLayerSegsPreproSeg& seg);

/// The triangles of the plane that lie inside exactly one of the two layers that `noded` holds, as point indices of
/// it, three for each triangle, counter-clockwise. Takes the point index of `noded` over.
std::vector<int> triangulateOneLayerRegion(TwoLayerSegsPrepro& noded, Triangulate& triangulator);

/// Whether the segment from a to b crosses the ray from p in the direction of x, counting an end on the ray's height
/// with the side above it.
inline bool crossesRayFrom(const DVector2D& p, const DVector2D& a, const DVector2D& b) {
    return (a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y);
}

/// Whether the contours of the layer (0 or 1) cross a ray from `p`, in grid units, an odd number of times.
bool liesInLayer(const TwoLayerSegsPrepro& noded, int level, const DVector2D& p);
