#include <algorithm>
#include <map>
#include <memory>

#include "geometry/polygon/ring_tracer.h"
#include "geometry/vexa_math_helper.h"
#include "model/model_base.h"
#include "support/points/determine_sup_pnt.h"

namespace {

using Grid = DetermineSupPntParams;

constexpr float kSliceHeight = 0.1f;  // mm above its low point at which an island is cut

/// The cells, with their free intervals, whose material is joined to the low point's and begins below `z`.
std::map<int, int> cellsOfSlice(const Grid& grid, const FVector3D& lowPnt, float z) {
    std::map<int, int> cells;
    std::vector<std::pair<int, int>> pending;
    const auto reach = [&](int cell, int index) {
        if (index + 1 == std::ssize(grid.intervalsOf(cell))) return;
        // Material that begins lower than the low point belongs to something else.
        const float ceiling = grid.intervalAt(cell, index).zHigh;
        if (ceiling > z || ceiling < lowPnt.z - kSliceHeight) return;
        if (cells.emplace(cell, index).second) pending.emplace_back(cell, index);
    };
    if (int cell = 0, index = 0; grid.getIntervalUnder(lowPnt, cell, index)) reach(cell, index);
    while (!pending.empty()) {
        const auto [cell, index] = pending.back();
        pending.pop_back();
        for (std::size_t ring = 0; ring < grid.neighbourOffsets.size(); ring += 2) {
            const int beside = grid.intervalAt(cell, index + 1).neighbours[ring];
            if (beside >= 0) reach(cell + grid.neighbourOffsets[ring], beside - 1);
        }
    }
    return cells;
}

/// The borders of the cells: counter-clockwise round them, clockwise round holes.
std::vector<std::vector<FVector2D>> outlinesOf(const Grid& grid, const std::map<int, int>& cells) {
    std::vector<PairInt> corners;
    std::map<std::pair<int, int>, int> cornerNumbers;
    const auto cornerAt = [&](int x, int y) {
        const auto [entry, isNew] = cornerNumbers.try_emplace({x, y}, static_cast<int>(corners.size()));
        if (isNew) corners.emplace_back(x, y);
        return entry->second;
    };
    constexpr int kCornerX[] = {1, 1, 0, 0, 1};  // side k, towards ring direction 2k, runs from corner k to k + 1
    constexpr int kCornerY[] = {0, 1, 1, 0, 0};
    RingTracer tracer;
    for (const auto& [cell, index] : cells) {
        for (std::size_t side = 0; side < 4; ++side) {
            if (cells.contains(cell + grid.neighbourOffsets[2 * side])) continue;
            const int from = cornerAt(cell / grid.ny + kCornerX[side], cell % grid.ny + kCornerY[side]);
            tracer.addEdge(from, cornerAt(cell / grid.ny + kCornerX[side + 1], cell % grid.ny + kCornerY[side + 1]));
        }
    }
    std::vector<std::vector<PairInt>> rings;
    tracer.trace(corners, RingTracer::Turn::Leftmost, rings);

    std::vector<std::vector<FVector2D>> outlines;
    for (const auto& ring : rings) {
        auto& outline = outlines.emplace_back();
        for (const PairInt& corner : ring) {
            outline.emplace_back(DVector2D(grid.minX + corner.x * grid.cellX, grid.minY + corner.y * grid.cellY));
        }
    }
    return outlines;
}

std::array<FVector2D, 4> squareAround(const FVector2D& centre, float side) {
    const float half = side / 2;
    return {centre + FVector2D(-half, -half), centre + FVector2D(half, -half), centre + FVector2D(half, half),
            centre + FVector2D(-half, half)};
}

std::unique_ptr<DetectSuspendModel> areaAround(const Grid& grid, const FVector3D& lowPnt) {
    auto shown = std::make_unique<DetectSuspendModel>();
    SuspendArea& area = shown->suspendArea;
    area.valid = true;
    area.points = {lowPnt};
    area.refZ = lowPnt.z;
    area.nearRange = static_cast<float>(grid.cellX);
    const auto showSquare = [&](const FVector3D& centre) {
        const auto [a, b, c, d] = squareAround(FVector2D(centre), area.nearRange);
        shown->mesh.triangle({a, centre.z}, {c, centre.z}, {b, centre.z});
        shown->mesh.triangle({a, centre.z}, {d, centre.z}, {c, centre.z});
    };

    const std::map<int, int> cells = cellsOfSlice(grid, lowPnt, lowPnt.z + kSliceHeight);
    for (const auto& [cell, index] : cells) {
        area.cellKeys.push_back(VexaMathHelper::edgeKey2(cell, index));
        showSquare(grid.intervalAt(cell, index).pnt);
    }
    for (auto& outline : outlinesOf(grid, cells)) {
        (VexaMathHelper::area(outline) > 0 ? area.outline : area.holes.emplace_back()) = std::move(outline);
    }
    if (cells.empty()) {  // a spike that passes between the cells' centres
        const auto square = squareAround(FVector2D(lowPnt), area.nearRange);
        area.outline.assign(square.begin(), square.end());
        showSquare(lowPnt);
    }
    area.box2D.set(area.outline);
    area.box.set({area.box2D.min, lowPnt.z}, {area.box2D.max, lowPnt.z + kSliceHeight});
    shown->clearLoadMap();
    shown->calculateModelSize();
    return shown;
}

}  // namespace

void DetermineSupPnt::determineSuspendAreas() {
    suspendAreas.clear();
    if (!model) return;
    ensureGrid();
    model->cleardetectSupspendModel();
    for (const FVector3D& lowPnt : lowPntsToSupport()) {
        std::unique_ptr<DetectSuspendModel> shown = areaAround(params, lowPnt);
        suspendAreas.push_back(shown->suspendArea);
        model->appendDetectSupspendModel(shown.release());
    }
}
