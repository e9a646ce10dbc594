// Supporting a selected part of the model anew.

#include <algorithm>

#include "foundation/diagnostics.h"
#include "geometry/vexa_math_helper.h"
#include "support/layout/layout_run.h"
#include "support/layout/zy_add_support.h"
#include "support/structure/cascade/cas_support.h"

namespace {

constexpr float kSteepestMovedNormalZ = -0.5f;

/// Marks the selected intervals for as long as it lives.
class AreaMarks {
public:
    AreaMarks(DetermineSupPnt& owner, const DetermineSupPnt::AreaIds& selection) : detection(owner), ids(selection) {
        detection.markSelAreaPnts(ids, true);
    }
    ~AreaMarks() { detection.markSelAreaPnts(ids, false); }
    AreaMarks(const AreaMarks&) = delete;
    AreaMarks& operator=(const AreaMarks&) = delete;

private:
    DetermineSupPnt& detection;
    const DetermineSupPnt::AreaIds& ids;
};

/// Lowest first, and by index on one level.
std::vector<DetermineSupPntVertPntSort> pickedVerticesOf(const DetermineSupPntParams& grid,
                                                         const DetermineSupPnt::AreaIds& areaIds) {
    std::vector<DetermineSupPntVertPntSort> picked;
    for (const int id : areaIds) {
        const std::ptrdiff_t vertex = id - std::ssize(grid.intervalKeys);
        if (vertex < 0 || vertex >= std::ssize(grid.vertices)) continue;
        picked.push_back({static_cast<std::int32_t>(vertex), grid.vertices[vertex].z, /*used=*/false});
    }
    std::ranges::sort(picked, {}, [](const auto& vertex) { return std::pair(vertex.key, vertex.index); });
    return picked;
}

bool touchesPickedVertex(const DetermineSupPnt& detection, const FVector3D& contact, double tolerance) {
    const auto level =
        std::ranges::equal_range(detection.pickedVertices, contact.z, {}, &DetermineSupPntVertPntSort::key);
    return std::ranges::any_of(level, [&](const DetermineSupPntVertPntSort& vertex) {
        return VexaMathHelper::isSamePnt(contact, detection.params.vertices[vertex.index], tolerance);
    });
}

/// Whether `tip` touches the selection. The selected interval that it touches gets the support-effect mark.
bool claimTip(DetermineSupPnt& detection, Support& tip) {
    DetermineSupPntParams& grid = detection.params;
    SupPntInfo contact;
    int cell = -1;
    int index = -1;
    if (!tip.getSupPntInfo(contact, detection.model, cell, index)) {
        printLine("sup pnt interval not found");
        return false;
    }
    if (cell < 0) cell = grid.cellOf(contact.pos.x, contact.pos.y);
    if (index < 0) {
        const float justBelow = contact.pos.z - 0.01f;
        index = DetermineSupPntParams::BiFindArbitraryOverlapNeiInterval_(justBelow, justBelow, grid.intervalsOf(cell));
    }
    if (index < 0 || !grid.intervalAt(cell, index).selected) {
        return touchesPickedVertex(detection, contact.pos, 2 * tip.bottomRadius);
    }
    grid.expandFromOuterIntervalBySupportEffect_(cell, index, grid.workCells, kSupportEffectFlag, /*radius=*/0);
    return true;
}

/// The tips in the selection, and all that serves only them.
std::vector<Support*> supportsInSelection(SupportGroupBase& group, DetermineSupPnt& detection) {
    std::vector<Support*> tips = group.getAllSupport(/*withAll=*/false);
    std::erase_if(tips, [&](Support* element) { return !element->isTip() || !claimTip(detection, *element); });
    std::vector<Support*> collected;
    group.casSupport->casSelectSupports(tips, collected);
    return collected;
}

MainSupportData mainOfAreaPoint(const ZyAddSupport& engine, const DetermResultSupPnt& point, bool noLowEdgeMove) {
    SupPntInfo info(point.mPos, point.mNormal, point.mUpThick, point.isLowPnt());
    const bool mayMove = !info.flag && !noLowEdgeMove && info.normal.z <= kSteepestMovedNormalZ;
    const bool moved = mayMove && engine.adjustLowEdgeSupportPnt(info.pos, info.normal);
    const PntKind kind = info.flag                           ? PntKind::Flagged
                         : point.mOuterMask & kPickedPntFlag ? PntKind::AreaPicked
                                                             : PntKind::AreaOrdinary;
    MainSupportData main = MainSupportData::at(info, kind, point.mOwnerIndex);
    main.edgeMoved = moved;
    return main;
}

}  // namespace

std::vector<Support*> ZyAddSupport::areaAddSupport(std::vector<Support*>& removed,
                                                   const DetermineSupPnt::AreaIds& areaIds, bool noLowEdgeMove) {
    if (!params->initDone) return {};
    beginRun(/*wholeModel=*/false);
    params->mirror = false;
    DetermineSupPnt& detection = *params->determine;
    LayoutRun run(*group, removed);

    detection.clearGridSupPntEffectCells();
    const AreaMarks marks(detection, areaIds);
    detection.pickedVertices = pickedVerticesOf(detection.params, areaIds);
    report(10);

    for (Support* element : supportsInSelection(*group, detection)) {
        element->status = SupportStatus::Removed;
        removed.push_back(element);
    }
    report(30);

    const bool hasArea = !areaIds.empty();
    detection.clear(/*rerun=*/true, /*keep=*/false);
    detection.init();
    detection.determineSupPnts(hasArea);
    report(40);
    detection.deleteNearSupPnt(hasArea);
    report(50);
    detection.recordResultSupPnts(areaIds);
    report(60);

    Mains mains;
    for (const DetermResultSupPnt& point : detection.params.resultPnts) {
        mains.push_back(mainOfAreaPoint(*this, point, noLowEdgeMove));
    }
    report(70);
    return runStages(run, std::move(mains), RunKind::Area);
}
