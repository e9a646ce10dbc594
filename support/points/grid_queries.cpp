#include <algorithm>

#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"
#include "support/points/determine_sup_pnt_params.h"
#include "support/structure/support_para.h"

namespace {

using Grid = DetermineSupPntParams;
using Interval = DetermSupPntInterval;

constexpr float kUnderSurface = 0.01f;  // mm; this far under a point of an underside is free space

/// The free interval of a cell at the height `z`, or null.
const Interval* freeIntervalAt(Grid::Intervals intervals, float z) {
    const int index = Grid::biFindArbitraryOverlapNeiInterval(z, z, intervals);
    return index >= 0 && intervals[index].isOuter() ? &intervals[index] : nullptr;
}

/// Whether the segment from `p` down to `floor` stays, cell by cell, in the free space that lies at `p`'s height.
bool seesFloor(const Grid& grid, const FVector3D& p, const FVector3D& floor) {
    const FVector3D path = p - floor;
    const int steps = truncateTo(std::max(std::abs(path.x), std::abs(path.y)) / grid.cellX) + 1;
    for (int step = 1; step < steps; ++step) {
        const FVector3D sample = floor + path * (static_cast<float>(step) / static_cast<float>(steps));
        const Grid::Intervals intervals = grid.intervalsOf(grid.cellOf(sample.x, sample.y));
        if (intervals.empty()) continue;
        const Interval* space = freeIntervalAt(intervals, p.z);
        if (!space || space->zLow > sample.z + grid.cellX / 2) return false;
    }
    return true;
}

/// A square of cells round a middle one, and how many in any block of it stand in the way of a column.
class BlockedWindow {
public:
    BlockedWindow(const Grid& grid, int middleCell, int reach, float z)
        : side(2 * reach + 1),
          firstX(middleCell / grid.ny - reach),
          firstY(middleCell % grid.ny - reach),
          sums(static_cast<std::size_t>(side + 1) * static_cast<std::size_t>(side + 1)) {
        for (int x = 0; x < side; ++x) {
            int inColumn = 0;
            for (int y = 0; y < side; ++y) {
                if (firstY + y >= 0 && firstY + y < grid.ny) {
                    const Grid::Intervals intervals = grid.intervalsOf((firstX + x) * grid.ny + firstY + y);
                    inColumn += !intervals.empty() && intervals.front().zHigh <= z;
                }
                sums[at(x + 1, y + 1)] = sums[at(x, y + 1)] + inColumn;
            }
        }
    }

    bool isFree(int x, int y, int n) const {
        return sums[at(x + n, y + n)] - sums[at(x, y + n)] == sums[at(x + n, y)] - sums[at(x, y)];
    }

    const int side;
    const int firstX;
    const int firstY;

private:
    std::size_t at(int x, int y) const { return static_cast<std::size_t>(x) * (side + 1) + y; }

    std::vector<int> sums;
};

}  // namespace

int DetermineSupPntParams::cellOf(float x, float y) const {
    if (!hasGrid()) return -1;
    const double ix = (static_cast<double>(x) - minX) / cellX;
    const double iy = (static_cast<double>(y) - minY) / cellY;
    return ix > -1 && ix < nx && iy > -1 && iy < ny ? truncateTo(ix) * ny + truncateTo(iy) : -1;
}

FVector2D DetermineSupPntParams::cellCentre(int cell) const {
    const int ix = cell / ny;
    const int iy = cell % ny;
    return {static_cast<float>(minX + (ix + 0.5) * cellX), static_cast<float>(minY + (iy + 0.5) * cellY)};
}

void DetermineSupPntParams::genDelsBySpeDist(std::vector<std::int32_t>& cellOffsets, int radius) const {
    cellOffsets.clear();
    radius = std::min(radius, (std::min(nx, ny) - 1) / 2);  // beyond that, two steps would share a number
    std::vector<std::pair<int, std::int32_t>> steps;
    for (int dx = -radius; dx <= radius; ++dx) {
        for (int dy = -radius; dy <= radius; ++dy) {
            const int squared = dx * dx + dy * dy;
            if (squared > 0 && squared <= radius * radius) steps.emplace_back(squared, dx * ny + dy);
        }
    }
    std::ranges::sort(steps);
    for (const auto& step : steps) cellOffsets.push_back(step.second);
}

int DetermineSupPntParams::biFindArbitraryOverlapNeiInterval(float z0, float z1, Intervals cellIntervals) {
    const auto found = std::ranges::lower_bound(cellIntervals, z0, {}, &Interval::zHigh);
    return found != cellIntervals.end() && found->zLow <= z1 ? static_cast<int>(found - cellIntervals.begin()) : -1;
}

bool DetermineSupPntParams::getBelInterval(const FVector3D& p, int& cell, int& interval) const {
    cell = cellOf(p.x, p.y);
    interval = biFindArbitraryOverlapNeiInterval(p.z, p.z, intervalsOf(cell));
    return interval >= 0;
}

bool DetermineSupPntParams::getIntervalUnder(const FVector3D& surfacePnt, int& cell, int& interval) const {
    if (!getBelInterval({surfacePnt.x, surfacePnt.y, std::max(surfacePnt.z - kUnderSurface, groundZ)}, cell,
                        interval)) {
        return false;
    }
    if (!intervalAt(cell, interval).isOuter()) --interval;
    return true;
}

bool DetermineSupPntParams::checkPntInInner(const FVector3D& p) const {
    int cell = 0;
    int interval = 0;
    return getBelInterval(p, cell, interval) && !intervalAt(cell, interval).isOuter();
}

