// The zip of the noding: where one layer's contour runs back along a segment of the other's within the grid's
// rounding, the segment is cut at its points, so that both run the same pieces there.

#include "geometry/two_layer_segs_prepro.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <utility>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/two_layer_segs_reach.h"
#include "geometry/vexa_math_helper.h"

namespace {

using two_layer_noding::besideWithinReach;
using two_layer_noding::fromLine;
using two_layer_noding::kBitsOfLayer;
using two_layer_noding::kCrossingReach;

/// Whether p lies less than `kReach` beside the line through a and b, wherever along it. Exact.
bool besideLineWithinReach(const PairInt& p, const PairInt& a, const PairInt& b) {
    return fromLine(p, a, b).withinReach();
}

/// Whether c lies strictly inside the angle at v between the rays to r and q, which is less than a straight one.
bool insideAngle(const PairInt& v, const PairInt& r, const PairInt& q, const PairInt& c) {
    const int turn = turnSign(v, r, q);
    return turn != 0 && turnSign(v, r, c) == turn && turnSign(v, c, q) == turn;
}

/// Whether p lies `kCrossingReach` or less from q, either way: as near as the passes take an end of a segment for the
/// crossing there, rounded.
bool withinCrossingReach(const PairInt& p, const PairInt& q) {
    return std::max(std::abs(int64_t{p.x} - q.x), std::abs(int64_t{p.y} - q.y)) <= kCrossingReach;
}

/// How many pieces cut after the table of doubles was made are looked at one by one before it is made anew: so many,
/// or one for each `kTableSegmentsPerPiece` segments of the table where that is more.
constexpr std::size_t kMostPiecesOutsideTable = 64;
constexpr std::size_t kTableSegmentsPerPiece = 16;

/// How often the passes are run again on the pieces that a cut of runs back made, at most.
constexpr int kMostZipRounds = 4;

/// The most points of a layer's contour that one walk back along a segment of the other layer takes from one of its
/// ends. A longer run is not passed over: the segment is cut at those that the walk took.
constexpr std::size_t kMostPointsRunBack = 8;

/// In the links of each layer's points: no point, or more than one.
constexpr int kNone = -1, kSeveral = -2;

/// Links the slot to `point`, or marks it as having several where it has one already.
void link(int& slot, int point) { slot = slot == kNone ? point : kSeveral; }

/// Where the slot holds `old`, `now` in its place.
void replace(int& slot, int old, int now) {
    if (slot == old) slot = now;
}

}  // namespace

bool TwoLayerSegsPrepro::zipWhatThePassesLeft() {
    // The points where the passes cut crossings can make runs back that the input did not have.
    int round = 0;
    for (; round < kMostZipRounds && cutWhereRunBack(); ++round) rollProcess();
    return round > 0;
}

bool TwoLayerSegsPrepro::cutWhereRunBack() {
    // A run back leaves an end of a segment that the other layer's contour passes through too.
    if (std::ranges::none_of(pnts, [](const Pnt& pnt) { return pnt.layerBits == kBothLayers; })) return false;
    linkLayers();
    clearDoubles();
    std::vector<int>& queue = runBackQueue_;
    queue.resize(segs.size());
    std::iota(queue.rbegin(), queue.rend(), 0);
    bool cut = false;
    while (!queue.empty()) {
        const int index = queue.back();
        queue.pop_back();
        const std::optional<ZipCandidate> seg = zipCandidate(index);
        if (!seg) continue;
        findRunBack(*seg);
        if (runBack_.empty() || hasDouble(index)) continue;
        cutAtRunBack(*seg);
        cut = true;
    }
    if (cut) std::erase_if(thisPass_, [&](int index) { return segs[index].dead; });
    return cut;
}

