#include "hollow/wall/one_layer_region.h"

#include <algorithm>
#include <cmath>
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

namespace {

// The bands change only how fast a point is tested, never the answer: every band holds every segment whose height
// range touches it. More bands leave fewer segments for a ray to test, but file a tall segment in more of them.
// Segments in a band, on average, where they spread evenly over the height.
constexpr std::size_t kSegmentsPerBand = 8;
// The bands are halved until the segments are filed no more than this often each, on average: a layer of teeth that
// run across its whole height would otherwise be filed once in every band.
constexpr std::size_t kMostFilingsPerSegment = 8;

}  // namespace

LayerParity::LayerParity(const TwoLayerSegsPrepro& noded) {
    const auto at = [&](int point) { return DVector2D(noded.pnts[point].point.x, noded.pnts[point].point.y); };
    for (const int level : {0, 1}) {
        std::vector<Segment> segments;
        for (const TwoLayerSegsPreproSeg& seg : noded.segs) {
            if (!seg.dead && seg.runs[level] % 2 != 0) segments.push_back({at(seg.a), at(seg.b)});
        }
        Bands& bands = bands_[level];
        if (segments.empty()) {
            bands.starts.assign(2, 0);
            continue;
        }
        double low = segments[0].a.y, high = low;
        for (const Segment& segment : segments) {
            low = std::min({low, segment.a.y, segment.b.y});
            high = std::max({high, segment.a.y, segment.b.y});
        }
        // A segment goes into every band that its height range touches, so that a ray at any height within that range
        // finds it in its own band. The band of a height only grows with the height, so no segment is missed.
        const auto spanOf = [&](const Segment& segment) {
            return std::pair(bands.bandOf(std::min(segment.a.y, segment.b.y)),
                             bands.bandOf(std::max(segment.a.y, segment.b.y)));
        };
        const auto fileInBands = [&](std::size_t count) {
            bands.low = low;
            bands.height = high > low ? (high - low) / static_cast<double>(count) : 1;
            bands.starts.assign(count + 1, 0);
            std::size_t filed = 0;
            for (const Segment& segment : segments) {
                const auto [first, last] = spanOf(segment);
                for (std::size_t k = first; k <= last; ++k) ++bands.starts[k + 1];
                filed += last - first + 1;
            }
            return filed;
        };
        // Segments that run across many bands, as the teeth of a comb do, are filed in each: fewer bands then.
        std::size_t count = std::max<std::size_t>(1, segments.size() / kSegmentsPerBand);
        while (fileInBands(count) > kMostFilingsPerSegment * segments.size() && count > 1) count /= 2;
        for (std::size_t k = 0; k + 1 < bands.starts.size(); ++k) bands.starts[k + 1] += bands.starts[k];
        std::vector<std::size_t> filled(bands.starts.begin(), bands.starts.end() - 1);
        bands.segments.resize(bands.starts.back());
        for (const Segment& segment : segments) {
            const auto [first, last] = spanOf(segment);
            for (std::size_t k = first; k <= last; ++k) bands.segments[filled[k]++] = segment;
        }
    }
}

std::size_t LayerParity::Bands::bandOf(double y) const {
    const double at = std::floor((y - low) / height);
    const std::size_t last = starts.size() - 2;
    if (!(at > 0)) return 0;
    return at >= static_cast<double>(last) ? last : static_cast<std::size_t>(at);
}

bool LayerParity::liesInLayer(int level, const DVector2D& p) const {
    const Bands& bands = bands_[level];
    const std::size_t band = bands.bandOf(p.y);
    bool inside = false;
    for (std::size_t i = bands.starts[band]; i < bands.starts[band + 1]; ++i) {
        if (crossesRayFrom(p, bands.segments[i].a, bands.segments[i].b)) inside = !inside;
    }
    return inside;
}
