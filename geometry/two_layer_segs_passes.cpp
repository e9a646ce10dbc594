// The passes of the noding: points cut the segments they lie in, crossings cut both segments, until nothing is left
// to cut; and the check that finds nothing to cut without them.

#include "geometry/two_layer_segs_prepro.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <utility>

#include "geometry/triangulation/grid_crossing.h"
#include "geometry/two_layer_segs_reach.h"
#include "geometry/vexa_math_helper.h"

namespace {

using two_layer_noding::besideWithinReach;
using two_layer_noding::kCrossingReach;

constexpr int64_t kTreeMargin = 10;  // grid units
constexpr short kTreeDepth = 7;

/// What a tree around the points of `box` covers.
QuadTreeIntBox treeBoundsAround(const GridBox& box) {
    return {clampToGrid(box.minX - kTreeMargin), clampToGrid(box.maxX + kTreeMargin),
            clampToGrid(box.minY - kTreeMargin), clampToGrid(box.maxY + kTreeMargin)};
}

/// The most grid points inside a segment that are looked up one by one for the points that lie there; the points
/// inside a segment through more are asked of the tree. Most segments pass through none.
constexpr int64_t kMostGridPointsLookedUp = 32;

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

/// Where the sweep line of the check for anything left to cut passes through `p`. Two segments that share a point are
/// crossed by the line together there, and so are a point and a segment through it.
int64_t sweepAt(const PairInt& p) { return 5 * int64_t{p.x} + 3 * int64_t{p.y}; }

}  // namespace

void TwoLayerSegsPrepro::plantTrees() {
    GridBox bounds;
    for (const Pnt& pnt : pnts) {
        bounds = {std::min(bounds.minX, pnt.point.x), std::max(bounds.maxX, pnt.point.x),
                  std::min(bounds.minY, pnt.point.y), std::max(bounds.maxY, pnt.point.y)};
    }
    pntTreeBounds_ = treeBoundsAround(bounds);
    pntsPlanted_ = false;  // the points' grid is made when a segment first asks it
    segsPlanted_ = false;  // and so is the segments' grid
}

QuadLeafGrid& TwoLayerSegsPrepro::segGrid() {
    if (segsPlanted_) return segGrid_;
    segGrid_.reset(pntTreeBounds_, kTreeDepth);
    // In the order in which they were made, as the passes find them: those made since go in as they are made.
    for (std::size_t i = 0; i < segEnds_.size(); ++i) segGrid_.insert(static_cast<int>(i), segEnds_[i].box);
    segsPlanted_ = true;
    return segGrid_;
}

void TwoLayerSegsPrepro::pointsStrictlyInside(const Seg& seg, std::vector<int>& inside) {
    const PairInt from = places_[seg.a], to = places_[seg.b];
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
    if (!pntsPlanted_) {
        pntGrid_.reset(pntTreeBounds_, kTreeDepth);
        for (const Pnt& pnt : pnts) pntGrid_.insert(pnt.index, {pnt.point.x, pnt.point.x, pnt.point.y, pnt.point.y});
        pntsPlanted_ = true;
    }
    for (const int point : pntGrid_.search(seg.box)) {
        if (liesStrictlyInside(places_[point], from, to)) inside.push_back(point);
    }
}

