#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/triangulation/point_key_index.h"
#include "hollow/wall/strip_points.h"

/// What a strip of wall keeps about each edge of its plane, found by the edge's two noded points. The points are dense
/// indices with a few edges each, so each point keeps a chain of its edges to points of no lower index, all in one
/// vector: a lookup walks a few entries that the strip has just touched, where a table hashed by the pair of points
/// would be mostly empty slots. A point may be paired with itself, for the upright edge at a shared point.
/// One strip at a time; clearing keeps the room.
class StripEdges {
public:
    static constexpr int kNone = PointKeyIndex::kAbsent;

    struct Edge {
        int low = 0, high = 0;  // its ends, low <= high
        int next = kNone;       // the next edge in the chain of `low`
        // Over one edge run eight half-edges: from `low` or back, at either level at each end (see `halfEdge`).
        std::uint8_t wanted = 0;              // a bit for each half-edge asked for
        std::array<std::uint8_t, 8> asked{};  // by half-edge, both ways between the levels as one: up to `kAskedTwice`
        std::int8_t contourLevel = kNone;     // the layer whose contour alone has it
        int seam = kNone;                     // its runs in `StripSeams`
        std::array<int, 2> deferred{kNone, kNone};  // the deferred triangle that runs it from `low`, and back
    };
    /// Two asks tell as much as more: only an edge asked for once is still open.
    static constexpr std::uint8_t kAskedTwice = 2;

    /// Which of the eight half-edges over one edge of the plane runs from `from` to `to`: from its lower point or
    /// back, and the levels (0 or 1) of its two ends. Over the upright edge at a shared point only the levels tell.
    static int halfEdge(const StripCorner& from, const StripCorner& to) {
        return (from.point > to.point) << 2 | from.level << 1 | to.level;
    }
    /// The slot of `asked` for that half-edge: one for both ways of an edge between the levels; along a level each
    /// way counts apart.
    static int eitherWay(const StripCorner& from, const StripCorner& to) {
        return from.level > to.level ? halfEdge(to, from) : halfEdge(from, to);
    }

    /// Forgets every edge, for a strip of `points` noded points.
    void clear(std::size_t points) {
        heads_.assign(points, kNone);
        edges_.clear();
    }

    /// The edge between the two points, or nullptr.
    const Edge* find(int a, int b) const {
        const auto [low, high] = std::minmax(a, b);
        for (int at = heads_[low]; at != kNone; at = edges_[at].next) {
            if (edges_[at].high == high) return &edges_[at];
        }
        return nullptr;
    }
    Edge& findOrAdd(int a, int b) {
        const auto [low, high] = std::minmax(a, b);
        for (int at = heads_[low]; at != kNone; at = edges_[at].next) {
            if (edges_[at].high == high) return edges_[at];
        }
        Edge& added = edges_.emplace_back();
        added.low = low;
        added.high = high;
        added.next = heads_[low];
        heads_[low] = static_cast<int>(edges_.size() - 1);
        return added;
    }

    /// The layer whose contour alone has the segment between the two points, or `kNone`.
    int contourLevel(int a, int b) const {
        const Edge* edge = find(a, b);
        return edge ? edge->contourLevel : kNone;
    }

private:
    std::vector<int> heads_;  // by point: its first edge
    std::vector<Edge> edges_;
};
