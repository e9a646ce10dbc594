#include <algorithm>
#include <cfloat>
#include <optional>

#include "geometry/vexa_math_helper.h"
#include "model/model_base.h"
#include "model/model_help_info.h"
#include "support/structure/support.h"

namespace {

constexpr double kShortestAxis = 0.1;    // mm; a shorter element counts as vertical
constexpr double kHitTolerance = 0.002;  // mm

/// Where the element's axis leaves the model near `topPnt`; of several such places, the farthest from `bottomPnt`.
std::optional<SegTrisInterSort> findContact(const Support& tip, const ModelBase& model) {
    const FVector3D down = VexaMathHelper::isSamePnt(tip.topPnt, tip.bottomPnt, kShortestAxis)
                               ? FVector3D(0, 0, -1)
                               : (tip.bottomPnt - tip.topPnt).normalized();
    const FVector3D reach = down * std::clamp(2 * tip.topRadius, 0.1f, 1.0f);

    std::optional<SegTrisInterSort> contact;
    double farthest = -1;
    FVector3D corners[3];
    FVector3D normal;
    FVector3D hit;
    int status = 0;
    for (const auto faces = model.mesh.forEach().begin(); faces->getVertexNormaFlagTravel(corners, &normal, &status);) {
        if (status == VertexElement::Deleted || FVector3D::dotProduct(down, normal) <= 0) continue;
        if (!VexaMathHelper::checkSegInterTri(tip.topPnt - reach, tip.topPnt + reach, corners, normal, hit,
                                              kHitTolerance, /*bbox=*/true)) {
            continue;
        }
        if (const double distance = VexaMathHelper::manhattanDistance(hit, tip.bottomPnt); distance > farthest) {
            farthest = distance;
            contact = {hit, normal};
        }
    }
    return contact;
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
    return !supPntSearchFailed && getSupPntInfo_(result, model);
}

bool Support::getSupPntInfo_(SupPntInfo& result, ModelBase* model) {
    if (!model) return false;
    const std::optional<SegTrisInterSort> contact = findContact(*this, *model);
    if (!contact) {
        supPntSearchFailed = true;
        return false;
    }
    result = {contact->point, contact->normal, FLT_MAX, false};
    return true;
}