void TwoLayerSegsPrepro::linkLayers() {
    for (int layer = 0; layer < 2; ++layer) {
        nextOnLayer_[layer].assign(pnts.size(), kNone);
        previousOnLayer_[layer].assign(pnts.size(), kNone);
        leavingOnLayer_[layer].assign(pnts.size(), kNone);
    }
    for (std::size_t index = 0; index < segs.size(); ++index) {
        const Seg& seg = segs[index];
        if (seg.dead) continue;
        for (int layer = 0; layer < 2; ++layer) {
            if (seg.runs[layer] == 0) continue;
            const bool along = seg.runs[layer] > 0;
            const int a = along ? seg.a : seg.b, b = along ? seg.b : seg.a;
            link(nextOnLayer_[layer][a], b);
            link(previousOnLayer_[layer][b], a);
            link(leavingOnLayer_[layer][a], static_cast<int>(index));
        }
    }
}

std::optional<TwoLayerSegsPrepro::ZipCandidate> TwoLayerSegsPrepro::zipCandidate(int index) const {
    const Seg& seg = segs[index];
    if (seg.dead || seg.layerBits == kBothLayers) return std::nullopt;
    const int layer = seg.layerBits == kSecondLayer ? 1 : 0;
    if (seg.runs[layer] != 1) return std::nullopt;
    return ZipCandidate{index,
                        layer,
                        1 - layer,
                        seg.a,
                        seg.b,
                        places_[seg.a],
                        places_[seg.b],
                        previousOnLayer_[layer][seg.a],
                        nextOnLayer_[layer][seg.b]};
}

void TwoLayerSegsPrepro::findRunBack(const ZipCandidate& seg) {
    // The other layer's points beside the segment, within a grid unit, that its contour runs through on leaving b
    // toward a, or on coming from b's side into a. Rounding moves both those points and the segment's ends, so a
    // side that both layers share comes out as much as a unit apart, not half of one; the few that it puts further
    // apart are left as they are.
    runBack_.clear();
    followRunBack(seg, seg.b, nextOnLayer_[seg.other], /*towardA=*/true);
    followRunBack(seg, seg.a, previousOnLayer_[seg.other], /*towardA=*/false);
}

void TwoLayerSegsPrepro::followRunBack(const ZipCandidate& seg, int end, const std::vector<int>& step, bool towardA) {
    int64_t last = alongEdge(seg.from, seg.to, towardA ? seg.to : seg.from);
    int at = step[end];
    const std::size_t first = runBack_.size();
    for (std::size_t taken = 0; at >= 0 && at != seg.a && at != seg.b && taken < kMostPointsRunBack; ++taken) {
        const PairInt& p = places_[at];
        const int64_t along = alongEdge(seg.from, seg.to, p);
        if (towardA ? along >= last : along <= last) {
            // The other contour folds back on itself within the reach, as round a needle's tip thinner than it: the
            // points it took lie as near both its sides, and are no run back along either.
            if (besideLineWithinReach(p, seg.from, seg.to)) runBack_.resize(first);
            return;
        }
        if (!besideWithinReach(p, seg.from, seg.to)) return;
        if (turnsAway(seg, at, step, towardA)) return;
        if (foldsOver(seg, at)) return;
        last = along;
        runBack_.push_back(at);
        at = step[at];
    }
}

bool TwoLayerSegsPrepro::turnsAway(const ZipCandidate& seg, int point, const std::vector<int>& step,
                                   bool towardA) const {
    // A contour that turns so near an end of the segment is crossing it, not running back along it; unless, having
    // run back from the other end, it goes on into that end, or to the point past it that the segment's own contour
    // goes on to: then it runs along the next segment too.
    const PairInt& p = places_[point];
    const int ahead = towardA ? seg.a : seg.b, beyond = towardA ? seg.before : seg.after;
    if (withinCrossingReach(p, places_[towardA ? seg.b : seg.a])) return true;
    if (!withinCrossingReach(p, places_[ahead])) return false;
    return step[point] != ahead && (beyond < 0 || step[point] != beyond);
}

