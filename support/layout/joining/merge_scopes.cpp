#include "support/layout/joining/merge_scopes.h"

#include <algorithm>
#include <cmath>

#include "geometry/vexa_math_helper.h"
#include "support/structure/support_para.h"

namespace {

bool dictatesCentre(const MainSupTreeData& founder) { return founder.fixedCentre || isTriColumn(founder); }

}  // namespace

void AddSupportMergeScope::updateCent() {
    if (dictatesCentre(*members.front())) {
        centre = topOf(*members.front());
        return;
    }
    FVector3D sum;
    for (const MainSupTreeData* member : members) sum += topOf(*member);
    centre = sum / static_cast<float>(members.size());
}

void AddSupportMergeScope::updateCentSup() {
    MainSupTreeData* const founder = members.front();
    centreSup = founder;
    if (dictatesCentre(*founder)) return;

    const auto offCentre = [this](const MainSupTreeData* member) {
        return static_cast<float>(VexaMathHelper::sqDist(FVector2D(centre), member->pos2d));
    };
    for (MainSupTreeData* member : members) {
        const bool likeFounder = std::abs(member->sortKey - founder->sortKey) <= 0.1;
        if (likeFounder && offCentre(member) < offCentre(centreSup)) centreSup = member;
    }
}

float columnTopRadius() { return static_cast<float>(SupportPara::GetInstance()->middle.upDiameter * 0.5); }

void insertIntoQuadTree(ZyAddSupportParams& context, MainSupTreeData& entry) {
    if (context.quadTree) context.quadTree->insert(&entry, BoundBox2D(entry.pos2d));
}

std::vector<MainSupTreeData*> entriesAround(ZyAddSupportParams& context, const FVector2D& pos, float reach) {
    std::vector<MainSupTreeData*> entries;
    if (!context.quadTree) return entries;
    context.quadTree->search(BoundBox2D(pos).offsetCpy(reach));
    for (QuadTreeDataBase* item : context.quadTree->getSearched()) {
        auto* entry = static_cast<MainSupTreeData*>(item);
        if (VexaMathHelper::isSamePnt(entry->pos2d, pos, reach)) entries.push_back(entry);
    }
    return entries;
}

std::vector<MainSupTreeData*> entriesNear(ZyAddSupportParams& context, const MainSupTreeData& entry, float reach,
                                          float rise) {
    std::vector<MainSupTreeData*> entries = entriesAround(context, entry.pos2d, reach);
    std::erase_if(entries, [&](const MainSupTreeData* other) {
        return other == &entry || std::abs(other->zHigh - entry.zHigh) >= rise;
    });
    return entries;
}

void foundScope(MergeScopes& scopes, std::vector<MainSupTreeData*> members) {
    for (MainSupTreeData* member : members) member->inScope = true;
    AddSupportMergeScope& scope = scopes.emplace_back();
    scope.members = std::move(members);
    scope.updateCent();
}

bool isNearScope(const AddSupportMergeScope& scope, const MainSupTreeData& entry, float reach, float rise) {
    return VexaMathHelper::isSamePnt(topOf(entry), scope.centre, reach) &&
           std::abs(entry.zHigh - scope.centre.z) < rise;
}

std::optional<FVector3D> findJunction(const AddSupportMergeScope& scope, float highest, float lowest) {
    FVector3D junction(scope.centreSup->pos2d, highest);
    for (const MainSupTreeData* member : scope.members) {
        if (member == scope.centreSup) continue;
        junction.z = std::min(junction.z, member->zHigh - scope.centreSup->pos2d.distanceToPoint(member->pos2d));
    }
    if (junction.z >= lowest) return junction;
    for (MainSupTreeData* member : scope.members) member->inScope = false;
    return std::nullopt;
}

std::optional<FVector3D> landingOnCentre(const FVector3D& hornEnd, const MainSupTreeData& centre, float lowest) {
    const double reach = SupportPara::GetInstance()->general.supportMaxOffsetFromContact;
    const auto squared = static_cast<float>(VexaMathHelper::sqDist(FVector2D(hornEnd), centre.pos2d));
    const float z = std::min(hornEnd.z - std::sqrt(squared), centre.zHigh);
    if (squared > reach * reach || z < lowest + 0.1) return std::nullopt;
    return FVector3D(centre.pos2d, z);
}

bool connectorFits(const ZyAddSupportParams& context, const FVector3D& from, const FVector3D& to, float radius) {
    return !context.connCollisionDetection(from, to, static_cast<float>(radius * 1.2), /*testInside=*/true);
}
