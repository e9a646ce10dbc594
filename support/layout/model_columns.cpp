// Columns that stand on the model itself: slim ones, and regular ones with a single foot or a claw.

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>

#include "foundation/math/scalars.h"
#include "model/model_base.h"
#include "model/model_help_info.h"
#include "support/layout/parallel_stage.h"
#include "support/layout/tip.h"
#include "support/structure/support_para.h"

namespace {

constexpr float kNoHit = -FLT_MAX;
constexpr double kJointShare = 0.52;  // of its column's diameter: a joint's radius

// The height of a claw's centre above its floor, in tip lengths.
constexpr double kClawHeight = 1.5;
constexpr double kFallbackClawHeight = 0.8;

constexpr double kLeanDegrees = 45;  // from straight down: the tilt of a tip that leans away from a wall

/// Where a column first meets the model on its way down.
struct Landing {
    bool onModel() const { return z != kNoHit; }

    float z = kNoHit;
    fIndex_t face;
};

/// A way to stand a column on one spot of the model.
struct Foot {
    CandiSingleStandPnt stand;
    FVector3D top;           ///< on the column's axis
    float score = -FLT_MAX;  ///< 1 for a foot along the surface's normal
};

enum class Outcome { NothingFits, Placed, GivenUp };

/// Plans the support of one main.
class ModelColumnPlanner {
public:
    ModelColumnPlanner(const ZyAddSupport& layout, MainSupportData& point, Auxes& elements)
        : engine(layout),
          context(*layout.params),
          grid(context.determine->params),
          para(*SupportPara::GetInstance()),
          main(point),
          auxes(elements),
          slimHornLength(static_cast<float>(2 * para.middle.smallPillarDiameter)) {}

    Outcome planWithTip(bool inShellOverride) {
        const FVector3D& normal = main.supNormal;
        const std::array directions{normal, (kStraightDown + normal).normalized(), kStraightDown};
        const float depth =
            context.getModelThickUpSupPnt(static_cast<float>(para.top.touchDepth), main.supPnt, -kStraightDown);

        if (para.middle.smallPillarShape == "Cone" && main.pntKind != PntKind::MovedOffEdge) {
            const float slimDepth = std::min(depth, static_cast<float>(para.middle.smallPillarUpConnectDepth));
            for (const FVector3D& dir : directions) {
                const Outcome outcome = planSlim(dir, slimDepth, inShellOverride, SlimFloor::Capped);
                if (outcome != Outcome::NothingFits) return outcome;
            }
        }
        for (const FVector3D& dir : directions) {
            const Tip tip = Tip::along(context, para, main.supPnt, dir, depth);
            if (!isInFreeSpace(tip.hornEnd) || tipCollides(context, para, tip)) continue;
            // The first direction with room for a column is final, whether a foot fits or not.
            if (const auto landing = regularLanding(tip.hornEnd, main.supPnt.z)) {
                return planRegular(&tip, tip.hornEnd, *landing);
            }
        }
        return Outcome::NothingFits;
    }

    /// For a point whose column has no room under any of the tip's usual directions: a tip that leans out by the
    /// widest angle that a column still carries well, in whichever compass direction leaves room for a column and a
    /// foot.
    Outcome planLeaning() {
        const float depth =
            context.getModelThickUpSupPnt(static_cast<float>(para.top.touchDepth), main.supPnt, -kStraightDown);
        const auto tilt =
            static_cast<float>(qel::degreesToRadians(std::min(para.middle.maxConnectAngle, kLeanDegrees)));
        for (std::size_t ring = 0; ring < kRingSteps.size(); ++ring) {
            const FVector3D dir = FVector3D(ringDirection(ring) * std::sin(tilt), -std::cos(tilt)).normalized();
            const Tip tip = Tip::along(context, para, main.supPnt, dir, depth);
            if (!isInFreeSpace(tip.hornEnd) || tipCollides(context, para, tip)) continue;
            const auto landing = regularLanding(tip.hornEnd, main.supPnt.z);
            if (!landing) continue;
            // Unlike the usual directions, one with room for a column is not final when its foot fails: this is the
            // last try, and a column whose clearance grazes a post that no foot can stand on may fit one step round.
            if (const Outcome outcome = planRegular(&tip, tip.hornEnd, *landing); outcome != Outcome::NothingFits) {
                return outcome;
            }
        }
        return Outcome::NothingFits;
    }

