// The strip of wall between two layers.
//
// Seen from above, the strip covers what lies inside exactly one of the two layers. That region is triangulated in the
// plane, and every corner is lifted to the layer whose contour it lies on. A point on both contours exists at both
// heights. Each triangle is turned so that it continues the border of what has been made so far.
//
// The strip is built in steps: the contours first, each segment as the layers run it; then a pass over the triangles
// of the plane that places those whose levels are plain and that meet the border; then retries of the rest, as their
// neighbours are placed; then the notches at shared points. A strip whose runs do not cancel seen from above is built
// again by cover alone, and the seams that are left get upright patches.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "geometry/triangulation/grid_crossing.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/wall/hollow_worker.h"
#include "hollow/wall/one_layer_region.h"
#include "hollow/wall/shared_corner_levels.h"
#include "hollow/wall/shared_layer.h"
#include "hollow/wall/strip_points.h"
#include "hollow/wall/strip_seams.h"
#include "hollow/wall/wall_strip_tables.h"

namespace {

template <class Corners>
Corners reversed(const Corners& c) {
    return {c[2], c[1], c[0]};
}

/// The half-edges that the triangles made so far ask their neighbours to have.
class Border {
public:
    explicit Border(StripEdges& edges) : edges_(edges) {}

    void want(const StripCorner& from, const StripCorner& to) {
        want(edges_.findOrAdd(from.point, to.point), from, to);
    }
    /// As above, where `edge` is the edge of the plane between the two corners' points.
    static void want(StripEdges::Edge& edge, const StripCorner& from, const StripCorner& to) {
        edge.wanted |= 1 << StripEdges::halfEdge(from, to);
        std::uint8_t& asked = edge.asked[StripEdges::eitherWay(from, to)];
        asked = std::min<std::uint8_t>(asked + 1, StripEdges::kAskedTwice);
    }
    bool wasWanted(const StripCorner& from, const StripCorner& to) const {
        const StripEdges::Edge* edge = edges_.find(from.point, to.point);
        return edge && (edge->wanted >> StripEdges::halfEdge(from, to) & 1);
    }
    bool isStillWanted(const StripCorner& from, const StripCorner& to) const {
        const StripEdges::Edge* edge = edges_.find(from.point, to.point);
        return edge && (edge->wanted >> StripEdges::halfEdge(from, to) & 1) &&
               edge->asked[StripEdges::eitherWay(from, to)] == 1;
    }

private:
    StripEdges& edges_;
};

class WallStrip {
public:
    WallStrip(const TwoLayerSegsPrepro& noded, WallStripTables& tables, bool upward, float zPrevious, float zCurrent)
        : noded_(noded),
          points_(noded),
          upward_(upward),
          heights_{zPrevious, zCurrent},
          sides_(sidesOfSegments()),
          edges_(tables.edges),
          border_(edges_),
          seams_(edges_, tables.seams),
          deferred_(tables.deferred),
          turns_(tables.turns),
          sharedCorners_({noded, sides_, edges_,
                          [this](const PlaneTriangle& points, int k) {
                              return levelByKind(points, k, points_.sharingOf(points));
                          }},
                         tables.sharedCorners) {}

    /// `plane`: the counter-clockwise triangles inside exactly one layer. Three corners for each triangle of the strip.
    std::vector<FVector3D> build(const std::vector<int>& plane) && {
        clearTables();
        followContours();
        sharedCorners_.find(plane);
        for (std::size_t i = 0; i < plane.size(); i += 3) {
            placeOrDefer({plane[i], plane[i + 1], plane[i + 2]}, sharedCorners_.sharingOf(i / 3));
        }
        retryDeferred();
        closeNotches();
        // Where contours touch themselves or run against each other, the border can mislead.
        if (!seams_.closedFromAbove()) startOverByCover(plane);
        for (const StripTriangle& patch : seams_.patches()) emit(patch);
        return std::move(corners_);
    }

private:
    using Wanted = bool (Border::*)(const StripCorner&, const StripCorner&) const;

    using Deferred = WallStripTables::Deferred;

    void clearTables() {
        edges_.clear(noded_.pnts.size());
        seams_.clear();
        deferred_.clear();
    }

    FVector2D planePoint(int point) const { return SharedLayer::laidPoint(noded_.pnts[point].point, noded_.scale); }

