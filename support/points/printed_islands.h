#pragma once

#include <span>
#include <utility>
#include <vector>

#include "support/points/determine_sup_pnt_params.h"
#include "support/points/printed_material.h"

struct PrintedIslands {
    /// The free intervals, as (cell, index), under the first material of each island, lowest first.
    std::vector<std::pair<int, int>> starts;
    /// The held points, by their place in the list, whose tips reach no material that prints.
    std::vector<std::size_t> missed;
};

/// Where material begins in mid-air as the layers print it, and gathers more than a harmless speck before it meets
/// anything that stands on the platform or on a support.
///
/// The grid's cells follow the material: that of two neighbouring cells joins only where the two share the height of
/// a layer, so a sliver that slants past its own width from layer to layer stays in pieces, as it prints. The mesh
/// cannot show these places: it has no minimum where a thin part thickens into one that prints. `held` are the points
/// on undersides that supports hold; whether a tip holds what it reaches into is judged by the printer's pixels, as
/// `printed` sees them, since cells may be far wider: a tip at the knife edge of a keel meets nothing that prints.
/// Work is the intervals and their links, sorted once by height.
PrintedIslands findPrintedIslands(const DetermineSupPntParams& grid, const PrintedMaterial& printed,
                                  std::span<const FVector3D> held);
