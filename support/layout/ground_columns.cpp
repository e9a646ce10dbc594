// Tips with a column to the platform: along the normal, moved sideways, or plainly vertical.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"
#include "support/layout/joining/bracing_rules.h"
#include "support/layout/parallel_stage.h"
#include "support/layout/tip.h"
#include "support/structure/support_para.h"

namespace {

constexpr float kDiagonal = 0.7071f;
constexpr std::array<FVector2D, 8> kSearchDirections{{{1, 0},
                                                      {kDiagonal, kDiagonal},
                                                      {0, 1},
                                                      {-kDiagonal, kDiagonal},
                                                      {-1, 0},
                                                      {-kDiagonal, -kDiagonal},
                                                      {0, -1},
                                                      {kDiagonal, -kDiagonal}}};

/// An extended main's elements end with these, counted back from the last.
enum ExtendedElement : std::int32_t { kColumnJoint = 0, kConnector = 1, kHornJoint = 2, kHorn = 3 };

/// Plans the way to the platform of one main at a time. Any number of threads may share it.
class GroundPlanner {
public:
    explicit GroundPlanner(const ZyAddSupportParams& placement)
        : context(placement),
          grid(placement.determine->params),
          para(*SupportPara::GetInstance()),
          ground(placement.getZCoordGround()),
          cosMaxTilt(std::cos(static_cast<float>(para.middle.maxConnectAngle * 3.1416 / 180))) {}

    /// Tilts the normal, keeping its azimuth, until it is within the connect angle of straight down.
    void limitNormal(FVector3D& normal) const {
        const double level = VexaMathHelper::sqLen(FVector2D(normal));
        if (level == 0) {
            normal = kStraightDown;  // it has no azimuth to keep
        } else if (-normal.z < cosMaxTilt) {
            const double stretch = std::sqrt((1 - cosMaxTilt * cosMaxTilt) / level);
            normal = {static_cast<float>(normal.x * stretch), static_cast<float>(normal.y * stretch), -cosMaxTilt};
        }
    }

    bool hasRoomForSlantedTip(const MainSupportData& main) const {
        return para.top.connectLength + para.middle.upDiameter * 0.6 + 0.1 <= main.supPnt.z - ground;
    }

    /// False when the model is in the way.
    bool planVertical(MainSupportData& main, Auxes& auxes) const {
        Tip tip = tipAlong(main, main.supNormal);
        const FVector2D axis(tip.hornStart);
        if (tip.hornStart.z - ground < para.top.connectLength + 0.1) return true;

        const FVector3D belowContact(axis, static_cast<float>(tip.hornStart.z - para.top.touchDepth - 0.3));
        if (context.vertSegCollisionDetection(belowContact, ground)) return false;
        tip.hornEnd = {axis, static_cast<float>(tip.hornStart.z - para.top.connectLength)};
        if (columnCollides(tip.hornEnd, /*testJoint=*/false) || isBuried(tip.hornEnd)) return false;
        if (tipCollides(context, para, tip)) return false;

        tip.appendTo(auxes, main.supPntInfo);
        standOnPlatform(main, tip.hornEnd);
        return true;
    }

    void planAlongNormal(MainSupportData& main, Auxes& auxes) const {
        const Tip tip = tipAlong(main, main.supNormal);
        if (tipCollides(context, para, tip)) return;
        if (columnCollides(tip.hornEnd, /*testJoint=*/false)) {
            planExtended(main, auxes);
        } else if (!isBuried(tip.hornEnd)) {
            tip.appendTo(auxes, main.supPntInfo);
            standOnPlatform(main, tip.hornEnd);
        }
    }

    /// For a point whose horn or column is blocked: a tip leaning towards a column beside. The search is not run
    /// again for a point that it has already failed.
    void planBeside(MainSupportData& main, Auxes& auxes) const {
        if (!main.besideSearched) planExtended(main, auxes);
    }

private:
    static void standOnPlatform(MainSupportData& main, const FVector3D& columnTop) {
        main.columnTop = main.columnBottom = columnTop;
        main.mainKind = MainKind::ToPlatform;
    }

    static std::vector<FVector3D> tipDirections(const FVector3D& normal, const AddSupportExtendToGround& place) {
        const FVector3D slanted = FVector3D(place.candOffset, -place.key).normalized();
        if (VexaMathHelper::dotProduct(FVector2D(normal), place.candOffset) < 0) return {kStraightDown, slanted};
        const FVector3D flat = FVector3D(place.candOffset, -0.5f * place.key).normalized();
        return {normal.normalized(), slanted, flat, kStraightDown};
    }

    Tip tipAlong(const MainSupportData& main, const FVector3D& dir) const {
        const float depth = std::min(main.supPntInfo.upThick, static_cast<float>(para.top.touchDepth));
        return Tip::along(context, para, main.supPnt, dir, depth);
    }