    /// Emits the triangle, and counts its runs over the edges of the plane.
    void emit(const StripTriangle& triangle) {
        layDown(triangle);
        for (int k = 0; k < 3; ++k) seams_.run(triangle[k], triangle[(k + 1) % 3]);
    }

    /// Triangles are turned as if the walk went upward; the other worker's strip is the mirror image.
    void layDown(const StripTriangle& triangle) {
        for (const StripCorner& corner : upward_ ? triangle : reversed(triangle)) {
            corners_.emplace_back(planePoint(corner.point), heights_[corner.level]);
        }
    }

    /// Emits the triangle, and asks its neighbours for its edges the other way round: one lookup of each edge for both.
    void place(const StripTriangle& triangle) {
        layDown(triangle);
        for (int k = 0; k < 3; ++k) {
            const StripCorner &from = triangle[k], &to = triangle[(k + 1) % 3];
            StripEdges::Edge& edge = edges_.findOrAdd(from.point, to.point);
            seams_.runOver(edge, from, to);
            border_.want(edge, to, from);
        }
    }

    /// False when the triangle meets the border neither way round. It is tried in its own turn first.
    bool placeByBorder(const StripTriangle& triangle, Wanted wanted) {
        for (const StripTriangle& turned : {triangle, reversed(triangle)}) {
            for (int k = 0; k < 3; ++k) {
                if (!(border_.*wanted)(turned[k], turned[(k + 1) % 3])) continue;
                place(turned);
                return true;
            }
        }
        return false;
    }

    /// Whether a contour crosses or touches itself or another of its layer: at a point that neither has as a vertex,
    /// or at one that the layer's contours pass more than once. The rings of a layer come noded with those of both its
    /// neighbours already, so a crossing that rounding made in them is a vertex of both sides by now.
    bool crossesItself() const {
        const bool atANewPoint = std::ranges::any_of(noded_.pnts, [](const TwoLayerSegsPreproPnt& pnt) {
            return pnt.vertexBits == 0 && pnt.layerBits != kBothLayers;
        });
        if (atANewPoint) return true;
        // Each contour that passes counts, also where two run a side opposite ways, as two that touch along it do, and
        // their runs there cancel.
        std::vector<std::array<int, 2>> ends(noded_.pnts.size());  // by point and layer: passes into it or out of it
        for (const TwoLayerSegsPreproSeg& seg : noded_.segs) {
            if (seg.dead) continue;
            std::array<int, 2> copies{};
            seg.origins.forEach([&](const TwoLayerSegsPreproSeg::Origin& origin) { ++copies[origin.layer]; });
            for (const int level : {0, 1}) {
                if ((ends[seg.a][level] += copies[level]) > 2 || (ends[seg.b][level] += copies[level]) > 2) return true;
            }
        }
        return false;
    }

    /// How each layer runs each segment, as the strip must follow it. Where a contour crosses itself, it can run
    /// round a piece of what lies inside it the wrong way, as the two sides of a spike do once rounded to the grid
    /// cross: each layer then runs its segments with its inside to the left, so that the strips on both sides of the
    /// layer face each piece by what lies inside, and meet there.
    std::vector<std::array<int, 2>> sidesOfSegments() const {
        std::vector<std::array<int, 2>> sides;
        sides.reserve(noded_.segs.size());
        const bool crosses = crossesItself();
        std::optional<LayerParity> parity;
        if (crosses) parity.emplace(noded_);
        for (const TwoLayerSegsPreproSeg& seg : noded_.segs) {
            std::array<int, 2> runs = seg.runs;
            for (int level = 0; crosses && !seg.dead && level < 2; ++level) {
                if (runs[level] % 2 == 0) {
                    runs[level] = 0;  // it parts no inside from outside
                    continue;
                }
                const DVector2D a = gridPoint(seg.a), b = gridPoint(seg.b);
                const DVector2D along = b - a;
                // A thousandth of a grid unit to the left of the middle.
                const DVector2D left = DVector2D(-along.y, along.x) * (1e-3 / std::hypot(along.x, along.y));
                runs[level] = parity->liesInLayer(level, (a + b) * 0.5 + left) ? 1 : -1;
            }
            sides.push_back(runs);
        }
        return sides;
    }

