#include "support/points/zy_add_support_by_hand.h"

#include <algorithm>
#include <optional>

#include "support/points/compass.h"
#include "support/points/gen_support_struct.h"
#include "support/points/surface_index.h"
#include "support/points/zy_add_support_params.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"

namespace {

constexpr float kShortestColumn = 0.1f;  // mm
constexpr float kOffSurface = 0.01f;     // mm
constexpr float kBallGrowth = 1.04f;     // a joint is a little wider than what it joins
constexpr float kHornRoom = 0.6f;        // of a horn's wide diameter: its radius and a margin

/// What leads from the supported place to the top of the column.
struct Head {
    FVector3D start;
    FVector3D end;
    std::optional<SupPntInfo> contact;  // of a tip; the head of a leg is a connector
    FVector3D touchIn;
    FVector3D touchOut;
};

/// Where a column ends above the model, and what reaches down from there.
struct Stand {
    FVector3D hub;
    std::vector<ClawFingerInfo> fingers;
};

/// One placement, with the sizes that are in force. Every `place...` builds a whole support or nothing.
class Placement {
public:
    Placement(const ZyAddSupportParams& context, Supports* target)
        : params(context), cluster(target), builder(&context, target) {}

    /// A tip along `n`, or as near to it as the connect angle allows.
    std::optional<Head> tipAt(const FVector3D& p, const FVector3D& n) const {
        const FVector3D along = withinConnectAngle(n);
        const float depth = params.getModelThickUpSupPnt(static_cast<float>(para->top.touchDepth), p, -along);
        Head head{p - along * depth, {}, SupPntInfo(p, along, depth, false), {}, {}};
        if (para->top.touchShape != "None") {
            params.genOneTouchInHornTip(p, along, head.touchIn, head.touchOut, head.start, depth);
        }
        head.end = head.start + along * static_cast<float>(para->top.connectLength);
        return hornCollides(head.start, head.end, /*isTip=*/true) ? std::nullopt : std::optional(head);
    }

    /// A connector through `p`. It starts on the axis of the braced column, which is what joins it to that.
    std::optional<Head> legAt(const FVector3D& p, const FVector3D& n) const {
        Head head{p, p + n * static_cast<float>(params.manualConnectLength), {}, {}, {}};
        if (const float spread = FVector2D(n).length(); params.braceTarget && spread > 0) {
            const FVector2D axis(params.braceTarget->topPnt);
            const float z = p.z - n.z / spread * axis.distanceToPoint(FVector2D(p));
            head.start = {axis, std::min(z, params.braceTarget->topPnt.z)};
        }
        const bool collides =
            params.connCollisionDetection(head.start, head.end, upRadius + spacing, /*testInside=*/true);
        return collides ? std::nullopt : std::optional(head);
    }

    /// Answers the column.
    Support* placeOnPlatform(const std::optional<Head>& head) {
        const float ground = params.getZCoordGround();
        if (!head || head->end.z < ground + kShortestColumn ||
            params.mainCollisionDetection(head->end, upRadius + spacing, downRadius + spacing, ground,
                                          /*testInside=*/true, /*testJoint=*/false, /*exactTop=*/false) ||
            !buildHead(*head)) {
            return nullptr;
        }
        return buildColumn(head->end, ground);
    }

    Support* placeOnModel(const std::optional<Head>& head) {
        if (!head) return nullptr;
        std::optional<Stand> stand;
        if (para->bottom.modelConnectPoint == 1) stand = singleFootUnder(head->end);
        if (!stand) stand = clawUnder(head->end);
        if (!stand || !buildHead(*head)) return nullptr;

        Support* column = buildColumn(head->end, stand->hub.z);
        builder.genJointSupStruct(stand->hub, kBallGrowth * upRadius, /*mirror=*/false);
        for (const ClawFingerInfo& finger : stand->fingers) {
            builder.genDownwardHornSupStruct(finger.footPnt, stand->hub, /*mirror=*/false, /*ownRadii=*/false, 0, 0);
            if (footTouchOn) builder.genDownwardTouchSupStruct(finger.touchIn, finger.touchOut, /*mirror=*/false);
        }
        return column;
    }

