#pragma once

#include <span>
#include <vector>

#include "foundation/math/int_points.h"

/// Whether the grid rings lie apart by `gap` grid units across: each has at least three corners and no edge of length
/// 0, and wherever two edges reach the height of a corner, they lie at least `gap` apart along x there, but at a
/// corner that they share. Two edges that share a corner and leave it both upward or both downward count as apart
/// only if they are `gap` apart at every other height of a corner that both reach.
///
/// Exact. It may also say no where the rings are apart: where two edges come nearer than `gap` at some height between
/// those of the corners, or where many edges crowd into one place, or an edge is much longer than most. It is meant to
/// tell the common case cheaply, in time that grows with the number of edges.
bool ringsLieApart(std::span<const std::vector<PairInt>> rings, int gap);
