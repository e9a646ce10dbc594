#pragma once

#include <utility>
#include <vector>

#include "hollow/wall/shared_corner_levels.h"
#include "hollow/wall/strip_edges.h"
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

    StripEdges edges;  // the border's half-edges, the contour levels, the seams and the deferred triangles, by edge
    std::vector<StripSeams::Seam> seams;
    std::vector<Deferred> deferred;
    std::vector<std::pair<int, int>> turns;  // a heap of (pass, deferred triangle)
    SharedCornerLevels::Tables sharedCorners;
};