    bool columnCollides(const FVector3D& top, bool testJoint) const {
        return context.mainCollisionDetection(top, context.mainUpClearance, context.mainDownClearance, ground,
                                              /*testInside=*/true, testJoint, /*exactTop=*/false);
    }

    bool isBuried(const FVector3D& columnTop) const {
        return grid.checkPntInInner({FVector2D(columnTop), (columnTop.z + ground) * 0.5f});
    }

    /// Where a column might stand beside a support point, nearest first.
    std::vector<AddSupportExtendToGround> placesBeside(const FVector3D& supPnt) const {
        std::vector<AddSupportExtendToGround> places;
        std::vector<FVector2D> found;
        const auto keepFound = [&] {
            for (const FVector2D& pos : found) {
                const FVector2D offset = pos - FVector2D(supPnt);
                places.push_back({pos, offset, offset.length()});
            }
        };

        const auto maxOffset = static_cast<float>(para.general.supportMaxOffsetFromContact);
        const FVector3D probe(FVector2D(supPnt), static_cast<float>(supPnt.z - para.top.connectLength * 0.8));
        const float radius = std::min(0.8f * maxOffset, 2 * context.mainDownClearance);
        grid.getGroundMainCandiPos2(probe, kSearchDirections, radius, truncateTo(radius / grid.cellX + 1.0), found);
        keepFound();

        const auto reach = static_cast<float>(context.mainDownClearance * 0.5 + grid.cellX);
        const auto lowestTop = static_cast<float>(ground + std::max(para.middle.upDiameter, para.middle.downDiameter));
        for (const FVector2D& dir : kSearchDirections) {
            grid.getGroundMainCandiPos(probe, dir, reach / 5, maxOffset - reach, lowestTop, found);
            keepFound();
        }
        std::stable_sort(places.begin(), places.end());
        return places;
    }

    /// The top of a column at `pos` that a 45-degree connector from the tip reaches, if all three pieces fit.
    std::optional<FVector3D> sidewaysColumnTop(const Tip& tip, const FVector2D& pos) const {
        const FVector3D top(pos, tip.hornEnd.z - pos.distanceToPoint(FVector2D(tip.hornEnd)));
        const bool fits = top.z > ground + para.middle.upDiameter && !tipCollides(context, para, tip) &&
                          !context.connCollisionDetection(tip.hornEnd, top, context.crossClearance,
                                                          /*testInside=*/true) &&
                          !columnCollides(top, /*testJoint=*/true) && !isBuried(top);
        return fits ? std::optional(top) : std::nullopt;
    }

    void planExtended(MainSupportData& main, Auxes& auxes) const {
        main.besideSearched = true;
        for (const AddSupportExtendToGround& place : placesBeside(main.supPnt)) {
            for (const FVector3D& dir : tipDirections(main.supNormal, place)) {
                if (dir == FVector3D()) continue;  // towards a place right under the point
                const Tip tip = tipAlong(main, dir);
                const std::optional<FVector3D> top = sidewaysColumnTop(tip, place.candPos);
                if (!top) continue;

                const auto hornRadius = static_cast<float>(para.top.downDiameter * 0.5);
                const auto columnRadius = static_cast<float>(para.middle.upDiameter * 0.5);
                tip.appendTo(auxes, main.supPntInfo);
                auxes.push_back(AuxiSupportData::joint(tip.hornEnd, hornRadius));
                // From the horn's end, at its radius, to the column's top, at the column's.
                auxes.push_back(
                    // NOLINTNEXTLINE(readability-suspicious-call-argument): the horn's radius first, as said above
                    AuxiSupportData::piece(AuxKind::Connector, tip.hornEnd, *top, hornRadius, columnRadius));
                auxes.push_back(AuxiSupportData::joint(*top, columnRadius));
                standOnPlatform(main, *top);
                main.extendedMain = main.extConnected = true;
                return;
            }
        }
    }

    const ZyAddSupportParams& context;
    const DetermineSupPntParams& grid;
    const SupportPara& para;
    const float ground;
    const float cosMaxTilt;
};

/// Joins a new column by a ladder to the nearest one of the tree that stands on the platform within reach.
void tieToStandingColumn(ZyAddSupport& engine, const FVector3D& top, Auxes& auxes) {
    QuadTreeBase* const tree = engine.params->quadTree.get();
    if (!tree) return;
    const auto reach = static_cast<float>(SupportPara::GetInstance()->general.maximalSupportCrossSpacingXY);
    const FVector2D axis(top);
    const BoundBox2D box = BoundBox2D(axis).offsetCpy(reach);

    const MainSupTreeData* nearest = nullptr;
    double nearestSqDist = 1e9;
    tree->search(box);
    for (const QuadTreeDataBase* item : tree->getSearched()) {
        const auto* column = static_cast<const MainSupTreeData*>(item);
        if (column->treeKind != TreeKind::ToPlatform || !box.contain(column->pos2d)) continue;
        const double sqDist = VexaMathHelper::sqDist(column->pos2d, axis);
        if (sqDist < nearestSqDist) {
            nearest = column;
            nearestSqDist = sqDist;
        }
    }
    if (!nearest || nearestSqDist > reach * reach) return;

    const float ground = engine.params->getZCoordGround();
    engine.connectTwoMainSupsCommon_(top, {axis, ground}, {nearest->pos2d, nearest->zHigh}, {nearest->pos2d, ground},
                                     /*onPlatform=*/true, auxes, /*emit=*/true, /*reachA=*/false, /*reachB=*/false,
                                     /*smallPillar=*/false);
}

}  // namespace

