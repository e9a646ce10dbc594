// Levels of shared corners that come from their neighbours.
//
// A triangle of the plane lifts a shared corner by its own kind, and that rule looks at the triangle alone. Three
// arrangements of triangles make it stand more than two faces on one edge: an arc (a run of triangles round a shared
// point, each beside the next) that climbs more than once, two apexes that fold the strip down onto a chord of one
// layer, and the two sides of a segment that both layers run opposite ways taking it on the same layer. Each is found
// over the whole plane before any triangle is placed, and gives the corners of its triangles the levels that keep the
// strip a manifold.

#include "hollow/wall/shared_corner_levels.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "geometry/vexa_math_helper.h"

void SharedCornerLevels::find(const std::vector<int>& plane) {
    levels_.clear();
    tables_.sharing.clear();
    for (std::size_t i = 0; i < plane.size(); i += 3)
        tables_.sharing.push_back(points_.sharingOf({plane[i], plane[i + 1], plane[i + 2]}));
    layFlatAlongChords(plane);
    takeOppositeRunsApart(plane);
    climbOnceRoundEachPoint(plane);
}

int SharedCornerLevels::contourLevel(int a, int b) const { return strip_.edges.contourLevel(a, b); }

/// Two triangles of the plane on the two sides of a chord between two points of one layer, each with a shared corner
/// that its kind takes to the other layer, fold the strip down onto the layer along the chord: the strip touches its
/// own layer there, away from the contour, where the strip beyond the layer lays faces of its own. Where such a shared
/// corner runs along that layer's contour to a corner of its triangle, the triangle lies flat on the layer instead, and
/// meets the contour as the floor or ceiling that it is.
void SharedCornerLevels::layFlatAlongChords(const std::vector<int>& plane) {
    std::vector<std::pair<std::uint64_t, Round>>& apexes = tables_.apexes;
    apexes.clear();
    for (std::size_t i = 0; i < plane.size(); i += 3) {
        const PlaneTriangle points{plane[i], plane[i + 1], plane[i + 2]};
        if (sharingOf(i / 3) != Sharing::Apex) continue;
        const int k = points_.firstShared(points);
        const int from = points[VexaMathHelper::nxtIdx(k, 3)], to = points[VexaMathHelper::preIdx(k, 3)];
        // By the chord opposite the shared corner; the level is that of the chord's layer.
        apexes.push_back({VexaMathHelper::edgeKey(from, to), {points[k], from, to, points_.levelOf(from)}});
    }
    std::ranges::sort(apexes, {}, [](const auto& apex) { return std::pair(apex.first, apex.second.shared); });
    for (std::size_t i = 0; i + 1 < apexes.size(); ++i) {
        if (apexes[i].first != apexes[i + 1].first) continue;
        const Round& one = apexes[i].second;
        if (contourLevel(one.from, one.to) != StripEdges::kNone) continue;
        for (const Round& apex : {one, apexes[i + 1].second}) {
            const bool alongContour =
                contourLevel(apex.shared, apex.from) == apex.level || contourLevel(apex.shared, apex.to) == apex.level;
            if (alongContour) levels_[key(apex.shared, apex.from, apex.to)] = apex.level;
        }
    }
}

bool SharedCornerLevels::besideOpposite(int a, int b) const {
    return std::ranges::binary_search(tables_.opposite, VexaMathHelper::edgeKey(a, b), {},
                                      &std::pair<std::uint64_t, int>::first);
}

SharedCornerLevels::Round SharedCornerLevels::roundOf(const PlaneTriangle& points, int k) const {
    const int from = points[VexaMathHelper::nxtIdx(k, 3)], to = points[VexaMathHelper::preIdx(k, 3)];
    const std::optional<int> set = levelAt(points[k], from, to);
    return {points[k], from, to, set ? *set : strip_.levelByKind(points, k)};
}

