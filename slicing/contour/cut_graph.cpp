#include "slicing/contour/cut_graph.h"

#include <algorithm>
#include <cmath>

#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"

namespace {

constexpr double kTolerance = CutGraph::kSamePointTolerance;
constexpr double kSmallestCell = 0.01;  // mm

bool isSamePoint(const FVector2D& a, const FVector2D& b) { return VexaMathHelper::isSamePnt(a, b, kTolerance); }

bool liesOnLine(const FVector2D& point, const FVector2D& a, const FVector2D& b) {
    const DVector2D direction = (DVector2D(b) - DVector2D(a)).normalized();
    return std::abs(DVector2D::crossProduct(direction, DVector2D(point) - DVector2D(a))) < kTolerance;
}

std::uint64_t weldKey(const FVector2D& point) {
    const FVector2D cell = point * CutGraph::kWeldCellsPerMm;
    return VexaMathHelper::pntKey(truncateTo<int>(cell.x), truncateTo<int>(cell.y));
}

}  // namespace

void CutGraph::build(const std::vector<SlicerTriSegs>& segments, const BoundBox2D& junctionArea) {
    points.clear();
    connections.clear();
    if (segments.empty()) return;

    collectEnds(segments, junctionArea);
    mRegistry.clear();
    mRegistry.reserve(segments.size() + 1);
    for (const SlicerTriSegs& segment : segments) {
        collectStops(segment);
        weldStops();
        for (std::size_t i = 1; i < mStops.size(); ++i) addEdge(mStops[i - 1], mStops[i], segment.normal);
    }
}

void CutGraph::halveEdgesBetweenJunctions() {
    const int weldedPoints = static_cast<int>(points.size());
    for (int from = 0; from < weldedPoints; ++from) {
        if (connections[from].size() < 2 || passesThrough(from)) continue;
        for (std::size_t i = 0; i < connections[from].size(); ++i) {
            const auto [to, normal] = connections[from][i];
            if (to >= weldedPoints || passesThrough(to)) continue;
            const int middle = static_cast<int>(points.size());
            points.push_back((points[from] + points[to]) * 0.5f);
            connections.push_back({{from, normal}, {to, normal}});
            connections[from][i].other = middle;
            std::ranges::find(connections[to], from, &SlicerPntConn::other)->other = middle;
        }
    }
}

bool CutGraph::isPlainRings() const {
    for (int point = 0; point < std::ssize(points); ++point) {
        if (!connections[point].empty() && !passesThrough(point)) return false;
    }
    return true;
}

/// Whether one edge arrives at the point and one leaves it, with the outside on the same hand.
bool CutGraph::passesThrough(int point) const {
    const auto& edges = connections[point];
    const auto side = [&](const SlicerPntConn& edge) {
        return normalSide(points[edge.other] - points[point], edge.normal);
    };
    return edges.size() == 2 && !(side(edges[0]) * side(edges[1]) > 0);
}

void CutGraph::collectEnds(const std::vector<SlicerTriSegs>& segments, const BoundBox2D& junctionArea) {
    BoundBox2D bounds;
    double totalLength = 0;
    for (const SlicerTriSegs& segment : segments) {
        bounds.combine(BoundBox2D(segment.first, segment.last));
        totalLength += VexaMathHelper::manhattanDistance(segment.first, segment.last);
    }
    // With cells of the mean length, all segments together pass a number of cells that is linear in their own.
    const double cellSize = std::max(totalLength / static_cast<double>(segments.size()), kSmallestCell);
    mEnds.reset(bounds, cellSize, 2 * kTolerance, segments.size());

    for (const SlicerTriSegs& segment : segments) {
        for (const FVector2D& end : {segment.first, segment.last}) {
            if (!junctionArea.contain(end)) continue;
            bool known = false;
            mEnds.search(end, end, [&](const FVector2D& other) { known |= isSamePoint(end, other); });
            if (!known) mEnds.insert(end);
        }
    }
}

void CutGraph::collectStops(const SlicerTriSegs& segment) {
    const FVector2D a = segment.first;
    const FVector2D b = segment.last;
    const BoundBox2D box = BoundBox2D(a, b).offsetCpy(kTolerance);

    mStops.clear();
    mStops.push_back({a});
    mEnds.search(a, b, [&](const FVector2D& end) {
        if (box.contain(end) && !isSamePoint(end, a) && !isSamePoint(end, b) && liesOnLine(end, a, b))
            mStops.push_back({end});
    });
    if (mStops.size() > 2) {
        std::ranges::stable_sort(mStops.begin() + 1, mStops.end(), {},
                                 [&](const Stop& stop) { return VexaMathHelper::manhattanDistance(a, stop.point); });
    }
    mStops.push_back({b});
}

void CutGraph::weldStops() {
    for (Stop& stop : mStops) {
        stop.number = mRegistry.findOrAdd(weldKey(stop.point), static_cast<int>(points.size()));
        if (stop.number < std::ssize(points)) continue;
        points.push_back(stop.point);
        connections.emplace_back();
    }
    // Each welded point stays once, at its last stop.
    auto kept = mStops.begin();
    for (auto stop = mStops.begin(); stop != mStops.end(); ++stop) {
        if (std::ranges::find(stop + 1, mStops.end(), stop->number, &Stop::number) == mStops.end()) *kept++ = *stop;
    }
    mStops.erase(kept, mStops.end());
}

void CutGraph::addEdge(const Stop& from, const Stop& to, const FVector3D& normal) {
    auto& atFrom = connections[from.number];
    auto& atTo = connections[to.number];
    const auto edge = std::ranges::find(atFrom, to.number, &SlicerPntConn::other);
    if (edge == atFrom.end()) {
        atFrom.push_back({to.number, normal});
        atTo.push_back({from.number, normal});
        return;
    }

    const auto twin = std::ranges::find(atTo, from.number, &SlicerPntConn::other);
    const float oldSide = normalSide(to.point - from.point, edge->normal);
    const float newSide = normalSide(to.point - from.point, normal);
    const bool backToBack = (oldSide > 0 && newSide < 0) || (oldSide < 0 && newSide > 0);
    if (backToBack) {
        atFrom.erase(edge);
        atTo.erase(twin);
    } else if (oldSide * newSide > 0) {
        // Two solids that overlap on a common face: each keeps its edge. Where their faces part again, each point
        // still has as many edges arriving as leaving, and the walks close on the right neighbours.
        atFrom.push_back({to.number, normal});
        atTo.push_back({from.number, normal});
    } else if (std::abs(normal.z) < std::abs(edge->normal.z)) {
        // The steeper face knows better which side is outside.
        edge->normal = twin->normal = normal;
    }
}