void ZyAddSupport::noteExtendedMain(std::size_t index, const Auxes& auxes) {
    const auto last = static_cast<std::int32_t>(auxes.size()) - 1;
    extMainIds.push_back(static_cast<std::int32_t>(index));
    extHornIds.push_back(last - kHorn);
    extConnIds.push_back(last - kConnector);
    extJointIds.push_back(last - kColumnJoint);
}

int ZyAddSupport::genNearGroundRelated(Mains& mains, Auxes& auxes, std::vector<FVector3D>& /*unused*/) {
    extMerged.clear();
    for (auto* ids : {&extMainIds, &extHornIds, &extConnIds, &extJointIds}) ids->clear();

    const GroundPlanner planner(*params);
    std::vector<std::uint8_t> isVertical(mains.size());
    const auto plan = [&](std::size_t index, Auxes& own) {
        MainSupportData& main = mains[index];
        planner.limitNormal(main.supNormal);
        if (!planner.hasRoomForSlantedTip(main)) return;
        isVertical[index] = main.pntKind == PntKind::Flagged && planner.planVertical(main, own);
        if (!isVertical[index]) planner.planAlongNormal(main, own);
    };
    const auto adopt = [&](std::size_t index, std::size_t /*first*/) {
        if (isVertical[index]) {
            tieToStandingColumn(*this, mains[index].columnTop, auxes);
        } else if (mains[index].extendedMain) {
            noteExtendedMain(index, auxes);
        }
    };
    runInParallel(*this, mains.size(), auxes, plan, adopt);
    return 0;
}

bool ZyAddSupport::genVerticalToGround(int index, Mains& mains, Auxes& auxes, bool /*unused*/) {
    MainSupportData& main = mains.at(static_cast<std::size_t>(index));
    const std::size_t before = auxes.size();
    const bool isFree = GroundPlanner(*params).planVertical(main, auxes);
    if (auxes.size() > before) tieToStandingColumn(*this, main.columnTop, auxes);
    return isFree;
}

int ZyAddSupport::processCanVertToGround(Mains& mains, Auxes& auxes) {
    const GroundPlanner planner(*params);
    const auto plan = [&](std::size_t index, Auxes& own) {
        if (mains[index].mainKind == MainKind::Unhandled) planner.planVertical(mains[index], own);
    };
    const auto adopt = [&](std::size_t index, std::size_t /*first*/) {
        tieToStandingColumn(*this, mains[index].columnTop, auxes);
    };
    runInParallel(*this, mains.size(), auxes, plan, adopt);
    return 0;
}

void ZyAddSupport::genLeaningToGround(Mains& mains, Auxes& auxes, const std::vector<std::uint8_t>& wanted) {
    const GroundPlanner planner(*params);
    const auto plan = [&](std::size_t index, Auxes& own) {
        MainSupportData& main = mains[index];
        if (wanted[index] && main.mainKind == MainKind::Unhandled && planner.hasRoomForSlantedTip(main)) {
            planner.planBeside(main, own);
        }
    };
    // The joining of columns on the platform is over: each new one enters the tree as an extended column would have,
    // and a tall one gets a ladder to its nearest neighbour that stands there.
    const float ground = params->getZCoordGround();
    const auto adopt = [&](std::size_t index, std::size_t /*first*/) {
        MainSupportData& main = mains[index];
        const auto extended = static_cast<std::int32_t>(extMainIds.size());
        noteExtendedMain(index, auxes);
        MainSupTreeData& entry = *params->treeData.emplace_back(makeTreeEntry(main, TreeKind::Extended));
        entry.sourceIndex = extended;
        if (params->quadTree) params->quadTree->insert(&entry, BoundBox2D(entry.pos2d));
        main.mainKind = MainKind::Served;
        if (entry.zLow - ground > kTallestUnbracedExtended) tieToStandingColumn(*this, main.columnTop, auxes);
    };
    runInParallel(*this, mains.size(), auxes, plan, adopt);
}
