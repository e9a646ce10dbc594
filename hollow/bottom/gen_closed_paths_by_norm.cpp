#include "hollow/bottom/gen_closed_paths_by_norm.h"

#include <bit>
#include <unordered_map>

#include "hollow/slice_graph.h"
#include "slicing/contour/cut_tracing.h"

namespace {

constexpr double kTreeMargin = 0.1;  // mm

/// Chains the segments, whose ends are numbered among `points` already.
void chainIndexed(const std::vector<PlaneCutModelInterSeg>& segments, const std::vector<FVector2D>& points,
                  std::vector<GenClosedPathsByNorm::Contour>& contours) {
    SlicerPntConns connections(points.size());
    for (const PlaneCutModelInterSeg& segment : segments) {
        connectSlicePoints(connections, segment.aIndex, segment.bIndex, segment.normal, isMoreUpright);
    }
    GenClosedPathsByNorm::GenLayerClosedPaths_(points, connections, contours);
}

}  // namespace

void GenClosedPathsByNorm::GenClosedPaths(std::vector<PlaneCutModelInterSeg>& segments,
                                          std::vector<Contour>& contours) {
    BoundBox2D bounds;
    for (const PlaneCutModelInterSeg& segment : segments) bounds.combine(BoundBox2D(segment.a, segment.b));
    std::vector<FVector2D> points;
    SlicerPntTree welder(bounds.offsetCpy(kTreeMargin), points);
    for (PlaneCutModelInterSeg& segment : segments) {
        segment.aIndex = welder.indexOf(segment.a);
        segment.bIndex = welder.indexOf(segment.b);
    }

    chainIndexed(segments, points, contours);
}

void GenClosedPathsByNorm::GenExactClosedPaths(std::vector<PlaneCutModelInterSeg>& segments,
                                               std::vector<Contour>& contours) {
    std::vector<FVector2D> points;
    std::unordered_map<std::uint64_t, int> numberOf;
    const auto indexOf = [&](const FVector2D& point) {
        const std::uint64_t key =
            std::uint64_t{std::bit_cast<std::uint32_t>(point.x)} << 32 | std::bit_cast<std::uint32_t>(point.y);
        const auto [at, added] = numberOf.try_emplace(key, static_cast<int>(points.size()));
        if (added) points.push_back(point);
        return at->second;
    };
    for (PlaneCutModelInterSeg& segment : segments) {
        segment.aIndex = indexOf(segment.a);
        segment.bIndex = indexOf(segment.b);
    }

    chainIndexed(segments, points, contours);
}

void GenClosedPathsByNorm::GenLayerClosedPaths_(const std::vector<FVector2D>& points, const SlicerPntConns& connections,
                                                std::vector<Contour>& contours) {
    std::list<Contour> openPieces;
    traceCutGraph(points, connections, {.highestFirst = true, .keepLoneEdges = false}, contours, openPieces);
    ProcessOpenPaths_(openPieces, contours);
}

void GenClosedPathsByNorm::ProcessOpenPaths_(std::list<Contour>& openPieces, std::vector<Contour>& contours) {
    // Where the outline passes through a point twice, as where two solids touch along an edge, a walk may come back
    // to the point it set out from only after the loop beyond it: it is closed already.
    openPieces.remove_if([&](Contour& piece) {
        if (piece.size() < 4 || piece.front() != piece.back()) return false;
        contours.push_back(std::move(piece));
        return true;
    });
    closeByNearestEnds(openPieces, contours);
}
