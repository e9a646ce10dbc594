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
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <tuple>

#include "geometry/triangulation/grid_crossing.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/wall/hollow_worker.h"
#include "hollow/wall/one_layer_region.h"
#include "hollow/wall/shared_layer.h"
#include "hollow/wall/strip_seams.h"
#include "hollow/wall/wall_strip_tables.h"

namespace {

uint64_t dirEdgeKey(const StripCorner& from, const StripCorner& to) {
    const auto half = [](const StripCorner& c) {
        return static_cast<uint64_t>(c.level) << 31 | static_cast<uint64_t>(c.point);
    };
    return half(from) << 32 | half(to);
}

/// One key for both directions of an edge between the levels.
uint64_t edgeTimesKey(const StripCorner& from, const StripCorner& to) {
    return from.level > to.level ? dirEdgeKey(to, from) : dirEdgeKey(from, to);
}

template <class Corners>
Corners reversed(const Corners& c) {
    return {c[2], c[1], c[0]};
}

/// The half-edges that the triangles made so far ask their neighbours to have.
class Border {
public:
    Border(PointKeyIndex& wanted, PointKeyIndex& uses) : wanted_(wanted), uses_(uses) {}

    /// Empty, with room for the half-edges of `triangles` triangles and of the `segments` that the contours run, made
    /// at once rather than by doubling as the tables fill.
    void clear(std::size_t triangles, std::size_t segments) {
        for (PointKeyIndex* table : {&wanted_, &uses_}) {
            table->clear();
            table->reserve(3 * triangles + 2 * segments);
        }
    }

    void want(const StripCorner& from, const StripCorner& to) {
        wanted_.set(dirEdgeKey(from, to), 1);
        const uint64_t edge = edgeTimesKey(from, to);
        uses_.set(edge, std::max(uses_.find(edge), 0) + 1);
    }
    bool wasWanted(const StripCorner& from, const StripCorner& to) const {
        return wanted_.find(dirEdgeKey(from, to)) != PointKeyIndex::kAbsent;
    }
    bool isStillWanted(const StripCorner& from, const StripCorner& to) const {
        return wasWanted(from, to) && uses_.find(edgeTimesKey(from, to)) == 1;
    }

private:
    PointKeyIndex& wanted_;
    PointKeyIndex& uses_;
};

/// How the shared corners of a triangle of the plane get their levels: by how many it has, and where the others lie.
/// The main pass places only triangles of the first two kinds; the retries and the cover place every kind.
enum class Sharing {
    None,     ///< every corner lies on one contour, and is lifted to its layer
    Apex,     ///< one shared corner between two of one layer: it takes the other level
    Between,  ///< one shared corner between one of each layer: see `levelBetween`
    Edge,     ///< two shared corners: both take the level that the third is not on
    Flat,     ///< three shared corners: all take the layer that more of them are vertices of
};

class WallStrip {
public:
    WallStrip(const TwoLayerSegsPrepro& noded, WallStripTables& tables, bool upward, float zPrevious, float zCurrent)
        : noded_(noded),
          upward_(upward),
          heights_{zPrevious, zCurrent},
          sides_(sidesOfSegments()),
          border_(tables.wanted, tables.uses),
          contourLevels_(tables.contourLevels),
          seams_(tables.seams),
          deferred_(tables.deferred),
          deferredAt_(tables.deferredAt),
          turns_(tables.turns),
          fanCorners_(tables.fanCorners),
          apexes_(tables.apexes) {}