    /// For a point whose drop to the model is too long for a short pillar or a slim column and too short for a regular
    /// column: a slim column straight down, whose foot may stand anywhere down to the face that the column meets, but
    /// less far below the point than a regular column's shortest drop.
    Outcome planSlimDown() {
        // Unlike the slim columns of the stage before, this one also serves a point that was moved off a low edge: for
        // such a point at a drop of this length it is the only support that fits.
        if (para.middle.smallPillarShape != "Cone") return Outcome::NothingFits;
        const float depth =
            context.getModelThickUpSupPnt(static_cast<float>(para.top.touchDepth), main.supPnt, -kStraightDown);
        const float slimDepth = std::min(depth, static_cast<float>(para.middle.smallPillarUpConnectDepth));
        return planSlim(kStraightDown, slimDepth, /*inShellOverride=*/true, SlimFloor::ReachesLanding);
    }

    Outcome planWithoutTip() {
        const FVector3D top = main.columnTop;
        const auto landing = regularLanding(top, top.z);
        return landing ? planRegular(nullptr, top, *landing) : Outcome::NothingFits;
    }

private:
    bool isInFreeSpace(const FVector3D& p) const {
        int cell = 0;
        int interval = 0;
        return grid.getBelInterval(p, cell, interval) && grid.intervalAt(cell, interval).isOuter();
    }

    bool mayLand(const Landing& landing, bool inShellOverride) const {
        const ModelHelpInfo& help = *context.model->helpInfo;
        const int element = landing.face.element;
        const bool inShell = element != -1 && element >= help.firstRangeElement && element <= help.lastRangeElement;
        return inShell ? para.general.supportInShellEnable || inShellOverride : context.modelContactAllowed;
    }

    std::optional<Foot> footOn(const CandiSingleStandPnt& stand, const FVector3D& columnTop, float floorZ) const {
        if (stand.pos.z < floorZ || stand.normal.z < 0) return std::nullopt;
        const auto reach = static_cast<float>(slimHornLength * 0.707);
        const float sideways = FVector2D(columnTop).distanceToPoint(FVector2D(stand.pos));
        const auto room = static_cast<float>((columnTop.z - stand.pos.z) - 0.1);
        if (room <= 0 || reach <= 0 || sideways > std::min(room, reach)) return std::nullopt;

        const bool fullLength = room >= reach;
        const float length = fullLength ? slimHornLength : static_cast<float>(room * 1.414);
        const float rise = fullLength ? std::sqrt(length * length - sideways * sideways) : room;
        const FVector3D top(FVector2D(columnTop), stand.pos.z + rise);
        return Foot{stand, top, FVector3D::dotProduct(stand.normal, top - stand.pos) / length};
    }

    /// The best `Count` feet, the best first; some may be missing.
    template <std::size_t Count>
    std::array<std::optional<Foot>, Count> bestFeet(const FVector3D& columnTop, float floorZ,
                                                    const std::vector<std::int32_t>& cellPattern) const {
        std::vector<CandiSingleStandPnt> stands;
        grid.collectScopeStandPnts(columnTop, cellPattern, stands);

        const auto scoreOf = [](const std::optional<Foot>& foot) { return foot ? foot->score : -FLT_MAX; };
        std::array<std::optional<Foot>, Count> best;
        for (const CandiSingleStandPnt& stand : stands) {
            const std::optional<Foot> foot = footOn(stand, columnTop, floorZ);
            std::optional<Foot>& worst = *std::ranges::min_element(best, {}, scoreOf);
            if (scoreOf(foot) > scoreOf(worst)) worst = foot;
        }
        for (std::size_t first = 0; first < Count; ++first) {
            for (std::size_t later = first + 1; later < Count; ++later) {
                if (scoreOf(best[later]) > scoreOf(best[first])) std::swap(best[first], best[later]);
            }
        }
        return best;
    }

