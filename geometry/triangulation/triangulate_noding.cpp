#include <cstdlib>
#include <optional>
#include <utility>

#include "geometry/triangulation/grid_crossing.h"
#include "geometry/triangulation/triangulate.h"
#include "geometry/vexa_math_helper.h"

namespace {

constexpr int kTreeDepth = 7;
constexpr size_t kCutsBeforeSnapping = 256;  // the simple variant has no passes to count
constexpr int64_t kTreeMargin = 10;          // grid units around the paths

int64_t manhattan(const PairInt& a, const PairInt& b) {
    return std::abs(int64_t{a.x} - b.x) + std::abs(int64_t{a.y} - b.y);
}

/// Puts points of one segment in order from its end `a`, each once.
void orderFrom(const PairInt& a, std::vector<PairInt>& points) {
    std::ranges::sort(points, {}, [&](const PairInt& p) { return manhattan(a, p); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
}

/// Nothing for two segments with a common end.
std::optional<PairInt> crossingOf(const TriangulatePathSeg& s, const TriangulatePathSeg& t) {
    if (!s.box.overlaps(t.box) || s.sharesEndWith(t)) return std::nullopt;
    return gridCrossing(s.a, s.b, t.a, t.b);
}

TriangulatePathSeg pairAt(const std::vector<PairInt>& pairs, size_t k) {
    return {pairs[k], pairs[k + 1], GridBox::spanning(pairs[k], pairs[k + 1])};
}

/// Cuts the pair at k back to the first of the `points` inside it, and appends the other pieces.
bool splitPairAtPoints(std::vector<PairInt>& pairs, size_t k, const std::vector<PairInt>& points) {
    std::vector<PairInt> stops;
    if (!Triangulate::checkPntsOnSeg_(pairs[k], pairs[k + 1], points, stops)) return false;
    stops.push_back(std::exchange(pairs[k + 1], stops.front()));
    for (size_t i = 1; i < stops.size(); ++i) pairs.insert(pairs.end(), {stops[i - 1], stops[i]});
    return true;
}

void splitPairAtCrossing(std::vector<PairInt>& pairs, size_t k, const PairInt& x, const std::vector<PairInt>& points) {
    const PairInt end = std::exchange(pairs[k + 1], x);
    pairs.insert(pairs.end(), {x, end});
    splitPairAtPoints(pairs, pairs.size() - 2, points);
    splitPairAtPoints(pairs, k, points);
}

}  // namespace

Triangulate::Triangulate(double scale, bool alternativeMode)
    : delaunay(static_cast<float>(scale)), scale(scale), alternativeMode(alternativeMode) {}

void Triangulate::clear() {
    if (!constraintEdges.empty()) constraintEdges.clear();
    if (!keptEdges.empty()) keptEdges.clear();
    triangles.clear();
    twins_.clear();
    delaunay.clear();
    pointKeys_.clear();
    paths_.clear();
    nodedSegments.clear();
    clearTree();
    currentList_ = 0;
}

void Triangulate::clearTree() {
    segmentTree_.clear();
    pointTree_.clear();
    for (std::vector<int>& list : lists_) list.clear();  // not empty after a noding that threw
    hasTrees_ = false;
}

void Triangulate::resetTree(int minX, int maxX, int minY, int maxY) {
    const GridBox bounds{minX, maxX, minY, maxY};
    if (hasTrees_ && bounds == treeBounds_) return;
    clearTree();
    treeBounds_ = bounds;
    hasTrees_ = !alternativeMode;
}

/// Pulls stray points in to where the arithmetic is exact, and returns the extent of the paths held.
GridBox Triangulate::confinePaths() {
    GridBox extent;
    for (const std::vector<PairInt>& path : paths_) extent.takeIn(path);
    if (GridBox{-kNodingReach, kNodingReach, -kNodingReach, kNodingReach}.contains(extent)) return extent;

    for (std::vector<PairInt>& path : paths_) {
        for (PairInt& p : path) p = withinNodingReach(p);
    }
    return confinePaths();
}

void Triangulate::makeTrees(const GridBox& extent) {
    resetTree(clampToGrid(extent.minX - kTreeMargin), clampToGrid(extent.maxX + kTreeMargin),
              clampToGrid(extent.minY - kTreeMargin), clampToGrid(extent.maxY + kTreeMargin));
}

void Triangulate::preprocessPaths(const std::vector<std::vector<FVector2D>>& paths, bool rebuild) {
    for (const std::vector<FVector2D>& path : paths) {
        std::ranges::transform(path, paths_.emplace_back(path.size()).begin(),
                               [&](const FVector2D& p) { return toGrid(p, scale); });
    }
    nodeHeldPaths(rebuild);
}

void Triangulate::preprocessPaths(const std::vector<std::vector<PairInt>>& paths, bool rebuild) {
    paths_ = paths;
    nodeHeldPaths(rebuild);
}

void Triangulate::preprocessPaths_modelAutoRepair(const std::vector<std::vector<PairInt>>& paths,
                                                  std::vector<PairInt>& pnts, RepairIndex& index, RepairLabels& labels,
                                                  bool rebuild) {
    Repair repair{pnts, index, labels};
    repair_ = &repair;
    try {
        preprocessPaths(paths, rebuild);
    } catch (...) {
        repair_ = nullptr;
        throw;
    }
    repair_ = nullptr;
}

void Triangulate::nodeHeldPaths(bool rebuild) {
    if (!alternativeMode) {
        const GridBox extent = confinePaths();
        if (rebuild || !hasTrees_) makeTrees(extent);
        for (const std::vector<PairInt>& path : paths_) {
            const int count = static_cast<int>(path.size());
            for (int k = 0; k < count; ++k) {
                const PairInt& next = path[VexaMathHelper::nxtIdx(k, count)];
                if (path[k] == next) continue;
                pointTree_.insert(path[k]);
                addNewPathSeg(lists_[currentList_], path[k], next, /*insertInTree=*/false);
            }
        }
    }
    preprocessPathsCommon();
}

void Triangulate::preprocessPathSegs(const std::vector<PairInt>& pairs, bool rebuild, bool useBox, int minX, int maxX,
                                     int minY, int maxY) {
    paths_.push_back(pairs);
    if (!alternativeMode) {
        const GridBox extent = confinePaths();
        if (rebuild || !hasTrees_) makeTrees(useBox ? GridBox{minX, maxX, minY, maxY} : extent);
        pointKeys_.reserve(pairs.size() / 2 + 50);
        for (const std::vector<PairInt>& held : paths_) {
            for (size_t k = 0; k + 1 < held.size(); k += 2) {
                if (held[k] == held[k + 1]) continue;
                insertPnt_(held[k]);
                insertPnt_(held[k + 1]);
                addNewPathSeg(lists_[currentList_], held[k], held[k + 1], /*insertInTree=*/false);
            }
        }
    }
    preprocessPathsCommon();
}

void Triangulate::addNewPathSeg(std::vector<int>& list, PairInt a, PairInt b, bool insertInTree, bool) {
    list.push_back(static_cast<int>(segmentTree_.segments.size()));
    if (insertInTree) {
        segmentTree_.insert(a, b);
    } else {
        segmentTree_.append(a, b);
    }
}

void Triangulate::insertPnt_(const PairInt& p) {
    const int number = static_cast<int>(pointKeys_.size());
    if (pointKeys_.findOrAdd(VexaMathHelper::pntKey(p), number) == number) pointTree_.insert(p);
}

void Triangulate::preprocessPathsCommon() {
    if (alternativeMode) {
        scan.scan(paths_);
        nodedSegments.swap(scan.resultSegments);
        return;
    }

    segmentTree_.rebuild();  // the input edges are filed together, now that their sizes are known
    std::vector<TriangulatePathSeg>& segments = segmentTree_.segments;
    for (const int index : lists_[currentList_]) {
        if (segments[index].touched) checkPntsOnSeg2(&segments[index]);
    }
    passesDone_ = 0;
    do {
        for (const int index : lists_[currentList_]) {
            if (segments[index].touched && !segments[index].deleted) checkSegInterSegs2(&segments[index]);
        }
        segmentTree_.stopWatchingContacts();  // no input edge is waiting for its turn any more
        lists_[currentList_].clear();
        currentList_ = 1 - currentList_;
        ++passesDone_;
    } while (!lists_[currentList_].empty());

    nodedSegments.clear();
    for (const TriangulatePathSeg& s : segments) {
        if (s.deleted || s.a == s.b) continue;
        nodedSegments.push_back(s.a);
        nodedSegments.push_back(s.b);
    }
}

bool Triangulate::checkPntsOnSeg2(TriangulatePathSeg* s) {
    const PairInt a = s->a, b = s->b;
    std::vector<PairInt>& stops = foundPoints_;
    stops.clear();
    pointTree_.findInside(a, b, segmentTree_.cellShift(), stops);
    if (stops.empty()) return false;

    s->deleted = true;
    const bool foundOnce = stops.size() == 1;
    stops.insert(stops.end(), {a, b});
    orderFrom(a, stops);
    size_t longest = 0;
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        addNewPathSeg(nextList(), stops[i], stops[i + 1], /*insertInTree=*/true);
        if (manhattan(stops[i], stops[i + 1]) > manhattan(stops[longest], stops[longest + 1])) longest = i;
    }

    if (repair_ && foundOnce) splitSeg_modelAutoRepair(a, stops[1], b);
    if (repair_ && !foundOnce) passLabelsOn(a, b, stops[longest], stops[longest + 1]);
    return true;
}

bool Triangulate::checkSegInterSegs2(TriangulatePathSeg* segment) {
    const TriangulatePathSeg s = *segment;
    std::vector<TriangulatePathSeg>& segments = segmentTree_.segments;

    // Crossings are rounded, so it matters which one is cut first: the one that a quadtree over the tree bounds would
    // report first, which does not depend on the cells in use.
    std::optional<std::pair<uint32_t, int>> first;
    PairInt x;
    segmentTree_.search(s.box, [&](int index) {
        const std::optional<PairInt> crossing = crossingOf(s, segments[index]);
        if (!crossing) return;
        const std::pair order(firstQuadTreeLeaf(treeBounds_, kTreeDepth, s.box.sharedWith(segments[index].box)), index);
        if (first && *first <= order) return;
        first = order;
        x = *crossing;
    });
    if (!first) return false;

    const TriangulatePathSeg t = segments[first->second];
    if (passesDone_ >= kPassesBeforeSnapping) x = snappedCrossing(s.a, s.b, t.a, t.b, x);
    segment->deleted = segments[first->second].deleted = true;
    if (repair_) tryAddPnt_modelAutoRepair(x);
    for (const auto& [from, to] : {std::pair(s.a, x), {x, s.b}, {t.a, x}, {x, t.b}}) {
        if (from == to) continue;
        addNewPathSeg(nextList(), from, to, /*insertInTree=*/true);
        checkPntsOnSeg2(&segments.back());
    }

    const bool insideS = x != s.a && x != s.b;
    const bool insideT = x != t.a && x != t.b;
    if (repair_ && insideS) splitSeg_modelAutoRepair(s.a, x, s.b);
    if (repair_ && insideT) splitSeg_modelAutoRepair(t.a, x, t.b);
    if (insideS && insideT) {
        checkPntOnSegs2(x);
        pointTree_.insert(x);
    }
    return true;
}

bool Triangulate::checkPntOnSegs2(PairInt p) {
    std::vector<TriangulatePathSeg>& segments = segmentTree_.segments;
    foundSegments_.clear();
    segmentTree_.search(GridBox::spanning(p, p), [&](int index) {
        if (!liesStrictlyInside(p, segments[index].a, segments[index].b)) return;
        segments[index].deleted = true;
        foundSegments_.push_back(index);
    });
    std::ranges::sort(foundSegments_);
    for (const int index : foundSegments_) {
        const TriangulatePathSeg s = segments[index];
        addNewPathSeg(nextList(), s.a, p, /*insertInTree=*/true);
        addNewPathSeg(nextList(), p, s.b, /*insertInTree=*/true);
        if (repair_) splitSeg_modelAutoRepair(s.a, p, s.b);
    }
    return !foundSegments_.empty();
}

void Triangulate::tryAddPnt_modelAutoRepair(const PairInt& p) {
    if (!repair_) return;
    const int number = static_cast<int>(repair_->points.size());
    if (repair_->index.try_emplace(VexaMathHelper::pntKey(p), number).second) repair_->points.push_back(p);
}

void Triangulate::splitSeg_modelAutoRepair(const PairInt& a, const PairInt& m, const PairInt& b) {
    if (!repair_) return;
    if (manhattan(a, m) <= manhattan(m, b)) {
        passLabelsOn(a, b, m, b);
    } else {
        passLabelsOn(a, b, a, m);
    }
}

void Triangulate::passLabelsOn(const PairInt& a, const PairInt& b, const PairInt& pieceA, const PairInt& pieceB) {
    const auto keyOf = [&](const PairInt& from, const PairInt& to) {
        return VexaMathHelper::edgeKey2(repair_->index.at(VexaMathHelper::pntKey(from)),
                                        repair_->index.at(VexaMathHelper::pntKey(to)));
    };
    const uint64_t pieceKey = keyOf(pieceA, pieceB);
    const auto whole = repair_->labels.find(keyOf(a, b));
    if (whole == repair_->labels.end()) return;
    const std::vector<int> labels = whole->second;
    std::vector<int>& pieceLabels = repair_->labels[pieceKey];
    pieceLabels.insert(pieceLabels.end(), labels.begin(), labels.end());
}

void Triangulate::preprocessPathSegs_simple(const std::vector<PairInt>& pairs) {
    paths_.assign(1, pairs);
    confinePaths();
    std::vector<PairInt>& held = paths_.front();
    held.resize(held.size() / 2 * 2);
    std::vector<PairInt> points;
    for (size_t k = 0; k < held.size(); k += 2) points.push_back(held[k]);
    do {
        checkPntsOnSegs2_(held, points);
    } while (checkSegsInterSegs2_(held, points));
    nodedSegments = held;
}

bool Triangulate::checkPntsOnSeg_(PairInt a, PairInt b, const std::vector<PairInt>& points,
                                  std::vector<PairInt>& inside) {
    inside.clear();
    for (const PairInt& p : points) {
        if (liesStrictlyInside(p, a, b)) inside.push_back(p);
    }
    orderFrom(a, inside);
    return !inside.empty();
}

bool Triangulate::checkPntsOnSegs2_(std::vector<PairInt>& pairs, const std::vector<PairInt>& points) {
    bool changed = false;
    for (size_t k = 0, given = pairs.size(); k + 1 < given; k += 2) changed |= splitPairAtPoints(pairs, k, points);
    return changed;
}

bool Triangulate::checkSegsInterSegs2_(std::vector<PairInt>& pairs, std::vector<PairInt>& points) {
    bool changed = false;
    for (size_t k = 0; k + 1 < pairs.size(); k += 2) {
        for (size_t j = k + 2; j + 1 < pairs.size() && pairs[k] != pairs[k + 1]; j += 2) {
            if (pairs[j] == pairs[j + 1]) continue;
            const TriangulatePathSeg s = pairAt(pairs, k), t = pairAt(pairs, j);
            std::optional<PairInt> x = crossingOf(s, t);
            if (!x) continue;
            // There was one point for each pair at the start, and every cut adds more pairs than points.
            if (pairs.size() / 2 >= points.size() + kCutsBeforeSnapping) x = snappedCrossing(s.a, s.b, t.a, t.b, *x);
            splitPairAtCrossing(pairs, j, *x, points);
            splitPairAtCrossing(pairs, k, *x, points);
            points.push_back(*x);
            changed = true;
            j = k;  // the shortened pair starts over with its candidates
        }
    }
    return changed;
}
