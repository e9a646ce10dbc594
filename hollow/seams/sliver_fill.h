#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hollow/seams/soup.h"

namespace seam {

/// Closes each of the rings that is a sliver, no wider than 0.01 mm and of no more than `kLongestRing` corners, with a
/// fill that folds back over no neighbour, or with `mayFold` over one where none does not, and none of whose triangles
/// is one of the soup's again, the same way round. Returns how many corners the rings left open have.
std::size_t fillSlivers(Soup& soup, const std::vector<std::vector<std::uint32_t>>& rings, bool mayFold);

}  // namespace seam