    /// `plane`: the counter-clockwise triangles inside exactly one layer. Three corners for each triangle of the strip.
    std::vector<FVector3D> build(const std::vector<int>& plane) && {
        clearTables(plane.size() / 3);
        followContours();
        fanLevels_.clear();
        flattenValleys(plane);
        levelFansOnce(plane);
        sideBySide(plane);
        for (std::size_t i = 0; i < plane.size(); i += 3) placeOrDefer({plane[i], plane[i + 1], plane[i + 2]});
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

    void clearTables(std::size_t triangles) {
        border_.clear(triangles, noded_.segs.size());
        seams_.clear();
        seams_.reserve(3 * triangles / 2 + noded_.segs.size());
        contourLevels_.clear();
        contourLevels_.reserve(noded_.segs.size());
        deferred_.clear();
    }

    bool isShared(int point) const { return noded_.pnts[point].layerBits == kBothLayers; }
    int levelOf(int unsharedPoint) const { return noded_.pnts[unsharedPoint].layerBits - 1; }

    Sharing sharingOf(const PlaneTriangle& points) const {
        const int shared = isShared(points[0]) + isShared(points[1]) + isShared(points[2]);
        if (shared == 0) return Sharing::None;
        if (shared == 2) return Sharing::Edge;
        if (shared == 3) return Sharing::Flat;
        const int k = isShared(points[0]) ? 0 : isShared(points[1]) ? 1 : 2;
        const bool oneLayer = levelOf(points[(k + 1) % 3]) == levelOf(points[(k + 2) % 3]);
        return oneLayer ? Sharing::Apex : Sharing::Between;
    }

    FVector2D planePoint(int point) const { return SharedLayer::laidPoint(noded_.pnts[point].point, noded_.scale); }

    /// Triangles are turned as if the walk went upward; the other worker's strip is the mirror image.
    void emit(const StripTriangle& triangle) {
        for (const StripCorner& corner : upward_ ? triangle : reversed(triangle)) {
            corners_.emplace_back(planePoint(corner.point), heights_[corner.level]);
        }
        for (int k = 0; k < 3; ++k) seams_.run(triangle[k], triangle[(k + 1) % 3]);
    }

    void place(const StripTriangle& triangle) {
        emit(triangle);
        for (int k = 0; k < 3; ++k) border_.want(triangle[(k + 1) % 3], triangle[k]);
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
            if (seg.layerBits != kBothLayers) {
                contourLevels_.set(VexaMathHelper::edgeKey(seg.a, seg.b), seg.layerBits - 1);
            }
            // These two stand for the strips next to this one.
            seams_.run(a0, b0, runs[0]);
            seams_.run(b1, a1, runs[1]);
            if (seg.layerBits == kBothLayers && runs[0] == runs[1] && runs[0] != 0) {
                place({b0, a0, a1});
                place({b0, a1, b1});
            } else {
                // Each layer by the way that it runs the segment, if it does. Where the layers run it opposite ways,
                // the cavity of one lies beside that of the other: an upright wall there would have the cavity on both
                // of its faces. A contour that runs it there and back, as a spike thinner than the grid, runs it not.
                if (runs[0] != 0) runs[0] > 0 ? border_.want(b0, a0) : border_.want(a0, b0);
                if (runs[1] != 0) runs[1] > 0 ? border_.want(a1, b1) : border_.want(b1, a1);
            }
        }
    }

    /// Each corner at the level of its layer, and a shared one by the rule of the triangle's kind.
    StripTriangle lift(const PlaneTriangle& points, Sharing sharing) const {
        StripTriangle triangle;
        for (int k = 0; k < 3; ++k) {
            triangle[k] = {points[k], isShared(points[k]) ? levelOfShared(points, k, sharing) : levelOf(points[k])};
        }
        return triangle;
    }

    int levelOfShared(const PlaneTriangle& points, int k, Sharing sharing) const {
        const int before = points[VexaMathHelper::preIdx(k, 3)];
        const int after = points[VexaMathHelper::nxtIdx(k, 3)];
        if (!fanLevels_.empty()) {
            const auto set = fanLevels_.find(fanKey(points[k], before, after));
            if (set != fanLevels_.end()) return set->second;
        }
        if (sharing == Sharing::Flat) return flatLevel(points);
        if (sharing == Sharing::Edge) return 1 - levelOf(isShared(before) ? after : before);
        if (sharing == Sharing::Apex) return 1 - levelOf(before);
        return levelBetween(points[k], before, after);
    }

    using FanCorner = WallStripTables::FanCorner;

    /// A triangle of the plane, as one of the fan round its shared corner `shared`.
    static std::array<int, 3> fanKey(int shared, int other, int third) {
        return {shared, std::min(other, third), std::max(other, third)};
    }

    /// Round a shared point, the triangles between a contour edge of one layer and the next contour edge, one of the
    /// other layer, join the point's height on the first to its height on the second: the wall climbs there once,
    /// up the upright edge at the point. The rules by kind of triangle can take the point up and down again within
    /// such a fan, where a contour comes to the point past a corner a few grid steps off its way, as a sliver of
    /// the cavity's section: the upright edge then has faces on four sides, and the sliver's triangles enclose a
    /// pocket of their own. There the triangles of the fan take the levels that climb once and change fewest of
    /// theirs.
    void levelFansOnce(const std::vector<int>& plane) {
        std::vector<FanCorner>& round = fanCorners_;
        round.clear();
        for (std::size_t i = 0; i < plane.size(); i += 3) {
            const PlaneTriangle points{plane[i], plane[i + 1], plane[i + 2]};
            const Sharing sharing = sharingOf(points);
            if (sharing != Sharing::Apex && sharing != Sharing::Between) continue;
            const int k = isShared(points[0]) ? 0 : isShared(points[1]) ? 1 : 2;
            round.push_back({points[k], points[VexaMathHelper::nxtIdx(k, 3)], points[VexaMathHelper::preIdx(k, 3)],
                             levelOfShared(points, k, sharing)});
        }
        std::ranges::sort(round, {}, [](const FanCorner& in) { return std::pair(in.shared, in.from); });
        for (std::size_t first = 0; first < round.size();) {
            std::size_t end = first;
            while (end < round.size() && round[end].shared == round[first].shared) ++end;
            if (end - first > 1) levelFansAt(std::span(round).subspan(first, end - first));
            first = end;
        }
    }

