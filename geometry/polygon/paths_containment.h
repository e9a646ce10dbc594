#pragma once

#include <vector>

#include "foundation/math/bound_box.h"
#include "geometry/polygon/ring_nesting.h"

/// A ring in the nesting walk. Containers sort before their contents: by width plus height, then by area.
struct PathsContainmentSortPath {
    int ring = 0;
    BoundBox2D box;
    double area = 0;

    bool operator<(const PathsContainmentSortPath& other) const;
};

/// Nests float rings that do not cross. One thread at a time.
class PathsContainment : public RingNesting {
public:
    /// Fills the forest. With `keep` the rings stay as they are, and with `useGiven` too the orientation flags are
    /// `given`. Without `keep` the rings are turned: counter-clockwise at even depth, clockwise at odd depth.
    void determineContainment(std::vector<std::vector<FVector2D>>& rings, bool keep, bool useGiven,
                              const std::vector<bool>& given);

    /// The depths stay.
    void clear();

private:
    std::vector<PathsContainmentSortPath> records_;
};
