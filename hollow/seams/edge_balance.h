#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/triangulation/point_key_index.h"
#include "hollow/seams/soup.h"

namespace seam {

/// An edge run more often one way than the other: `excess` times more from `low` to `high` than back, or fewer.
struct OpenEdge {
    std::uint32_t low, high;
    int excess;
};

/// For each edge of a soup, how often it is run from its lower to its higher vertex, less how often back. Kept up to
/// date as triangles are taken out and put in; borrows nothing from the soup.
class EdgeBalance {
public:
    /// Runs each triangle of the soup once. The edges are grouped by their lower vertex: a flat table that a mesh of
    /// millions of edges fills without hashing, and that stays in cache where neighbouring triangles share vertices.
    explicit EdgeBalance(const Soup& soup);

    void run(std::uint32_t from, std::uint32_t to, int times) {
        if (from == to) return;
        const int way = from < to ? times : -times;
        const std::uint32_t low = std::min(from, to), high = std::max(from, to);
        if (const std::optional<std::uint32_t> edge = counted(low, high)) {
            edges_[*edge].excess += way;
            if (!listed_[*edge]) {
                listed_[*edge] = true;
                maybeOpen_.push_back({edges_[*edge].firstRun, low, *edge});
            }
            return;
        }
        const auto next = static_cast<int>(later_.size());
        const int edge = laterIndex_.findOrAdd(edgeKey(low, high), next);
        if (edge == next) later_.push_back({low, high, 0});
        later_[edge].excess += way;
    }
    void run(const Triangle& t, int times) {
        for (int k = 0; k < 3; ++k) run(t[k], t[(k + 1) % 3], times);
    }

    /// The open edges, in the order in which they were first run.
    std::vector<OpenEdge> openEdges();

private:
    struct Edge {
        std::uint32_t high;
        std::uint32_t firstRun;  // corner of the soup that first runs it: three for each triangle
        int excess;
    };

    struct Counted {
        std::uint32_t firstRun, low, index;  // into `edges_`
    };

    /// A run from `high` down to `low`, which starts at the soup's corner `corner`.
    struct RunDown {
        std::uint32_t low, high, corner;
    };

    void mergeRunsOfEachEdge();
    /// Adds the edges of runs down whose edges are not in the table yet; the runs are in the order of their corners.
    void addEdgesNeverRunUp(std::vector<RunDown>& runs);

    /// Where the edge is in the table, if it is among those of the soup that the table was made from.
    std::optional<std::uint32_t> counted(std::uint32_t low, std::uint32_t high) const {
        if (low + 1 >= firstEdgeOf_.size()) return std::nullopt;
        for (std::uint32_t e = firstEdgeOf_[low]; e < firstEdgeOf_[low + 1]; ++e) {
            if (edges_[e].high == high) return e;
        }
        return std::nullopt;
    }

    std::vector<std::uint32_t> firstEdgeOf_;  // by lower vertex, into `edges_`; one more than there are vertices
    // By lower vertex; a vertex's edges run up in the order first run up, then those only run down.
    std::vector<Edge> edges_;
    std::vector<Counted> maybeOpen_;  // open when counted, or run since, by first run
    std::vector<bool> listed_;        // by index into `edges_`: whether in `maybeOpen_`
    // Edges first run after the table was made, such as those of the fans of split triangles, in that order.
    PointKeyIndex laterIndex_;
    std::vector<OpenEdge> later_;
};

/// Where a part of a closed surface was given without the rest of it: its open edges there are no seams.
class PartBorder {
public:
    /// The part is the soup's first `partTriangles` triangles, and its border lies above `top` (mm).
    PartBorder(const Soup& soup, std::size_t partTriangles, float top);

    /// Whether the vertex is on the part alone, above its top.
    bool contains(std::uint32_t vertex) const {
        const bool inOtherPieces = vertex < givenVertices_ && (inOtherPieces_.empty() || inOtherPieces_[vertex]);
        return soup_.vertices[vertex].z > top_ && !inOtherPieces;
    }

private:
    const Soup& soup_;
    std::size_t givenVertices_;
    std::vector<bool> inOtherPieces_;  // by given vertex; empty when there is no part
    float top_;
};

/// The open edges but those along the border of the part.
std::vector<OpenEdge> seamsOf(EdgeBalance& balance, const PartBorder& border);

/// How many more times the open edges are run one way than the other, added up.
std::size_t runsOf(const std::vector<OpenEdge>& open);

}  // namespace seam
