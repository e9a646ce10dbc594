// Where the hexagonal and square columns stand on a cell grid.

#include <algorithm>
#include <span>
#include <unordered_map>

#include "geometry/vexa_math_helper.h"
#include "hollow/lattice/fill_inner_cross.h"
#include "hollow/lattice/hex_col_info.h"

namespace {

using Grid = FillInnerCross::Grid;
using Corners = std::array<FVector2D, kHexagonCorners>;

constexpr PairInt kHexagonNeighbours[] = {{-2, 0}, {2, 0}, {-1, -2}, {1, -2}, {-1, 2}, {1, 2}};
constexpr PairInt kSquareNeighbours[] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}};
constexpr double kShortestRun = 3.5;  // cells

float xAt(const Grid& grid, int i) { return grid.origin.x + static_cast<float>(i) * static_cast<float>(grid.dx); }
float yAt(const Grid& grid, int j) { return grid.origin.y + static_cast<float>(j) * static_cast<float>(grid.dy); }

/// Clockwise, like the next.
Corners hexagonAt(const Grid& grid, const PairInt& cell) {
    const auto middleOf = [&](int step) { return (xAt(grid, cell.x + step) + xAt(grid, cell.x + step + 1)) / 2; };
    const float third = static_cast<float>(grid.dy) / 3;
    const float low = yAt(grid, cell.y);
    const float high = yAt(grid, cell.y + 2);
    return {{{middleOf(0), low + third},
             {middleOf(0), high - third},
             {middleOf(1), high + third},
             {middleOf(2), high - third},
             {middleOf(2), low + third},
             {middleOf(1), low - third}}};
}

Corners squareAt(const Grid& grid, const PairInt& cell) {
    const FVector2D low(xAt(grid, cell.x), yAt(grid, cell.y));
    const FVector2D high(xAt(grid, cell.x + 2), yAt(grid, cell.y + 2));
    return {{low, {low.x, high.y}, high, {high.x, low.y}}};
}

/// The anchors from `first` up to, but without, `end`.
struct AnchorRange {
    PairInt first;
    PairInt end;

    bool holds(const PairInt& cell) const {
        return cell.x >= first.x && cell.x < end.x && cell.y >= first.y && cell.y < end.y;
    }
};

/// Breadth first from `start`. A column has as many corners as neighbours.
void layOut(const Grid& grid, const PairInt& start, const AnchorRange& range, std::span<const PairInt> neighbours,
            Corners (*outlineAt)(const Grid&, const PairInt&), float ratio, std::vector<HexColInfo>& out) {
    const int cornerCount = static_cast<int>(neighbours.size());
    std::vector<PairInt> anchors = {start};
    std::unordered_map<std::uint64_t, int> columnAt = {{VexaMathHelper::pntKey(start), 0}};
    out.assign(1, {});
    for (int index = 0; index < std::ssize(anchors); ++index) {
        for (const PairInt& step : neighbours) {
            const PairInt cell = anchors[index] + step;
            if (!range.holds(cell)) continue;
            const auto [entry, isNew] =
                columnAt.try_emplace(VexaMathHelper::pntKey(cell), static_cast<int>(anchors.size()));
            if (isNew) {
                anchors.push_back(cell);
                out.emplace_back();
            }
            if (entry->second < index) continue;  // met from the other side already
            out[index].nbIdxs.push_back(entry->second);
            out[entry->second].nbIdxs.push_back(index);
        }

        HexColInfo& column = out[index];
        column.cellKey = VexaMathHelper::edgeKey2(anchors[index].x, anchors[index].y);
        column.pnts = outlineAt(grid, anchors[index]);
        const FVector2D centre = column.centre(cornerCount);
        const std::span corners = std::span(column.pnts).first(cornerCount);
        for (FVector2D& corner : corners) corner += (centre - corner) * ratio;
        std::ranges::reverse(corners);
    }
}

}  // namespace

void FillInnerCross::hexPreview(Grid* layoutGrid, int i0, int j0, float ratio, std::vector<HexColInfo>& out) {
    grid = layoutGrid;
    layOut(*grid, {i0, j0}, {{0, 1}, {grid->nx - 2, grid->ny - 2}}, kHexagonNeighbours, hexagonAt, ratio, out);
}

void FillInnerCross::quadPreview(Grid* layoutGrid, int i0, int j0, float ratio, std::vector<HexColInfo>& out) {
    grid = layoutGrid;
    layOut(*grid, {i0, j0}, {{0, 0}, {grid->nx - 1, grid->ny - 1}}, kSquareNeighbours, squareAt, ratio, out);
}

void FillInnerCross::hexFill(Grid* layoutGrid, IntervalTable& table, std::vector<HexColInfo>& out) {
    grid = layoutGrid;
    originZ = grid->origin.z;
    cellZ = static_cast<float>(grid->dz);
    intervalsZ = &table;

    for (int i = 0; i < grid->nx; ++i) {
        for (int j = 0; j < grid->ny; ++j) {
            std::vector<FillInnerInterval>& markers = table[i][j];
            std::vector<FillInnerInterval> runs;
            std::sort(markers.begin(), markers.end());
            filterOneColumnIntervals(markers, runs);
            markers = std::move(runs);
        }
    }
    for (int i = 0; i < grid->nx - 2; ++i) {
        for (int j = i % 2 == 0 ? 3 : 1; j < grid->ny - 2; j += 4) {
            hexPnts = hexagonAt(*grid, {i, j});
            const FVector2D centre = HexColInfo{.pnts = hexPnts}.centre(kHexagonCorners);
            for (FVector2D& corner : hexPnts) corner = (corner + centre) / 2;
            hexFillRecur(1, i, j, -FLT_MAX, FLT_MAX, out);
        }
    }
}

void FillInnerCross::hexFillRecur(int step, int i, int j, float zLow, float zHigh, std::vector<HexColInfo>& out) {
    const std::vector<FillInnerInterval>& runs = (*intervalsZ)[i][j];
    for (std::size_t k = 0; k + 1 < runs.size(); k += 2) {
        const float low = std::max(originZ + static_cast<float>(runs[k].idx + 1) * cellZ, zLow);
        const float high = std::min(originZ + static_cast<float>(runs[k + 1].idx) * cellZ, zHigh);
        if (!(kShortestRun * cellZ < high - low)) continue;

        // A hexagon covers three columns of cells: two, four and two high.
        if (step < 1 || step > 7) {
            out.push_back({.pnts = hexPnts, .minZ = low, .maxZ = high});
        } else if (step == 2 || step == 6) {
            hexFillRecur(step + 1, i + 1, j - 2, low, high, out);
        } else {
            hexFillRecur(step + 1, i, j + 1, low, high, out);
        }
    }
}
