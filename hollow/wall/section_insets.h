#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "foundation/math/int_points.h"

struct HollowInset;
struct HollowLayerInfo;

/// Fills the inset's paths, grid units, from the given contours of the layer; returns how many points went into the
/// offset. `spacing`, grid units: the most that two points of a final path lie apart, for a layer whose sources were
/// not made when it was sliced. Writes only `inset`: threads may make different insets of one layer at once.
std::size_t computeInset(const HollowLayerInfo& layer, HollowInset& inset, double spacing);

/// Whether an offset takes a closed ring, grid units, at all: it leaves out one of fewer than three distinct points
/// once each point that repeats the one before is dropped, as a section's crumbs often are.
bool offsetTakesRing(const std::vector<PairInt>& ring);

/// Fills each inset that takes the same rings as another inset of its section with that one's paths. Call it once
/// every inset made so far is made: the one it copies may have been asked for in an earlier batch.
void copySharedOffsets(const std::vector<std::pair<const HollowLayerInfo*, HollowInset*>>& insets);
