#include "hollow/seams/corner_buckets.h"

#include <algorithm>
#include <cmath>

namespace seam {

namespace {
constexpr double kCellSize = 1.0;  // mm
constexpr DVector3D kMargin{kOnEdge, kOnEdge, kOnEdge};
}  // namespace

std::optional<double> placeOnEdge(const Soup& soup, std::uint32_t vertex, std::uint32_t from, std::uint32_t to) {
    const DVector3D a = at(soup, from), ab = at(soup, to) - a, av = at(soup, vertex) - a;
    const double lengthSq = DVector3D::dotProduct(ab, ab);
    if (lengthSq == 0) return std::nullopt;
    const double t = DVector3D::dotProduct(av, ab) / lengthSq;
    if (t <= 0 || t >= 1) return std::nullopt;
    const DVector3D off = av - ab * t;
    if (DVector3D::dotProduct(off, off) > kOnEdge * kOnEdge) return std::nullopt;
    return t;
}

CornerBuckets::CornerBuckets(const Soup& soup, const std::vector<OpenEdge>& open) : soup_(soup) {
    std::vector<std::uint32_t> corners;
    corners.reserve(2 * open.size());
    for (const auto& edge : open) corners.insert(corners.end(), {edge.low, edge.high});
    std::ranges::sort(corners);
    corners.erase(std::ranges::unique(corners).begin(), corners.end());
    for (const std::uint32_t corner : corners) cells_[cellOf(at(soup, corner))].push_back(corner);
}

std::vector<std::uint32_t> CornerBuckets::onEdge(std::uint32_t from, std::uint32_t to) const {
    const DVector3D a = at(soup_, from), b = at(soup_, to), ab = b - a;
    if (DVector3D::dotProduct(ab, ab) == 0) return {};
    std::vector<std::pair<double, std::uint32_t>> found;
    const auto test = [&](std::uint32_t vertex) {
        if (vertex == from || vertex == to) return;
        if (const std::optional<double> t = placeOnEdge(soup_, vertex, from, to)) found.emplace_back(*t, vertex);
    };
    const Cell low = cellOf(DVector3D(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)) - kMargin);
    const Cell high = cellOf(DVector3D(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)) + kMargin);
    // Where the edge spans more cells than there are, each corner is tried instead.
    const double span = double(high[0] - low[0] + 1) * double(high[1] - low[1] + 1) * double(high[2] - low[2] + 1);
    if (span > static_cast<double>(cells_.size())) {
        for (const auto& [cell, vertices] : cells_) std::ranges::for_each(vertices, test);
    } else {
        for (std::int64_t x = low[0]; x <= high[0]; ++x) {
            for (std::int64_t y = low[1]; y <= high[1]; ++y) {
                for (std::int64_t z = low[2]; z <= high[2]; ++z) {
                    if (const auto it = cells_.find({x, y, z}); it != cells_.end())
                        std::ranges::for_each(it->second, test);
                }
            }
        }
    }
    std::ranges::sort(found);
    std::vector<std::uint32_t> vertices(found.size());
    std::ranges::transform(found, vertices.begin(), &std::pair<double, std::uint32_t>::second);
    return vertices;
}

CornerBuckets::Cell CornerBuckets::cellOf(const DVector3D& p) {
    return {static_cast<std::int64_t>(std::floor(p.x / kCellSize)),
            static_cast<std::int64_t>(std::floor(p.y / kCellSize)),
            static_cast<std::int64_t>(std::floor(p.z / kCellSize))};
}

}  // namespace seam
