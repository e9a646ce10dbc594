#include "geometry/triangulation/noding_trees.h"

#include <bit>

namespace {

constexpr size_t kFewItems = 16;  // below this many a finer filing does not pay

// How many cells a segment may cover on average. A contour is filed fastest on coarse cells; where crossings abound,
// long segments lie among crowds of short pieces, and fine cells keep the searches short.
constexpr int kCellsPerEdge = 2;
constexpr int kCellsPerPiece = 24;

/// True when the segments, whose boxes overlap, have more in common than one end.
bool touch(const TriangulatePathSeg& s, const TriangulatePathSeg& t) {
    if (s.sharesEndWith(t)) {
        const GridBox shared = s.box.sharedWith(t.box);
        if (shared.minX == shared.maxX && shared.minY == shared.maxY) return false;
        return turnSign(s.a, s.b, t.a) == 0 && turnSign(s.a, s.b, t.b) == 0;
    }
    return turnSign(s.a, s.b, t.a) * turnSign(s.a, s.b, t.b) <= 0 &&
           turnSign(t.a, t.b, s.a) * turnSign(t.a, t.b, s.b) <= 0;
}

/// The smallest cells on which the live segments cover no more than `cellsPerSegment` each, on average.
int fittingCellShift(const std::vector<TriangulatePathSeg>& segments, int cellsPerSegment) {
    double live = 0, sides = 0, areas = 0;
    for (const TriangulatePathSeg& s : segments) {
        if (s.deleted) continue;
        const auto width = static_cast<double>(s.box.width());
        const auto height = static_cast<double>(s.box.height());
        live += 1;
        sides += width + height;
        areas += width * height;
    }
    int shift = 0;
    for (; shift < 31 && live + sides + areas > live * cellsPerSegment; ++shift) {
        sides *= 0.5;
        areas *= 0.25;
    }
    return shift;
}

}  // namespace

void CellBuckets::reset(int cellShift, size_t items) {
    const size_t bucketCount = std::bit_ceil(4 * items + 2);
    heads_.assign(bucketCount, -1);
    entries_.clear();
    cellShift_ = cellShift;
    rowShift_ = 64 - std::countr_zero(bucketCount);
}

void TriangulatePathSegTree::clear() {
    segments.clear();
    cells_.reset(0, 0);
    refiledAt_ = 0;
    watching_ = true;
}

void TriangulatePathSegTree::insert(const PairInt& a, const PairInt& b) {
    append(a, b);
    segments.back().touched = true;
    if (segments.size() > refiledAt_ + refiledAt_ / 2 + kFewItems) {
        refile(kCellsPerPiece);  // many cuts have made the segments shorter
    } else {
        file(static_cast<int>(segments.size()) - 1);
    }
}

void TriangulatePathSegTree::rebuild() {
    watching_ = true;
    refile(kCellsPerEdge);
}

void TriangulatePathSegTree::refile(int cellsPerSegment) {
    refiledAt_ = segments.size();
    cells_.reset(fittingCellShift(segments, cellsPerSegment), segments.size());
    for (int index = 0; index < static_cast<int>(segments.size()); ++index) {
        if (!segments[index].deleted) file(index);
    }
}

void TriangulatePathSegTree::file(int index) {
    TriangulatePathSeg& s = segments[index];
    const GridBox box = s.box;
    if (!watching_) return cells_.insert(index, box);
    cells_.insert(index, box, [&](int other) {
        TriangulatePathSeg& t = segments[other];
        if (!t.box.overlaps(box) || other == index || t.deleted || (s.touched && t.touched)) return;
        if (touch(s, t)) s.touched = t.touched = true;
    });
}

void TriangulatePathPntTree::clear() {
    points.clear();
    filed_ = sizedFor_ = 0;
}

void TriangulatePathPntTree::findInside(const PairInt& a, const PairInt& b, int cellShift,
                                        std::vector<PairInt>& found) {
    if (filed_ == 0 || cellShift != cells_.cellShift() || points.size() > 2 * sizedFor_) {
        cells_.reset(cellShift, points.size());
        sizedFor_ = points.size();
        filed_ = 0;
    }
    for (; filed_ < points.size(); ++filed_) {
        cells_.insert(static_cast<int>(filed_), GridBox::spanning(points[filed_].point, points[filed_].point));
    }
    // Two cells of the box may share a bucket. A point counted twice would look like two points to the labels of a
    // split edge.
    hits_.clear();
    cells_.search(GridBox::spanning(a, b), [&](int index) {
        if (liesStrictlyInside(points[index].point, a, b)) hits_.push_back(index);
    });
    std::ranges::sort(hits_);
    const auto repeats = std::ranges::unique(hits_);
    hits_.erase(repeats.begin(), repeats.end());
    for (const int index : hits_) found.push_back(points[index].point);
}

uint32_t firstQuadTreeLeaf(GridBox root, int depth, const GridBox& box) {
    uint32_t leaf = 0;
    for (int level = 1; level < depth; ++level) {
        const auto midX = static_cast<int32_t>((int64_t{root.minX} + root.maxX) >> 1);
        const auto midY = static_cast<int32_t>((int64_t{root.minY} + root.maxY) >> 1);
        const int32_t rightFrom = midX < root.maxX ? midX + 1 : root.maxX;
        const int32_t upperFrom = midY < root.maxY ? midY + 1 : root.maxY;
        const bool right = box.minX > midX;
        const bool lower = box.maxY < upperFrom;
        root = {right ? rightFrom : root.minX, right ? root.maxX : midX, lower ? root.minY : upperFrom,
                lower ? midY : root.maxY};
        leaf = 4 * leaf + 2 * lower + right;
    }
    return leaf;
}
