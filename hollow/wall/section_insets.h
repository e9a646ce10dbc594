#pragma once

#include <cstddef>

struct HollowInset;
struct HollowLayerInfo;

/// Fills the inset's paths, grid units, from the given contours of the layer; returns how many points went into the
/// offset. `spacing`, grid units: the most that two points of a final path lie apart, for a layer whose sources were
/// not made when it was sliced. Writes only `inset`: threads may make different insets of one layer at once.
std::size_t computeInset(const HollowLayerInfo& layer, HollowInset& inset, double spacing);
