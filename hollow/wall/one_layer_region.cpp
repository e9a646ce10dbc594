#include "hollow/wall/one_layer_region.h"

#include <cstdlib>
#include <utility>

#include "geometry/vexa_math_helper.h"

bool bordersOneLayer(const TwoLayerSegsPreproSeg& seg) { return (std::abs(seg.runs[0]) + std::abs(seg.runs[1])) % 2; }

std::vector<int> triangulateOneLayerRegion(TwoLayerSegsPrepro& noded, Triangulate& triangulator) {
    triangulator.clear();
    for (const TwoLayerSegsPreproPnt& pnt : noded.pnts) triangulator.delaunay.points.push_back(pnt.point);
    std::swap(triangulator.delaunay.pointIndex, noded.pntIdxMap);
    triangulator.delaunay.triangulate();
    for (const TwoLayerSegsPreproSeg& seg : noded.segs) {
        if (seg.dead || seg.a == seg.b) continue;
        if (bordersOneLayer(seg)) {
            triangulator.constraintEdges.insert(VexaMathHelper::edgeKey(seg.a, seg.b));
        } else if (seg.runs[0] % 2 != 0 && seg.runs[1] % 2 != 0 && (seg.runs[0] > 0) != (seg.runs[1] > 0)) {
            // Both layers' contours run it, with their insides on opposite sides: the region lies on both, and the
            // strip stands a wall on it from each layer, which only a triangle with the segment as its side can take,
            // however close a point of either layer comes to it.
            triangulator.keptEdges.insert(VexaMathHelper::edgeKey(seg.a, seg.b));
        }
    }
    triangulator.triangulate();
    std::vector<int> triangles;
    triangulator.getTrisByType(triangles, TriangulateTri::kSolid);
    return triangles;
}

bool liesInLayer(const TwoLayerSegsPrepro& noded, int level, const DVector2D& p) {
    const auto at = [&](int point) { return DVector2D(noded.pnts[point].point.x, noded.pnts[point].point.y); };
    bool inside = false;
    for (const TwoLayerSegsPreproSeg& seg : noded.segs) {
        if (seg.dead || seg.runs[level] % 2 == 0) continue;
        if (crossesRayFrom(p, at(seg.a), at(seg.b))) inside = !inside;
    }
    return inside;
}