    void standOnModel(const FVector3D& top, const FVector3D& bottom) {
        main.columnTop = top;
        main.columnBottom = bottom;
        main.mainKind = MainKind::OnModel;
    }

    /// How low a slim column's foot may stand: at most `supportMaxSmallPillarLength` below the point, or anywhere down
    /// to the face that the column meets within `shortestRegularDrop`.
    enum class SlimFloor { Capped, ReachesLanding };

    /// The shortest drop from a point to the model below that a regular column takes, with its tip and its foot. A slim
    /// column is never longer: one that long would be a thin rod with nothing to brace it, where a regular one fits.
    float shortestRegularDrop() const {
        return static_cast<float>(std::max(2 * para.top.connectLength + 0.1, para.general.supportMaxSmallPillarLength));
    }

    Outcome planSlim(const FVector3D& dir, float depth, bool inShellOverride, SlimFloor floor) {
        const double diameter = para.middle.smallPillarDiameter;
        const FVector3D hornStart = main.supPnt - dir * depth;
        const FVector3D top = hornStart + dir * slimHornLength;
        if (!isInFreeSpace(top)) return Outcome::NothingFits;

        const auto clearance = static_cast<float>(0.6 * diameter);
        Landing landing;
        context.mainCollisionDetection(top, clearance, clearance, context.getZCoordGround(), /*testInside=*/false,
                                       /*testJoint=*/false, /*exactTop=*/true, &landing.z, &landing.face);
        if (!mayLand(landing, inShellOverride)) return Outcome::GivenUp;
        if (4 * diameter > main.supPnt.z - landing.z) return Outcome::NothingFits;

        const float lowest =
            landing.onModel() ? static_cast<float>(landing.z - diameter - 0.01) : context.getZCoordGround();
        const float floorZ =
            floor == SlimFloor::ReachesLanding ? std::max(lowest, main.supPnt.z - shortestRegularDrop())
            : landing.onModel()
                ? std::max(lowest, static_cast<float>(main.supPnt.z - para.general.supportMaxSmallPillarLength))
                : lowest;
        const auto [foot] = bestFeet<1>(top, floorZ, engine.pillarCellPattern);
        if (!foot || context.crossCollisionDetection(top, foot->top, clearance)) return Outcome::NothingFits;

        const auto pointRadius = static_cast<float>(0.25 * diameter);
        const auto radius = static_cast<float>(0.5 * diameter);
        const auto jointRadius = static_cast<float>(kJointShare * diameter);
        const FVector3D footStart =
            foot->stand.pos - foot->stand.normal * static_cast<float>(para.middle.smallPillarDownConnectDepth);
        auxes.push_back(
            AuxiSupportData::piece(AuxKind::UpwardHorn, hornStart, top, pointRadius, radius, main.supPntInfo));
        auxes.push_back(AuxiSupportData::joint(top, jointRadius));
        auxes.push_back(AuxiSupportData::joint(foot->top, jointRadius));
        auxes.push_back(AuxiSupportData::piece(AuxKind::DownwardHorn, footStart, foot->top, pointRadius, radius));
        standOnModel(top, foot->top);
        main.slimColumn = true;
        main.slimTopRadius = main.slimBottomRadius = radius;
        return Outcome::Placed;
    }

