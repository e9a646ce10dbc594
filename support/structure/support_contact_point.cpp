#include <algorithm>
#include <cfloat>
#include <optional>

#include "geometry/vexa_math_helper.h"
#include "model/model_help_info.h"
#include "support/structure/support_group_base.h"

namespace {

constexpr double kShortestAxis = 0.1;    // mm; a shorter element counts as vertical
constexpr float kHitTolerance = 0.002f;  // mm

/// By the layout engine's walker where there is one, and else by looking at every face.
std::vector<SegTrisInterSort> crossingsOf(const FVector3D& from, const FVector3D& to, const ModelBase& model) {
    std::vector<SegTrisInterSort> crossings;
    const SupportGroupBase* group = findSupportGroup(&model);
    if (const auto walker = group ? group->layout->surfaceWalker() : nullptr) {
        ModelHelpInfo::segInterModel(walker, from, to, crossings, kHitTolerance);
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
    return group->layout->thicknessAbove(reach, contact.point, -contact.normal);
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
    if (group && group->layout->contactOnGrid(*this, result, cell, interval)) return true;
    return getSupPntInfo_(result, model);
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
