// Zig-zags of 45-degree rungs between two vertical columns.

#include <algorithm>
#include <array>
#include <cfloat>
#include <utility>

#include "geometry/vexa_math_helper.h"
#include "support/layout/layout_settings.h"
#include "support/layout/zy_add_support.h"
#include "support/points/gen_support_struct.h"
#include "support/structure/ladder.h"
#include "support/structure/support_para.h"

namespace {

constexpr double kSameColumn = 0.1;  // mm, per axis

// Columns are told apart by their side: 0 is A, 1 is B.
using Axes = std::array<FVector2D, 2>;

/// A rung, or the diagonal that crosses one.
struct Diagonal {
    FVector3D upper;
    FVector3D lower;
    int upperSide = 0;
    bool crossing = false;

    // Both diagonals of a rung start on the same column.
    const FVector3D& start() const { return crossing ? lower : upper; }
    const FVector3D& end() const { return crossing ? upper : lower; }
};

bool takesLadder(const Axes& axes) {
    return SupportPara::GetInstance()->general.supportCrossEnable &&
           !VexaMathHelper::isSamePnt(axes[0], axes[1], kSameColumn);
}

int tallerSide(const FVector3D& topA, const FVector3D& topB) { return topA.z < topB.z ? 1 : 0; }

/// The diagonals that miss the model, from the top down. The first rung falls from the column `side`.
std::vector<Diagonal> freeDiagonals(const ZyAddSupportParams& context, const Axes& axes, const std::vector<Rung>& rungs,
                                    int side, float clearance) {
    const bool crossed =
        context.doubleCrossOn && wantsCrossingBraces(VexaMathHelper::manhattanDistance(axes[0], axes[1]));
    std::vector<Diagonal> diagonals;
    const auto offer = [&](const Rung& rung, int upperSide, bool crossing) {
        const Diagonal diagonal{{axes[upperSide], rung.upper}, {axes[1 - upperSide], rung.lower}, upperSide, crossing};
        if (!context.connCollisionDetection(diagonal.start(), diagonal.end(), clearance, /*testInside=*/true)) {
            diagonals.push_back(diagonal);
        }
    };
    for (const Rung& rung : rungs) {
        offer(rung, side, /*crossing=*/false);
        side = 1 - side;
        if (crossed) offer(rung, side, /*crossing=*/true);
    }
    return diagonals;
}

/// Drops the first diagonal that falls from a column to be reached: nothing is left of that column so high up.
void dropFirstFromReached(std::vector<Diagonal>& diagonals, const std::array<bool, 2>& reach, bool crossingOnly) {
    const auto first = std::ranges::find_if(diagonals, [&](const Diagonal& diagonal) {
        return reach[diagonal.upperSide] && (diagonal.crossing || !crossingOnly);
    });
    if (first != diagonals.end()) diagonals.erase(first);
}

}  // namespace

void ZyAddSupport::connectTwoMainSupsCommon_(const FVector3D& topA, const FVector3D& footA, const FVector3D& topB,
                                             const FVector3D& footB, bool onPlatform, Auxes& auxes, bool emit,
                                             bool reachA, bool reachB, bool smallPillar) {
    connReachZ[0] = connReachZ[1] = -FLT_MAX;
    const Axes axes{FVector2D(topA), FVector2D(topB)};
    if (!takesLadder(axes)) return;
    const SupportPara& para = *SupportPara::GetInstance();
    const float span = axes[0].distanceToPoint(axes[1]);

    double floorZ = ladderFloor(footA.z, footB.z);
    if (onPlatform) floorZ += footPlateThickness(para) + para.general.heightOfBoss;
    if (smallPillar) floorZ -= para.general.supportConnMinHeight * 0.5;

    const bool endsOnTop = emit && reachA != reachB;
    int side = tallerSide(topA, topB);
    float topZ = ladderTop(topA.z, topB.z);
    if (endsOnTop) {
        const float reached = reachA ? topA.z : topB.z;
        const float other = reachA ? topB.z : topA.z;
        side = reachA ? 1 : 0;
        topZ = std::min(reached + span, ladderTop(other, other));
    }
    const std::vector<Rung> rungs =
        ladderRungs(static_cast<float>(floorZ), topZ, span, endsOnTop ? LadderAnchor::Top : LadderAnchor::Floor);
    std::vector<Diagonal> diagonals =
        freeDiagonals(*params, axes, rungs, side, smallPillar ? params->smallPillarClearance : params->crossClearance);
    if (endsOnTop || !emit) dropFirstFromReached(diagonals, {reachA, reachB}, /*crossingOnly=*/emit);

    const auto radius =
        static_cast<float>((smallPillar ? para.middle.smallPillarDiameter : para.general.supportCrossDiameter) * 0.5);
    bool hornIsDue = endsOnTop;
    for (const Diagonal& diagonal : diagonals) {
        if (!emit) {
            const int upper = diagonal.upperSide;
            connReachZ[upper] = std::max(connReachZ[upper], diagonal.upper.z);
            connReachZ[1 - upper] = std::max(connReachZ[1 - upper], diagonal.lower.z);
        } else if (std::exchange(hornIsDue, false)) {
            auxes.push_back(
                AuxiSupportData::piece(AuxKind::UpwardHorn, diagonal.upper, diagonal.lower, radius, radius));
        } else {
            auxes.push_back(
                AuxiSupportData::piece(AuxKind::Connector, diagonal.start(), diagonal.end(), radius, radius));
        }
    }
}

void ZyAddSupport::connectTwoMainSupsNearGround_(GenSupportStruct& builder, float /*unused*/, const FVector3D& topA,
                                                 const FVector3D& footA, const FVector3D& topB,
                                                 const FVector3D& footB) const {
    const Axes axes{FVector2D(topA), FVector2D(topB)};
    if (!takesLadder(axes)) return;
    const std::vector<Rung> rungs =
        ladderRungs(ladderFloor(footA.z, footB.z), ladderTop(topA.z, topB.z), axes[0].distanceToPoint(axes[1]));
    const auto radius = static_cast<float>(SupportPara::GetInstance()->general.supportCrossDiameter * 0.5);
    for (const Diagonal& diagonal :
         freeDiagonals(*params, axes, rungs, tallerSide(topA, topB), params->crossClearance)) {
        builder.genMainConnSupStruct(diagonal.start(), diagonal.end(), false, /*ownRadii=*/true, radius, radius);
    }
}
