#pragma once

// From the graph of a plane cut to contours. Closed ones are appended, and repeat their first point.

#include <list>
#include <vector>

#include "slicing/contour/cut_graph.h"

struct TracingRules {
    bool highestFirst = false;  ///< Walks start from the greatest y, not the least.
    bool keepLoneEdges = true;  ///< An edge that nothing continues becomes an open chain.
};

/// Walks the edges into loops and open chains, all with the faces' normals on their right.
void traceCutGraph(const std::vector<FVector2D>& points, const SlicerPntConns& connections, const TracingRules& rules,
                   std::vector<std::vector<FVector2D>>& loops, std::list<std::vector<FVector2D>>& open);

/// Joins chains last point to first, or closes them, always across the shortest gap, until `open` is empty.
/// A chain closes on itself only while no other chain has an end as near (within 0.1 µm); one that closes with only
/// two points is dropped.
void closeByNearestEnds(std::list<std::vector<FVector2D>>& open, std::vector<std::vector<FVector2D>>& contours);

/// One pass that joins the ends inside `box` that are each other's nearest, within `tolerance` (mm); an end takes its
/// own chain's other end only when no other chain's is as near. Chains that form a cycle become a contour, which does
/// not repeat its first point.
void joinEndsWithin(std::list<std::vector<FVector2D>>& open, const BoundBox2D& box, double tolerance,
                    std::vector<std::vector<FVector2D>>& contours);

/// Empties `open`: by passes of growing tolerance while there are many chains, then by the nearest ends.
void closeOpenChains(std::list<std::vector<FVector2D>>& open, const BoundBox2D& box,
                     std::vector<std::vector<FVector2D>>& contours);