int DetermineSupPntParams::checkPntInGroundOuter(const FVector3D& p) const {
    int cell = 0;
    int interval = 0;
    if (!getBelInterval(p, cell, interval)) return cell >= 0 && intervalsOf(cell).empty() ? 0 : -1;
    if (!intervalAt(cell, interval).isOuter()) return -1;
    return interval == 0 ? 0 : 1;
}

void DetermineSupPntParams::getGroundMainCandiPos(const FVector3D& start, const FVector2D& dir, float step,
                                                  float maxDist, float minZ, std::vector<FVector2D>& out) const {
    constexpr int kFreeSamples = 11;
    constexpr float kOnward = 0.1f;  // mm
    out.clear();
    if (!(step > 0)) return;
    const FVector3D stride(dir * step, -step);
    FVector3D sample = start;
    int freeSamples = 0;
    bool passedOverModel = false;
    for (int left = truncateTo(maxDist / step); left > 0; --left) {
        const FVector3D previous = sample;
        sample += stride;
        const int place = sample.z < minZ ? -1 : checkPntInGroundOuter(sample);
        if (place < 0) return;
        if (place > 0) {
            freeSamples = 0;
            passedOverModel = true;
        } else if (++freeSamples == kFreeSamples) {
            const auto spacing = static_cast<float>(SupportPara::GetInstance()->general.supportSpacingFromModel);
            const float onward = passedOverModel ? std::min(previous.z - minZ, spacing + kOnward) : kOnward;
            out.push_back(FVector2D(previous) + dir * onward);
            return;
        }
    }
}

void DetermineSupPntParams::getGroundMainCandiPos2(const FVector3D& p, std::span<const FVector2D> dirs, float r, int n,
                                                   std::vector<FVector2D>& out) const {
    constexpr double kSamePosition = 0.1;  // mm
    out.clear();
    const int cell = cellOf(p.x, p.y);
    if (cell < 0 || n < 1 || n > std::max(nx, ny)) return;

    const BlockedWindow window(*this, cell, n + 1, p.z);
    std::vector<FVector2D> centres;
    for (int x = 0; x + n <= window.side; ++x) {
        for (int y = 0; y + n <= window.side; ++y) {
            if (!window.isFree(x, y, n)) continue;
            centres.emplace_back(static_cast<float>(minX + (window.firstX + x + n / 2.0) * cellX),
                                 static_cast<float>(minY + (window.firstY + y + n / 2.0) * cellY));
        }
    }
    if (centres.empty()) return;

    const auto addNearest = [&](const FVector2D& target) {
        const FVector2D nearest = std::ranges::min(
            centres, {}, [&](const FVector2D& centre) { return VexaMathHelper::manhattanDistance(centre, target); });
        const auto isSame = [&](const FVector2D& known) {
            return VexaMathHelper::isSamePnt(known, nearest, kSamePosition);
        };
        if (std::ranges::none_of(out, isSame)) out.push_back(nearest);
    };
    addNearest(FVector2D(p));
    for (const FVector2D& dir : dirs) addNearest(FVector2D(p) + dir * r);
}

void DetermineSupPntParams::collectScopeStandPnts(const FVector3D& p, const std::vector<std::int32_t>& cellOffsets,
                                                  std::vector<CandiSingleStandPnt>& out) const {
    out.clear();
    const int middle = cellOf(p.x, p.y);
    if (!freeIntervalAt(intervalsOf(middle), p.z)) return;
    const auto addFloorOf = [&](int cell) {
        const Intervals cellIntervals = intervalsOf(cell);
        const Interval* space = freeIntervalAt(cellIntervals, p.z);
        if (!space || space == cellIntervals.data()) return;
        const Interval& material = *(space - 1);
        if (seesFloor(*this, p, material.pnt)) out.push_back({material.pnt, material.normal});
    };
    addFloorOf(middle);
    for (const std::int32_t offset : cellOffsets) addFloorOf(middle + offset);
}

void DetermineSupPntParams::collectCandiPerpFingers(const FVector2D& xy, float zLow, float zHigh, float radius,
                                                    std::vector<ClawFingerInfo2>& out) const {
    out.clear();
    const int middle = cellOf(xy.x, xy.y);
    // A point on a sloping underside may lie a little above the ceiling at its cell's centre.
    const Interval* first = freeIntervalAt(intervalsOf(middle), zHigh);
    if (!first) first = freeIntervalAt(intervalsOf(middle), zHigh - static_cast<float>(cellX));
    if (!first || !(radius >= 0)) return;

    // Only one interval of each cell is taken: the first that the spreading reaches.
    const int reach = std::min(truncateTo(radius / cellX), std::max(nx, ny)) + 2;
    const std::size_t side = 2 * static_cast<std::size_t>(reach) + 1;
    std::vector<bool> reached(side * side);
    const auto markOf = [&](int cell) {
        return reached[static_cast<std::size_t>(cell / ny - middle / ny + reach) * side +
                       static_cast<std::size_t>(cell % ny - middle % ny + reach)];
    };
    std::vector<std::pair<int, const Interval*>> queue{{middle, first}};
    markOf(middle) = true;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const auto [cell, space] = queue[next];
        if (space != intervalsOf(cell).data()) out.push_back({(space - 1)->pnt, (space - 1)->normal});
        for (std::size_t ring = 0; ring < neighbourOffsets.size(); ++ring) {
            const Interval* beside = neighbourOf(cell, *space, ring);
            // Free space whose floor lies above the band has nothing to land on below `zHigh`.
            if (!beside || beside->zHigh < zLow || beside->zLow > zHigh ||
                FVector2D(beside->pnt).distanceToPoint(xy) > radius) {
                continue;
            }
            if (auto mark = markOf(cell + neighbourOffsets[ring]); !mark) {
                mark = true;
                queue.emplace_back(cell + neighbourOffsets[ring], beside);
            }
        }
    }
}
