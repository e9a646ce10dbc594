#include <algorithm>
#include <utility>

#include "support/points/determine_sup_pnt_params.h"
#include "support/structure/support_para.h"

void DetermineSupPntParams::spreadEffect(const FVector3D& centre, int cell, int index, std::vector<std::int32_t>& cells,
                                         std::int32_t flags, float radius) {
    lastVisit.resize(intervals.size());
    ++visitCount;
    std::vector<std::pair<int, int>> pending;
    const auto reach = [&](int toCell, int toIndex) {
        const std::size_t id = idOf(toCell, toIndex);
        if (std::exchange(lastVisit[id], visitCount) == visitCount) return;
        DetermSupPntInterval& space = intervals[id];
        if ((space.pnt - centre).lengthSquared() > radius * radius) return;
        if ((space.flags & flags) != flags) cells.push_back(toCell);
        space.flags |= flags;
        pending.emplace_back(toCell, toIndex);
    };

    // The way leads through the material over the ceilings: of two shelves, neither carries the other.
    for (reach(cell, index); !pending.empty();) {
        const auto [fromCell, fromIndex] = pending.back();
        pending.pop_back();
        if (fromIndex + 1 == static_cast<int>(intervalsOf(fromCell).size())) continue;
        const DetermSupPntInterval& material = intervalAt(fromCell, fromIndex + 1);
        for (std::size_t ring = 0; ring < neighbourOffsets.size(); ++ring) {
            if (const int beside = material.neighbours[ring]; beside >= 0) {
                reach(fromCell + neighbourOffsets[ring], beside - 1);
            }
        }
    }
}

void DetermineSupPntParams::expandFromOuterIntervalBySupportEffect_(int cell, int index,
                                                                    std::vector<std::int32_t>& cells,
                                                                    std::int32_t flags, float radius) {
    const Intervals own = intervalsOf(cell);
    if (index < 0 || index >= static_cast<int>(own.size()) || !own[index].isOuter()) return;
    spreadEffect(own[index].pnt, cell, index, cells, flags, radius);
}

void DetermineSupPntParams::supportPntEffects(const FVector3D& pnt) {
    // A point on a rim may have its ceiling only in a neighbouring cell.
    constexpr double kFarthestCeiling = 4;  // cells
    const int middle = cellOf(pnt.x, pnt.y);
    if (middle < 0) return;
    std::pair<int, int> nearest{-1, -1};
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
    if (nearest.first >= 0)
        spreadEffect(pnt, nearest.first, nearest.second, workCells, kSupportEffectFlag, effectRadius);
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
