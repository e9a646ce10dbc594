#pragma once

#include <vector>

#include "geometry/two_layer_segs_prepro.h"

/// Takes out of a closed ring (grid units, no repeated last point) each loop that it closes where it passes one point
/// twice and that is narrower than one grid unit on average: twice its area is less than its length all round, the area
/// of a loop that crosses itself being that of its pieces, however each turns. What is left passes no point twice, but
/// where both loops at a point are wider than that.
void dropPinchedLoops(std::vector<PairInt>& ring);
