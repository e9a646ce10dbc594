#pragma once

#include <vector>

#include "foundation/math/int_points.h"

/// Where two rings of one layer both pass through two grid points and run between them opposite ways through other
/// points, so that they overlap in a sliver narrower than a grid unit, both come to run through the points of both
/// there, in their order along the side: the rings then touch along it, as rings that share a side do, and no longer
/// overlap. The rings lie on the grid with the layer's inside on their left; where they run apart, or come no nearer
/// than that, or where that order runs back over itself, as round a tight bend, they are left as they are. Where one
/// ring's run there is a spike that passes points of the other and lies inside it, as the noding of a neighbouring
/// layer can leave a spike that touched the other ring from outside, it runs the other's side instead.
void shareCrossedSides(std::vector<std::vector<PairInt>>& rings);
