#pragma once

#include <vector>

#include "hollow/seams/edge_balance.h"
#include "hollow/seams/soup.h"

namespace seam {

/// Mends T-junctions: replaces each triangle that has one of the `open` edges through other corners by a fan over all
/// of its corners, from its third corner when only one edge is split, else from a new vertex at its centre. No corner
/// moves, and no piece faces against the triangle that it is cut from; a triangle that cannot be cut so stays whole.
/// Keeps `balance` up to date. Returns whether any edge had a corner on it.
bool splitAtJunctions(Soup& soup, EdgeBalance& balance, const std::vector<OpenEdge>& open);

}  // namespace seam
