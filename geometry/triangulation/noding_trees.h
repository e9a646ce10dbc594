#pragma once

#include <cstddef>
#include <vector>

#include "geometry/triangulation/grid_geometry.h"

/// Files item numbers under the square cells that their boxes cover. Cells are hashed into a flat table, so the cost
/// follows the items and not the extent of the plane.
class CellBuckets {
public:
    /// Empties the table and sizes it for `items` items on cells of 2^cellShift grid units.
    void reset(int cellShift, size_t items);
    int cellShift() const { return cellShift_; }

    /// Files `item`, and calls `meet` with each item that was filed in one of its buckets before.
    template <class Meet>
    void insert(int item, const GridBox& box, Meet&& meet) {
        forEachBucket(box, [&](size_t bucket) {
            forEachIn(bucket, meet);
            file(item, bucket);
        });
    }
    void insert(int item, const GridBox& box) {
        forEachBucket(box, [&](size_t bucket) { file(item, bucket); });
    }

    /// Calls `visit` at least once for each item whose box overlaps `box`, and for some others.
    template <class Visit>
    void search(const GridBox& box, Visit&& visit) const {
        forEachBucket(box, [&](size_t bucket) { forEachIn(bucket, visit); });
    }

private:
    struct Entry {
        int item;
        int next;
    };

    template <class Visit>
    void forEachBucket(const GridBox& box, Visit&& visit) const {
        const int64_t x0 = box.minX >> cellShift_, x1 = box.maxX >> cellShift_;
        const int64_t y0 = box.minY >> cellShift_, y1 = box.maxY >> cellShift_;
        const size_t bucketCount = heads_.size();
        if (__int128_t{x1 - x0 + 1} * (y1 - y0 + 1) >= bucketCount) {
            for (size_t bucket = 0; bucket < bucketCount; ++bucket) visit(bucket);
            return;
        }
        for (int64_t y = y0; y <= y1; ++y) {
            const uint64_t row = (static_cast<uint64_t>(y) * 0x9E3779B97F4A7C15ull) >> rowShift_;
            for (int64_t x = x0; x <= x1; ++x) visit((row + static_cast<uint64_t>(x)) & (bucketCount - 1));
        }
    }

    template <class Visit>
    void forEachIn(size_t bucket, Visit& visit) const {
        for (int at = heads_[bucket]; at >= 0; at = entries_[at].next) visit(entries_[at].item);
    }

    void file(int item, size_t bucket) {
        entries_.push_back({item, heads_[bucket]});
        heads_[bucket] = static_cast<int>(entries_.size()) - 1;
    }

    std::vector<int> heads_ = {-1};
    std::vector<Entry> entries_;
    int cellShift_ = 0;
    int rowShift_ = 63;
};

struct TriangulatePathPnt {
    PairInt point;
};

/// A piece of an input edge, in that edge's direction.
struct TriangulatePathSeg {
    PairInt a;
    PairInt b;
    GridBox box;
    bool deleted = false;
    /// False while no other segment meets this one except at a common end; the noding has nothing to do for it then.
    bool touched = false;

    bool sharesEndWith(const TriangulatePathSeg& o) const { return a == o.b || b == o.a || a == o.a || b == o.b; }
};

/// The segments of a noding, in creation order, found by their boxes.
class TriangulatePathSegTree {
public:
    void clear();

    /// Appends a segment that searches do not find before the next `rebuild`.
    void append(const PairInt& a, const PairInt& b) { segments.push_back({a, b, GridBox::spanning(a, b)}); }
    /// Appends a segment, which counts as `touched`, and files it.
    void insert(const PairInt& a, const PairInt& b);
    /// Files all live segments on cells that suit their size, and finds out which of them are `touched`.
    void rebuild();
    /// Until the next `rebuild`, an inserted segment no longer marks those that it touches.
    void stopWatchingContacts() { watching_ = false; }

    int cellShift() const { return cells_.cellShift(); }

    /// Calls `visit(index)`, perhaps repeatedly, for each live segment whose box overlaps `box`.
    template <class Visit>
    void search(const GridBox& box, Visit&& visit) const {
        cells_.search(box, [&](int index) {
            if (segments[index].box.overlaps(box) && !segments[index].deleted) visit(index);
        });
    }

    std::vector<TriangulatePathSeg> segments;

private:
    void refile(int cellsPerSegment);
    void file(int index);

    CellBuckets cells_;
    size_t refiledAt_ = 0;  // the segment count when the cells were chosen
    bool watching_ = true;
};

/// The points of a noding, found by position. They are filed only once someone searches.
class TriangulatePathPntTree {
public:
    void clear();
    void insert(const PairInt& p) { points.push_back({p}); }

    /// Appends the points strictly inside the segment ab to `found`, once for each time that they were inserted, in
    /// that order. `cellShift` is that of the segment tree.
    void findInside(const PairInt& a, const PairInt& b, int cellShift, std::vector<PairInt>& found);

    std::vector<TriangulatePathPnt> points;

private:
    CellBuckets cells_;
    std::vector<int> hits_;
    size_t filed_ = 0;
    size_t sizedFor_ = 0;
};

/// The place, in depth-first order (upper left, upper right, lower left, lower right), of the first leaf that `box`
/// overlaps in an integer quadtree of `depth` levels over `root`.
uint32_t firstQuadTreeLeaf(GridBox root, int depth, const GridBox& box);
