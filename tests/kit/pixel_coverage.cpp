#include "tests/kit/pixel_coverage.h"

namespace kit {
namespace {

double signedArea(const std::vector<DVector2D>& ring) {
    double sum = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) sum += DVector2D::crossProduct(ring[i], ring[(i + 1) % ring.size()]);
    return sum / 2;
}

/// The part of `ring` between `low` and `high` on `axis`.
std::vector<DVector2D> clipped(std::vector<DVector2D> ring, int axis, double low, double high) {
    for (const auto& [limit, sign] : {std::pair(low, 1), std::pair(high, -1)}) {
        std::vector<DVector2D> kept;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const DVector2D a = ring[i], b = ring[(i + 1) % ring.size()];
            const double da = sign * (a[axis] - limit), db = sign * (b[axis] - limit);
            if (da >= 0) kept.push_back(a);
            if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
        }
        ring = std::move(kept);
    }
    return ring;
}

}  // namespace

std::vector<double> exactCoverage(const FloatRings& rings, const PixelGrid& grid, const BoundBox2D& window) {
    const auto toPixels = [&](const FVector2D& point) {
        return DVector2D(point.x / grid.pitch + grid.width / 2.0, point.y / grid.pitch + grid.height / 2.0);
    };
    const DVector2D low = toPixels(window.min), high = toPixels(window.max);
    std::vector<double> coverage(static_cast<std::size_t>(grid.width) * grid.height);
    for (const FloatRing& ring : rings) {
        std::vector<DVector2D> inPixels;
        for (const FVector2D& point : ring) inPixels.push_back(toPixels(point));
        inPixels = clipped(clipped(inPixels, 0, low.x, high.x), 1, low.y, high.y);
        for (int row = 1; row < grid.height - 1; ++row) {
            const auto strip = clipped(inPixels, 1, grid.height - 1 - row, grid.height - row);
            for (int column = 1; column < grid.width - 1 && !strip.empty(); ++column)
                coverage[row * grid.width + column] += signedArea(clipped(strip, 0, column, column + 1));
        }
    }
    return coverage;
}

}  // namespace kit
