#pragma once

#include <cstdint>
#include <vector>

#include "geometry/spatial/quad_tree.h"

/// How a support point came into the layout.
enum class PntKind : std::int8_t {
    None = 0,
    Ordinary = 5,
    MovedOffEdge = 6,
    TriGroupCentre = 7,
    Flagged = 8,  ///< a low point
    AreaPicked = 9,
    AreaOrdinary = 10,
    Junction = 11,  ///< no point: a junction, or a column that was there before
};

enum class TreeKind : std::uint8_t {
    None = 0,
    Joined = 1,  ///< has no column of its own
    ToPlatform = 2,
    Extended = 3,  ///< to the platform, moved sideways from under its tip
    MiddleOfV = 4,
    OnModel = 5,
    Merged = 7,  ///< has no column of its own
};

/// A vertical column of the layout, as the placement context's quadtree holds it.
struct MainSupTreeData : QuadTreeDataBase {
    std::int32_t sourceIndex = -1;  ///< in the list that it was made from
    float sortKey = -1;
    bool fixedCentre = false;  ///< of its merge scope
    FVector2D pos2d;
    float zLow = 0;
    float zHigh = 0;
    float reachZ = 0;  ///< the highest point at which a connector reaches it
    TreeKind treeKind = TreeKind::None;
    PntKind pntKind = PntKind::None;
    std::int32_t ownerIndex = 0;
    std::int32_t reservedIndex = -1;
    bool inScope = false;        ///< belongs to a merge scope, or is otherwise taken
    bool loneCentre = false;     ///< a tri-group column that found no neighbour
    bool noScope = false;        ///< stays out of the ground merge scopes and of the quadtree
    bool blockedCentre = false;  ///< a scope's centre whose upper connector meets the model
    bool noBrace = false;
    std::vector<FVector2D> linked;  ///< unit directions to the columns that it is braced to
};
