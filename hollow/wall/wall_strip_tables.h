#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/triangulation/point_key_index.h"
#include "hollow/wall/strip_seams.h"

/// A triangle of the plane between two layers, by its noded points.
using PlaneTriangle = std::array<int, 3>;

/// The tables that a strip of wall fills while it is built. One set is used by one strip at a time, and is kept from
/// one strip to the next so that their room is taken once rather than for every strip; a strip clears what it uses.
struct WallStripTables {
    /// A triangle that could not be decided at first sight.
    struct Deferred {
        PlaneTriangle points;  // counter-clockwise
        bool placed = false;
    };

    /// A triangle of the plane with one shared corner, as one of the fan round that corner.
    struct FanCorner {
        int shared, from, to;  // counter-clockwise round `shared`: from the edge to `from` to the edge to `to`
        int level;             // of `shared`, by the rule of the triangle's kind
    };

    PointKeyIndex wanted;         // half-edges that the triangles made so far ask their neighbours to have
    PointKeyIndex uses;           // how often each edge between the levels was asked for, either way
    PointKeyIndex contourLevels;  // by undirected edge
    StripSeams seams;
    std::vector<Deferred> deferred;
    PointKeyIndex deferredAt;                // by directed edge in the plane
    std::vector<std::pair<int, int>> turns;  // a heap of (pass, deferred triangle)
    std::vector<FanCorner> fanCorners;
    std::vector<std::pair<std::uint64_t, FanCorner>> apexes;  // by a chord of the plane
};
