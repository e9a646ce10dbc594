#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "support/points/determine_sup_pnt_params.h"
#include "support/structure/support_para.h"

namespace {

/// Walks from a free interval to every one whose ceiling is joined to its ceiling by material over the ceilings and
/// lies within `radius` of `centre`: of two shelves, neither carries the other. `firstVisit(cell, index)` answers
/// whether the walk comes to an interval for the first time, `reached(cell, index)` is told of each one it takes in.
template <class FirstVisit, class Reached>
void walkCarriedCeilings(const DetermineSupPntParams& grid, const FVector3D& centre, int cell, int index, float radius,
                         FirstVisit firstVisit, Reached reached) {
    std::vector<std::pair<int, int>> pending;
    const auto reach = [&](int toCell, int toIndex) {
        if (!firstVisit(toCell, toIndex)) return;
        if ((grid.intervalAt(toCell, toIndex).pnt - centre).lengthSquared() > radius * radius) return;
        reached(toCell, toIndex);
        pending.emplace_back(toCell, toIndex);
    };
    for (reach(cell, index); !pending.empty();) {
        const auto [fromCell, fromIndex] = pending.back();
        pending.pop_back();
        if (fromIndex + 1 == static_cast<int>(grid.intervalsOf(fromCell).size())) continue;
        const DetermSupPntInterval& material = grid.intervalAt(fromCell, fromIndex + 1);
        for (std::size_t ring = 0; ring < grid.neighbourOffsets.size(); ++ring) {
            if (const int beside = material.neighbours[ring]; beside >= 0) {
                reach(fromCell + grid.neighbourOffsets[ring], beside - 1);
            }
        }
    }
}

}  // namespace

void DetermineSupPntParams::spreadEffect(const FVector3D& centre, int cell, int index, std::vector<std::int32_t>& cells,
                                         std::int32_t flags, float radius) {
    lastVisit.resize(intervals.size());
    ++visitCount;
    const auto firstVisit = [&](int toCell, int toIndex) {
        return std::exchange(lastVisit[idOf(toCell, toIndex)], visitCount) != visitCount;
    };
    const auto mark = [&](int toCell, int toIndex) {
        DetermSupPntInterval& space = intervalAt(toCell, toIndex);
        if ((space.flags & flags) != flags) cells.push_back(toCell);
        space.flags |= flags;
    };
    walkCarriedCeilings(*this, centre, cell, index, radius, firstVisit, mark);
}

std::vector<std::size_t> DetermineSupPntParams::carriedCeilings(const FVector3D& centre, int cell, int index,
                                                                float radius) const {
    std::unordered_set<std::size_t> seen;
    std::vector<std::size_t> carried;
    walkCarriedCeilings(
        *this, centre, cell, index, radius,
        [&](int toCell, int toIndex) { return seen.insert(idOf(toCell, toIndex)).second; },
        [&](int toCell, int toIndex) { carried.push_back(idOf(toCell, toIndex)); });
    return carried;
}

void DetermineSupPntParams::expandFromOuterIntervalBySupportEffect_(int cell, int index,
                                                                    std::vector<std::int32_t>& cells,
                                                                    std::int32_t flags, float radius) {
    const Intervals own = intervalsOf(cell);
    if (index < 0 || index >= static_cast<int>(own.size()) || !own[index].isOuter()) return;
    spreadEffect(own[index].pnt, cell, index, cells, flags, radius);
}

std::optional<std::pair<int, int>> DetermineSupPntParams::nearestCeiling(const FVector3D& pnt) const {
    // A point on a rim may have its ceiling only in a neighbouring cell.
    constexpr double kFarthestCeiling = 4;  // cells
    const int middle = cellOf(pnt.x, pnt.y);
    if (middle < 0) return std::nullopt;
    std::optional<std::pair<int, int>> nearest;
    double least = kFarthestCeiling * cellX;
    const auto search = [&](int cell) {
        const Intervals own = intervalsOf(cell);
        for (std::size_t index = 0; index + 1 < own.size(); index += 2) {
            if (const double distance = own[index].pnt.distanceToPoint(pnt); distance < least) {
                least = distance;
                nearest = {cell, static_cast<int>(index)};
            }
        }
    };
    search(middle);
    for (const int offset : neighbourOffsets) search(middle + offset);
    return nearest;
}

void DetermineSupPntParams::supportPntEffects(const FVector3D& pnt) {
    if (const auto ceiling = nearestCeiling(pnt)) {
        spreadEffect(pnt, ceiling->first, ceiling->second, workCells, kSupportEffectFlag, effectRadius);
    }
}

bool DetermineSupPntParams::lowPntEffects_(const FVector3D& pnt, bool record) {
    const double tipWidth = SupportPara::GetInstance()->top.upDiameter;
    const bool sharesTip = std::ranges::any_of(resultPnts, [&](const DetermResultSupPnt& known) {
        return (known.mPos - pnt).lengthSquared() < tipWidth * tipWidth;
    });
    if (record) resultPnts.push_back(DetermResultSupPnt::lowPnt(pnt));
    if (sharesTip) return false;
    supportPntEffects(pnt);
    return true;
}
