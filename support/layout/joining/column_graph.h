#pragma once

#include <array>
#include <vector>

#include "foundation/math/vectors.h"

class DelaunayTriangulate;
template <class Weight>
class GenMinSpanTree;

/// Which columns are neighbours in the plane. Columns are numbered as their positions are given.
/// Of columns on one point of the triangulator's grid only the last has neighbours; so has none of fewer than three
/// columns, or of columns exactly in line.
class ColumnGraph {
public:
    /// Columns roughly in line, in their order along it.
    using Series = std::vector<int>;

    /// `delaunay` is only used here, as scratch.
    ColumnGraph(DelaunayTriangulate& delaunay, std::vector<FVector2D> columnPositions);

    const FVector2D& position(int column) const { return positions_[static_cast<std::size_t>(column)]; }
    /// The Delaunay triangles that have a column at every corner.
    const std::vector<std::array<int, 3>>& triangles() const { return triangles_; }
    /// Every Delaunay side between two columns, also where it belongs to none of `triangles`.
    const std::vector<PairInt>& sides() const { return sides_; }

    /// The runs of four or more neighbours, longest first, whose steps turn by less than 45 degrees and, but for the
    /// step that a run was found from, are shorter than `maxStep`.
    std::vector<Series> findSeries(float maxStep) const;

    /// The pairs of a minimum spanning tree, closest first. `spanTree` is scratch here and below.
    std::vector<PairInt> spanningPairs(GenMinSpanTree<float>& spanTree) const;
    /// All pairs of neighbours, closest first.
    std::vector<PairInt> allPairs(GenMinSpanTree<float>& spanTree) const;

private:
    std::vector<FVector2D> positions_;
    std::vector<std::array<int, 3>> triangles_;
    std::vector<PairInt> sides_;
    std::vector<PairInt> edges_;  // the sides of `triangles_`, each once, sorted, the lower number first
};

/// What came of trying to make a V of three columns that follow each other in a series.
enum class VOutcome {
    Made,
    Refused,
    MiddleUnfit,  ///< or too far from the first: the next trio cannot do better
    FirstUnfit,
};

/// Offers `tryV(first, middle, last)` the trios of `series` from its end; the middle of each V leaves the series.
template <class TryV>
void makeVsAlong(ColumnGraph::Series& series, TryV tryV) {
    for (auto k = std::ssize(series) - 2; k >= 1;) {
        const auto middle = series.begin() + k;
        const VOutcome outcome = tryV(middle[-1], middle[0], middle[1]);
        if (outcome == VOutcome::Made) series.erase(middle);
        k -= outcome == VOutcome::Refused ? 1 : outcome == VOutcome::FirstUnfit ? 3 : 2;
    }
}
