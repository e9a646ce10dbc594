#include "support/layout/layout_settings.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <string>

#include "support/structure/support_para.h"

namespace {

enum class Range { Any, NotNegative, Positive };

struct Setting {
    const char* name = nullptr;
    double value = 0;
    Range range = Range::Any;
};

void check(const Setting& setting) {
    const auto refuse = [&](const char* rule) {
        throw std::runtime_error(std::string("the support setting ") + setting.name + " must " + rule);
    };
    // The stages work in single precision.
    if (!(std::abs(setting.value) <= FLT_MAX)) refuse("be a finite number");
    if (setting.range == Range::Positive && static_cast<float>(setting.value) <= 0) refuse("be above 0");
    if (setting.range == Range::NotNegative && setting.value < 0) refuse("not be negative");
}

}  // namespace

void checkLayoutSettings() {
    const auto para = SupportPara::GetInstance();
    const Setting settings[] = {
        {"top.touchDiameter", para->top.touchDiameter},
        {"top.touchDepth", para->top.touchDepth},
        {"top.upDiameter", para->top.upDiameter},
        {"top.downDiameter", para->top.downDiameter, Range::Positive},
        {"top.connectLength", para->top.connectLength, Range::Positive},
        {"middle.upDiameter", para->middle.upDiameter},
        {"middle.downDiameter", para->middle.downDiameter},
        {"middle.maxConnectAngle", para->middle.maxConnectAngle},
        {"middle.smallPillarDiameter", para->middle.smallPillarDiameter},
        {"middle.smallPillarUpConnectDepth", para->middle.smallPillarUpConnectDepth},
        {"middle.smallPillarDownConnectDepth", para->middle.smallPillarDownConnectDepth},
        {"bottom.touchDiameter", para->bottom.touchDiameter},
        {"bottom.touchThickness", para->bottom.touchThickness},
        {"bottom.modelConnectDiameter", para->bottom.modelConnectDiameter},
        {"bottom.modelConnectDepth", para->bottom.modelConnectDepth},
        {"raft.areaRatio", para->raft.areaRatio},
        {"raft.thickness", para->raft.thickness},
        {"raft.height", para->raft.height},
        {"raft.angle", para->raft.angle},
        {"raft.gridPolyLen", para->raft.gridPolyLen},
        {"raft.gridWidth", para->raft.gridWidth},
        {"general.autoSupportAngle", para->general.autoSupportAngle},
        {"general.touchTipDistance", para->general.touchTipDistance, Range::Positive},
        {"general.zLiftHeightInSupportMode", para->general.zLiftHeightInSupportMode},
        {"general.supportConnMinHeight", para->general.supportConnMinHeight},
        {"general.minimalSupportCrossSpacingZ", para->general.minimalSupportCrossSpacingZ, Range::NotNegative},
        {"general.maximalSupportCrossSpacingXY", para->general.maximalSupportCrossSpacingXY},
        {"general.supportSpacingFromModel", para->general.supportSpacingFromModel},
        {"general.supportMaxSmallPillarLength", para->general.supportMaxSmallPillarLength},
        {"general.supportMaxOffsetFromContact", para->general.supportMaxOffsetFromContact},
        {"general.supportCrossDiameter", para->general.supportCrossDiameter},
        {"general.heightOfBoss", para->general.heightOfBoss},
        {"general.triggerHeightOfLowMidSupDiam", para->general.triggerHeightOfLowMidSupDiam},
        {"general.percentage", para->general.percentage},
        {"general.diameterOfBossBottom", para->general.diameterOfBossBottom},
        {"general.middleSupportDistance", para->general.middleSupportDistance, Range::Positive},
    };
    for (const Setting& setting : settings) check(setting);
}

double footPlateThickness(const SupportPara& para) {
    if (para.raft.raftShape != "None") return para.raft.thickness;
    return para.bottom.touchShape != "None" ? para.bottom.touchThickness : 0;
}