    void followContours() {
        for (std::size_t i = 0; i < noded_.segs.size(); ++i) {
            const TwoLayerSegsPreproSeg& seg = noded_.segs[i];
            if (seg.dead) continue;
            const std::array<int, 2>& runs = sides_[i];
            const StripCorner a0{seg.a, 0}, b0{seg.b, 0}, a1{seg.a, 1}, b1{seg.b, 1};
            StripEdges::Edge& edge = edges_.findOrAdd(seg.a, seg.b);
            if (seg.layerBits != kBothLayers) edge.contourLevel = static_cast<std::int8_t>(seg.layerBits - 1);
            // These two stand for the strips next to this one.
            seams_.runOver(edge, a0, b0, runs[0]);
            seams_.runOver(edge, b1, a1, runs[1]);
            if (seg.layerBits == kBothLayers && runs[0] == runs[1] && runs[0] != 0) {
                place({b0, a0, a1});
                place({b0, a1, b1});
            } else {
                // Each layer by the way that it runs the segment, if it does. Where the layers run it opposite ways,
                // the cavity of one lies beside that of the other: an upright wall there would have the cavity on both
                // of its faces. A contour that runs it there and back, as a spike thinner than the grid, runs it not.
                if (runs[0] != 0) runs[0] > 0 ? border_.want(edge, b0, a0) : border_.want(edge, a0, b0);
                if (runs[1] != 0) runs[1] > 0 ? border_.want(edge, a1, b1) : border_.want(edge, b1, a1);
            }
        }
    }

    /// Each corner at the level of its layer, and a shared one as its neighbours set it, or else by the rule of the
    /// triangle's kind.
    StripTriangle lift(const PlaneTriangle& points, Sharing sharing) const {
        StripTriangle triangle;
        for (int k = 0; k < 3; ++k) {
            triangle[k] = {points[k], points_.isShared(points[k]) ? levelOfShared(points, k, sharing)
                                                                  : points_.levelOf(points[k])};
        }
        return triangle;
    }

    int levelOfShared(const PlaneTriangle& points, int k, Sharing sharing) const {
        const int before = points[VexaMathHelper::preIdx(k, 3)];
        const int after = points[VexaMathHelper::nxtIdx(k, 3)];
        const std::optional<int> set = sharedCorners_.levelAt(points[k], before, after);
        return set ? *set : levelByKind(points, k, sharing);
    }

    int levelByKind(const PlaneTriangle& points, int k, Sharing sharing) const {
        const int before = points[VexaMathHelper::preIdx(k, 3)];
        const int after = points[VexaMathHelper::nxtIdx(k, 3)];
        if (sharing == Sharing::Flat) return points_.flatLevel(points);
        if (sharing == Sharing::Edge) return 1 - points_.levelOf(points_.isShared(before) ? after : before);
        if (sharing == Sharing::Apex) return 1 - points_.levelOf(before);
        return levelBetween(points[k], before, after);
    }

    /// A shared point between a corner of each layer goes to the layer of the corner whose contour edge the triangle
    /// runs along from it: an edge of one layer's contour lies on that layer, or the strip leaves the contour there.
    /// Where it runs along both or neither, to the layer of the farther corner, or of the one after it on a tie.
    int levelBetween(int shared, int before, int after) const {
        const bool alongBefore = contourLevel(shared, before) == points_.levelOf(before);
        const bool alongAfter = contourLevel(shared, after) == points_.levelOf(after);
        if (alongBefore != alongAfter) return points_.levelOf(alongBefore ? before : after);
        const auto distance = [&](int other) { return VexaMathHelper::sqDist(planePoint(shared), planePoint(other)); };
        return points_.levelOf(distance(before) > distance(after) ? before : after);
    }

    /// The layer whose contour alone has the segment between the two points, or `StripEdges::kNone`.
    int contourLevel(int a, int b) const { return edges_.contourLevel(a, b); }

    /// The main pass. A triangle whose shared corners take a level whatever its neighbours do, and that meets the
    /// border, is placed; the others wait for the retries.
    void placeOrDefer(const PlaneTriangle& points, Sharing sharing) {
        const bool plain = sharing == Sharing::None || sharing == Sharing::Apex;
        if (!plain || !placeByBorder(lift(points, sharing), &Border::wasWanted)) deferred_.push_back({points});
    }

