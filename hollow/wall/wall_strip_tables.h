#pragma once

#include <utility>
#include <vector>

#include "geometry/triangulation/point_key_index.h"
#include "hollow/wall/shared_corner_levels.h"
#include "hollow/wall/strip_points.h"
#include "hollow/wall/strip_seams.h"

/// The tables that a strip of wall fills while it is built. One set is used by one strip at a time, and is kept from
/// one strip to the next so that their room is taken once rather than for every strip; a strip clears what it uses.
struct WallStripTables {
    /// A triangle that could not be decided at first sight.
    struct Deferred {
        PlaneTriangle points;  // counter-clockwise
        bool placed = false;
    };

    PointKeyIndex wanted;         // half-edges that the triangles made so far ask their neighbours to have
    PointKeyIndex uses;           // how often each edge between the levels was asked for, either way
    PointKeyIndex contourLevels;  // by undirected edge
    StripSeams seams;
    std::vector<Deferred> deferred;
    PointKeyIndex deferredAt;                // by directed edge in the plane
    std::vector<std::pair<int, int>> turns;  // a heap of (pass, deferred triangle)
    SharedCornerLevels::Tables sharedCorners;
};
