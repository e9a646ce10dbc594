#include "hollow/bottom/gen_closed_paths_by_norm.h"

#include <algorithm>
#include <deque>

#include "geometry/spatial/quad_tree.h"
#include "geometry/vexa_math_helper.h"
#include "slicing/contour/cut_tracing.h"

namespace {

constexpr double kSamePoint = 0.002;  // mm
constexpr double kTreeMargin = 0.1;   // mm
constexpr short kTreeDepth = 7;

struct PlaneCutModelPnt : QuadTreeDataBase {
    FVector2D point;
    int index = 0;
};

/// Numbers points, giving near ones the same number.
class Welder {
public:
    explicit Welder(const BoundBox2D& bounds) : tree_(bounds.offsetCpy(kTreeMargin), kTreeDepth) {}
    ~Welder() { tree_.clearDataVector(); }

    int indexOf(const FVector2D& point) {
        tree_.search(BoundBox2D(point).offsetCpy(kSamePoint));
        for (const QuadTreeDataBase* item : tree_.getSearched()) {
            const auto& known = static_cast<const PlaneCutModelPnt&>(*item);
            if (VexaMathHelper::isSamePnt(known.point, point, kSamePoint)) return known.index;
        }
        PlaneCutModelPnt& added = items_.emplace_back();
        added.point = point;
        added.index = static_cast<int>(points.size());
        tree_.insert(&added, BoundBox2D(point));
        points.push_back(point);
        return added.index;
    }

    std::vector<FVector2D> points;

private:
    std::deque<PlaneCutModelPnt> items_;
    QuadTreeBase tree_;
};

void connect(SlicerPntConns& connections, int from, int to, const FVector3D& normal) {
    auto& edges = connections[from];
    const auto known = std::ranges::find(edges, to, &SlicerPntConn::other);
    if (known == edges.end()) {
        edges.push_back({to, normal});
    } else if (std::abs(normal.z) < std::abs(known->normal.z)) {
        known->normal = normal;  // the more upright face knows better which side is outside
    }
}

}  // namespace

void GenClosedPathsByNorm::GenClosedPaths(std::vector<PlaneCutModelInterSeg>& segments,
                                          std::vector<Contour>& contours) {
    BoundBox2D bounds;
    for (const PlaneCutModelInterSeg& segment : segments) bounds.combine(BoundBox2D(segment.a, segment.b));
    Welder welder(bounds);
    for (PlaneCutModelInterSeg& segment : segments) {
        segment.aIndex = welder.indexOf(segment.a);
        segment.bIndex = welder.indexOf(segment.b);
    }

    SlicerPntConns connections(welder.points.size());
    for (const PlaneCutModelInterSeg& segment : segments) {
        if (segment.aIndex == segment.bIndex) continue;
        connect(connections, segment.aIndex, segment.bIndex, segment.normal);
        connect(connections, segment.bIndex, segment.aIndex, segment.normal);
    }
    GenLayerClosedPaths_(welder.points, connections, contours);
}

void GenClosedPathsByNorm::GenLayerClosedPaths_(const std::vector<FVector2D>& points, const SlicerPntConns& connections,
                                                std::vector<Contour>& contours) {
    std::list<Contour> openPieces;
    traceCutGraph(points, connections, {.highestFirst = true, .keepLoneEdges = false}, contours, openPieces);
    ProcessOpenPaths_(openPieces, contours);
}

void GenClosedPathsByNorm::ProcessOpenPaths_(std::list<Contour>& openPieces, std::vector<Contour>& contours) {
    closeByNearestEnds(openPieces, contours);
}
