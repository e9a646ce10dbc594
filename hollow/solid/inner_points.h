#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "foundation/math/vectors.h"

/// A side of the border of a flat region, from one point to the other.
using BorderSide = std::pair<FVector2D, FVector2D>;

/// Points inside the region that `border` closes, for a triangulation of it to be laid again with them: where the
/// border's points lie dense and nearly in line, every face of those points alone is one that a move could turn, and
/// only a point inside gives them a far corner.
///
/// One point for each face of `faces` that may turn (`mayTurnOver` with `drift`, mm) and whose circle holds none of the
/// points found before it: off the middle of the face, away from its longest side's far corner, as far as the centre
/// of its circle and halfway at most to the border, and at least a safe distance from the border (or none). `faces`
/// are three indices into `corners` each, counter-clockwise as they were laid. Only x and y count.
std::vector<FVector2D> innerPointsFor(std::span<const FVector3D> corners, const std::vector<std::array<int, 3>>& faces,
                                      std::span<const BorderSide> border, double drift);
