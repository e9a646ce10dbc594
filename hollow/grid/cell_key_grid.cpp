#include "hollow/grid/cell_key_grid.h"

#include <algorithm>
#include <boost/container/static_vector.hpp>
#include <optional>
#include <stdexcept>

#include "geometry/vexa_math_helper.h"

namespace {

constexpr double kSmallestCell = 0.2;  // mm
constexpr double kMostCells = 2e6;     // along one axis; the cube of it fits 63 bits

using Segment = std::pair<DVector3D, DVector3D>;

/// The longest stretch in which a triangle meets the plane where `axis` has `value`.
std::optional<Segment> planeCut(const DVector3D (&corners)[3], int axis, double value) {
    boost::container::static_vector<DVector3D, 6> cuts;
    for (const auto& [i, j] : {std::pair(0, 1), {0, 2}, {1, 2}}) {
        const auto& [low, high] = std::ranges::minmax(corners[i], corners[j], {}, [&](auto& p) { return p[axis]; });
        if (value < low[axis] || value > high[axis]) continue;
        if (low[axis] == value) cuts.push_back(low);
        if (high[axis] == value) cuts.push_back(high);
        if (low[axis] != value && high[axis] != value) {
            cuts.push_back(low + (high - low) * (value - low[axis]) / (high[axis] - low[axis]));
        }
    }

    std::optional<Segment> longest;
    double length = -1;
    for (auto a = cuts.begin(); a != cuts.end(); ++a) {
        for (auto b = a + 1; b != cuts.end(); ++b) {
            const double distance = VexaMathHelper::manhattanDistance(*a, *b);
            if (distance <= length) continue;
            length = distance;
            longest = {*a, *b};
        }
    }
    return longest;
}

}  // namespace

CellKeyGrid::CellKeyGrid(const BoundBox& box, float wallThickness)
    : cellSize(std::max(kSmallestCell, wallThickness * 0.25)), sampleStep(cellSize * 0.99) {
    for (int axis = 0; axis < 3; ++axis) determineBoundsCommon_(box.min[axis], box.max[axis], bounds[axis]);
    const std::int64_t y = std::ssize(bounds[0]);
    const std::int64_t z = layerStride = y * std::ssize(bounds[1]);
    // clang-format off
    nbOffsets = {-1, 1, -y, y, -z, z,
                 -y - 1, y - 1, -z - 1, z - 1, 1 - y, y + 1, 1 - z, z + 1, -z - y, z - y, y - z, z + y,
                 -y - 1 - z, z - y - 1, y - z - 1, y - 1 + z, 1 - z - y, 1 - y + z, y + 1 - z, y + 1 + z};
    // clang-format on
}

void CellKeyGrid::determineBoundsCommon_(double low, double high, std::vector<double>& out) const {
    out = {low - cellSize - cellSize, low - cellSize, low};
    while (out.back() <= high) {
        if (static_cast<double>(out.size()) > kMostCells) throw std::length_error("The model is too large.");
        out.push_back(out.back() + cellSize);
    }
    out.push_back(out.back() + cellSize);
}

int CellKeyGrid::biFindBoundIndex_(double value, const std::vector<double>& bounds) {
    if (bounds.empty()) return -1;
    return static_cast<int>(std::upper_bound(bounds.begin() + 1, bounds.end(), value) - bounds.begin()) - 1;
}

std::uint64_t CellKeyGrid::getPntCellIdx_(const DVector3D& point) const {
    const auto index = [&](int axis) { return biFindBoundIndex_(point[axis], bounds[axis]); };
    return index(0) + index(1) * std::ssize(bounds[0]) + index(2) * layerStride;
}

void CellKeyGrid::rasterise(const FVector3D* corners, std::vector<std::uint64_t>& keys) const {
    thread_local std::vector<DVector3D> samples;
    const auto record = [&](const DVector3D& from, const DVector3D& to, std::size_t firstSample) {
        samples.clear();
        VexaMathHelper::sampleSeg(from, to, sampleStep, samples);
        for (std::size_t k = firstSample; k < samples.size(); ++k) keys.push_back(getPntCellIdx_(samples[k]));
    };

    const DVector3D exact[3] = {DVector3D(corners[0]), DVector3D(corners[1]), DVector3D(corners[2])};
    for (int k = 0; k < 3; ++k) record(exact[k], exact[(k + 1) % 3], /*firstSample=*/1);
    for (int axis = 0; axis < 3; ++axis) {
        const auto [low, high] = std::minmax({exact[0][axis], exact[1][axis], exact[2][axis]});
        const int last = biFindBoundIndex_(high, bounds[axis]);
        for (int k = biFindBoundIndex_(low, bounds[axis]); k <= last; ++k) {
            if (const auto cut = planeCut(exact, axis, bounds[axis][k])) record(cut->first, cut->second, 0);
        }
    }
}