    /// Two triangles of the plane on the two sides of a chord between two points of one layer, each with a shared
    /// corner that its kind takes to the other layer, fold the strip down onto the layer along the chord: the strip
    /// touches its own layer there, away from the contour, where the strip beyond the layer lays faces of its own.
    /// Where such a shared corner runs along that layer's contour to a corner of its triangle, the triangle lies flat
    /// on the layer instead, and meets the contour as the floor or ceiling that it is.
    void flattenValleys(const std::vector<int>& plane) {
        std::vector<std::pair<std::uint64_t, FanCorner>>& apexes = apexes_;
        apexes.clear();
        for (std::size_t i = 0; i < plane.size(); i += 3) {
            const PlaneTriangle points{plane[i], plane[i + 1], plane[i + 2]};
            if (sharingOf(points) != Sharing::Apex) continue;
            const int k = isShared(points[0]) ? 0 : isShared(points[1]) ? 1 : 2;
            const int from = points[VexaMathHelper::nxtIdx(k, 3)], to = points[VexaMathHelper::preIdx(k, 3)];
            // By the chord opposite the shared corner; the level is that of the chord's layer.
            apexes.push_back({VexaMathHelper::edgeKey(from, to), {points[k], from, to, levelOf(from)}});
        }
        std::ranges::sort(apexes, {}, [](const auto& apex) { return std::pair(apex.first, apex.second.shared); });
        for (std::size_t i = 0; i + 1 < apexes.size(); ++i) {
            if (apexes[i].first != apexes[i + 1].first) continue;
            const FanCorner& one = apexes[i].second;
            if (contourLevel(one.from, one.to) != PointKeyIndex::kAbsent) continue;
            for (const FanCorner& apex : {one, apexes[i + 1].second}) {
                const bool alongContour = contourLevel(apex.shared, apex.from) == apex.level ||
                                          contourLevel(apex.shared, apex.to) == apex.level;
                if (alongContour) fanLevels_[fanKey(apex.shared, apex.from, apex.to)] = apex.level;
            }
        }
    }

