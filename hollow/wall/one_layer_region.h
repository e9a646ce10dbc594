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

/// Whether the contours of a layer (0 or 1) of `noded` cross a ray from a point, in grid units, an odd number of
/// times. Built once for many points: each layer's segments are filed in bands of height, and a ray meets only those of
/// its own band. Reads `noded` when built, and keeps nothing of it.
class LayerParity {
public:
    explicit LayerParity(const TwoLayerSegsPrepro& noded);
    bool liesInLayer(int level, const DVector2D& p) const;

private:
    struct Segment {
        DVector2D a, b;
    };
    struct Bands {
        double low = 0;
        double height = 1;
        std::vector<std::size_t> starts;  // band k holds segments[starts[k]] up to segments[starts[k + 1]]
        std::vector<Segment> segments;
        std::size_t bandOf(double y) const;
    };
    Bands bands_[2];
};