bool TwoLayerSegsPrepro::markWhatMayCut() {
    // A sweep across the plane: a segment meets only those that the sweep line crosses where the segment starts, and a
    // point lies only on those that the line crosses at the point. Where both start at once, the segment comes first.
    // The line runs at a slant, so that the upright and level runs of segments that walls and their rounding to the
    // grid make cross it one by one, not all at once.
    // The order is sorted apart from the segments, which are laid out in it after: the marks do not depend on the
    // order of segments that the line meets at once.
    // The segments' ends and the points' places are read from flat arrays, not from the segments and points.
    sweepOrder_.clear();
    for (std::size_t i = 0; i < segEnds_.size(); ++i) {
        const SegEnds& seg = segEnds_[i];
        sweepOrder_.emplace_back(std::min(sweepAt(places_[seg.a]), sweepAt(places_[seg.b])), static_cast<int>(i));
    }
    std::ranges::sort(sweepOrder_);
    swept_.clear();
    for (const auto& [first, i] : sweepOrder_) {
        const SegEnds& seg = segEnds_[i];
        const PairInt a = places_[seg.a], b = places_[seg.b];
        swept_.push_back({{a, b}, seg.a, seg.b, i, seg.box, {first, std::max(sweepAt(a), sweepAt(b))}});
    }
    sweptPnts_.clear();
    for (const PairInt& p : places_) sweptPnts_.emplace_back(sweepAt(p), p);
    std::ranges::sort(sweptPnts_, {}, &std::pair<int64_t, PairInt>::first);
    doubleOf_.resize(segs.size());
    std::iota(doubleOf_.begin(), doubleOf_.end(), 0);
    sweptMarks_.assign(segs.size(), 0);
    crossed_.clear();

    bool any = false;
    const auto markSegmentsThrough = [&](const PairInt& p) {
        for (const SweptSeg& seg : crossed_) {
            if (!liesStrictlyInside(p, seg.ends[0], seg.ends[1])) continue;
            sweptMarks_[seg.index] |= kHoldsPoint;
            any = true;
        }
    };
    const auto markBoth = [&](const SweptSeg& seg, const SweptSeg& other, SweptMark mark) {
        sweptMarks_[seg.index] |= mark;
        sweptMarks_[other.index] |= mark;
    };
    auto nextPnt = sweptPnts_.cbegin();
    for (const SweptSeg& seg : swept_) {
        for (; nextPnt != sweptPnts_.cend() && nextPnt->first < seg.sweep.first; ++nextPnt) {
            markSegmentsThrough(nextPnt->second);
        }
        std::erase_if(crossed_, [&](const SweptSeg& passed) { return passed.sweep.second < seg.sweep.first; });
        for (const SweptSeg& other : crossed_) {
            if (!seg.box.overlap(other.box)) continue;
            const bool atA = seg.a == other.a || seg.b == other.a, atB = seg.a == other.b || seg.b == other.b;
            if (atA && atB) {
                int& first = doubleOf_[std::max(seg.index, other.index)];
                first = std::min({first, seg.index, other.index});
                markBoth(seg, other, kHasDouble);
            }
            if (atA || atB) continue;
            if (VexaMathHelper::segInterSeg(seg.ends, other.ends, /*bbox=*/false)) {
                markBoth(seg, other, kCrossesSegment);
                any = true;
            }
        }
        crossed_.push_back(seg);
    }
    for (; nextPnt != sweptPnts_.cend(); ++nextPnt) markSegmentsThrough(nextPnt->second);
    chainDoubles();
    return any;
}

void TwoLayerSegsPrepro::chainDoubles() {
    nextDouble_.assign(segs.size(), -1);
    lastDouble_.resize(segs.size());
    std::iota(lastDouble_.begin(), lastDouble_.end(), 0);
    for (std::size_t i = 0; i < segs.size(); ++i) {
        const int first = doubleOf_[i];
        if (first == static_cast<int>(i)) continue;
        nextDouble_[lastDouble_[first]] = static_cast<int>(i);
        lastDouble_[first] = static_cast<int>(i);
    }
}

void TwoLayerSegsPrepro::absorbDoubles(int index) {
    // The search of `checkSegInterSegs2` finds them in this order: they lie in the same leaves as the segment, where
    // the segments made earlier come first.
    Seg& seg = segs[index];
    for (int other = doubleOf_[index]; other >= 0; other = nextDouble_[other]) {
        if (other != index && !segs[other].dead) absorb(seg, segs[other]);
    }
}

