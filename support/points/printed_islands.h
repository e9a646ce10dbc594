#pragma once

#include <span>
#include <utility>
#include <vector>

#include "support/points/determine_sup_pnt_params.h"

struct PrintedIslands {
    /// The free intervals, as (cell, index), under the first material of each island, lowest first.
    std::vector<std::pair<int, int>> starts;
    /// The held points, by their place in the list, whose tips reach no material that prints.
    std::vector<std::size_t> missed;
};

/// Where material begins in mid-air as the layers print it, and gathers more than a harmless speck before it meets
/// anything that stands on the platform or on a support.
///
/// The cells stand for pixels, so a keel or a membrane thinner than a cell is seen as the layers see it: in the cells
/// whose centres it covers. Material of two neighbouring cells joins only where the two share the height of a layer,
/// so a sliver that slants past its own width from layer to layer stays in pieces, as it prints. The mesh cannot show
/// these places: it has no minimum where a thin part thickens into one that prints. `held` are the points on
/// undersides that supports hold.
/// Work is the intervals and their links, sorted once by height.
PrintedIslands findPrintedIslands(const DetermineSupPntParams& grid, std::span<const FVector3D> held);