    /// Nothing when there is too little room under `measuredFrom` for a tip, a column and a foot.
    std::optional<Landing> regularLanding(const FVector3D& top, float measuredFrom) const {
        Landing landing;
        context.mainCollisionDetection(top, context.mainUpClearance, context.mainUpClearance, context.getZCoordGround(),
                                       /*testInside=*/false, /*testJoint=*/true, /*exactTop=*/false, &landing.z,
                                       &landing.face);
        return measuredFrom - landing.z < shortestRegularDrop() ? std::nullopt : std::optional(landing);
    }

    bool columnCollides(const FVector3D& top, float bottomZ) const {
        return context.mainCollisionDetection(top, context.mainUpClearance, context.mainUpClearance, bottomZ,
                                              /*testInside=*/true, /*testJoint=*/true, /*exactTop=*/false);
    }

    bool feetHaveTouches() const { return para.bottom.modelConnectShape != "None"; }

    /// `tip` may be null.
    Outcome planRegular(const Tip* tip, const FVector3D& top, const Landing& landing) {
        if (!mayLand(landing, /*inShellOverride=*/false)) return Outcome::GivenUp;
        const float floorZ = landing.onModel() ? static_cast<float>(landing.z - para.middle.upDiameter - 0.01)
                                               : context.getZCoordGround();

        const bool wantsSingleFoot = para.bottom.modelConnectPoint == 1;
        std::optional<Base> base = wantsSingleFoot ? singleFoot(top, floorZ) : std::nullopt;
        if (!base) base = claw(top, floorZ, /*isFallback=*/wantsSingleFoot);
        if (!base) return Outcome::NothingFits;

        const auto jointRadius = static_cast<float>(kJointShare * para.middle.upDiameter);
        if (tip) {
            tip->appendTo(auxes, main.supPntInfo);
            auxes.push_back(AuxiSupportData::joint(top, jointRadius));
        }
        auxes.push_back(AuxiSupportData::joint(base->centre, jointRadius));
        for (const ClawFingerInfo& finger : base->fingers) {
            auxes.push_back(AuxiSupportData::piece(AuxKind::DownwardHorn, finger.footPnt, base->centre));
            if (feetHaveTouches()) {
                auxes.push_back(AuxiSupportData::piece(AuxKind::DownwardTouch, finger.touchIn, finger.touchOut));
            }
        }
        standOnModel(top, base->centre);
        return Outcome::Placed;
    }

    /// The lower end of a regular column, and the horns that carry it.
    struct Base {
        FVector3D centre;
        std::vector<ClawFingerInfo> fingers;
    };

    std::optional<Base> singleFoot(const FVector3D& top, float floorZ) const {
        for (const std::optional<Foot>& foot : bestFeet<3>(top, floorZ, engine.standCellPattern)) {
            if (!foot || columnCollides(top, foot->top.z)) continue;
            const FVector3D& spot = foot->stand.pos;
            const FVector3D dir = (foot->top - spot).normalized();
            ClawFingerInfo finger;
            if (feetHaveTouches()) {
                context.genOneTouchInHornTail(spot, dir, static_cast<float>(para.bottom.modelConnectDiameter),
                                              finger.touchIn, finger.touchOut, finger.footPnt);
            } else {
                finger.footPnt = spot - dir * static_cast<float>(para.bottom.modelConnectDepth);
            }
            if (!footCollides(context, para, finger.footPnt, foot->top)) return Base{foot->top, {finger}};
        }
        return std::nullopt;
    }

    std::optional<Base> claw(const FVector3D& top, float floorZ, bool isFallback) const {
        const double height = (isFallback ? kFallbackClawHeight : kClawHeight) * para.top.connectLength;
        Base base{{FVector2D(top), static_cast<float>(std::min(floorZ + height, top.z - 0.1))}, {}};
        if (columnCollides(top, base.centre.z)) return std::nullopt;

        context.genOneNearModelBottomClaw(
            base.centre, base.centre.z, feetHaveTouches(), static_cast<float>(para.bottom.modelConnectDiameter),
            static_cast<float>(para.middle.upDiameter), static_cast<float>(para.top.upDiameter),
            static_cast<float>(para.top.downDiameter), para.bottom.modelConnectPoint, base.fingers);
        if (base.fingers.empty()) return std::nullopt;
        if (isFallback && height > top.z - base.fingers.front().footPnt.z) return std::nullopt;
        return base;
    }

