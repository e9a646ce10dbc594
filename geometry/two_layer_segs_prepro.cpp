#include "geometry/two_layer_segs_prepro.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <utility>

#include "geometry/triangulation/grid_crossing.h"
#include "geometry/vexa_math_helper.h"

namespace {

constexpr int64_t kTreeMargin = 10;  // grid units
constexpr short kTreeDepth = 7;
constexpr std::uint8_t kBitsOfLayer[2] = {kFirstLayer, kSecondLayer};
/// How many nodings in a row may go without that check after it failed.
constexpr int kMostChecksSkipped = 15;

/// What a tree around the points of `box` covers.
QuadTreeIntBox treeBoundsAround(const GridBox& box) {
    return {clampToGrid(box.minX - kTreeMargin), clampToGrid(box.maxX + kTreeMargin),
            clampToGrid(box.minY - kTreeMargin), clampToGrid(box.maxY + kTreeMargin)};
}

template <class Tree>
std::unique_ptr<Tree> treeOver(const QuadTreeIntBox& bounds) {
    return std::make_unique<Tree>(bounds.minX, bounds.maxX, bounds.minY, bounds.maxY, kTreeDepth);
}

/// The most grid points inside a segment that are looked up one by one for the points that lie there; the points
/// inside a segment through more are asked of the tree. Most segments pass through none.
constexpr int64_t kMostGridPointsLookedUp = 32;

/// How far beside a segment a point of the other layer's contour may lie and be on it, in grid units: rounding to the
/// grid moves the contours by as much, so nearer than this the two cannot be told apart. So it is for an end of a
/// segment that crosses it, and for the points of a contour that runs back along it.
constexpr int kReach = 1;
/// How near to the crossing of two segments, rounded to the grid, such an end must lie, in grid units either way. The
/// ends that count are those where the rounding strikes: at the shallow angle at which an end passes within a unit of
/// the other segment, the rounded crossing and that end are a few units apart, and the pieces between them run back
/// and forth. An end as near the other segment but far from where they cross is a contour running beside the other,
/// which the passes node where it crosses.
constexpr int kCrossingReach = 4;

/// Where p lies from the line through a and b, exactly: how far along it from a and how far beside it, each scaled by
/// ab's length; and that length, squared.
struct FromLine {
    __int128_t along, beside, squaredLength;

