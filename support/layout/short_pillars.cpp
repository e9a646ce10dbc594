// The last resort of a support point: a short pillar to the model right beneath it.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "geometry/vexa_math_helper.h"
#include "support/layout/parallel_stage.h"

namespace {

constexpr double kSamePoint = 0.01;    // mm, per axis
constexpr double kPillarMargin = 0.2;  // mm of air round a pillar

struct Pillar {
    FVector3D landing;
    FVector3D up;  ///< a unit vector
    float length = 0;
};

/// The pillars that are short and steep enough, the one most nearly along the normal of its landing place first; of
/// equal ones the earlier landing first. With `onlyTheSquarest` just that first one.
std::vector<Pillar> pillarsSquarestFirst(const FVector3D& supPnt, const std::vector<ClawFingerInfo2>& landings,
                                         float maxLength, bool onlyTheSquarest) {
    std::vector<std::pair<float, Pillar>> ranked;
    for (const ClawFingerInfo2& landing : landings) {
        const FVector3D v = supPnt - landing.pos;
        const double sqSideways = static_cast<double>(v.x * v.x) + v.y * v.y;
        const double sqLength = sqSideways + v.z * v.z;
        // A pillar stands on the model below its point, never on an overhang above it.
        if (v.z <= 0 || VexaMathHelper::manhattanDistance(supPnt, landing.pos) > maxLength || sqSideways > v.z * v.z ||
            sqLength > maxLength * maxLength) {
            continue;
        }
        const auto length = static_cast<float>(std::sqrt(sqLength));
        const FVector3D up = v / length;
        const float score = 1 / std::max(std::abs(FVector3D::dotProduct(up, landing.normal)), 0.000001f);
        ranked.emplace_back(score, Pillar{landing.pos, up, length});
    }
    if (onlyTheSquarest && !ranked.empty()) {
        ranked = {*std::ranges::min_element(ranked, {}, &std::pair<float, Pillar>::first)};
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<float, Pillar>::first);
    std::vector<Pillar> pillars;
    pillars.reserve(ranked.size());
    for (const auto& [score, pillar] : ranked) pillars.push_back(pillar);
    return pillars;
}

bool fits(const ZyAddSupportParams& context, const FVector3D& supPnt, const Pillar& pillar) {
    const float radius = context.smallPillarRadius;
    if (VexaMathHelper::isSamePnt(pillar.landing, supPnt, kSamePoint)) return false;
    if (context.crossCollisionDetection(supPnt, pillar.landing, static_cast<float>(radius + kPillarMargin))) {
        return false;
    }
    if (pillar.length <= 4 * radius) return true;
    const FVector3D inset = pillar.up * std::min(1.5f * radius, pillar.length / 2);
    return !context.connCollisionDetection(supPnt - inset, pillar.landing + inset, radius, /*testInside=*/false);
}

/// With `anyLanding` the squarest pillar that fits; else the squarest one, if it fits.
void planShortPillar(const ZyAddSupportParams& context, MainSupportData& main, Auxes& auxes, bool anyLanding) {
    const FVector3D& supPnt = main.supPnt;
    const float maxLength = context.maxSmallPillarLength;
    std::vector<ClawFingerInfo2> landings;
    context.determine->params.collectCandiPerpFingers(FVector2D(supPnt), supPnt.z - maxLength, supPnt.z - 0.01f,
                                                      static_cast<float>(maxLength / 1.41421356), landings);
    const std::vector<Pillar> pillars =
        pillarsSquarestFirst(supPnt, landings, maxLength, /*onlyTheSquarest=*/!anyLanding);
    const auto fitting =
        std::ranges::find_if(pillars, [&](const Pillar& pillar) { return fits(context, supPnt, pillar); });
    if (fitting == pillars.end()) return;

    AuxiSupportData slim = AuxiSupportData::piece(AuxKind::Slim, supPnt, fitting->landing, main.supPntInfo);
    slim.radius0 = slim.radius1 = context.smallPillarRadius;
    slim.upThickCopy = main.supPntInfo.upThick;
    auxes.push_back(slim);
    main.mainKind = MainKind::Served;
}

}  // namespace

void ZyAddSupport::genShortSpecialSup(Mains& mains, Auxes& auxes) {
    runInParallel(*this, mains.size(), auxes, [&](std::size_t index, Auxes& own) {
        if (mains[index].mainKind == MainKind::Unhandled) planShortPillar(*params, mains[index], own, false);
    });
}

void ZyAddSupport::genShortPillarsOnAnyLanding(Mains& mains, Auxes& auxes, const std::vector<std::uint8_t>& wanted) {
    runInParallel(*this, mains.size(), auxes, [&](std::size_t index, Auxes& own) {
        if (wanted[index] && mains[index].mainKind == MainKind::Unhandled) {
            planShortPillar(*params, mains[index], own, /*anyLanding=*/true);
        }
    });
}
