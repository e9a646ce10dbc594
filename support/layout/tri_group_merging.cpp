// Extended mains give up their own column for a tri-group column nearby.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "geometry/vexa_math_helper.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/support_para.h"

namespace {

constexpr double kFarthestColumn = 15.0;   // mm, whatever the settings allow
constexpr FVector2D kBesideAxis{0.1f, 0};  // keeps the junction's column apart from the tri column

/// A tri column, and the extended mains that want to join it.
struct Gathering {
    FVector2D axis;
    std::vector<std::size_t> extended;  ///< positions in the engine's lists
    float firstSupZ = 0;                ///< the height of the first one's support point
    float junctionZ = FLT_MAX;          ///< the lowest that any of them needs
};

bool connectorCollides(const ZyAddSupportParams& context, const FVector3D& from, const FVector3D& to) {
    const auto clearance = static_cast<float>(SupportPara::GetInstance()->middle.upDiameter * 0.6);
    return context.connCollisionDetection(from, to, clearance, /*testInside=*/true);
}

/// The columns within reach whose tips, if any, lie at about the same height; nearest first.
std::vector<MergeExtSupsToTriSupsSort> columnsNear(const FVector3D& supPnt, const std::vector<Gathering>& columns) {
    const SupportPara::General& general = SupportPara::GetInstance()->general;
    const auto reach = static_cast<float>(std::min(general.supportMaxOffsetFromContact, kFarthestColumn));
    const double heightTolerance = 2 * (general.middleSupportDistance * 0.4);
    const BoundBox2D box = BoundBox2D(supPnt).offsetCpy(reach);

    std::vector<MergeExtSupsToTriSupsSort> near;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const Gathering& column = columns[index];
        if (!box.contain(column.axis)) continue;
        if (!column.extended.empty() && std::abs(column.firstSupZ - supPnt.z) >= heightTolerance) continue;
        const auto sqDist = static_cast<float>(VexaMathHelper::sqDist(column.axis, FVector2D(supPnt)));
        if (sqDist < reach * reach) near.push_back({static_cast<std::int32_t>(index), sqDist});
    }
    std::stable_sort(near.begin(), near.end());
    return near;
}

/// Enters an extended main at the column that a 45-degree connector from its horn meets highest.
void gather(const ZyAddSupportParams& context, std::size_t extended, const FVector3D& supPnt, const FVector3D& hornEnd,
            std::vector<Gathering>& columns) {
    Gathering* best = nullptr;
    auto bestZ = static_cast<float>(context.getZCoordGround() + SupportPara::GetInstance()->middle.upDiameter);
    for (const MergeExtSupsToTriSupsSort& candidate : columnsNear(supPnt, columns)) {
        Gathering& column = columns[static_cast<std::size_t>(candidate.index)];
        const float z = hornEnd.z - FVector2D(hornEnd).distanceToPoint(column.axis);
        if (z > bestZ && !connectorCollides(context, hornEnd, {column.axis + kBesideAxis, z})) {
            best = &column;
            bestZ = z;
        }
    }
    if (!best) return;
    if (best->extended.empty()) best->firstSupZ = supPnt.z;
    best->extended.push_back(extended);
    best->junctionZ = std::min(best->junctionZ, bestZ);
}

std::unique_ptr<MainSupTreeData> columnUnder(const FVector3D& junction) {
    auto entry = std::make_unique<MainSupTreeData>();
    entry->pos2d = FVector2D(junction);
    entry->zLow = entry->zHigh = junction.z;
    entry->treeKind = TreeKind::ToPlatform;
    entry->pntKind = PntKind::Junction;
    entry->inScope = entry->noScope = true;
    return entry;
}

}  // namespace

void ZyAddSupport::mergeExtSupsToTriSups_(int firstTri, Mains& mains, Auxes& auxes) {
    if (!useTriGroups) return;
    extMerged.assign(extMainIds.size(), false);
    std::vector<Gathering> columns;
    for (auto index = static_cast<std::size_t>(firstTri); index < params->treeData.size(); ++index) {
        columns.emplace_back().axis = params->treeData[index]->pos2d;
    }
    const auto hornEndOf = [&](std::size_t extended) { return auxes[extHornIds[extended]].p1; };

    report(94.31f);
    for (std::size_t extended = 0; extended < extMainIds.size(); ++extended) {
        report(static_cast<float>(94.31 + static_cast<double>(extended) * 0.00001));
        gather(*params, extended, mains[extMainIds[extended]].supPnt, hornEndOf(extended), columns);
    }
    report(94.32f);

    const auto radius = static_cast<float>(SupportPara::GetInstance()->middle.upDiameter * 0.5);
    for (const Gathering& column : columns) {
        const FVector3D junction(column.axis + kBesideAxis, column.junctionZ);
        if (column.extended.empty() ||
            params->mainCollisionDetection(junction, params->mainUpClearance, params->mainDownClearance,
                                           params->getZCoordGround(), /*testInside=*/false, /*testJoint=*/false,
                                           /*exactTop=*/false)) {
            continue;
        }
        const std::size_t before = auxes.size();
        for (const std::size_t extended : column.extended) {
            const FVector3D hornEnd = hornEndOf(extended);
            if (connectorCollides(*params, hornEnd, junction)) continue;
            extMerged[extended] = true;
            mains[extMainIds[extended]].mainKind = MainKind::Served;
            auxes[extConnIds[extended]].auxKind = auxes[extJointIds[extended]].auxKind = AuxKind::Withdrawn;
            auxes.push_back(AuxiSupportData::piece(AuxKind::Connector, hornEnd, junction, radius, radius));
        }
        if (auxes.size() == before) continue;
        auxes.push_back(AuxiSupportData::joint(junction, radius));
        params->treeData.push_back(columnUnder(junction));
    }
}