/// Round a shared point, the triangles between a contour edge of one layer and the next contour edge, one of the other
/// layer, join the point's height on the first to its height on the second: the wall climbs there once, up the upright
/// edge at the point. The rules by kind of triangle can take the point up and down again within such an arc, where a
/// contour comes to the point past a corner a few grid steps off its way, as a sliver of the cavity's section: the
/// upright edge then has faces on four sides, and the sliver's triangles enclose a pocket of their own. There the
/// triangles of the arc take the levels that climb once and change fewest of theirs. An arc may also start or end
/// beside a segment that both layers run opposite ways, where the point has the level of the layer whose cavity lies
/// on that side, and a triangle whose second shared corner lies across a chord of the plane is one of the arcs of both.
void SharedCornerLevels::climbOnceRoundEachPoint(const std::vector<int>& plane) {
    std::vector<Round>& rounds = tables_.rounds;
    rounds.clear();
    const auto addRound = [&](const PlaneTriangle& points, int k) { rounds.push_back(roundOf(points, k)); };
    for (std::size_t i = 0; i < plane.size(); i += 3) {
        const PlaneTriangle points{plane[i], plane[i + 1], plane[i + 2]};
        const Sharing sharing = sharingOf(i / 3);
        if (sharing == Sharing::Edge) {
            // One of two shared corners across a chord of the plane is in the arc of each. Beside a segment that both
            // layers run it is not: the arcs end beside one that they run opposite ways, and an upright stands on one
            // that they run alike.
            const int u = points_.firstUnshared(points);
            const int a = points[VexaMathHelper::nxtIdx(u, 3)], b = points[VexaMathHelper::preIdx(u, 3)];
            if (std::ranges::binary_search(tables_.runByBoth, VexaMathHelper::edgeKey(a, b))) continue;
            for (const int k : {VexaMathHelper::nxtIdx(u, 3), VexaMathHelper::preIdx(u, 3)}) addRound(points, k);
            continue;
        }
        if (sharing != Sharing::Apex && sharing != Sharing::Between) continue;
        addRound(points, points_.firstShared(points));
    }
    std::ranges::sort(rounds, {}, [](const Round& in) { return std::pair(in.shared, in.from); });
    collectBesideOpposite(plane);
    std::span<const Round> beside = tables_.besideOpposite;
    for (std::size_t first = 0; first < rounds.size();) {
        std::size_t end = first;
        while (end < rounds.size() && rounds[end].shared == rounds[first].shared) ++end;
        const int shared = rounds[first].shared;
        const auto lower = std::ranges::lower_bound(beside, shared, {}, &Round::shared);
        const auto upper = std::ranges::upper_bound(beside, shared, {}, &Round::shared);
        const std::span<const Round> ends(lower, upper);
        if (end - first > 1 || !ends.empty()) climbOnceRound(std::span(rounds).subspan(first, end - first), ends);
        first = end;
    }
}

/// The triangles with two or three shared corners beside a segment that the layers run opposite ways, seen from each
/// corner on it, with the level that the corner takes there, sorted by corner.
void SharedCornerLevels::collectBesideOpposite(const std::vector<int>& plane) {
    std::vector<Round>& beside = tables_.besideOpposite;
    beside.clear();
    if (tables_.opposite.empty()) return;
    for (std::size_t i = 0; i < plane.size(); i += 3) {
        const PlaneTriangle points{plane[i], plane[i + 1], plane[i + 2]};
        const Sharing sharing = sharingOf(i / 3);
        if (sharing == Sharing::Flat) {
            // A flat triangle bounds the arcs that come to it over its other side.
            for (int k = 0; k < 3; ++k) {
                Round round = roundOf(points, k);
                const bool endsArcs = besideOpposite(round.shared, round.to);
                const bool startsArcs = besideOpposite(round.shared, round.from);
                if (!endsArcs && !startsArcs) continue;
                if (!endsArcs) round.from = kNoPoint;
                if (!startsArcs) round.to = kNoPoint;
                beside.push_back(round);
            }
            continue;
        }
        if (sharing != Sharing::Edge) continue;
        const int u = points_.firstUnshared(points);
        if (!besideOpposite(points[VexaMathHelper::nxtIdx(u, 3)], points[VexaMathHelper::preIdx(u, 3)])) continue;
        for (const int k : {VexaMathHelper::nxtIdx(u, 3), VexaMathHelper::preIdx(u, 3)})
            beside.push_back(roundOf(points, k));
    }
    std::ranges::sort(beside, {}, [](const Round& in) { return std::pair(in.shared, in.from); });
}