bool TwoLayerSegsPrepro::piecesSinceNear(std::size_t first, const QuadTreeIntBox& box) const {
    // Few pieces are made where most segments are noded already; past these, looking would cost more than the checks.
    constexpr std::size_t kMostPiecesLookedAt = 64;
    if (segs.size() - first > kMostPiecesLookedAt) return true;
    for (std::size_t i = first; i < segs.size(); ++i) {
        if (segs[i].box.overlap(box)) return true;
    }
    return false;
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

void TwoLayerSegsPrepro::rollProcess(bool swept) {
    // The points stay as they are until the first crossing is cut, and only the pieces made since can bring a segment
    // that the sweep found crossing none near another.
    const std::size_t sweptSegs = swept ? sweptMarks_.size() : 0;
    const auto marked = [&](int index, SweptMark mark) {
        return static_cast<std::size_t>(index) >= sweptSegs || (sweptMarks_[index] & mark) != 0;
    };
    for (const int index : thisPass_) {
        if (marked(index, kHoldsPoint)) {
            checkPntsOnSeg2(segs[index]);
        } else {
            markEnds(segs[index]);
        }
    }
    for (int pass = 0; !thisPass_.empty(); ++pass) {
        for (const int index : thisPass_) {
            Seg& seg = segs[index];
            if (seg.dead) continue;
            // A segment that the sweep found crossing none has nothing to cut but doubles of its own to merge.
            if (pass == 0 && !marked(index, kCrossesSegment) && !piecesSinceNear(sweptSegs, seg.box)) {
                if (sweptMarks_[index] & kHasDouble) absorbDoubles(index);
                continue;
            }
            checkSegInterSegs2(seg, /*snap=*/pass >= kPassesBeforeSnapping);
        }
        thisPass_.clear();
        thisPass_.swap(nextPass_);
    }
}

bool TwoLayerSegsPrepro::checkPntsOnSeg2(Seg& seg) {
    const PairInt from = places_[seg.a];
    std::vector<int>& cuts = cuts_;
    cuts.clear();
    pointsStrictlyInside(seg, cuts);
    markEnds(seg);
    for (const int cut : cuts) pnts[cut].layerBits |= seg.layerBits;
    if (cuts.empty()) return false;

    std::ranges::sort(cuts, {}, [&](int cut) { return VexaMathHelper::manhattanDistance(places_[cut], from); });
    cuts.push_back(seg.b);
    seg.dead = true;
    int start = seg.a;
    for (const int cut : cuts) addPiece(nextPass_, std::exchange(start, cut), cut, seg);
    return true;
}

void TwoLayerSegsPrepro::markEnds(const Seg& seg) {
    for (const int point : {seg.a, seg.b}) {
        const PairInt& p = places_[point];
        if (pntTreeBounds_.overlap({p.x, p.x, p.y, p.y})) pnts[point].layerBits |= seg.layerBits;
    }
}

bool TwoLayerSegsPrepro::checkSegInterSegs2(Seg& seg, bool snap) {
    const QuadTreeIntBox box = seg.box;
    // Most candidates are told apart by their ends and boxes alone, packed apart from the segments.
    const std::vector<int>& near = segGrid().search(box);
    for (const int index : near) {
        const SegEnds& ends = segEnds_[index];
        if (!seg.endsAt(ends.a) || !seg.endsAt(ends.b)) continue;
        Seg& other = segs[index];
        if (!other.dead && &other != &seg) absorb(seg, other);
    }

    const PairInt a = places_[seg.a], b = places_[seg.b];
    for (const int index : near) {
        const SegEnds& ends = segEnds_[index];
        if (seg.endsAt(ends.a) || seg.endsAt(ends.b) || !box.overlap(ends.box)) continue;
        Seg& other = segs[index];
        if (other.dead) continue;
        const PairInt c = places_[other.a], d = places_[other.b];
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
    const PairInt p = places_[point];
    bool cut = false;
    for (const int index : segGrid().search({p.x, p.x, p.y, p.y})) {
        Seg& seg = segs[index];
        if (seg.dead || !liesStrictlyInside(p, places_[seg.a], places_[seg.b])) continue;
        seg.dead = true;
        pnts[point].layerBits |= seg.layerBits;
        addPiece(nextPass_, seg.a, point, seg);
        addPiece(nextPass_, point, seg.b, seg);
        cut = true;
    }
    return cut;
}
