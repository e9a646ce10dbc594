// What the records of the cavity keep for the columns: the room that the wall has.

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <optional>
#include <vector>

#include "driver/parallel_for.h"
#include "geometry/triangulation/grid_geometry.h"
#include "hollow/wall/hollow.h"
#include "hollow/wall/section_rings.h"

namespace {

constexpr int kRoundingBand = 1;  // grid units

ClipperLib::Paths onGrid(const Hollow::Paths& rings) {
    ClipperLib::Paths grid;
    for (const Hollow::Path& ring : rings) {
        // A tip kept as a point or two has no inside.
        if (ring.size() < 3) continue;
        ClipperLib::Path& path = grid.emplace_back();
        path.reserve(ring.size());
        for (const FVector2D& point : ring) {
            const PairInt p = gridPointOfLaid(point, Hollow::kScale);
            path.emplace_back(p.x, p.y);
        }
    }
    return grid;
}

/// Exact, on the grid: outer rings count, holes take away.
__int128_t twiceArea(const ClipperLib::Paths& rings) {
    __int128_t sum = 0;
    for (const ClipperLib::Path& ring : rings) {
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            sum += __int128_t{ring[j].X} * ring[i].Y - __int128_t{ring[i].X} * ring[j].Y;
        }
    }
    return sum;
}

/// In grid units.
double lengthOf(const ClipperLib::Paths& rings) {
    double length = 0;
    for (const ClipperLib::Path& ring : rings) {
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            length +=
                std::hypot(static_cast<double>(ring[i].X - ring[j].X), static_cast<double>(ring[i].Y - ring[j].Y));
        }
    }
    return length;
}

}  // namespace

void Hollow::keepRecordedRoom() {
    auto& [upward, downward] = finalPathRecords;
    // Ascending; both workers recorded the layer where they met.
    std::vector<HollowFinalPaths*> layers;
    for (HollowFinalPaths& record : upward) layers.push_back(&record);
    const bool met = !upward.empty() && !downward.empty() && downward.back().height == upward.back().height;
    for (auto record = downward.rbegin() + (met ? 1 : 0); record < downward.rend(); ++record) {
        layers.push_back(&*record);
    }

    std::vector<ClipperLib::Paths> grid(layers.size());
    std::vector<__int128_t> area(layers.size());
    qel::parallelFor(layers.size(), [&](std::size_t i) {
        grid[i] = onGrid(layers[i]->paths);
        area[i] = twiceArea(grid[i]);
    });
    // The ground that each layer shares with the next, once for both.
    std::vector<ClipperLib::Paths> shared(layers.empty() ? 0 : layers.size() - 1);
    std::vector<__int128_t> sharedArea(shared.size());
    qel::parallelFor(shared.size(), [&](std::size_t i) {
        shared[i] = combined(grid[i], grid[i + 1], ClipperLib::ctIntersection);
        sharedArea[i] = twiceArea(shared[i]);
    });
    // Where neither the layer below nor the one above has cavity, the wall's floor and ceiling on the layer cover the
    // same ground facing each other, and cancel: the cavity has no height there, and no cell has room in it. The shared
    // ground is cut on the grid, which puts each point where two outlines cross up to a unit off: a section that loses
    // no more than a band `kRoundingBand` wide along its outline loses only that rounding, and keeps its own points.
    std::vector<std::optional<Paths>> kept(layers.size());
    qel::parallelFor(layers.size(), [&](std::size_t i) {
        // Twice the area, as the areas are.
        const __int128_t rounding = 2 * kRoundingBand * static_cast<__int128_t>(std::ceil(lengthOf(grid[i])));
        const __int128_t below = i > 0 ? sharedArea[i - 1] : 0;
        const __int128_t above = i < shared.size() ? sharedArea[i] : 0;
        if (area[i] - std::max(below, above) <= rounding) return;
        const ClipperLib::Paths none;
        const ClipperLib::Paths room =
            combined(i > 0 ? shared[i - 1] : none, i < shared.size() ? shared[i] : none, ClipperLib::ctUnion);
        if (area[i] - twiceArea(room) > rounding) convertClipperPaths(room, kept[i].emplace());
    });
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (kept[i]) layers[i]->paths = std::move(*kept[i]);
    }
    if (met) downward.back().paths = upward.back().paths;
}