    /// Passes over the deferred triangles in order until one places nothing. Only a triangle whose neighbour has been
    /// placed since its last turn can have become decidable, so a pass visits no others. What is left is placed by
    /// cover.
    void retryDeferred() {
        // A heap of (pass, triangle), the earliest first.
        const auto push = [&](int pass, int triangle) {
            turns_.emplace_back(pass, triangle);
            std::ranges::push_heap(turns_, std::greater<>());
        };
        turns_.clear();
        turns_.reserve(deferred_.size());
        for (int i = 0; i < std::ssize(deferred_); ++i) {
            const PlaneTriangle& points = deferred_[i].points;
            for (int k = 0; k < 3; ++k) deferredSlot(points[k], points[(k + 1) % 3]) = i;
            push(0, i);
        }

        while (!turns_.empty()) {
            std::ranges::pop_heap(turns_, std::greater<>());
            const auto [pass, i] = turns_.back();
            turns_.pop_back();
            if (deferred_[i].placed || !retry(deferred_[i], pass)) continue;
            const PlaneTriangle& points = deferred_[i].points;
            for (int k = 0; k < 3; ++k) {
                const int neighbour = deferredAt(points[(k + 1) % 3], points[k]);
                if (neighbour != StripEdges::kNone) push(neighbour > i ? pass : pass + 1, neighbour);
            }
        }

        for (const Deferred& triangle : deferred_) {
            if (!triangle.placed) placeByCover(triangle.points);
        }
    }

    /// The deferred triangle that runs the edge of the plane from `from` to `to`, or `StripEdges::kNone`.
    int deferredAt(int from, int to) const {
        const StripEdges::Edge* edge = edges_.find(from, to);
        return edge ? edge->deferred[from > to] : StripEdges::kNone;
    }
    /// Where that triangle is kept; the edge is added where the strip has not touched it yet.
    int& deferredSlot(int from, int to) { return edges_.findOrAdd(from, to).deferred[from > to]; }

    /// A retry takes only half-edges that have been asked for once. A flat triangle asks no neighbour: it is laid by
    /// its height alone, in the plane's turn.
    bool retry(Deferred& triangle, int pass) {
        const Sharing sharing = points_.sharingOf(triangle.points);
        if (sharing == Sharing::Flat) {
            const StripTriangle flat = lift(triangle.points, sharing);
            emit(flat[0].level == 0 ? flat : reversed(flat));
            return triangle.placed = true;
        }
        const StripTriangle lifted = lift(turnAsPutOff(triangle.points, pass), sharing);
        return triangle.placed = placeByBorder(lifted, &Border::isStillWanted);
    }

    /// The turn in which a retry meets a triangle. Its ties go by the turn: the border is tried in the triangle's own
    /// turn first, and the distance of `levelBetween` leans to the corner after the shared one. The downward worker
    /// turns a triangle over each time that it puts it off, once in the main pass and once in each retry before this
    /// one, so that its triangles come turned over on the first retry, the third and so on.
    PlaneTriangle turnAsPutOff(const PlaneTriangle& points, int pass) const {
        const int timesPutOff = pass + 1;
        return !upward_ && timesPutOff % 2 == 1 ? reversed(points) : points;
    }

    /// The last resort, which asks no neighbour: a floor where the cavity is on the upper layer, else a ceiling.
    void placeByCover(const PlaneTriangle& points) {
        DVector2D centre;
        for (const int point : points) centre += gridPoint(point) / 3.0;
        const StripTriangle lifted = lift(points, points_.sharingOf(points));
        place(windingGainAt(centre) > 0 ? lifted : reversed(lifted));
    }

    /// Forgets all that the border made, and builds the strip again by cover alone.
    void startOverByCover(const std::vector<int>& plane) {
        corners_.clear();
        clearTables();
        followContours();
        for (std::size_t i = 0; i < plane.size(); i += 3) placeByCover({plane[i], plane[i + 1], plane[i + 2]});
    }

    DVector2D gridPoint(int point) const { return DVector2D(noded_.pnts[point].point.x, noded_.pnts[point].point.y); }

    /// How much more often the current contours, run as the strip follows them, wind round a point than the previous
    /// ones.
    int windingGainAt(const DVector2D& p) const {
        int gain = 0;
        for (std::size_t i = 0; i < noded_.segs.size(); ++i) {
            const TwoLayerSegsPreproSeg& seg = noded_.segs[i];
            if (seg.dead) continue;
            const DVector2D a = gridPoint(seg.a), b = gridPoint(seg.b);
            if (!crossesRayFrom(p, a, b)) continue;
            gain += (b.y > a.y ? 1 : -1) * (sides_[i][1] - sides_[i][0]);
        }
        return gain;
    }

