// What the records of the cavity keep for the columns: the room that the wall has.

#include <clipper.hpp>
#include <optional>
#include <vector>

#include "driver/parallel_for.h"
#include "geometry/triangulation/grid_geometry.h"
#include "hollow/wall/hollow.h"
#include "hollow/wall/section_rings.h"

namespace {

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

}  // namespace

void Hollow::keepRecordedRoom() {
    auto& [upward, downward] = finalPathRecords;
    // Ascending; both workers recorded the layer where they met.
    std::vector<HollowFinalPaths*> layers;
    for (HollowFinalPaths& record : upward) layers.push_back(&record);
    const bool met = !upward.empty() && !downward.empty() && downward.back().z == upward.back().z;
    for (auto record = downward.rbegin() + (met ? 1 : 0); record < downward.rend(); ++record) layers.push_back(&*record);

    std::vector<ClipperLib::Paths> grid(layers.size());
    qel::parallelFor(layers.size(), [&](std::size_t i) { grid[i] = onGrid(layers[i]->paths); });
    // Where neither the layer below nor the one above has cavity, the wall's floor and ceiling on the layer cover the
    // same ground facing each other, and cancel: the cavity has no height there, and no cell has room in it. Only the
    // sections that lose such ground change; the rest keep their points.
    std::vector<std::optional<Paths>> kept(layers.size());
    qel::parallelFor(layers.size(), [&](std::size_t i) {
        if (grid[i].empty()) return;
        const ClipperLib::Paths none;
        const ClipperLib::Paths neighbours =
            combined(i > 0 ? grid[i - 1] : none, i + 1 < grid.size() ? grid[i + 1] : none, ClipperLib::ctUnion);
        if (combined(grid[i], neighbours, ClipperLib::ctDifference).empty()) return;
        convertClipperPaths(combined(grid[i], neighbours, ClipperLib::ctIntersection), kept[i].emplace());
    });
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (kept[i]) layers[i]->paths = std::move(*kept[i]);
    }
    if (met) downward.back().paths = upward.back().paths;
}
