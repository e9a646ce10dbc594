#include "support/points/zy_add_support_params.h"

#include <algorithm>

#include "geometry/triangulation/delaunay_triangulate.h"
#include "model/model_base.h"
#include "support/points/compass.h"
#include "support/points/surface_index.h"
#include "support/structure/gen_min_span_tree.h"
#include "support/structure/support_para.h"

namespace {

constexpr float kDelaunayScale = 200;  // grid units per mm

/// A place on the model that a finger of a claw can reach.
struct Landing {
    FVector2D bearing;
    float distance = 0;
    ClawFingerInfo finger;
};

/// The shortest finger, and then again and again the one whose bearing is farthest from those taken.
std::vector<ClawFingerInfo> spreadFingers(std::vector<Landing> landings, std::size_t wanted) {
    std::ranges::stable_sort(landings, {}, &Landing::distance);
    std::vector<ClawFingerInfo> fingers;
    for (auto next = landings.begin(); next != landings.end() && fingers.size() < wanted; ++next) {
        const auto crowding = [&](const Landing& landing) {
            float closest = -1;
            for (auto taken = landings.begin(); taken != next; ++taken) {
                closest = std::max(closest, FVector2D::dotProduct(taken->bearing, landing.bearing));
            }
            // A second finger right opposite would leave no good place for a third.
            return wanted == 3 ? std::max(closest, -0.7f) : closest;
        };
        const auto best = std::ranges::min_element(next, landings.end(), {}, crowding);
        std::rotate(next, best, best + 1);
        fingers.push_back(next->finger);
    }
    return fingers;
}

}  // namespace

ZyAddSupportParams::ZyAddSupportParams(ModelBase* owner, qel::ProgressBase* progress)
    : model(owner),
      determine(std::make_unique<DetermineSupPnt>(owner, progress)),
      delaunay(std::make_unique<DelaunayTriangulate>(kDelaunayScale)),
      spanTree(std::make_unique<GenMinSpanTree<float>>()) {
    // The hand placer also works before the layout engine has set anything.
    const auto para = SupportPara::GetInstance();
    smallPillarOn = para->middle.smallPillarShape != "None";
    smallPillarRadius = static_cast<float>(para->middle.smallPillarDiameter / 2);
    smallPillarUpDepth = static_cast<float>(para->middle.smallPillarUpConnectDepth);
    smallPillarDownDepth = static_cast<float>(para->middle.smallPillarDownConnectDepth);
    maxSmallPillarLength = static_cast<float>(para->general.supportMaxSmallPillarLength);
}

ZyAddSupportParams::~ZyAddSupportParams() { clearMem(); }

void ZyAddSupportParams::clearMem() {
    if (quadTree) quadTree->clearDataVector();
    quadTree.reset();
    treeData.clear();
}

float ZyAddSupportParams::getZCoordGround() const { return model ? -model->getOffset().z : 0; }

void ZyAddSupportParams::getSymPnt(const FVector3D& p, FVector3D& out) const {
    const FVector2D along = mirrorDir.normalized();
    const FVector2D foot = mirrorPnt + along * FVector2D::dotProduct(FVector2D(p) - mirrorPnt, along);
    out = {foot * 2 - FVector2D(p), p.z};
}

float ZyAddSupportParams::getModelThickUpSupPnt(float maxLen, const FVector3D& p, const FVector3D& dir) const {
    constexpr float kLongestProbe = 2;    // mm
    constexpr float kOffSurface = 0.01f;  // mm
    if (maxLen > kLongestProbe || maxLen <= kOffSurface) return maxLen;
    // The last exit along `dir` is the first entry on the way back.
    const auto exit =
        determine->surface().firstCrossing(p + dir * maxLen, p + dir * kOffSurface, SurfaceIndex::Sense::Entering);
    return exit ? exit->point.distanceToPoint(p) / 2 : maxLen;
}

void ZyAddSupportParams::genOneTouchInHornTip(const FVector3D& p, const FVector3D& n, FVector3D& touchIn,
                                              FVector3D& touchOut, FVector3D& hornStart, float depth) const {
    touchIn = p - n * depth;
    touchOut = p + n * static_cast<float>(SupportPara::GetInstance()->top.touchDiameter - depth);
    hornStart = (touchIn + touchOut) / 2;
}

void ZyAddSupportParams::genOneTouchInHornTail(const FVector3D& p, const FVector3D& n, float len, FVector3D& touchIn,
                                               FVector3D& touchOut, FVector3D& hornStart) const {
    const auto depth = static_cast<float>(SupportPara::GetInstance()->bottom.modelConnectDepth);
    touchIn = p - n * depth;
    touchOut = p + n * (len - depth);
    hornStart = (touchIn + touchOut) / 2;
}

void ZyAddSupportParams::genOneNearModelBottomClaw(const FVector3D& centre, float z, bool touchOn,
                                                   float modelConnectDiameter, float middleUpDiameter,
                                                   float topUpDiameter, float topDownDiameter, int modelConnectPoint,
                                                   std::vector<ClawFingerInfo>& fingers) const {
    // Sideways per unit of descent: 45 degrees, or steeper where that passes over a narrow ridge.
    constexpr float kSpreads[] = {1, 0.5f, 0.2f};
    const auto para = SupportPara::GetInstance();
    const FVector3D hub(centre.x, centre.y, z);
    const auto reach = static_cast<float>(2 * para->top.connectLength + middleUpDiameter);

    std::vector<Landing> landings;
    for (std::size_t ring = 0; ring < kRingSteps.size(); ++ring) {
        for (const float spread : kSpreads) {
            const FVector3D down = FVector3D(ringDirection(ring) * spread, -1).normalized();
            const auto hit = determine->surface().firstCrossing(hub, hub + down * reach);
            if (!hit || hit->face->normal().z <= 0 || FVector3D::dotProduct(hit->face->normal(), down) >= 0) continue;
            ClawFingerInfo finger;
            finger.footPnt = hit->point + down * static_cast<float>(para->bottom.modelConnectDepth);
            if (touchOn) {
                genOneTouchInHornTail(hit->point, -down, modelConnectDiameter, finger.touchIn, finger.touchOut,
                                      finger.footPnt);
            }
            if (hornCollisionDetection(finger.footPnt, hub, 0.6f * topDownDiameter, topUpDiameter / topDownDiameter,
                                       /*isTip=*/false, /*testJoint=*/false)) {
                continue;
            }
            landings.push_back({ringDirection(ring), hit->distance, finger});
            break;
        }
    }
    fingers =
        spreadFingers(std::move(landings), modelConnectPoint > 0 ? static_cast<std::size_t>(modelConnectPoint) : 3);
}