    /// Where the triangles on the two sides of a contour edge took its shared end at different heights, an upright
    /// triangle is missing between them.
    void closeNotches() {
        std::vector<std::pair<int, int>> edges;  // shared point, its neighbour on one contour
        for (const TwoLayerSegsPreproSeg& seg : noded_.segs) {
            if (seg.dead || seg.layerBits == kBothLayers || points_.isShared(seg.a) == points_.isShared(seg.b))
                continue;
            edges.push_back(points_.isShared(seg.a) ? std::pair(seg.a, seg.b) : std::pair(seg.b, seg.a));
        }
        std::ranges::stable_sort(edges, {}, &std::pair<int, int>::first);

        for (const auto& [shared, neighbour] : edges) {
            const StripCorner tip{neighbour, points_.levelOf(neighbour)};
            for (const int level : {0, 1}) {
                const StripCorner from{shared, level}, to{shared, 1 - level};
                if (!border_.isStillWanted(from, tip) || !border_.isStillWanted(tip, to)) continue;
                emit({from, tip, to});
                border_.want(from, tip);
                border_.want(tip, to);
                break;
            }
        }
    }

    const TwoLayerSegsPrepro& noded_;
    const StripPoints points_;
    const bool upward_;
    const float heights_[2];
    const std::vector<std::array<int, 2>> sides_;  // by segment
    StripEdges& edges_;
    Border border_;
    StripSeams seams_;
    std::vector<Deferred>& deferred_;
    std::vector<std::pair<int, int>>& turns_;
    SharedCornerLevels sharedCorners_;
    std::vector<FVector3D> corners_;
};

}  // namespace

FVector2D Hollow::wallPoint(const FVector2D& point) {
    // As the strips node it.
    return SharedLayer::laidPoint(withinNodingReach(toGridKeepingLaid(point, kScale)), kScale);
}

void Hollow::triangulateTwoLayerPaths(int worker, const Paths& previous, float zPrevious, const Paths& current,
                                      float zCurrent) {
    appendToWall(worker, wallStrip(worker, previous, zPrevious, current, zCurrent));
}

std::vector<FVector3D> Hollow::wallStrip(int worker, const Paths& previous, float zPrevious, const Paths& current,
                                         float zCurrent, std::vector<NodedEdge>* nodedPrevious,
                                         std::vector<NodedEdge>* nodedCurrent) {
    HollowWorker& own = *workers_[worker];
    const auto onGrid = [](const Paths& paths) {
        GridRings rings;
        for (const Path& path : paths) rings.push_back(SharedLayer::gridRing(path, kScale));
        return rings;
    };
    return wallStrip(own.preprocessor, own.triangulator, own.stripTables, worker == kUpward, onGrid(previous),
                     zPrevious, onGrid(current), zCurrent, nodedPrevious, nodedCurrent);
}

std::vector<FVector3D> Hollow::wallStrip(TwoLayerSegsPrepro& preprocessor, Triangulate& triangulator,
                                         WallStripTables& tables, bool upward, const GridRings& previous,
                                         float zPrevious, const GridRings& current, float zCurrent,
                                         std::vector<NodedEdge>* nodedPrevious, std::vector<NodedEdge>* nodedCurrent) {
    if (!nodeStrip(preprocessor, previous, current, nodedPrevious, nodedCurrent)) return {};
    return stripOfNoded(preprocessor, triangulator, tables, upward, zPrevious, zCurrent);
}

bool Hollow::nodeStrip(TwoLayerSegsPrepro& preprocessor, const GridRings& previous, const GridRings& current,
                       std::vector<NodedEdge>* nodedPrevious, std::vector<NodedEdge>* nodedCurrent) {
    if (previous.empty() && current.empty()) return false;
    preprocessor.clear();
    // The rings come cut where they cross already, wherever the pair of layers was noded before.
    preprocessor.preprocessNoded(previous, current);
    if (nodedPrevious) preprocessor.appendNodedEdges(0, *nodedPrevious);
    if (nodedCurrent) preprocessor.appendNodedEdges(1, *nodedCurrent);
    return true;
}

std::vector<FVector3D> Hollow::stripOfNoded(TwoLayerSegsPrepro& preprocessor, Triangulate& triangulator,
                                            WallStripTables& tables, bool upward, float zPrevious, float zCurrent) {
    const std::vector<int> plane = triangulateOneLayerRegion(preprocessor, triangulator);
    return WallStrip(preprocessor, tables, upward, zPrevious, zCurrent).build(plane);
}