    /// Where both layers run a segment, opposite ways, the cavity of one lies on one side of it and that of the other
    /// on the other: each side's triangle takes the segment on the layer whose cavity it lies beside, and the strip
    /// stands no upright face there. A triangle with both ends of the segment as corners takes the level that its
    /// third corner is not on, and where the third corners of both sides lie on one layer, both sides took the segment
    /// on the other: the segment then had faces on both sides at that height and an upright face on it as well. There
    /// each side takes the layer whose cavity it lies beside. A side may be a flat sliver between three shared points
    /// almost in line: it keeps one level for all its corners, so it goes to the layer that the other side leaves
    /// free, and that side stays as its kind puts it.
    void sideBySide(const std::vector<int>& plane) {
        std::vector<std::pair<std::uint64_t, int>> opposite;  // segments that the layers run opposite ways, by ends
        for (int i = 0; i < std::ssize(noded_.segs); ++i) {
            const TwoLayerSegsPreproSeg& seg = noded_.segs[i];
            if (!seg.dead && seg.layerBits == kBothLayers && sides_[i][0] * sides_[i][1] < 0) {
                opposite.emplace_back(VexaMathHelper::edgeKey(seg.a, seg.b), i);
            }
        }
        if (opposite.empty()) return;
        std::ranges::sort(opposite);
        struct Side {
            int segment;
            PlaneTriangle points;  // the segment's ends, then the third corner
            int byKind;            // the level that the kind's rule gives the ends
            int beside;            // the level of the layer whose cavity the triangle lies beside
            bool flat;             // the third corner is shared too, and the triangle keeps one level
        };
        std::vector<Side> sides;
        // Counter-clockwise, so the triangle lies to the left of the way from `from` to `to`.
        const auto addSide = [&](int from, int to, int third, int byKind, bool flat) {
            const auto at = std::ranges::lower_bound(opposite, VexaMathHelper::edgeKey(from, to), {},
                                                     &std::pair<std::uint64_t, int>::first);
            if (at == opposite.end() || at->first != VexaMathHelper::edgeKey(from, to)) return;
            const TwoLayerSegsPreproSeg& seg = noded_.segs[at->second];
            // The layer that runs the segment with its cavity on the triangle's side.
            const bool alongSegment = seg.a == from;
            const int beside = (sides_[at->second][0] > 0) == alongSegment ? 0 : 1;
            sides.push_back({at->second, {from, to, third}, byKind, beside, flat});
        };
        for (std::size_t i = 0; i < plane.size(); i += 3) {
            const PlaneTriangle points{plane[i], plane[i + 1], plane[i + 2]};
            const Sharing sharing = sharingOf(points);
            if (sharing == Sharing::Edge) {
                const int k = !isShared(points[0]) ? 0 : !isShared(points[1]) ? 1 : 2;
                addSide(points[VexaMathHelper::nxtIdx(k, 3)], points[VexaMathHelper::preIdx(k, 3)], points[k],
                        1 - levelOf(points[k]), /*flat=*/false);
            } else if (sharing == Sharing::Flat) {
                // A sliver between shared points that lie almost in line, as both layers pass them: it is a side of
                // each segment that it has as an edge.
                for (int k = 0; k < 3; ++k) {
                    addSide(points[k], points[VexaMathHelper::nxtIdx(k, 3)], points[VexaMathHelper::preIdx(k, 3)],
                            flatLevel(points), /*flat=*/true);
                }
            }
        }
        std::ranges::sort(sides, {}, &Side::segment);
        for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
            const Side &one = sides[i], &other = sides[i + 1];
            if (one.segment != other.segment || one.byKind != other.byKind) continue;
            if (i + 2 < sides.size() && sides[i + 2].segment == one.segment) continue;
            if (one.flat && other.flat) continue;
            if (one.flat || other.flat) {
                // The sliver lies on the layer that its neighbour across the segment does not take the segment on.
                const Side& flat = one.flat ? one : other;
                const Side& edge = one.flat ? other : one;
                const auto [from, to, third] = flat.points;
                for (const auto& key : {fanKey(from, to, third), fanKey(to, from, third), fanKey(third, from, to)}) {
                    fanLevels_[key] = 1 - edge.byKind;
                }
                continue;
            }
            for (const Side& side : {one, other}) {
                const auto [from, to, third] = side.points;
                fanLevels_[fanKey(from, to, third)] = side.beside;
                fanLevels_[fanKey(to, from, third)] = side.beside;
            }
        }
    }

    /// `fan`: the triangles of one shared point that have it as their only shared corner, sorted by `from`.
    void levelFansAt(std::span<const FanCorner> fan) {
        const int shared = fan.front().shared;
        const auto startingAt = [&](int from) -> const FanCorner* {
            const auto at = std::ranges::lower_bound(fan, from, {}, &FanCorner::from);
            return at != fan.end() && at->from == from ? &*at : nullptr;
        };
        for (const FanCorner& start : fan) {
            // A fan starts on a contour edge, and runs on over edges of the plane alone.
            const int startLevel = contourLevel(shared, start.from);
            if (startLevel == PointKeyIndex::kAbsent) continue;
            std::vector<const FanCorner*> triangles{&start};
            int endLevel = PointKeyIndex::kAbsent;
            while (triangles.size() <= fan.size()) {
                const int to = triangles.back()->to;
                endLevel = contourLevel(shared, to);
                if (endLevel != PointKeyIndex::kAbsent) break;
                const FanCorner* next = startingAt(to);
                if (!next) break;
                triangles.push_back(next);
            }
            if (endLevel == PointKeyIndex::kAbsent || endLevel == startLevel || triangles.size() > fan.size()) continue;
            int climbs = 0, level = startLevel;
            for (const FanCorner* triangle : triangles) {
                climbs += triangle->level != level;
                level = triangle->level;
            }
            climbs += level != endLevel;
            if (climbs <= 1) continue;
            // The first `at` triangles stay at the start's level, the rest at the end's.
            std::size_t best = 0, fewest = triangles.size() + 1;
            for (std::size_t at = 0; at <= triangles.size(); ++at) {
                std::size_t changed = 0;
                for (std::size_t i = 0; i < triangles.size(); ++i) {
                    changed += triangles[i]->level != (i < at ? startLevel : endLevel);
                }
                if (changed < fewest) std::tie(best, fewest) = std::pair(at, changed);
            }
            for (std::size_t i = 0; i < triangles.size(); ++i) {
                fanLevels_[fanKey(shared, triangles[i]->from, triangles[i]->to)] = i < best ? startLevel : endLevel;
            }
        }
    }

