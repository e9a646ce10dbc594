#pragma once

#include <optional>
#include <vector>

#include "foundation/math/vectors.h"

/// The eight compass directions, counter-clockwise from +x.
std::vector<FVector2D> compassDirections();

/// The unit directions in which to try a leg for a tall column, best first: against the `lean` of its top, and into
/// the widest gaps between the members that are `attached` to it. The given vectors may have any length.
std::vector<FVector2D> legDirections(std::vector<FVector2D> attached, const std::optional<FVector2D>& lean);