    /// The shortest small pillar that leans at most 45 degrees.
    bool placeShort(const FVector3D& p, const FVector3D& n) {
        std::optional<SurfaceIndex::Hit> best;
        const auto probe = [&](const FVector3D& down) {
            const auto hit = surface.firstCrossing(p + down * kOffSurface, p + down * params.maxSmallPillarLength);
            if (!hit || hit->face->normal().z <= 0 || (best && best->distance <= hit->distance)) return;
            if (!params.crossCollisionDetection(p, hit->point, params.smallPillarRadius)) best = hit;
        };
        probe(kStraightDown);
        for (std::size_t ring = 0; ring < kRingSteps.size(); ++ring)
            probe(FVector3D(ringDirection(ring), -1).normalized());
        if (!best) return false;
        const FVector3D up = (p - best->point).normalized();
        const SupPntInfo contact(p, n, params.getModelThickUpSupPnt(params.smallPillarUpDepth, p, up), false);
        return builder.genSlimSupStruct(p, best->point, contact, /*mirror=*/false) != nullptr;
    }

private:
    FVector3D withinConnectAngle(const FVector3D& n) const {
        const double limit = qel::degreesToRadians(para->middle.maxConnectAngle);
        if (-n.z >= std::cos(limit)) return n;
        const FVector2D bearing = FVector2D(n).normalized();
        if (bearing == FVector2D()) return kStraightDown;
        return {bearing * static_cast<float>(std::sin(limit)), static_cast<float>(-std::cos(limit))};
    }

    bool hornCollides(const FVector3D& contactEnd, const FVector3D& freeEnd, bool isTip) const {
        return params.hornCollisionDetection(contactEnd, freeEnd,
                                             kHornRoom * static_cast<float>(para->top.downDiameter),
                                             static_cast<float>(para->top.upDiameter / para->top.downDiameter), isTip,
                                             /*testJoint=*/false);
    }

    /// The height to which a column may come down from `top`: a foot's length above the model, or as much of that
    /// as there is room for.
    std::optional<float> hubHeightUnder(const FVector3D& top) const {
        const float clearance = upRadius + spacing / 2;
        const auto hit = surface.firstContact({top, {FVector2D(top), params.getZCoordGround()}, clearance, clearance});
        if (!hit || hit->distance < upRadius + kShortestColumn) return std::nullopt;
        return std::min(hit->point.z + static_cast<float>(para->top.connectLength), top.z - kShortestColumn);
    }

    std::optional<Stand> singleFootUnder(const FVector3D& top) const {
        const auto z = hubHeightUnder(top);
        if (!z) return std::nullopt;
        const FVector3D hub(FVector2D(top), *z);
        const auto hit =
            surface.firstCrossing(hub, hub + kStraightDown * static_cast<float>(2 * para->top.connectLength));
        if (!hit || hit->face->normal().z <= 0) return std::nullopt;

        ClawFingerInfo foot;
        foot.footPnt = hit->point + kStraightDown * static_cast<float>(para->bottom.modelConnectDepth);
        if (footTouchOn) {
            params.genOneTouchInHornTail(hit->point, -kStraightDown,
                                         static_cast<float>(para->bottom.modelConnectDiameter), foot.touchIn,
                                         foot.touchOut, foot.footPnt);
        }
        if (hornCollides(foot.footPnt, hub, /*isTip=*/false)) return std::nullopt;
        return Stand{hub, {foot}};
    }

    std::optional<Stand> clawUnder(const FVector3D& top) const {
        const auto z = hubHeightUnder(top);
        if (!z) return std::nullopt;
        Stand claw{{FVector2D(top), *z}, {}};
        params.genOneNearModelBottomClaw(
            claw.hub, *z, footTouchOn, static_cast<float>(para->bottom.modelConnectDiameter), 2 * upRadius,
            static_cast<float>(para->top.upDiameter), static_cast<float>(para->top.downDiameter),
            para->bottom.modelConnectPoint, claw.fingers);
        return claw.fingers.empty() ? std::nullopt : std::optional(claw);
    }

    bool buildHead(const Head& head) {
        const Support* first =
            head.contact
                ? builder.genUpwardHornSupStruct(head.start, head.end, *head.contact, false, false,
                                                 /*ownRadii=*/false, 0, 0)
                : builder.genMainConnSupStruct(head.start, head.end, false, /*ownRadii=*/true, upRadius, upRadius);
        if (!first) return false;
        if (head.touchIn != head.touchOut)
            builder.genUpwardTouchSupStruct(head.touchIn, head.touchOut, /*mirror=*/false);
        // A slanted head meets the column's flat top only in part.
        if (FVector2D(head.start) != FVector2D(head.end)) {
            builder.genJointSupStruct(head.end, kBallGrowth * upRadius, /*mirror=*/false);
        }
        return true;
    }

