#pragma once

#include <array>
#include <vector>

#include "geometry/two_layer_segs_prepro.h"

/// Two neighbouring layers noded together: for each (0 the lower in the walk's order, 1 the other) the edges that the
/// noding cut, and the pieces that both run.
struct NodedPair {
    std::array<std::vector<NodedEdge>, 2> edges;
    std::vector<SharedPiece> shared;
    /// False where the last noding again still cut it: the pair may need more rounds than it got.
    bool settled = true;
};

/// Where a layer's other neighbour put points inside a piece that both layers of `pair` run, puts them on the other
/// layer's edge of that piece too, as one more noded edge of it: so that the strip between the two sees the same
/// pieces on both layers, with no sliver between them. `edges`: the edges of layer `layer` of the pair (0 or 1) as its
/// other neighbour noded them.
void passPointsAcross(const std::vector<NodedEdge>& edges, int layer, NodedPair& pair);