/// `round`: the triangles round one shared point that have it as their only shared corner, or a second one across a
/// chord of the plane, sorted by `from`; `besideOpposite`: those beside a segment that the layers run opposite ways.
void SharedCornerLevels::climbOnceRound(std::span<const Round> round, std::span<const Round> besideOpposite) {
    if (round.empty()) return;
    const int shared = round.front().shared;
    const auto startingAt = [&](int from) -> const Round* {
        const auto at = std::ranges::lower_bound(round, from, {}, &Round::from);
        return at != round.end() && at->from == from ? &*at : nullptr;
    };
    // Beside a segment that both layers run opposite ways, the level of the layer whose cavity lies on that side.
    const auto besideStartingAt = [&](int from) {
        const auto at = std::ranges::find(besideOpposite, from, &Round::from);
        return at != besideOpposite.end() ? at->level : StripEdges::kNone;
    };
    const auto besideEndingAt = [&](int to) {
        const auto at = std::ranges::find(besideOpposite, to, &Round::to);
        return at != besideOpposite.end() ? at->level : StripEdges::kNone;
    };
    std::vector<std::pair<std::vector<const Round*>, int>> leavingAndBack;  // arcs, and the level of both their ends
    int arcsFromLayerToLayer = 0;  // each climbs once, up or down the upright edge at the point
    for (const Round& start : round) {
        // An arc starts on a contour edge, or beside a segment that the layers run opposite ways, and runs on over
        // edges of the plane alone.
        int startLevel = contourLevel(shared, start.from);
        const bool startsBeside = startLevel == StripEdges::kNone;
        if (startsBeside) startLevel = besideEndingAt(start.from);
        if (startLevel == StripEdges::kNone) continue;
        std::vector<const Round*> arc{&start};
        int endLevel = StripEdges::kNone;
        bool endsBeside = false;
        while (arc.size() <= round.size()) {
            const int to = arc.back()->to;
            endLevel = contourLevel(shared, to);
            if (endLevel != StripEdges::kNone) break;
            const Round* next = startingAt(to);
            if (!next) {
                endLevel = besideStartingAt(to);
                endsBeside = true;
                break;
            }
            arc.push_back(next);
        }
        if (endLevel == StripEdges::kNone || arc.size() > round.size()) continue;
        int climbs = 0, level = startLevel;
        for (const Round* triangle : arc) {
            climbs += triangle->level != level;
            level = triangle->level;
        }
        climbs += level != endLevel;
        arcsFromLayerToLayer += endLevel != startLevel;
        if (climbs <= 1) continue;
        // Between two contour edges of one layer the wall may leave the layer and come back, up and down the upright
        // edge at the point, where it does so once round the point; beside a segment run both ways it stays on the
        // level of the side's layer as far as a contour edge of that layer.
        if (endLevel == startLevel && !startsBeside && !endsBeside) {
            leavingAndBack.emplace_back(std::move(arc), startLevel);
            continue;
        }
        // The first `at` triangles stay at the start's level, the rest at the end's.
        std::size_t best = 0, fewest = arc.size() + 1;
        for (std::size_t at = 0; at <= arc.size(); ++at) {
            std::size_t changed = 0;
            for (std::size_t i = 0; i < arc.size(); ++i) changed += arc[i]->level != (i < at ? startLevel : endLevel);
            if (changed < fewest) std::tie(best, fewest) = std::pair(at, changed);
        }
        for (std::size_t i = 0; i < arc.size(); ++i) {
            levels_[key(shared, arc[i]->from, arc[i]->to)] = i < best ? startLevel : endLevel;
        }
    }
    // The upright edge at the point takes two faces, one for each climb round it. Where an arc that leaves its layer
    // and comes back would climb there beside another climb, more faces would meet on that edge: such arcs then
    // stay on their layers.
    if (arcsFromLayerToLayer + 2 * std::ssize(leavingAndBack) <= 2) return;
    for (const auto& [arc, level] : leavingAndBack) {
        for (const Round* triangle : arc) levels_[key(shared, triangle->from, triangle->to)] = level;
    }
}

