#include "support/points/printed_material.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "support/points/surface_index.h"
#include "support/structure/support_para.h"

namespace {

using Stretches = std::vector<std::pair<float, float>>;
using Step = std::array<int, 2>;  // in pixels along x and y

/// Cells of the pixels' lattice: parallelograms spanned by two of its steps whose area is a pixel's. However the
/// pixels lie, one whose centre lies in the cell prints; a cell that fits into a section thus shows material that
/// prints. A square fits across a fin that runs along x or y; the slanted ones fit across a thinner fin that runs
/// slantwise, where a square needs up to 1.4 times the width.
constexpr std::array<std::array<Step, 2>, 9> kLatticeCells = {{{{{1, 0}, {0, 1}}},
                                                               {{{1, 1}, {1, 0}}},
                                                               {{{1, 1}, {0, 1}}},
                                                               {{{1, -1}, {1, 0}}},
                                                               {{{1, -1}, {0, 1}}},
                                                               {{{2, 1}, {1, 0}}},
                                                               {{{1, 2}, {0, 1}}},
                                                               {{{2, -1}, {1, 0}}},
                                                               {{{1, -2}, {0, 1}}}}};
constexpr int kCellReach = 3;  // columns, at most, from a cell's centre to its corners along x or y

/// The lowest height from `z` up to `upTo` that lies in a stretch of every column, or none.
std::optional<float> lowestInAll(const std::vector<const Stretches*>& columns, float z, float upTo) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const Stretches* column : columns) {
            const auto above = std::ranges::find_if(*column, [z](const auto& stretch) { return stretch.second >= z; });
            if (above == column->end() || above->first > upTo) return std::nullopt;
            if (above->first > z) {
                z = above->first;
                moved = true;
            }
        }
    }
    return z;
}

}  // namespace

PrintedMaterial::PrintedMaterial(const DetermineSupPntParams& grid, const SurfaceIndex& surface)
    : grid(grid), surface(surface) {
    const SupportPara::Top& tip = SupportPara::GetInstance()->top;
    tipDepth = static_cast<float>(tip.touchDepth);
    tipRadius = static_cast<float>(tip.upDiameter / 2);
    tipLength = static_cast<float>(tip.connectLength);
}

std::optional<float> PrintedMaterial::lowestPrinted(const FVector3D& from, float radius, float upTo) const {
    return printedCell(from, radius, upTo, /*lowest=*/true);
}

std::optional<float> PrintedMaterial::printedCell(const FVector3D& from, float radius, float upTo, bool lowest) const {
    // Columns half a pixel apart: a cell's corners, the middles of its sides and its centre each lie on one.
    constexpr float kStep = kPixel / 2;
    const int reach = static_cast<int>(std::ceil(radius / kStep)) + kCellReach;
    const int side = 2 * reach + 1;
    std::vector<Stretches> columns(static_cast<std::size_t>(side * side));
    std::vector<bool> read(columns.size());
    const auto columnAt = [&](int i, int j) -> const Stretches* {
        const auto at = static_cast<std::size_t>((i + reach) * side + (j + reach));
        if (!read[at]) {
            surface.materialAlong(from.x + static_cast<float>(i) * kStep, from.y + static_cast<float>(j) * kStep,
                                  columns[at]);
            read[at] = true;
        }
        return &columns[at];
    };
    // Nearest cells first, so that one that fits low ends the search soon.
    std::vector<std::pair<int, int>> centres;
    for (int i = -reach + kCellReach; i <= reach - kCellReach; ++i) {
        for (int j = -reach + kCellReach; j <= reach - kCellReach; ++j) {
            if (std::hypot(static_cast<float>(i), static_cast<float>(j)) * kStep <= radius) centres.emplace_back(i, j);
        }
    }
    std::ranges::stable_sort(centres, {}, [](const auto& c) { return c.first * c.first + c.second * c.second; });
    std::optional<float> found;
    std::vector<const Stretches*> block;
    for (const auto& [ci, cj] : centres) {
        for (const auto& [a, b] : kLatticeCells) {
            block.clear();
            for (int u = -1; u <= 1; ++u) {
                for (int v = -1; v <= 1; ++v)
                    block.push_back(columnAt(ci + u * a[0] + v * b[0], cj + u * a[1] + v * b[1]));
            }
            if (const auto z = lowestInAll(block, from.z, found.value_or(upTo))) {
                found = *z;
                if (!lowest || *z <= from.z) return found;
            }
        }
    }
    return found;
}

bool PrintedMaterial::heldInGrid(const FVector3D& pnt) const {
    // Material that begins within the tip's reach at the point's cell and all round it, each a pixel or more away,
    // fills a pixel's square there.
    int cell = 0;
    int space = 0;
    if (!grid.getIntervalUnder(pnt, cell, space) || space + 1 >= static_cast<int>(grid.intervalsOf(cell).size()))
        return false;
    const DetermSupPntInterval& material = grid.intervalAt(cell, space + 1);
    const float reach = std::max(pnt.z, material.zLow) + tipDepth;
    if (material.zLow > reach || material.zHigh < pnt.z) return false;
    for (std::size_t ring = 0; ring < grid.neighbourOffsets.size(); ++ring) {
        const DetermSupPntInterval* beside = grid.neighbourOf(cell, material, ring);
        if (!beside || beside->isOuter() || beside->zLow > reach) return false;
    }
    return true;
}

bool PrintedMaterial::holds(const FVector3D& pnt) const {
    return heldInGrid(pnt) || printedCell(pnt, tipRadius, pnt.z + tipDepth, /*lowest=*/false).has_value();
}

std::optional<FVector3D> PrintedMaterial::holdingPlace(const FVector3D& pnt) const {
    if (holds(pnt)) return pnt;
    const std::optional<float> printed = lowestPrinted(pnt, tipRadius, pnt.z + tipDepth + tipLength);
    if (!printed) return std::nullopt;
    // A layer's margin, so that the tip's last layer and the first one that prints meet.
    const FVector3D place(pnt.x, pnt.y, std::max(pnt.z, *printed - tipDepth + kLayer));
    // The place must lie in the material that the point is on.
    Stretches column;
    surface.materialAlong(pnt.x, pnt.y, column);
    const bool onIt = std::ranges::any_of(
        column, [&](const auto& stretch) { return stretch.first <= pnt.z + kLayer && stretch.second > place.z; });
    return onIt ? std::optional(place) : std::nullopt;
}

float PrintedMaterial::bottomAt(const FVector3D& pnt) const {
    Stretches column;
    surface.materialAlong(pnt.x, pnt.y, column);
    const auto around = std::ranges::find_if(column, [&](const auto& stretch) { return stretch.second > pnt.z; });
    return around != column.end() && around->first < pnt.z ? around->first : pnt.z;
}
