// The engine's life, and the lengths that it derives from the settings.

#include "support/layout/zy_add_support.h"

#include <algorithm>
#include <cmath>

#include "support/layout/layout_settings.h"
#include "support/points/zy_add_support_by_hand.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"

namespace {

constexpr float kAcceleratorCells = 200000;
constexpr float kSmallestAcceleratorCell = 0.05f;    // mm
constexpr float kSteepestLowEdgeFace = -0.6946584f;  // the cosine of 134 degrees from straight up

/// The air that a piece keeps round itself; thin pieces need less than the setting may ask.
float gapAround(double diameter, const SupportPara& para) {
    return std::min(std::max(static_cast<float>(diameter), 0.8f),
                    static_cast<float>(para.general.supportSpacingFromModel));
}

float clearanceOf(double diameter, const SupportPara& para) {
    return static_cast<float>(diameter * 0.5 + gapAround(diameter, para));
}

/// What runs and supports placed by hand need alike, and an empty column tree.
void prepareContext(ZyAddSupportParams& context, const SupportPara& para) {
    context.cosLimit = kSteepestLowEdgeFace;
    context.maxConnectAngleDeg = static_cast<float>(para.middle.maxConnectAngle);
    context.wideRadius = static_cast<float>(para.middle.upDiameter * 1.9);
    context.densityRatio = static_cast<float>(para.general.percentage / 100);

    context.smallPillarOn = para.middle.smallPillarShape != "None";
    context.smallPillarRadius = static_cast<float>(para.middle.smallPillarDiameter * 0.5);
    context.smallPillarUpDepth = static_cast<float>(para.middle.smallPillarUpConnectDepth);
    context.smallPillarDownDepth = static_cast<float>(para.middle.smallPillarDownConnectDepth);
    context.smallPillarClearance = clearanceOf(para.middle.smallPillarDiameter, para);
    context.maxSmallPillarLength = static_cast<float>(para.general.supportMaxSmallPillarLength);

    context.clearMem();
    context.searchBox = BoundBox2D(BoundBox(context.model->minPnt, context.model->maxPnt))
                            .offsetCpy(para.top.connectLength + para.top.touchDiameter + para.middle.upDiameter);
    context.quadTree = std::make_unique<QuadTreeBase>(context.searchBox, ZyAddSupport::kQuadTreeDepth);
}

}  // namespace

ZyAddSupport::ZyAddSupport(SupportGroupBase* owner)
    : group(owner), params(std::make_unique<ZyAddSupportParams>(owner->model, this)) {}

ZyAddSupport::~ZyAddSupport() = default;

void ZyAddSupport::init() {
    if (!params->model) return;
    checkLayoutSettings();
    const SupportPara& para = *SupportPara::GetInstance();
    params->determine->deleteGrid();

    const FVector3D extent = params->model->maxPnt - params->model->minPnt;
    const float cell = std::max(kSmallestAcceleratorCell, std::sqrt(extent.x * extent.y / kAcceleratorCells));
    params->xySlice = params->model->mesh.newPreProcessSliceXY(cell);

    const double spacing = para.general.supportSpacingFromModel;
    params->mainUpClearance =
        static_cast<float>(spacing + std::max(para.middle.upDiameter, para.middle.downDiameter) * 0.5);
    params->mainDownClearance = static_cast<float>(para.middle.upDiameter * 0.5 + spacing);
    params->crossClearance = static_cast<float>(para.general.supportCrossDiameter * 0.5 + spacing);
    prepareContext(*params, para);

    setProgressBase(3, DetermineSupPnt::kGridProgress);
    params->initDone = true;
}

void ZyAddSupport::autoSupportInit() {
    if (!params->initDone) return;
    checkLayoutSettings();
    const SupportPara& para = *SupportPara::GetInstance();
    params->mainUpClearance = clearanceOf(para.middle.upDiameter, para);
    params->mainDownClearance =
        static_cast<float>(para.middle.downDiameter * 0.5 + gapAround(para.middle.upDiameter, para));
    params->crossClearance = clearanceOf(para.general.supportCrossDiameter, para);
    prepareContext(*params, para);
    params->grid2dNearGroundReady = true;
}

int ZyAddSupport::addOneSupportByHand(Supports* cluster, const FVector3D& p, const FVector3D& n, bool byUser,
                                      bool flag2, bool flag3) {
    return ZyAddSupportByHand(params.get(), cluster).addOneSupportByHand(p, n, byUser, flag2, flag3);
}

void ZyAddSupport::clearAll() {
    params->clearMem();
    params->determine->clearAll();
}