/// Where both layers run a segment, opposite ways, the cavity of one lies on one side of it and that of the other on
/// the other: each side's triangle takes the segment on the layer whose cavity it lies beside, and the strip stands no
/// upright face there. A triangle with both ends of the segment as corners takes the level that its third corner is
/// not on, and where the third corners of both sides lie on one layer, both sides took the segment on the other: the
/// segment then had faces on both sides at that height and an upright face on it as well. There each side takes the
/// layer whose cavity it lies beside. A side may be a flat sliver between three shared points almost in line: it keeps
/// one level for all its corners, so it goes to the layer that the other side leaves free, and that side stays as its
/// kind puts it. Where both sides are such slivers, they go to different layers: a sliver that another of its segments
/// has given a level keeps it, and where neither has one, each goes to the layer whose cavity it lies beside.
void SharedCornerLevels::takeOppositeRunsApart(const std::vector<int>& plane) {
    const TwoLayerSegsPrepro& noded = strip_.noded;
    std::vector<std::pair<std::uint64_t, int>>& opposite = tables_.opposite;
    opposite.clear();
    tables_.runByBoth.clear();
    for (int i = 0; i < std::ssize(noded.segs); ++i) {
        const TwoLayerSegsPreproSeg& seg = noded.segs[i];
        if (!seg.dead && seg.layerBits == kBothLayers)
            tables_.runByBoth.push_back(VexaMathHelper::edgeKey(seg.a, seg.b));
        if (!seg.dead && seg.layerBits == kBothLayers && strip_.sides[i][0] * strip_.sides[i][1] < 0) {
            opposite.emplace_back(VexaMathHelper::edgeKey(seg.a, seg.b), i);
        }
    }
    std::ranges::sort(tables_.runByBoth);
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
        const TwoLayerSegsPreproSeg& seg = noded.segs[at->second];
        // The layer that runs the segment with its cavity on the triangle's side.
        const bool alongSegment = seg.a == from;
        const int beside = (strip_.sides[at->second][0] > 0) == alongSegment ? 0 : 1;
        sides.push_back({at->second, {from, to, third}, byKind, beside, flat});
    };
    for (std::size_t i = 0; i < plane.size(); i += 3) {
        const PlaneTriangle points{plane[i], plane[i + 1], plane[i + 2]};
        const Sharing sharing = sharingOf(i / 3);
        if (sharing == Sharing::Edge) {
            const int k = points_.firstUnshared(points);
            addSide(points[VexaMathHelper::nxtIdx(k, 3)], points[VexaMathHelper::preIdx(k, 3)], points[k],
                    1 - points_.levelOf(points[k]), /*flat=*/false);
        } else if (sharing == Sharing::Flat) {
            // A sliver between shared points that lie almost in line, as both layers pass them: it is a side of each
            // segment that it has as an edge.
            for (int k = 0; k < 3; ++k) {
                addSide(points[k], points[VexaMathHelper::nxtIdx(k, 3)], points[VexaMathHelper::preIdx(k, 3)],
                        points_.flatLevel(points), /*flat=*/true);
            }
        }
    }
    std::ranges::sort(sides, {}, &Side::segment);
    std::vector<std::size_t> sliverPairs;  // the first of two slivers on the sides of one segment
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
        const Side &one = sides[i], &other = sides[i + 1];
        if (one.segment != other.segment || one.byKind != other.byKind) continue;
        if (i + 2 < sides.size() && sides[i + 2].segment == one.segment) continue;
        if (one.flat && other.flat) {
            sliverPairs.push_back(i);  // once the other segments have set what they set
            continue;
        }
        if (one.flat || other.flat) {
            // The sliver lies on the layer that its neighbour across the segment does not take the segment on.
            const Side& flat = one.flat ? one : other;
            const Side& edge = one.flat ? other : one;
            const auto [from, to, third] = flat.points;
            for (const Key& corner : {key(from, to, third), key(to, from, third), key(third, from, to)}) {
                levels_[corner] = 1 - edge.byKind;
            }
            continue;
        }
        for (const Side& side : {one, other}) {
            const auto [from, to, third] = side.points;
            levels_[key(from, to, third)] = side.beside;
            levels_[key(to, from, third)] = side.beside;
        }
    }
    const auto levelOfSliver = [&](const Side& sliver) -> std::optional<int> {
        const auto [from, to, third] = sliver.points;
        const auto at = levels_.find(key(from, to, third));
        return at != levels_.end() ? std::optional(at->second) : std::nullopt;
    };
    const auto laySliver = [&](const Side& sliver, int level) {
        const auto [from, to, third] = sliver.points;
        for (const Key& corner : {key(from, to, third), key(to, from, third), key(third, from, to)}) {
            levels_[corner] = level;
        }
    };
    for (const std::size_t i : sliverPairs) {
        const Side &one = sides[i], &other = sides[i + 1];
        const std::optional<int> levelOfOne = levelOfSliver(one), levelOfOther = levelOfSliver(other);
        if (levelOfOne && levelOfOther) continue;
        if (levelOfOne || levelOfOther) {
            const Side& unset = levelOfOne ? other : one;
            const int taken = levelOfOne ? *levelOfOne : *levelOfOther;
            if (unset.byKind == taken) laySliver(unset, 1 - taken);
            continue;
        }
        laySliver(one, one.beside);
        laySliver(other, other.beside);
    }
}
