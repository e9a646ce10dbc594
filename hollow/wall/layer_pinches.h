#pragma once

#include <array>
#include <vector>

#include "foundation/math/vectors.h"

/// Where the piece on one side of a layer lays a floor or ceiling in it up to an edge and slopes away beyond, and the
/// piece on the other side does the same the other way round, the two meet along that edge without lying on each
/// other: the cavity pinches to nothing there, and four faces meet on one edge. Then one side's two triangles on the
/// edge are split at a point in its middle, lifted off the layer halfway to the layer that the side slopes to: only
/// the other side keeps the edge, and the cavity keeps some height across it. The side that rises above the layer is
/// lifted where it can be; a side whose pieces would fold seen from above is left.
///
/// `sides`: each side's triangles, in any number of lists, three corners for each, their corners on the grid
/// (`SharedLayer::laidPoint`) at `scale` grid units per mm; a side's new pieces go to the list of the triangle split.
/// Returns how many edges it lifted a side off. One thread.
int liftPinchedEdges(const std::array<std::vector<std::vector<FVector3D>*>, 2>& sides, float z, double scale);