    const ZyAddSupport& engine;
    const ZyAddSupportParams& context;
    const DetermineSupPntParams& grid;
    const SupportPara& para;
    MainSupportData& main;
    Auxes& auxes;
    const float slimHornLength;  // mm; also that of every single foot
};

/// The feet among the elements of one column, which start at `first` and end the list, and then their joint.
std::vector<int> footElements(const Auxes& auxes, std::size_t first) {
    std::vector<int> indices;
    int lowerJoint = -1;
    for (std::size_t index = first; index < auxes.size(); ++index) {
        const AuxKind kind = auxes[index].auxKind;
        if (kind == AuxKind::DownwardHorn || kind == AuxKind::DownwardTouch) indices.push_back(static_cast<int>(index));
        if (kind == AuxKind::Joint) lowerJoint = static_cast<int>(index);
    }
    indices.push_back(lowerJoint);
    return indices;
}

void enterRegularColumns(ZyAddSupportParams& context, Mains& mains) {
    for (MainSupportData& main : mains) {
        if (main.mainKind != MainKind::OnModel || main.slimColumn) continue;
        MainSupTreeData* const entry = context.treeData.emplace_back(makeTreeEntry(main, TreeKind::OnModel)).get();
        if (context.quadTree) context.quadTree->insert(entry, BoundBox2D(entry->pos2d));
        main.mainKind = MainKind::Served;
    }
}

}  // namespace

bool ZyAddSupport::genOneNearModelRelated_0_(int index, Mains& mains, Auxes& auxes, bool triMode,
                                             bool inShellOverride) const {
    ModelColumnPlanner planner(*this, mains.at(static_cast<std::size_t>(index)), auxes);
    return (triMode ? planner.planWithoutTip() : planner.planWithTip(inShellOverride)) != Outcome::NothingFits;
}

int ZyAddSupport::genNearFarModelRelated(Mains& mains, Auxes& auxes, bool /*unused*/) {
    mergeScopeIsolatedNearModel_(mains, auxes);

    FootMap footMap;
    const auto plan = [&](std::size_t index, Auxes& own) {
        if (mains[index].mainKind != MainKind::Unhandled) return;
        genOneNearModelRelated_0_(static_cast<int>(index), mains, own, /*triMode=*/false, /*inShellOverride=*/true);
    };
    const auto adopt = [&](std::size_t index, std::size_t first) {
        footMap[static_cast<int>(index)] = footElements(auxes, first);
    };
    runInParallel(*this, mains.size(), auxes, plan, adopt);

    processIsolatedNearModels(mains, auxes, footMap);
    processIsolatedSlims_(mains, auxes);
    enterRegularColumns(*params, mains);
    return 0;
}

void ZyAddSupport::genSlimColumnsDown(Mains& mains, Auxes& auxes, const std::vector<std::uint8_t>& wanted) {
    runInParallel(*this, mains.size(), auxes, [&](std::size_t index, Auxes& own) {
        if (wanted[index] && mains[index].mainKind == MainKind::Unhandled) {
            ModelColumnPlanner(*this, mains[index], own).planSlimDown();
        }
    });
}

void ZyAddSupport::genLeaningOnModel(Mains& mains, Auxes& auxes, const std::vector<std::uint8_t>& wanted) {
    const std::size_t first = auxes.size();
    const auto plan = [&](std::size_t index, Auxes& own) {
        if (wanted[index] && mains[index].mainKind == MainKind::Unhandled) {
            ModelColumnPlanner(*this, mains[index], own).planLeaning();
        }
    };
    runInParallel(*this, mains.size(), auxes, plan);
    if (auxes.size() > first) enterRegularColumns(*params, mains);
}