    /// Of the current layer where as many corners are vertices of each layer.
    int flatLevel(const PlaneTriangle& points) const {
        const auto verticesOf = [&](std::uint8_t layer) {
            return std::ranges::count_if(points, [&](int point) { return noded_.pnts[point].vertexBits == layer; });
        };
        return verticesOf(kFirstLayer) > verticesOf(kSecondLayer) ? 0 : 1;
    }

    /// A shared point between a corner of each layer goes to the layer of the corner whose contour edge the triangle
    /// runs along from it: an edge of one layer's contour lies on that layer, or the strip leaves the contour there.
    /// Where it runs along both or neither, to the layer of the farther corner, or of the one after it on a tie.
    int levelBetween(int shared, int before, int after) const {
        const bool alongBefore = contourLevel(shared, before) == levelOf(before);
        const bool alongAfter = contourLevel(shared, after) == levelOf(after);
        if (alongBefore != alongAfter) return levelOf(alongBefore ? before : after);
        const auto distance = [&](int other) { return VexaMathHelper::sqDist(planePoint(shared), planePoint(other)); };
        return levelOf(distance(before) > distance(after) ? before : after);
    }

    /// The layer whose contour alone has the segment between the two points, or `PointKeyIndex::kAbsent`.
    int contourLevel(int a, int b) const { return contourLevels_.find(VexaMathHelper::edgeKey(a, b)); }

    /// The main pass. A triangle whose shared corners take a level whatever its neighbours do, and that meets the
    /// border, is placed; the others wait for the retries.
    void placeOrDefer(const PlaneTriangle& points) {
        const Sharing sharing = sharingOf(points);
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
        deferredAt_.clear();
        deferredAt_.reserve(3 * deferred_.size());
        for (int i = 0; i < std::ssize(deferred_); ++i) {
            const PlaneTriangle& points = deferred_[i].points;
            for (int k = 0; k < 3; ++k) deferredAt_.set(VexaMathHelper::edgeKey2(points[k], points[(k + 1) % 3]), i);
            push(0, i);
        }

        while (!turns_.empty()) {
            std::ranges::pop_heap(turns_, std::greater<>());
            const auto [pass, i] = turns_.back();
            turns_.pop_back();
            if (deferred_[i].placed || !retry(deferred_[i], pass)) continue;
            const PlaneTriangle& points = deferred_[i].points;
            for (int k = 0; k < 3; ++k) {
                const int neighbour = deferredAt_.find(VexaMathHelper::edgeKey2(points[(k + 1) % 3], points[k]));
                if (neighbour != PointKeyIndex::kAbsent) push(neighbour > i ? pass : pass + 1, neighbour);
            }
        }

        for (const Deferred& triangle : deferred_) {
            if (!triangle.placed) placeByCover(triangle.points);
        }
    }

    /// A retry takes only half-edges that have been asked for once. A flat triangle asks no neighbour: it is laid by
    /// its height alone, in the plane's turn.
    bool retry(Deferred& triangle, int pass) {
        const Sharing sharing = sharingOf(triangle.points);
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
        const StripTriangle lifted = lift(points, sharingOf(points));
        place(windingGainAt(centre) > 0 ? lifted : reversed(lifted));
    }

    /// Forgets all that the border made, and builds the strip again by cover alone.
    void startOverByCover(const std::vector<int>& plane) {
        corners_.clear();
        clearTables(plane.size() / 3);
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
            if (seg.dead || seg.layerBits == kBothLayers || isShared(seg.a) == isShared(seg.b)) continue;
            edges.push_back(isShared(seg.a) ? std::pair(seg.a, seg.b) : std::pair(seg.b, seg.a));
        }
        std::ranges::stable_sort(edges, {}, &std::pair<int, int>::first);

        for (const auto& [shared, neighbour] : edges) {
            const StripCorner tip{neighbour, levelOf(neighbour)};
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
    const bool upward_;
    const float heights_[2];
    const std::vector<std::array<int, 2>> sides_;  // by segment
    Border border_;
    PointKeyIndex& contourLevels_;  // by undirected edge
    StripSeams& seams_;
    std::vector<Deferred>& deferred_;
    PointKeyIndex& deferredAt_;
    std::vector<std::pair<int, int>>& turns_;
    std::vector<FanCorner>& fanCorners_;
    std::vector<std::pair<std::uint64_t, FanCorner>>& apexes_;
    std::vector<FVector3D> corners_;
    std::map<std::array<int, 3>, int> fanLevels_;  // by `fanKey`: a shared corner's level where its neighbours set it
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
