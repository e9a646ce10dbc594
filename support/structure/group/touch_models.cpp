// What the group only shows: previews, the markers of contact points, and help lines.

#include <utility>

#include "support/structure/generate_support.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_group_tool.h"

namespace {

/// Null when the joint shape has no mesh.
Support* makeTouchModel(const TouchSupportInfo& source, Support& partner) {
    const float radius = source.topRadius;
    const FVector3D centre = source.supPntInfo.pos;
    const FVector3D reach = source.supPntInfo.normal * radius;
    Support* marker =
        GenerateSupport(SupportType::Joint, centre - reach, centre + reach, /*ownRadii=*/true, radius, radius)
            .genOneSupport();
    if (!marker) return nullptr;

    marker->type = SupportType::TouchModel;
    marker->supPntInfo = source.supPntInfo;
    marker->topPnt = source.topPnt;
    marker->bottomPnt = source.bottomPnt;
    marker->status = partner.status;
    marker->helpLine = std::make_shared<LineModel>();
    marker->helpLine->line(partner.topPnt, partner.bottomPnt);
    marker->partner = &partner;
    partner.partner = marker;
    return marker;
}

}  // namespace

void SupportGroupBase::setLastGenSupports(Supports* cluster, bool asRealTime) {
    RWMutex::WriteMutex lock(listLock);
    lastGenSupports = cluster;
    lock.unLock();

    pushBackSupports(cluster);
    if (asRealTime && cluster) cluster->setAllSupportStatus(SupportStatus::RealTime);
}

void SupportGroupBase::realTimeSup2NormalSup() {
    RWMutex::WriteMutex lock(listLock);
    Supports* const preview = std::exchange(lastGenSupports, nullptr);
    if (preview) preview->setAllSupportStatus(SupportStatus::Normal);
    lock.unLock();

    if (preview) updataTouchModel(preview->getSupportVec());
    supportUpdataFunc();
}

std::vector<Support*> SupportGroupBase::updataTouchModel(const std::vector<Support*>& elements) {
    const auto erase = [&](Support* marker) {
        if (marker && !marker->isRemoved()) eraseSupport(marker, /*deleteLater=*/true);
    };
    std::vector<Support*> sources;
    for (Support* element : elements) {
        if (element->type == SupportType::TouchModel) {
            erase(element);
        } else {
            sources.push_back(element);
        }
    }

    std::vector<Support*> markers;
    for (const TouchSupportInfo& source : groupTool->getTouchSupportInfo(sources)) {
        if (!getBelongSupports(source.support)) continue;
        Support* const partner = groupTool->upwardTouchFindHorn(source.support);
        Supports* const cluster = getBelongSupports(partner);
        if (!cluster) continue;
        erase(partner->partner);  // an old marker that was not in the list would outlive its partner
        Support* const marker = makeTouchModel(source, *partner);
        if (!marker) continue;

        RWMutex::WriteMutex lock(listLock);
        cluster->pushSupport2Vec(marker);
        markers.push_back(marker);
    }
    std::erase_if(markers, [](const Support* marker) { return marker->isRemoved(); });  // two touches on one horn
    return markers;
}

void SupportGroupBase::updataTouchModel() { updataTouchModel(getAllSupport(/*withAll=*/true)); }

void SupportGroupBase::setTouchPointAndCreateHelpLine(const std::vector<FVector3D>& pnts) {
    constexpr FVector3D kLine(0, 0, -1);  // mm
    std::vector<FVector3D> ends;
    for (const FVector3D& pnt : pnts) ends.insert(ends.end(), {pnt, pnt + kLine});
    helpLines.clear();
    helpLines.appendLineVec(ends);
}