    bool withinReach() const { return beside * beside < squaredLength * (kReach * kReach); }
};

FromLine fromLine(const PairInt& p, const PairInt& a, const PairInt& b) {
    const int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
    const int64_t px = int64_t{p.x} - a.x, py = int64_t{p.y} - a.y;
    return {__int128_t{px} * dx + __int128_t{py} * dy, __int128_t{dx} * py - __int128_t{dy} * px,
            __int128_t{dx} * dx + __int128_t{dy} * dy};
}

/// How far p lies beside the segment ab, squared and scaled by ab's squared length; none unless p lies less than
/// `kReach` beside it and, seen along it, strictly between its ends. Exact.
std::optional<__int128_t> besideWithinReach(const PairInt& p, const PairInt& a, const PairInt& b) {
    const FromLine from = fromLine(p, a, b);
    if (from.along <= 0 || from.along >= from.squaredLength || !from.withinReach()) return std::nullopt;
    return from.beside * from.beside;
}

/// Whether p lies less than `kReach` beside the line through a and b, wherever along it. Exact.
bool besideLineWithinReach(const PairInt& p, const PairInt& a, const PairInt& b) {
    return fromLine(p, a, b).withinReach();
}

/// Whether c lies strictly inside the angle at v between the rays to r and q, which is less than a straight one.
bool insideAngle(const PairInt& v, const PairInt& r, const PairInt& q, const PairInt& c) {
    const int turn = turnSign(v, r, q);
    return turn != 0 && turnSign(v, r, c) == turn && turnSign(v, c, q) == turn;
}

/// Of the ends of two crossing segments ab and cd that lie beside the other segment within `kReach` of it, and within
/// `kCrossingReach` of their `crossing` rounded to the grid, the one nearest the other segment. The rounded crossing
/// would lie off both segments there, and the contour that turns at that end would run out to it and back.
std::optional<PairInt> endWithinReach(const PairInt& a, const PairInt& b, const PairInt& c, const PairInt& d,
                                      const PairInt& crossing) {
    std::optional<PairInt> nearest;
    // Distances are compared as beside² / length², cross-multiplied: each side is below 2^62, so the products fit.
    __int128_t nearestBeside = 0, nearestLength = 1;
    const auto consider = [&](const PairInt& end, const PairInt& from, const PairInt& to) {
        if (std::max(std::abs(int64_t{end.x} - crossing.x), std::abs(int64_t{end.y} - crossing.y)) > kCrossingReach) {
            return;
        }
        const std::optional<__int128_t> beside = besideWithinReach(end, from, to);
        if (!beside) return;
        const int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
        const __int128_t length = __int128_t{dx} * dx + __int128_t{dy} * dy;
        if (nearest && *beside * nearestLength >= nearestBeside * length) return;
        nearest = end;
        nearestBeside = *beside;
        nearestLength = length;
    };
    for (const PairInt& end : {a, b}) consider(end, c, d);
    for (const PairInt& end : {c, d}) consider(end, a, b);
    return nearest;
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

/// Where the sweep line of the check for anything left to cut passes through `p`. Two segments that share a point are
/// crossed by the line together there, and so are a point and a segment through it.
int64_t sweepAt(const PairInt& p) { return 5 * int64_t{p.x} + 3 * int64_t{p.y}; }

/// In the links of each layer's points: no point, or more than one.
constexpr int kNone = -1, kSeveral = -2;

/// Links the slot to `point`, or marks it as having several where it has one already.
void link(int& slot, int point) { slot = slot == kNone ? point : kSeveral; }

/// Where the slot holds `old`, `now` in its place.
void replace(int& slot, int old, int now) {
    if (slot == old) slot = now;
}

/// The items that may touch `box`, valid until the tree's next search.
const std::vector<QuadTreeIntDataBase*>& candidates(QuadTreeIntBase& tree, const QuadTreeIntBox& box) {
    tree.search(box.minX, box.maxX, box.minY, box.maxY);
    return tree.getSearched();
}

}  // namespace

void TwoLayerSegsPrepro::clear() {
    pntTree_.reset();
    segsPlanted_ = false;
    for (auto& paths : gridPaths_) paths.clear();
    for (auto& edges : inputEdges_) edges.clear();
    thisPass_.clear();
    nextPass_.clear();
    pnts.clear();
    segs.clear();
    segEnds_.clear();
    pntIdxMap.clear();
}

void TwoLayerSegsPrepro::preprocess(const Rings& firstLayer, const Rings& secondLayer, RunBacks runBacks) {
    const Rings* const layers[2] = {&firstLayer, &secondLayer};
    for (int layer = 0; layer < 2; ++layer) {
        for (const auto& ring : *layers[layer]) {
            auto& path = gridPaths_[layer].emplace_back();
            for (const FVector2D& point : ring) path.push_back(withinNodingReach(toGrid(point, scale)));
        }
    }
    init(gridPaths_[0], gridPaths_[1]);
    node(runBacks);
}

void TwoLayerSegsPrepro::preprocessGrid(std::vector<std::vector<PairInt>> firstLayer,
                                        std::vector<std::vector<PairInt>> secondLayer, RunBacks runBacks) {
    gridPaths_[0] = std::move(firstLayer);
    gridPaths_[1] = std::move(secondLayer);
    init(gridPaths_[0], gridPaths_[1]);
    node(runBacks);
}

bool TwoLayerSegsPrepro::preprocessNoded(const GridRings& firstLayer, const GridRings& secondLayer) {
    init(firstLayer, secondLayer);
    if (cutWhereRunBack()) {
        plantTrees();
        rollProcess();
        zipWhatThePassesLeft();
        return false;
    }
    // Where the rings of the last nodings were not noded, as where upright walls make neighbouring layers cross again
    // and again, the check only costs: it waits out as many nodings as have failed it in a row, up to a bound.
    if (checksToSkip_ > 0) {
        --checksToSkip_;
    } else if (cutsNothing()) {
        failedChecks_ = 0;
        thisPass_.clear();
        if (!mergeDoubles()) return true;
        // A side that a layer runs there and back, merged, leaves the layer's links: a run back that the zip above
        // found blocked at its end can open then. The passes zip again after merging it, and so must this, or the
        // result would hang on whether the nodings before this one had failed their checks.
        plantTrees();
        return !zipWhatThePassesLeft();
    } else {
        failedChecks_ = std::min(failedChecks_ + 1, kMostChecksSkipped);
        checksToSkip_ = failedChecks_;
    }
    plantTrees();
    rollProcess();
    zipWhatThePassesLeft();
    return false;
}

void TwoLayerSegsPrepro::node(RunBacks runBacks) {
    if (runBacks == RunBacks::kZip) cutWhereRunBack();
    plantTrees();
    rollProcess();
    if (runBacks == RunBacks::kZip) zipWhatThePassesLeft();
}

bool TwoLayerSegsPrepro::zipWhatThePassesLeft() {
    // The points where the passes cut crossings can make runs back that the input did not have.
    int round = 0;
    for (; round < kMostZipRounds && cutWhereRunBack(); ++round) rollProcess();
    return round > 0;
}

void TwoLayerSegsPrepro::init(const GridRings& firstLayer, const GridRings& secondLayer) {
    const GridRings* const layers[2] = {&firstLayer, &secondLayer};
    // Room for every vertex at once; only the points that cutting adds can make the table grow.
    std::size_t vertices = pntIdxMap.size();
    for (const GridRings* rings : layers) {
        for (const auto& path : *rings) vertices += path.size();
    }
    pntIdxMap.reserve(vertices);
    std::vector<int> ring;
    for (int layer = 0; layer < 2; ++layer) {
        const std::uint8_t bits = kBitsOfLayer[layer];
        for (const auto& path : *layers[layer]) {
            ring.clear();
            for (const PairInt& vertex : path) ring.push_back(addPnt(vertex, bits, /*isVertex=*/true));
            for (size_t i = 0; i < ring.size(); ++i) {
                const int a = ring[i], b = ring[(i + 1) % ring.size()];
                if (a == b) continue;
                Seg& seg = addNewPathSeg(thisPass_, a, b, bits, {layer == 0, layer == 1});
                seg.origins.push_back(
                    {static_cast<std::uint8_t>(layer), true, static_cast<int>(inputEdges_[layer].size())});
                inputEdges_[layer].push_back({a, b});
            }
        }
    }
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
                        pnts[seg.a].point,
                        pnts[seg.b].point,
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
        const PairInt& p = pnts[at].point;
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
    const PairInt& p = pnts[point].point;
    const int ahead = towardA ? seg.a : seg.b, beyond = towardA ? seg.before : seg.after;
    if (withinCrossingReach(p, pnts[towardA ? seg.b : seg.a].point)) return true;
    if (!withinCrossingReach(p, pnts[ahead].point)) return false;
    return step[point] != ahead && (beyond < 0 || step[point] != beyond);
}

bool TwoLayerSegsPrepro::foldsOver(const ZipCandidate& seg, int point) const {
    // The cuts must leave the segment's own contour simple. A point that it passes through already it would pass
    // twice; and where it turns back at an end of the segment, as round a needle's tip thinner than the reach, a point
    // beside the segment can lie beyond the contour's other side, and it would cross itself.
    const PairInt& p = pnts[point].point;
    return (pnts[point].layerBits & kBitsOfLayer[seg.layer]) ||
           (seg.before >= 0 && insideAngle(seg.from, seg.to, p, pnts[seg.before].point)) ||
           (seg.after >= 0 && insideAngle(seg.to, seg.from, p, pnts[seg.after].point));
}

void TwoLayerSegsPrepro::cutAtRunBack(const ZipCandidate& seg) {
    // Cut at them, so that both layers run the same pieces there, opposite ways, rather than leave a sliver between
    // them thinner than the grid.
    std::vector<int>& cuts = runBack_;
    std::ranges::sort(cuts, {}, [&](int point) { return alongEdge(seg.from, seg.to, pnts[point].point); });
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

void TwoLayerSegsPrepro::plantTrees() {
    GridBox bounds;
    for (const Pnt& pnt : pnts) {
        bounds = {std::min(bounds.minX, pnt.point.x), std::max(bounds.maxX, pnt.point.x),
                  std::min(bounds.minY, pnt.point.y), std::max(bounds.maxY, pnt.point.y)};
    }
    pntTreeBounds_ = treeBoundsAround(bounds);
    pntTree_.reset();  // made when a segment first asks it
    segGrid_.reset(treeBoundsAround(bounds), kTreeDepth);
    // In the order in which they were made, as the passes find them.
    for (std::size_t i = 0; i < segs.size(); ++i) segGrid_.insert(static_cast<int>(i), segs[i].box);
    segsPlanted_ = true;
}

void TwoLayerSegsPrepro::pointsStrictlyInside(const Seg& seg, std::vector<int>& inside) {
    const PairInt from = pnts[seg.a].point, to = pnts[seg.b].point;
    // The grid points on the segment divide it into `steps` equal pieces, gcd(dx, dy) of them.
    const int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
    const int64_t steps = std::gcd(dx, dy);
    if (steps - 1 <= kMostGridPointsLookedUp) {
        for (int64_t step = 1; step < steps; ++step) {
            const PairInt p{static_cast<int32_t>(from.x + dx / steps * step),
                            static_cast<int32_t>(from.y + dy / steps * step)};
            const int point = pntIdxMap.find(VexaMathHelper::pntKey(p));
            if (point != PointKeyIndex::kAbsent && pntTreeBounds_.overlap({p.x, p.x, p.y, p.y}))
                inside.push_back(point);
        }
        return;
    }
    if (!pntTree_) {
        pntTree_ = treeOver<TwoLayerSegsPreproPntTree>(pntTreeBounds_);
        for (Pnt& pnt : pnts) pntTree_->insert(&pnt, pnt.point.x, pnt.point.x, pnt.point.y, pnt.point.y);
    }
    for (QuadTreeIntDataBase* item : candidates(*pntTree_, seg.box)) {
        const Pnt& pnt = static_cast<const Pnt&>(*item);
        if (liesStrictlyInside(pnt.point, from, to)) inside.push_back(pnt.index);
    }
}

bool TwoLayerSegsPrepro::cutsNothing() {
    // A sweep across the plane: a segment meets only those that the sweep line crosses where the segment starts, and a
    // point lies only on those that the line crosses at the point. Where both start at once, the segment comes first.
    // The line runs at a slant, so that the upright and level runs of segments that walls and their rounding to the
    // grid make cross it one by one, not all at once.
    swept_.clear();
    for (std::size_t i = 0; i < segs.size(); ++i) {
        const Seg& seg = segs[i];
        const PairInt a = pnts[seg.a].point, b = pnts[seg.b].point;
        swept_.push_back({{a, b}, seg.a, seg.b, static_cast<int>(i), seg.box, std::minmax(sweepAt(a), sweepAt(b))});
    }
    std::ranges::sort(swept_, {}, [](const SweptSeg& seg) { return seg.sweep.first; });
    sweptPnts_.clear();
    for (const Pnt& pnt : pnts) sweptPnts_.emplace_back(sweepAt(pnt.point), pnt.point);
    std::ranges::sort(sweptPnts_, {}, &std::pair<int64_t, PairInt>::first);
    doubleOf_.resize(segs.size());
    std::iota(doubleOf_.begin(), doubleOf_.end(), 0);
    crossed_.clear();

    const auto liesOnOne = [&](const PairInt& p) {
        return std::ranges::any_of(
            crossed_, [&](const SweptSeg& seg) { return liesStrictlyInside(p, seg.ends[0], seg.ends[1]); });
    };
    auto nextPnt = sweptPnts_.cbegin();
    for (const SweptSeg& seg : swept_) {
        for (; nextPnt != sweptPnts_.cend() && nextPnt->first < seg.sweep.first; ++nextPnt) {
            if (liesOnOne(nextPnt->second)) return false;
        }
        std::erase_if(crossed_, [&](const SweptSeg& passed) { return passed.sweep.second < seg.sweep.first; });
        for (const SweptSeg& other : crossed_) {
            if (!seg.box.overlap(other.box)) continue;
            const bool atA = seg.a == other.a || seg.b == other.a, atB = seg.a == other.b || seg.b == other.b;
            if (atA && atB) {
                int& first = doubleOf_[std::max(seg.index, other.index)];
                first = std::min({first, seg.index, other.index});
            }
            if (atA || atB) continue;
            if (VexaMathHelper::segInterSeg(seg.ends, other.ends, /*bbox=*/false)) return false;
        }
        crossed_.push_back(seg);
    }
    for (; nextPnt != sweptPnts_.cend(); ++nextPnt) {
        if (liesOnOne(nextPnt->second)) return false;
    }
    return true;
}

bool TwoLayerSegsPrepro::mergeDoubles() {
    bool merged = false;
    for (std::size_t i = 0; i < segs.size(); ++i) {
        if (doubleOf_[i] == static_cast<int>(i)) continue;
        absorb(segs[doubleOf_[i]], segs[i]);
        merged = true;
    }
    return merged;
}

void TwoLayerSegsPrepro::absorb(Seg& seg, Seg& other) {
    other.dead = true;
    seg.layerBits |= other.layerBits;
    const bool sameWay = other.a == seg.a;
    for (const int layer : {0, 1}) seg.runs[layer] += sameWay ? other.runs[layer] : -other.runs[layer];
    other.origins.forEach([&](Seg::Origin origin) {
        origin.along = origin.along == sameWay;
        seg.origins.push_back(origin);
    });
}

void TwoLayerSegsPrepro::rollProcess() {
    for (const int index : thisPass_) checkPntsOnSeg2(segs[index]);
    for (int pass = 0; !thisPass_.empty(); ++pass) {
        for (const int index : thisPass_) {
            if (!segs[index].dead) checkSegInterSegs2(segs[index], /*snap=*/pass >= kPassesBeforeSnapping);
        }
        thisPass_.clear();
        thisPass_.swap(nextPass_);
    }
}

int TwoLayerSegsPrepro::addPnt(const PairInt& p, std::uint8_t layerBits, bool isVertex) {
    const int next = static_cast<int>(pnts.size());
    const int index = pntIdxMap.findOrAdd(VexaMathHelper::pntKey(p), next);
    if (index == next) {
        Pnt& added = pnts.emplace_back();
        added.index = index;
        added.point = p;
        if (pntTree_) pntTree_->insert(&added, p.x, p.x, p.y, p.y);
    }
    pnts[index].layerBits |= layerBits;
    if (isVertex) pnts[index].vertexBits |= layerBits;
    return index;
}

TwoLayerSegsPreproSeg& TwoLayerSegsPrepro::addNewPathSeg(std::vector<int>& list, int a, int b, std::uint8_t layerBits,
                                                         std::array<int, 2> runs) {
    const int index = static_cast<int>(segs.size());
    list.push_back(index);
    Seg& seg = segs.emplace_back();
    seg.a = a;
    seg.b = b;
    seg.layerBits = layerBits;
    seg.runs = runs;
    const GridBox box = GridBox::spanning(pnts[a].point, pnts[b].point);
    seg.box = {box.minX, box.maxX, box.minY, box.maxY};
    segEnds_.push_back({a, b, seg.box});
    if (segsPlanted_) segGrid_.insert(index, seg.box);
    return seg;
}

TwoLayerSegsPreproSeg& TwoLayerSegsPrepro::addPiece(std::vector<int>& list, int a, int b, const Seg& whole) {
    Seg& piece = addNewPathSeg(list, a, b, whole.layerBits, whole.runs);
    piece.origins = whole.origins;
    return piece;
}

void TwoLayerSegsPrepro::appendNodedEdges(int layer, std::vector<NodedEdge>& out) const {
    const auto eachPiece = [&](auto visit) {
        for (const Seg& seg : segs) {
            if (seg.dead) continue;
            seg.origins.forEach([&](const Seg::Origin& origin) {
                if (origin.layer == layer)
                    visit(origin.edge, origin.along ? seg.a : seg.b, origin.along ? seg.b : seg.a);
            });
        }
    };
    // Most edges are one piece still; the pieces of the others are laid out edge by edge.
    const std::size_t edges = inputEdges_[layer].size();
    std::vector<int> firstPiece(edges + 1, 0);
    eachPiece([&](int edge, int, int) { ++firstPiece[edge + 1]; });
    bool anyCut = false;
    for (std::size_t edge = 0; edge < edges; ++edge) {
        if (firstPiece[edge + 1] < 2) firstPiece[edge + 1] = 0;
        anyCut = anyCut || firstPiece[edge + 1] > 0;
    }
    if (!anyCut) return;
    std::partial_sum(firstPiece.begin(), firstPiece.end(), firstPiece.begin());
    // Each piece of a cut edge, its way round: the pieces of one edge run from its start to its end.
    std::vector<std::pair<int, int>> pieces(firstPiece.back());
    std::vector<int> next(firstPiece.begin(), firstPiece.end() - 1);
    eachPiece([&](int edge, int from, int to) {
        if (firstPiece[edge + 1] > firstPiece[edge]) pieces[next[edge]++] = {from, to};
    });

    for (std::size_t edge = 0; edge < edges; ++edge) {
        const auto first = pieces.begin() + firstPiece[edge], last = pieces.begin() + firstPiece[edge + 1];
        if (first == last) continue;
        const auto [start, end] = inputEdges_[layer][edge];
        NodedEdge& noded = out.emplace_back(NodedEdge{pnts[start].point, pnts[end].point, {}});
        int at = start;
        for (std::ptrdiff_t step = 0; at != end && step < last - first; ++step) {
            const auto piece = std::find_if(first, last, [&](const auto& p) { return p.first == at; });
            if (piece == last) break;
            at = piece->second;
            if (at != end) noded.inner.push_back(pnts[at].point);
        }
        // Pieces that do not chain from start to end say nothing sure about the edge.
        if (at != end) out.pop_back();
    }
}

void TwoLayerSegsPrepro::appendSharedPieces(std::vector<SharedPiece>& out) const {
    const auto ends = [&](const Seg::Origin& origin) {
        const auto [a, b] = inputEdges_[origin.layer][origin.edge];
        return std::array<PairInt, 2>{pnts[a].point, pnts[b].point};
    };
    for (const Seg& seg : segs) {
        if (seg.dead || seg.runs[0] == 0 || seg.runs[1] == 0) continue;
        seg.origins.forEach([&](const Seg::Origin& first) {
            if (first.layer != 0) return;
            seg.origins.forEach([&](const Seg::Origin& second) {
                if (second.layer == 1)
                    out.push_back({pnts[seg.a].point, pnts[seg.b].point, {ends(first), ends(second)}});
            });
        });
    }
}

bool TwoLayerSegsPrepro::checkPntsOnSeg2(Seg& seg) {
    const PairInt from = pnts[seg.a].point;
    std::vector<int> cuts;
    pointsStrictlyInside(seg, cuts);
    for (const int point : {seg.a, seg.b}) {
        const PairInt& p = pnts[point].point;
        if (pntTreeBounds_.overlap({p.x, p.x, p.y, p.y})) pnts[point].layerBits |= seg.layerBits;
    }
    for (const int cut : cuts) pnts[cut].layerBits |= seg.layerBits;
    if (cuts.empty()) return false;

    std::ranges::sort(cuts, {}, [&](int cut) { return VexaMathHelper::manhattanDistance(pnts[cut].point, from); });
    cuts.push_back(seg.b);
    seg.dead = true;
    int start = seg.a;
    for (const int cut : cuts) addPiece(nextPass_, std::exchange(start, cut), cut, seg);
    return true;
}

bool TwoLayerSegsPrepro::checkSegInterSegs2(Seg& seg, bool snap) {
    const QuadTreeIntBox box = seg.box;
    // Most candidates are told apart by their ends and boxes alone, packed apart from the segments.
    const std::vector<int>& near = segGrid_.search(box);
    for (const int index : near) {
        const SegEnds& ends = segEnds_[index];
        if (!seg.endsAt(ends.a) || !seg.endsAt(ends.b)) continue;
        Seg& other = segs[index];
        if (!other.dead && &other != &seg) absorb(seg, other);
    }

    const PairInt a = pnts[seg.a].point, b = pnts[seg.b].point;
    for (const int index : near) {
        const SegEnds& ends = segEnds_[index];
        if (seg.endsAt(ends.a) || seg.endsAt(ends.b) || !box.overlap(ends.box)) continue;
        Seg& other = segs[index];
        if (other.dead) continue;
        const PairInt c = pnts[other.a].point, d = pnts[other.b].point;
        if (const std::optional<PairInt> crossing = gridCrossing(a, b, c, d)) {
            if (const std::optional<PairInt> end = endWithinReach(a, b, c, d, *crossing)) {
                cutAtCrossing(seg, other, *end);
            } else {
                cutAtCrossing(seg, other, snap ? snappedCrossing(a, b, c, d, *crossing) : *crossing);
            }
            return true;
        }
    }
    return false;
}

void TwoLayerSegsPrepro::cutAtCrossing(Seg& seg, Seg& other, const PairInt& crossing) {
    seg.dead = other.dead = true;
    const int node = addPnt(crossing, static_cast<std::uint8_t>(seg.layerBits | other.layerBits), /*isVertex=*/false);

    // Rounding has moved the crossing, so the pieces may pass through points that the whole segments missed.
    for (const Seg* whole : {&seg, &other}) {
        if (whole->a != node) checkPntsOnSeg2(addPiece(nextPass_, whole->a, node, *whole));
        if (whole->b != node) checkPntsOnSeg2(addPiece(nextPass_, node, whole->b, *whole));
    }
    if (!seg.endsAt(node) && !other.endsAt(node)) checkPntOnSegs2(node);
}

bool TwoLayerSegsPrepro::checkPntOnSegs2(int point) {
    const PairInt p = pnts[point].point;
    bool cut = false;
    for (const int index : segGrid_.search({p.x, p.x, p.y, p.y})) {
        Seg& seg = segs[index];
        if (seg.dead || !liesStrictlyInside(p, pnts[seg.a].point, pnts[seg.b].point)) continue;
        seg.dead = true;
        pnts[point].layerBits |= seg.layerBits;
        addPiece(nextPass_, seg.a, point, seg);
        addPiece(nextPass_, point, seg.b, seg);
        cut = true;
    }
    return cut;
}
