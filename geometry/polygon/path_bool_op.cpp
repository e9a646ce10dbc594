#include "geometry/polygon/path_bool_op.h"

#include "geometry/vexa_math_helper.h"

namespace {

constexpr double kMinColumnWidth = 2;   // float units; of the nesting's columns
constexpr double kSmallIslandSize = 3;  // float units; an island narrower than this both ways is small

template <class T>
void eraseMarked(std::vector<T>& items, const std::vector<bool>& marks) {
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!marks[i]) std::swap(items[kept++], items[i]);
    }
    items.resize(kept);
}

}  // namespace

PathBoolOp::PathBoolOp(double scale, bool mode)
    : scale(scale),
      nesting(truncateTo(kMinColumnWidth * scale)),
      triangulator_(scale, mode),
      pointIndex_(static_cast<float>(scale)) {}

void PathBoolOp::unionOp(const FloatRings& paths, PathBoolOpRetainMethod method, bool filter, float unused,
                         float tolerance) {
    simplifyOp(paths);
    boolOpCommon(method, filter, unused, tolerance);
}

void PathBoolOp::intersectionOp(const FloatRings& paths, PathBoolOpRetainMethod method, bool filter, float unused,
                                float tolerance) {
    unionOp(paths, method, filter, unused, tolerance);
}

void PathBoolOp::unionOpInt(const GridRings& paths, PathBoolOpRetainMethod method, bool filter, float unused,
                            float tolerance) {
    simplifyOpInt(paths);
    boolOpCommon(method, filter, unused, tolerance);
}

void PathBoolOp::unionOpInt_slice(const GridRings& paths, PathBoolOpRetainMethod method, bool filter, float unused,
                                  float tolerance) {
    simplifyOpInt(paths);
    boolOpCommon_slice_(method, filter, unused, tolerance);
}

void PathBoolOp::simplifyOp(const FloatRings& paths) {
    triangulator_.clear();
    triangulator_.preprocessPaths(paths, /*rebuild=*/true);
    countNodedPieces();
    collectPathsCommon();
}

void PathBoolOp::simplifyOpInt(const GridRings& paths) {
    triangulator_.clear();
    triangulator_.preprocessPaths(paths, /*rebuild=*/true);
    countNodedPieces();
    collectPathsCommon();
}

void PathBoolOp::simplifyOpInt_modelAutoRepair(const GridRings& paths, std::vector<PairInt>& pnts,
                                               Triangulate::RepairIndex& index, Triangulate::RepairLabels& labels) {
    triangulator_.clear();
    triangulator_.preprocessPaths_modelAutoRepair(paths, pnts, index, labels, /*rebuild=*/true);
    countNodedPieces();
    collectPathsCommon_modelAutoRepair_();

    tracer_.clear();
    for (std::vector<PairInt>& ring : rings) {
        if (VexaMathHelper::area2(ring) < 0) std::ranges::reverse(ring);
        const int count = static_cast<int>(ring.size());
        for (int k = 0; k < count; ++k) countEdge(ring[k], ring[VexaMathHelper::nxtIdx(k, count)]);
    }
    rings.clear();
    collectPathsCommon_modelAutoRepair_();
}

/// The old rings go only now, so that they may be an operation's input.
void PathBoolOp::countNodedPieces() {
    const std::vector<PairInt>& pieces = triangulator_.nodedSegments;
    rings.clear();
    tracer_.clear();
    pointIndex_.clear();
    pointIndex_.pointIndex.reserve(pieces.size() / 2 + 1);
    for (size_t k = 0; k + 1 < pieces.size(); k += 2) countEdge(pieces[k], pieces[k + 1]);
}

void PathBoolOp::countEdge(const PairInt& a, const PairInt& b) {
    int ia = 0, ib = 0;
    pointIndex_.addPathSeg(a, b, ia, ib);
    if (ia != ib) tracer_.addEdge(ia, ib);
}

void PathBoolOp::collectPathsCommon() { tracer_.trace(pointIndex_.points, RingTracer::Turn::Leftmost, rings); }

void PathBoolOp::collectPathsCommon_modelAutoRepair_() {
    tracer_.trace(pointIndex_.points, RingTracer::Turn::Rightmost, rings);
}

void PathBoolOp::nestRings() {
    nesting.determineContainment(rings, /*keep=*/true, /*useGiven=*/false, {});
    nesting.dropMarks.assign(rings.size(), false);
}

void PathBoolOp::boolOpCommon(PathBoolOpRetainMethod method, bool filter, float unused, float tolerance) {
    nestRings();
    for (int i = 0; i < static_cast<int>(rings.size()); ++i) {
        if (nesting.parent[i] == i) nesting.mark(i, -1, method, 0, !nesting.orientation[i]);
    }
    eraseMarked(rings, nesting.dropMarks);
    if (filter) filterResultPaths(unused, tolerance);
}

PathBoolOpRetainMethod PathBoolOp::sliceMethodFor(int root, PathBoolOpRetainMethod method) const {
    if (method != PathBoolOpRetainMethod::All || !nesting.orientation[root]) return method;
    const GridBox box = GridBox::around(rings[root]);
    const bool small = std::max(box.width(), box.height()) < truncateTo(kSmallIslandSize * scale);
    return small ? PathBoolOpRetainMethod::Union : PathBoolOpRetainMethod::Alternating;
}

void PathBoolOp::boolOpCommon_slice_(PathBoolOpRetainMethod method, bool filter, float unused, float tolerance) {
    nestRings();
    nesting.visitNumbers.resize(rings.size());
    int counter = 0;
    for (int i = 0; i < static_cast<int>(rings.size()); ++i) {
        if (nesting.parent[i] == i)
            nesting.mark_slice(i, -1, sliceMethodFor(i, method), 0, !nesting.orientation[i], counter);
    }
    eraseMarked(rings, nesting.dropMarks);
    eraseMarked(nesting.visitNumbers, nesting.dropMarks);
    if (filter) filterResultPaths(unused, tolerance);
}

void PathBoolOp::filterResultPaths(float, float tolerance) {
    for (std::vector<PairInt>& ring : rings) VexaMathHelper::removeRepeatedPnts(ring, truncateTo(scale * tolerance));
}

void PathBoolOp::getResultPaths(GridRings& out) const { out = rings; }

void PathBoolOp::getResultPaths(FloatRings& out) const {
    out.resize(rings.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        out[i].resize(rings[i].size());
        std::ranges::transform(rings[i], out[i].begin(), [&](const PairInt& p) { return fromGrid(p, scale); });
    }
}

void PathBoolOp::resetTree(int minX, int maxX, int minY, int maxY) { triangulator_.resetTree(minX, maxX, minY, maxY); }
