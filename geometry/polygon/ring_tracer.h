#pragma once

#include <span>
#include <vector>

#include "foundation/math/int_points.h"

/// An edge that leaves a point.
struct PathBoolOpConnPnt {
    int target;
    /// How many pieces run along it; while tracing, how many of them are left.
    int count;
    /// The next edge that leaves the same point, or -1.
    int next;
};

/// A directed graph of noded pieces, as many arriving at each point as leaving it, and its decomposition into rings
/// that do not cross.
class RingTracer {
public:
    enum class Turn {
        /// An edge straight back comes first, and makes a ring of two points; else the left-most turn.
        Leftmost,
        /// The right-most turn; straight back only where nothing else is left.
        Rightmost,
    };

    void clear();
    void addEdge(int from, int to);

    /// Appends the rings in the order in which they close. They run along the edges, and use up every piece.
    void trace(std::span<const PairInt> points, Turn turn, std::vector<std::vector<PairInt>>& rings);

private:
    class Tracing;

    std::vector<int> firstEdge_;  // per point
    std::vector<PathBoolOpConnPnt> counted_;

    // Scratch of a tracing.
    std::vector<PathBoolOpConnPnt> edges_;
    std::vector<unsigned char> onWalk_;
    std::vector<int> starts_, deferred_, walk_, walkEdges_;
};
