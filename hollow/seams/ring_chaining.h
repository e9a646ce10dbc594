#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hollow/seams/edge_balance.h"

namespace seam {

struct OpenRings {
    std::vector<std::vector<std::uint32_t>> rings;  // of vertices, each run against the way the surface runs its edges
    std::size_t stranded = 0;                       // half-edges on chains that do not close
};

/// Chains the half-edges that would close the open edges, one for each time an edge is run one way more than the
/// other, into rings that visit no corner twice.
OpenRings chainRings(const std::vector<OpenEdge>& open);

}  // namespace seam
