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

/// How a point lies to an area: within its outline, or only near one of its points.
enum class Cover { None, Outline, NearPoint };

Cover coverOf(const SuspendArea& area, const FVector2D& p, float diameter) {
    if (insideOutline(area, p)) return Cover::Outline;
    const auto isNear = [&](const FVector3D& q) { return VexaMathHelper::isSamePnt(p, FVector2D(q), diameter); };
    return std::ranges::any_of(area.points, isNear) ? Cover::NearPoint : Cover::None;
}

/// How the segment, lengthened by one diameter at its upper end, pierces the area.
Cover piercing(const SuspendArea& area, const FVector3D& upper, const FVector3D& lower, float diameter) {
    if (std::abs(upper.z - lower.z) <= kMinRise) return Cover::None;
    const FVector3D top = upper + (upper - lower).normalized() * diameter;
    if (top.z <= lower.z || !Reach{BoundBox(top, lower, /*ordered=*/false)}.meets(area)) return Cover::None;
    // The point of the segment at the area's height, which a slanted support passes on its way down.
    const FVector3D crossing = lower + (top - lower) * ((area.testHeight() - lower.z) / (top.z - lower.z));
    return coverOf(area, FVector2D(crossing), diameter);
}

bool countable(const SuspendArea& area, int delta) { return area.valid && area.supportCount + delta >= 0; }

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
    // An area pierced within its outline is settled. One that the segment only passes near a point of is counted
    // again where the upper end lies over it, as is every other area that the upper end reaches from just below.
    std::vector<bool> settled(detectSuspendModels.size());
    for (std::size_t i = 0; i < detectSuspendModels.size(); ++i) {
        SuspendArea& area = detectSuspendModels[i]->suspendArea;
        if (!countable(area, delta)) continue;
        const Cover cover = piercing(area, upper, lower, diameter);
        if (cover == Cover::None) continue;
        area.supportCount += delta;
        settled[i] = cover == Cover::Outline;
    }

    const float nearRange = kNearRangeFactor * detectSuspendModels.front()->suspendArea.nearRange;
    const Reach nearby = reachAround(upper, lower, nearRange + diameter);
    if (nearby.box.max.z - nearby.box.min.z <= kMinRise) return;
    for (std::size_t i = 0; i < detectSuspendModels.size(); ++i) {
        SuspendArea& area = detectSuspendModels[i]->suspendArea;
        if (settled[i] || !countable(area, delta) || !nearby.meets(area)) continue;
        if (coverOf(area, FVector2D(upper), diameter) != Cover::None) area.supportCount += delta;
    }
}
