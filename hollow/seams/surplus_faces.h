#pragma once

#include <cstddef>
#include <vector>

#include "hollow/seams/edge_balance.h"
#include "hollow/seams/soup.h"

namespace seam {

/// Drops each triangle whose three edges are all among the `open` ones and run more often its own way than back, and
/// each pair of neighbours whose four outer edges are: they are too many, as where a piece laid faces the wrong way
/// round over what was to stay open. The same soup always loses the same faces. Keeps `balance` up to date; returns
/// whether any was dropped.
bool dropSurplusFaces(Soup& soup, EdgeBalance& balance, const std::vector<OpenEdge>& open);

/// Drops each pair of triangles that lie on each other, running their corners opposite ways: they enclose nothing,
/// and other programs trip on them. Returns how many pairs there were.
std::size_t dropFacesOnTheirReverse(Soup& soup);

}  // namespace seam
