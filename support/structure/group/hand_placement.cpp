#include <algorithm>

#include "model/model_help_info.h"
#include "support/structure/cascade/cas_support.h"
#include "support/structure/support_group_base.h"

namespace {

/// Gives the cluster's last column a pad, and a bar to the nearest column that is there already.
void tieIntoBottomConnRaft(const SupportGroupBase& group, Supports& cluster) {
    const CasSupport& cascade = *group.casSupport;
    const std::vector<Support*> elements = cluster.getSupportVec();
    const auto column = std::find_if(elements.rbegin(), elements.rend(), CasSupport::checkVertMainSup);
    if (column == elements.rend() || !CasSupport::checkGroundMain(*column, elements)) return;

    const FVector2D foot((*column)->topPnt);
    const Support* const neighbour = cascade.getNearestGroundMain(foot, false);
    const auto addPieces = [&](auto place) {
        const float width = cascade.bottomConnWidth;
        const float height = cascade.bottomConnHeight;
        if (neighbour) {
            cluster.pushSupport2Vec(
                group.createBottomConnBarSup(width, height, place(foot), place(FVector2D(neighbour->topPnt))));
        }
        cluster.pushSupport2Vec(group.createBottomConnCircleSup(width, height, place(foot)));
    };
    addPieces(std::identity());
    if (!group.layout->mirrorImage(foot)) return;
    addPieces([&](const FVector2D& pnt) { return *group.layout->mirrorImage(pnt); });
}

}  // namespace

bool SupportGroupBase::checkLowEdgeSimple(const FVector3D& pos, const FVector3D& dir) const {
    return layout->checkLowEdgeSimple(pos, dir);
}

int SupportGroupBase::addOneSupportByHand(const FVector3D& pos, FVector3D dir, bool withBottomConn) {
    const bool hasBottomConnRaft = casSupport->checkBottomConnRaft();
    auto cluster = std::make_unique<Supports>();
    const int code = layout->addOneSupportByHand(cluster.get(), pos, dir, /*byUser=*/true, false, withBottomConn);
    if (withBottomConn && hasBottomConnRaft) tieIntoBottomConnRaft(*this, *cluster);

    const bool failedToBuild = cluster->empty() && code != 0;
    setLastGenSupports(failedToBuild ? nullptr : cluster.release(), /*asRealTime=*/false);
    return code;
}

int SupportGroupBase::onAddOneSupportByHand(const FVector3D& pos, const FVector3D& normal, bool checkLowEdge) {
    constexpr float kFacesUp = 0.5f;
    if (normal.z >= kFacesUp) return 0;
    const bool straightDown = checkLowEdge && checkLowEdgeSimple(pos, normal);
    const int code = addOneSupportByHand(pos, straightDown ? FVector3D(0, 0, -1) : normal, /*withBottomConn=*/true);
    if (!lastGenSupports) return 0;
    updataTouchModel(lastGenSupports->getSupportVec());
    return code;
}

bool SupportGroupBase::getSupInter(const FVector3D& a, const FVector3D& b, float r, FVector3D& hit, float& dist) const {
    constexpr float kHitTolerance = 0.002f;  // mm
    constexpr double kSpareWalkerCell = 5;   // mm; for a single query, before the layout engine has made its own
    if (!model) return false;
    auto walker = layout->surfaceWalker();
    if (!walker) walker = model->mesh.newPreProcessSliceXY(kSpareWalkerCell);

    std::vector<SegTrisInterSort> crossings;
    ModelHelpInfo::segInterModel(walker, a, b, crossings, kHitTolerance);
    if (crossings.empty()) {
        FVector3D normal;
        if (!ModelHelpInfo::pntNearModel(walker, a, r, hit, normal)) return false;
        dist = r - a.distanceToPoint(hit);
        return true;
    }
    const auto toB = [&](const SegTrisInterSort& crossing) {
        return VexaMathHelper::manhattanDistance(crossing.point, b);
    };
    hit = std::ranges::min_element(crossings, {}, toB)->point;
    dist = a.distanceToPoint(hit);
    return true;
}
