#pragma once

#include <vector>

#include "geometry/polygon/part_process.h"
#include "geometry/polygon/retain_method.h"
#include "geometry/polygon/ring_nesting.h"
#include "geometry/triangulation/grid_geometry.h"

/// A ring in the nesting walk. Containers sort before their contents: by width plus height, then by area.
struct PathsContainIntSortPath {
    int ring = 0;
    GridBox box;
    int64_t absoluteArea2 = 0;
    /// Column walk only: an earlier column has settled the ring's parent.
    bool placed = false;

    bool operator<(const PathsContainIntSortPath& other) const;
};

/// Nests grid rings that may touch but do not cross, and marks those that a retain method drops. One thread at a time.
class PathsContainInt : public RingNesting {
public:
    using Rings = std::vector<std::vector<PairInt>>;

    /// `minColumnWidth` (grid units) only tunes the search among many rings.
    explicit PathsContainInt(int minColumnWidth) : minColumnWidth_(minColumnWidth) {}

    /// Fills the forest. With `keep` the rings stay as they are, and with `useGiven` too the orientation flags are
    /// `given`. Without `keep` the rings are turned: counter-clockwise at even depth, clockwise at odd depth.
    void determineContainment(Rings& rings, bool keep, bool useGiven, const std::vector<bool>& given);
    /// Parents, children and depths alone, found column by column: the way taken for many rings.
    void determineContainment(const Rings& rings);

    /// Drop marks and visit numbers stay.
    void clear();

    /// Drops `ring` and all that it holds.
    void mark(int ring);
    /// Applies `method` from `ring` down; `count` is the winding count around the ring. A root is given the parent -1
    /// and the opposite of its own orientation.
    void mark(int ring, int parentRing, PathBoolOpRetainMethod method, int count, bool parentCcw);
    /// The same for slicing: a clockwise root goes with all that it holds. Only `Alternating`, `NonNegative` and
    /// `Union` drop other rings, and give those that stay the next value of `counter` as their visit number.
    void mark_slice(int ring, int parentRing, PathBoolOpRetainMethod method, int count, bool parentCcw, int& counter);

    /// The caller sizes both to the ring count before it marks.
    std::vector<bool> dropMarks;
    std::vector<int> visitNumbers;

private:
    void describe(const Rings& rings);
    void nestGlobally(const Rings& rings);
    void nestByColumns(const Rings& rings);
    bool adoptIfInside(const Rings& rings, const PathsContainIntSortPath& outer, const PathsContainIntSortPath& inner);
    int applyMethod(int ring, int parentRing, PathBoolOpRetainMethod method, int count, bool parentCcw);

    int minColumnWidth_;
    PartProcess<int> partition_;
    std::vector<PathsContainIntSortPath> records_;
    std::vector<bool> clockwise_;
};
