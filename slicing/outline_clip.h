#pragma once

#include <vector>

#include "slicing/platform_info.h"

class PathBoolOp;

/// Repeats the first point at the end, unless it is there already or the ring is empty.
inline void closeRing(std::vector<FVector2D>& ring) {
    if (!ring.empty() && ring.front() != ring.back()) ring.push_back(ring.front());
}

/// Replaces `pieces` by the closed parts of `contour` within the platform's outline, running the way it runs.
/// False when it did not have to be cut: the one piece is then the contour itself. Cut pieces of no area are dropped.
/// The cut is made on the grid of `boolOp`, unless `gridUnit` (mm) asks for a finer one; the contour must then lie
/// within 2^30 of those units of the origin.
bool clipToOutline(const PlatformInfo& platform, PathBoolOp& boolOp, bool counterClockwise,
                   const std::vector<FVector2D>& contour, std::vector<std::vector<FVector2D>>& pieces,
                   double gridUnit = 0);
