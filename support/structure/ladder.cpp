#include "support/structure/ladder.h"

#include <algorithm>
#include <ranges>

#include "support/structure/support_para.h"

namespace {

constexpr double kAboveFoot = 0.1;  // mm
constexpr double kBelowTop = 0.15;  // mm
constexpr double kMaxDip = 0.2;     // mm; of a rung that is anchored at the top, below the floor

/// Close columns stiffen each other with fewer rungs.
float preferredGap(float span) {
    const auto para = SupportPara::GetInstance();
    return std::max(static_cast<float>(para->general.minimalSupportCrossSpacingZ),
                    static_cast<float>(para->general.supportCrossDiameter * 9.0 * 1.5) - 2 * span);
}

int countRungs(float floorZ, float topZ, float span, LadderAnchor anchor) {
    const float gap = preferredGap(span);
    const float firstLower = topZ - span;
    if (!(firstLower > (anchor == LadderAnchor::Top ? floorZ - kMaxDip : floorZ))) return 0;

    int count = 1;
    float last = firstLower;
    while (true) {
        const float next = last - gap - span;
        if (!(next < last)) return 0;  // it would never reach the floor
        if (next <= floorZ) break;
        last = next;
        ++count;
    }
    return last - floorZ > span ? count + 1 : count;
}

}  // namespace

float ladderFloor(float footA, float footB) {
    const auto aboveFeet = static_cast<float>(std::max(footA, footB) + kAboveFoot);
    return static_cast<float>(SupportPara::GetInstance()->general.supportConnMinHeight + aboveFeet);
}

float ladderTop(float topA, float topB) { return static_cast<float>(std::min(topA, topB) - kBelowTop); }

bool wantsCrossingBraces(double manhattanSpan) {
    return manhattanSpan > 5 * SupportPara::GetInstance()->middle.upDiameter;
}

std::vector<Rung> ladderRungs(float floorZ, float topZ, float span, LadderAnchor anchor) {
    const int count = countRungs(floorZ, topZ, span, anchor);
    const float gap =
        count > 1 ? (topZ - floorZ - span * static_cast<float>(count)) / static_cast<float>(count - 1) : 0;

    std::vector<Rung> rungs(count);
    float z = floorZ;
    for (Rung& rung : std::views::reverse(rungs)) {
        rung = {z + span, z};
        z = rung.upper + gap;
    }
    if (anchor == LadderAnchor::Top && count > 0) rungs.front() = {topZ, topZ - span};
    return rungs;
}
