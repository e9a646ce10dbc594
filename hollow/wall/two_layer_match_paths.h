#pragma once

#include <array>
#include <memory>
#include <vector>

#include "geometry/spatial/quad_tree.h"

/// A contour of one of the layers being matched, borrowed for the match.
struct TwoLayerMatchPathsPath {
    const std::vector<FVector2D>* points = nullptr;
    bool ccw = true;
};

struct TwoLayerMatchPathsSeg : QuadTreeDataBase {
    int layer = 0;
    int path = 0;
    bool ccw = true;
    FVector2D a;
    FVector2D b;
};

/// A quadtree that only borrows its items.
class TwoLayerMatchPathsSegTree : public QuadTreeBase {
public:
    explicit TwoLayerMatchPathsSegTree(const BoundBox2D& bounds) : QuadTreeBase(bounds, /*depth=*/7) {}
    ~TwoLayerMatchPathsSegTree() override { clearDataVector(); }
    TwoLayerMatchPathsSegTree(const TwoLayerMatchPathsSegTree&) = delete;
    TwoLayerMatchPathsSegTree& operator=(const TwoLayerMatchPathsSegTree&) = delete;
};

/// A contour in the search for containment. Larger ones sort first.
struct TwoLayerMatchPathsPathSort {
    int layer = 0;
    int path = 0;
    BoundBox2D box;
    float size = 0;
    bool matched = false;  ///< it touches a contour of the other layer

    bool operator<(const TwoLayerMatchPathsPathSort& other) const { return size > other.size; }
};

/// Tells which contours of one layer go on as which of the next: those of like orientation that touch or cross, or,
/// failing that, each that lies inside a larger one of the other layer and not wholly in one of its holes. One thread
/// at a time.
class TwoLayerMatchPaths {
public:
    using Contours = std::vector<std::vector<FVector2D>>;
    using Matches = std::vector<std::vector<int>>;

    /// With `ccwOnly` clockwise contours match nothing. With `useGivenBox` touching is looked for within `box`.
    void match(bool ccwOnly, const Contours& layerA, const Contours& layerB, bool useGivenBox, const BoundBox2D& box);
    void clear();

    /// For each contour of a layer, its partners in the other. Callers may take them away.
    Matches matchesA;
    Matches matchesB;

private:
    using Entry = TwoLayerMatchPathsPathSort;

    void init();
    void addSegment(int layer, int path, const FVector2D& a, const FVector2D& b);
    void match();
    void matchTouching();
    void match(const std::vector<Entry>& entries, bool ccw);

    bool takesPart(const TwoLayerMatchPathsPath& path) const { return path.ccw || !ccwOnly_; }
    Matches& matchesOf(int layer) { return layer == 0 ? matchesA : matchesB; }
    void join(int layer, int path, int partner);
    bool contains(const Entry& outer, const Entry& inner, bool ccw) const;
    /// Whether `inner` lies wholly in a contour of `outer`'s layer, of the other orientation, that lies inside `outer`:
    /// inside it, and its sides meeting none of that contour's.
    bool inHoleOf(const Entry& outer, const Entry& inner, bool ccw) const;

    bool ccwOnly_ = false;
    BoundBox2D bounds_;
    std::array<std::vector<TwoLayerMatchPathsPath>, 2> paths_;
    std::array<std::vector<BoundBox2D>, 2> boxes_;  // of each path, once the touching ones are matched
    std::vector<TwoLayerMatchPathsSeg> segments_;   // reserved whole first: the tree points into it
    int queryLayer_ = 0;
    std::unique_ptr<TwoLayerMatchPathsSegTree> tree_;
};
