#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "geometry/vexa_math_helper.h"
#include "support/structure/ladder.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"

namespace {

constexpr float kConfiguredRadius = -1.0f;

}  // namespace

void SupportGroupBase::connectTwoMainSupsCommon(Supports* cluster, const FVector3D& top1, const FVector3D& bottom1,
                                                const FVector3D& top2, const FVector3D& bottom2, const float* radii,
                                                std::vector<Support*>& out, float radius) const {
    constexpr double kClearancePerRadius = 1.2;
    out.clear();
    const SupportPara::General general = SupportPara::GetInstance()->general;
    if (!general.supportCrossEnable) return;

    const auto clearance = static_cast<float>(std::max(radii[0], radii[1]) * kClearancePerRadius);
    if (radius == kConfiguredRadius) radius = static_cast<float>(general.supportCrossDiameter * 0.5);
    const auto addIfFree = [&](const FVector3D& from, const FVector3D& to) {
        if (layout->braceCollides(from, to, clearance)) return false;
        Support* brace = cluster->addOneSupport(SupportType::Main, from, to, /*ownRadii=*/true, radius, radius);
        if (brace) out.push_back(brace);
        return true;
    };

    FVector2D start(top1);
    FVector2D other(top2);
    if (top1.z < top2.z) std::swap(start, other);
    const bool crossing = wantsCrossingBraces(VexaMathHelper::manhattanDistance(start, other));
    const float span = start.distanceToPoint(other);
    for (const Rung& rung : ladderRungs(ladderFloor(bottom1.z, bottom2.z), ladderTop(top1.z, top2.z), span)) {
        if (addIfFree({start, rung.upper}, {other, rung.lower}) && crossing) {
            addIfFree({start, rung.lower}, {other, rung.upper});
        }
        std::swap(start, other);
    }
}

Support* SupportGroupBase::connectToNearMain(Supports* cluster, const FVector3D& top, const FVector3D& bottom,
                                             const Support* self, std::vector<Support*>& out,
                                             const std::vector<Support*>& exclude) const {
    constexpr double kUpright = 0.003;        // mm
    constexpr double kWeightOfOverlap = 2.5;  // against the squared distance
    out.clear();
    const std::unordered_set<const Support*> excluded(exclude.begin(), exclude.end());
    const auto sqDistance = [&](const Support* main) {
        return VexaMathHelper::sqDist(FVector2D(top), FVector2D(main->topPnt));
    };

    Support* best = nullptr;
    double bestScore = 0;
    const auto consider = [&](const std::vector<Support*>& candidates) {
        best = nullptr;
        for (Support* main : candidates) {
            if (main->type != SupportType::Main || main == self || excluded.contains(main)) continue;
            if (VexaMathHelper::manhattanDistance(FVector2D(main->topPnt), FVector2D(main->bottomPnt)) > kUpright)
                continue;
            const double overlap = std::min(top.z, main->topPnt.z) - std::max(bottom.z, main->bottomPnt.z);
            const double score = overlap * kWeightOfOverlap - sqDistance(main);
            if (best && score <= bestScore) continue;
            best = main;
            bestScore = score;
        }
    };
    // The best of all counts, even one that is too far. But none farther than `rivalReach` can beat the best nearby.
    constexpr double kFirstReach = 8;  // mm
    consider(elementsNear(top, kFirstReach));
    const double rivalReach =
        best ? std::sqrt(std::max(0.0, (top.z - bottom.z) * kWeightOfOverlap - bestScore)) : INFINITY;
    if (rivalReach > kFirstReach) consider(elementsNear(top, rivalReach));

    const double limit = SupportPara::GetInstance()->general.maximalSupportCrossSpacingXY;
    if (!best || sqDistance(best) > limit * limit) return nullptr;
    const float radii[] = {self ? self->topRadius : best->topRadius, best->topRadius};
    connectTwoMainSupsCommon(cluster, top, bottom, best->topPnt, best->bottomPnt, radii, out, kConfiguredRadius);
    return best;
}