bool TwoLayerSegsPrepro::foldsOver(const ZipCandidate& seg, int point) const {
    // The cuts must leave the segment's own contour simple. A point that it passes through already it would pass
    // twice; and where it turns back at an end of the segment, as round a needle's tip thinner than the reach, a point
    // beside the segment can lie beyond the contour's other side, and it would cross itself.
    const PairInt& p = places_[point];
    return (pnts[point].layerBits & kBitsOfLayer[seg.layer]) ||
           (seg.before >= 0 && insideAngle(seg.from, seg.to, p, places_[seg.before])) ||
           (seg.after >= 0 && insideAngle(seg.to, seg.from, p, places_[seg.after]));
}

void TwoLayerSegsPrepro::cutAtRunBack(const ZipCandidate& seg) {
    // Cut at them, so that both layers run the same pieces there, opposite ways, rather than leave a sliver between
    // them thinner than the grid.
    std::vector<int>& cuts = runBack_;
    std::ranges::sort(cuts, {}, [&](int point) { return alongEdge(seg.from, seg.to, places_[point]); });
    const auto [last, end] = std::ranges::unique(cuts);
    cuts.erase(last, end);
    cuts.push_back(seg.b);
    const int layer = seg.layer, index = seg.index, a = seg.a, b = seg.b;
    segs[index].dead = true;
    queueOtherSegmentsAt(seg.other, a);
    // The pieces take the segment's place in the links; a point that the layer had already has several.
    int start = a;
    for (const int point : cuts) {
        pnts[point].layerBits |= segs[index].layerBits;
        const int piece = static_cast<int>(segs.size());
        addPiece(thisPass_, start, point, segs[index]);
        if (start == a) {
            replace(nextOnLayer_[layer][a], b, point);
            replace(leavingOnLayer_[layer][a], index, piece);
        } else {
            link(nextOnLayer_[layer][start], point);
            link(leavingOnLayer_[layer][start], piece);
        }
        if (point == b) {
            replace(previousOnLayer_[layer][b], a, start);
        } else {
            link(previousOnLayer_[layer][point], start);
        }
        runBackQueue_.push_back(piece);
        queueOtherSegmentsAt(seg.other, point);
        start = point;
    }
}

void TwoLayerSegsPrepro::queueOtherSegmentsAt(int layer, int point) {
    const int previous = previousOnLayer_[layer][point];
    for (const int leaving :
         {leavingOnLayer_[layer][point], previous >= 0 ? leavingOnLayer_[layer][previous] : kNone}) {
        if (leaving >= 0) runBackQueue_.push_back(leaving);
    }
}

bool TwoLayerSegsPrepro::hasDouble(int index) {
    // The pieces cut since the table was made are looked at one by one, while they are few.
    const std::size_t cutSince = segs.size() - byEndsCovers_;
    if (byEndsCovers_ == 0 || cutSince > std::max(kMostPiecesOutsideTable, byEndsCovers_ / kTableSegmentsPerPiece)) {
        byEnds_.clear();
        for (std::size_t i = 0; i < segs.size(); ++i) {
            const Seg& seg = segs[i];
            if (!seg.dead && seg.layerBits != kBothLayers) {
                byEnds_.emplace_back(VexaMathHelper::edgeKey(seg.a, seg.b), static_cast<int>(i));
            }
        }
        std::ranges::sort(byEnds_);
        byEndsCovers_ = segs.size();
    }
    const Seg& seg = segs[index];
    const auto isTwin = [&](int other) {
        const Seg& twin = segs[other];
        return other != index && !twin.dead && twin.layerBits == seg.layerBits && twin.endsAt(seg.a) &&
               twin.endsAt(seg.b);
    };
    const std::uint64_t key = VexaMathHelper::edgeKey(seg.a, seg.b);
    const auto [first, last] = std::ranges::equal_range(byEnds_, key, {}, &std::pair<std::uint64_t, int>::first);
    if (std::any_of(first, last, [&](const std::pair<std::uint64_t, int>& other) { return isTwin(other.second); })) {
        return true;
    }
    for (std::size_t other = byEndsCovers_; other < segs.size(); ++other) {
        if (isTwin(static_cast<int>(other))) return true;
    }
    return false;
}
