#include "hollow/seams/soup.h"

#include "foundation/huge_pages.h"
#include "foundation/mesh/weld_table.h"

namespace seam {

namespace {
// On a closed surface of triangles, each vertex is a corner of six of them on average.
constexpr std::size_t kCornersPerVertex = 6;
}  // namespace

Soup weld(std::span<const FVector3D> corners) {
    static_assert(WeldTable::kBatch % 3 == 0);
    Soup soup;
    soup.triangles = largeVector<Triangle>(corners.size() / 3);
    WeldTable table;
    table.reserve(corners.size() / kCornersPerVertex);
    reserveLarge(soup.vertices, corners.size() / kCornersPerVertex);
    std::array<FVector3D, WeldTable::kBatch> batch;
    std::array<std::uint32_t, WeldTable::kBatch> positions{};
    const std::size_t count = 3 * soup.triangles.size();
    for (std::size_t start = 0; start < count; start += WeldTable::kBatch) {
        const std::size_t n = std::min(WeldTable::kBatch, count - start);
        // Adding zero turns -0 into 0, which is the same point.
        for (std::size_t i = 0; i < n; ++i) batch[i] = corners[start + i] + FVector3D(0, 0, 0);
        table.weld(std::span(batch.data(), n), soup.vertices, positions.data());
        for (std::size_t i = 0; i < n; ++i) soup.triangles[(start + i) / 3][(start + i) % 3] = positions[i];
    }
    return soup;
}

void writeBack(const Soup& soup, std::size_t given, std::vector<FVector3D>& corners) {
    const auto write = [&](std::size_t t) {
        for (int k = 0; k < 3; ++k) corners[3 * t + k] = soup.vertices[soup.triangles[t][k]];
    };
    corners.resize(3 * given);
    // Welding changes no point but -0, into 0.
    for (FVector3D& corner : corners) corner += FVector3D(0, 0, 0);
    for (const std::size_t t : soup.replaced) {
        if (t < given) write(t);
    }
    corners.resize(3 * soup.triangles.size());
    for (std::size_t t = given; t < soup.triangles.size(); ++t) write(t);
    if (soup.dropped.empty()) return;

    std::vector<bool> isDropped(soup.triangles.size());
    for (const std::size_t t : soup.dropped) isDropped[t] = true;
    std::size_t kept = 0;
    for (std::size_t t = 0; t < soup.triangles.size(); ++t) {
        if (isDropped[t]) continue;
        std::copy_n(corners.begin() + static_cast<std::ptrdiff_t>(3 * t), 3,
                    corners.begin() + static_cast<std::ptrdiff_t>(3 * kept++));
    }
    corners.resize(3 * kept);
}

}  // namespace seam