    /// On the model a column keeps its width, since it ends in a joint.
    Support* buildColumn(const FVector3D& top, float bottomZ) const {
        return params.genMainSupStruct(cluster, top, {FVector2D(top), bottomZ}, /*mark=*/false, /*withMirror=*/false,
                                       /*ownRadii=*/bottomZ > params.getZCoordGround(), upRadius, upRadius);
    }

    const ZyAddSupportParams& params;
    Supports* cluster;
    GenSupportStruct builder;
    const SurfaceIndex& surface = params.determine->surface();
    const std::shared_ptr<const SupportPara> para = SupportPara::GetInstance();
    const float upRadius = static_cast<float>(para->middle.upDiameter / 2);
    const float downRadius = static_cast<float>(para->middle.downDiameter / 2);
    const float spacing = std::min(static_cast<float>(para->general.supportSpacingFromModel), 2 * upRadius);
    const bool footTouchOn = para->bottom.modelConnectShape != "None";
};

}  // namespace

int ZyAddSupportByHand::addOneSupportByHand(const FVector3D& p, const FVector3D& n, bool byUser, bool, bool) {
    const auto para = SupportPara::GetInstance();
    const double headLength = (byUser ? para->top.connectLength : params->manualConnectLength) +
                              (para->top.touchShape != "None" ? para->top.touchDiameter : 0);
    if (!std::isfinite(p.length() + n.length()) || p.z - params->getZCoordGround() < headLength) return Nothing;
    const FVector3D along = n.normalized() == FVector3D() ? kStraightDown : n.normalized();
    if (!byUser) return placeLeg(p, along);

    const Placed placed = placeAtModel(p, along);
    if (placed != Nothing && params->mirror) {
        FVector3D twin;
        FVector3D ahead;
        params->getSymPnt(p, twin);
        params->getSymPnt(p + along, ahead);
        if (twin.distanceToPoint(p) > para->top.upDiameter) placeAtModel(twin, (ahead - twin).normalized());
    }
    return placed;
}

ZyAddSupportByHand::Placed ZyAddSupportByHand::placeAtModel(const FVector3D& p, const FVector3D& n) {
    Placement placement(*params, cluster);
    const auto alongNormal = placement.tipAt(p, n);
    if (const Support* column = placement.placeOnPlatform(alongNormal)) {
        if (const SupportGroupBase* group = findSupportGroup(params->model)) {
            std::vector<Support*> braces;
            group->connectToNearMain(cluster, column->topPnt, column->bottomPnt, column, braces, {});
        }
        return TiedColumn;
    }
    const auto upright = placement.tipAt(p, kStraightDown);
    if (placement.placeOnPlatform(upright) || placement.placeOnModel(alongNormal) || placement.placeOnModel(upright)) {
        return Column;
    }
    return placement.placeShort(p, n) ? ShortSupport : Nothing;
}

ZyAddSupportByHand::Placed ZyAddSupportByHand::placeLeg(const FVector3D& p, const FVector3D& n) {
    Placement placement(*params, cluster);
    const auto head = placement.legAt(p, n);
    const Support* leg = placement.placeOnPlatform(head);
    if (!leg && !params->groundMain && params->modelContactAllowed) leg = placement.placeOnModel(head);
    if (!leg) return Nothing;
    if (const Support* target = params->braceTarget) {
        connectTwoMainSupsCommonByHand(leg->topPnt, leg->bottomPnt, target->topPnt, target->bottomPnt,
                                       params->groundMain);
    }
    return params->groundMain ? TiedColumn : Column;
}

void ZyAddSupportByHand::connectTwoMainSupsCommonByHand(const FVector3D& top1, const FVector3D& bottom1,
                                                        const FVector3D& top2, const FVector3D& bottom2, bool) {
    const SupportGroupBase* group = findSupportGroup(params->model);
    if (!group) return;
    const auto radius = static_cast<float>(SupportPara::GetInstance()->middle.upDiameter / 2);
    const float radii[] = {radius, radius};
    std::vector<Support*> braces;
    group->connectTwoMainSupsCommon(cluster, top1, bottom1, top2, bottom2, radii, braces, /*radius=*/-1);
}
