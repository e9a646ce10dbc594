#include <algorithm>
#include <cfloat>
#include <optional>

#include "geometry/vexa_math_helper.h"
#include "model/model_help_info.h"
#include "support/points/zy_add_support_params.h"
#include "support/structure/support_group_base.h"

namespace {

constexpr double kShortestAxis = 0.1;    // mm; a shorter element counts as vertical
constexpr float kHitTolerance = 0.002f;  // mm

struct GridPlace {
    int cell;
    int interval;
};

/// Bisects the element's axis for the free interval that is nearest to its tip.
std::optional<GridPlace> findFreeIntervalAtTip(const Support& tip, const DetermineSupPntParams& grid) {
    constexpr int kMaxHalvings = 64;
    FVector3D inside = tip.topPnt;
    FVector3D outside = tip.bottomPnt;
    std::optional<GridPlace> found;
    for (int halving = 0, previousCell = -1; halving < kMaxHalvings; ++halving) {
        const FVector3D middle = (inside + outside) * 0.5f;
        const int cell = grid.cellOf(middle.x, middle.y);
        const int interval =
            DetermineSupPntParams::BiFindArbitraryOverlapNeiInterval_(middle.z, middle.z, grid.intervalsOf(cell));
        if (interval >= 0 && !grid.intervalAt(cell, interval).isOuter()) {
            inside = middle;
        } else {
            outside = middle;
            if (interval >= 0) found = {cell, interval};
        }
        if ((cell >= 0 && cell == previousCell) || VexaMathHelper::isSamePnt(inside, outside, grid.cellX)) break;
        previousCell = cell;
    }
    return found;
}

/// By the layout engine's walker where there is one, and else by looking at every face.
std::vector<SegTrisInterSort> crossingsOf(const FVector3D& from, const FVector3D& to, const ModelBase& model) {
    std::vector<SegTrisInterSort> crossings;
    if (const SupportGroupBase* group = findSupportGroup(&model); group && group->placement().xySlice) {
        ModelHelpInfo::segInterModel(group->placement().xySlice, from, to, crossings, kHitTolerance);
        return crossings;
    }
    FVector3D corners[3];
    FVector3D normal;
    FVector3D hit;
    int status = 0;
    for (const auto faces = model.mesh.forEach().begin(); faces->getVertexNormaFlagTravel(corners, &normal, &status);) {
        if (status != VertexElement::Deleted &&
            VexaMathHelper::checkSegInterTri(from, to, corners, normal, hit, kHitTolerance, /*bbox=*/true)) {
            crossings.push_back({hit, normal});
        }
    }
    return crossings;
}

/// Where the element's axis leaves the model near `topPnt`; of several such places, the farthest from `bottomPnt`.
std::optional<SegTrisInterSort> findContact(const Support& tip, const ModelBase& model) {
    const FVector3D down = VexaMathHelper::isSamePnt(tip.topPnt, tip.bottomPnt, kShortestAxis)
                               ? FVector3D(0, 0, -1)
                               : (tip.bottomPnt - tip.topPnt).normalized();
    const FVector3D reach = down * std::clamp(2 * tip.topRadius, 0.1f, 1.0f);
    std::vector<SegTrisInterSort> exits = crossingsOf(tip.topPnt - reach, tip.topPnt + reach, model);
    std::erase_if(exits, [&](const SegTrisInterSort& exit) { return FVector3D::dotProduct(down, exit.normal) <= 0; });
    if (exits.empty()) return std::nullopt;
    return *std::ranges::max_element(exits, {}, [&](const SegTrisInterSort& exit) {
        return VexaMathHelper::manhattanDistance(exit.point, tip.bottomPnt);
    });
}

float thicknessAbove(const SegTrisInterSort& contact, const ModelBase& model) {
    const SupportGroupBase* group = findSupportGroup(&model);
    if (!group) return FLT_MAX;
    const float meanSize = (model.size.x + model.size.y + model.size.z) / 3;
    const float reach = meanSize >= 10 ? 2.0f : std::max(meanSize / 10, 0.1f);  // mm
    return group->placement().getModelThickUpSupPnt(reach, contact.point, -contact.normal);
}

}  // namespace

void Support::setSupportPntInfo(const SupPntInfo& info) {
    supPntInfo = info;
    supPntInfoValid = supPntSearchFailed = true;
}

bool Support::getSupPntInfo(SupPntInfo& result, ModelBase* model, int& cell, int& interval) {
    cell = interval = -1;
    if (!isTip()) return false;
    if (supPntInfoValid) {
        result = supPntInfo;
        return true;
    }
    if (supPntSearchFailed) return false;

    const SupportGroupBase* group = findSupportGroup(model);
    const DetermineSupPntParams* grid = group ? &group->getDetermineSupPnt()->params : nullptr;
    const std::optional<GridPlace> place = grid && grid->hasGrid() ? findFreeIntervalAtTip(*this, *grid) : std::nullopt;
    if (!place) return getSupPntInfo_(result, model);

    cell = place->cell;
    interval = place->interval;
    const auto fromFree = grid->intervalsOf(cell).subspan(interval);
    result = {fromFree[0].pnt, fromFree[0].normal, fromFree.size() > 1 ? fromFree[1].height() : FLT_MAX, false};
    return true;
}

bool Support::getSupPntInfo_(SupPntInfo& result, ModelBase* model) {
    if (!model) return false;
    const std::optional<SegTrisInterSort> contact = findContact(*this, *model);
    if (!contact) {
        supPntSearchFailed = true;
        return false;
    }
    result = {contact->point, contact->normal, thicknessAbove(*contact, *model), false};
    return true;
}
