#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "hollow/seams/edge_balance.h"
#include "hollow/seams/soup.h"

namespace seam {

// mm; a corner this near an edge lies on it. Contours are noded on grids as fine as 0.002 mm, which moves a corner by
// up to that much along each axis.
constexpr double kOnEdge = 0.0015;

/// How far along the edge from `from` to `to` the vertex lies, as a share of its length, where it lies on it between
/// its ends, within `kOnEdge`.
std::optional<double> placeOnEdge(const Soup& soup, std::uint32_t vertex, std::uint32_t from, std::uint32_t to);

/// The corners of open edges, bucketed by position. Borrows the soup, whose vertices must stay where they are.
class CornerBuckets {
public:
    CornerBuckets(const Soup& soup, const std::vector<OpenEdge>& open);

    /// The corners that lie on the edge between its ends, by their distance from `from`.
    std::vector<std::uint32_t> onEdge(std::uint32_t from, std::uint32_t to) const;

private:
    using Cell = std::array<std::int64_t, 3>;
    struct CellHash {
        std::size_t operator()(const Cell& c) const {
            return std::hash<std::int64_t>()((c[0] * 73856093) ^ (c[1] * 19349663) ^ (c[2] * 83492791));
        }
    };

    static Cell cellOf(const DVector3D& p);

    const Soup& soup_;
    std::unordered_map<Cell, std::vector<std::uint32_t>, CellHash> cells_;
};

}  // namespace seam
