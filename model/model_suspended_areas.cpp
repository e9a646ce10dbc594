#include <algorithm>
#include <cmath>

#include "geometry/vexa_math_helper.h"
#include "model/display/detect_suspend_model.h"
#include "model/model_base.h"

namespace {

constexpr double kTipTolerance = 0.004;  // mm; a tip is centred this closely on the end that it caps
constexpr double kMinRise = 0.001;       // mm; a segment that rises less counts as level
constexpr float kNearRangeFactor = 1.1f;

/// The stretch of space in which a support is looked for.
struct Reach {
    BoundBox box;

    bool meets(const SuspendArea& area) const {
        const float height = area.testHeight();
        return box.min.z <= height && height <= box.max.z && box.overlap(area.box);
    }
};

bool insideOutline(const SuspendArea& area, const FVector2D& p) {
    const auto encloses = [&](const auto& ring) { return VexaMathHelper::pntInClosedPath(p, ring) != 0; };
    return BoundBox2D(area.box).contain(BoundBox2D(p)) && encloses(area.outline) &&
           std::ranges::none_of(area.holes, encloses);
}

bool covers(const SuspendArea& area, const FVector2D& p, float diameter) {
    const auto isNear = [&](const FVector3D& q) { return VexaMathHelper::isSamePnt(p, FVector2D(q), diameter); };
    return insideOutline(area, p) || std::ranges::any_of(area.points, isNear);
}

/// Whether the segment, lengthened by one diameter at its upper end, pierces the area.
bool pierces(const SuspendArea& area, const FVector3D& upper, const FVector3D& lower, float diameter) {
    if (std::abs(upper.z - lower.z) <= kMinRise) return false;
    const FVector3D top = upper + (upper - lower).normalized() * diameter;
    if (top.z <= lower.z || !Reach{BoundBox(top, lower, /*ordered=*/false)}.meets(area)) return false;
    const FVector3D crossing = lower + (top - lower) * ((area.testHeight() - lower.z) / (top.z - lower.z));
    return covers(area, FVector2D(crossing), diameter);
}

/// The segment's box, grown by `margin` in every direction but down.
Reach reachAround(const FVector3D& upper, const FVector3D& lower, float margin) {
    BoundBox box(upper, lower, /*ordered=*/false);
    box.offset(margin);
    box.min.z += margin;
    return {box};
}

float tipRadius(const SupportElement& support, const std::vector<SupportElement*>& candidates) {
    const SupportType tipType = support.type == SupportType::Slim ? SupportType::Joint : SupportType::UpwardTouch;
    const auto tip = std::ranges::find_if(candidates, [&](const SupportElement* other) {
        return other->type == tipType && VexaMathHelper::isSamePnt(other->midPnt(), support.topPnt, kTipTolerance);
    });
    return tip == candidates.end() ? support.topRadius : (*tip)->topRadius;
}

}  // namespace

void ModelBase::appendDetectSupspendModel(DetectSuspendModel* area) {
    std::unique_ptr<DetectSuspendModel> owned(area);
    RWMutex::WriteMutex lock(suspendMutex);
    if (owned) detectSuspendModels.push_back(std::move(owned));
}

void ModelBase::cleardetectSupspendModel() {
    RWMutex::WriteMutex lock(suspendMutex);
    detectSuspendModels.clear();
}

void ModelBase::resetdtectSupspendModelStatus() {
    RWMutex::WriteMutex lock(suspendMutex);
    for (const auto& shown : detectSuspendModels) shown->suspendArea.supportCount = 0;
}

void ModelBase::supEffectSuspendAreas(const SupportElement* support, int delta,
                                      const std::vector<SupportElement*>& candidates) {
    if (detectSuspendModels.empty()) return;
    if (support->type != SupportType::Slim && support->type != SupportType::UpwardHorn) return;
    const float radius = candidates.empty() && supportGroup ? tipRadius(*support, supportGroup->liveElements())
                                                            : tipRadius(*support, candidates);
    segPassSuspendAreas(support->topPnt, support->bottomPnt, 2 * radius, delta);
}

void ModelBase::segPassSuspendAreas(const FVector3D& upper, const FVector3D& lower, float diameter, int delta) {
    if (detectSuspendModels.empty()) return;
    const float nearRange = kNearRangeFactor * detectSuspendModels.front()->suspendArea.nearRange;
    const Reach nearby = reachAround(upper, lower, nearRange + diameter);
    const bool hasHeight = nearby.box.max.z - nearby.box.min.z > kMinRise;

    for (const auto& shown : detectSuspendModels) {
        SuspendArea& area = shown->suspendArea;
        if (!area.valid || area.supportCount + delta < 0) continue;
        const auto endsJustBelow = [&] {
            return hasHeight && nearby.meets(area) && covers(area, FVector2D(upper), diameter);
        };
        if (pierces(area, upper, lower, diameter) || endsJustBelow()) area.supportCount += delta;
    }
}
