#pragma once

#include <vector>

#include "foundation/math/vectors.h"

template <class Point>
struct Segement {
    Point start;
    Point end;
    int tag = -1;  ///< The producer's own value; the chaining only carries it along.
};

template <class Point>
struct PathGeneratorPath {
    std::vector<Point> points;  ///< A closed path repeats its first point at the end.
    std::vector<int> tags;      ///< Of its segments, in path order; empty unless they are collected.
};

/// Links directed segments end to start, wherever the two points are exactly equal. Built for `FVector2D`.
template <class Point>
struct PathGenerator {
    bool withTags = false;
    /// Ends a chain where several segments continue it; otherwise the straightest is taken.
    bool stopAtForks = false;

    /// Fills the empty `paths`, moved by `offset`. A repeated segment is used once. With `joinOpen` the chains that
    /// stay open are joined by their nearest ends and follow the closed ones. False only when `segs` is empty.
    bool segsToPath(const std::vector<Segement<Point>>& segs, std::vector<PathGeneratorPath<Point>>& paths,
                    Point offset, bool joinOpen) const;
};

extern template struct PathGenerator<FVector2D>;
