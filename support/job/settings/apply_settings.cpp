#include "support/job/settings/support_run_turn.h"
#include "support/job/settings/support_settings.h"
#include "support/structure/support_para.h"

namespace qel {
namespace {

constexpr double kBasicMergePercentage = 15;
constexpr double kProMergePercentage = 100;

void apply(const settings::Top& from, SupportPara::Top& to) {
    to.touchShape = from.touchShape.GetShape();
    to.touchDiameter = from.touchDiameter;
    to.touchDepth = from.touchDepth;
    to.connectShape = from.connectShape.GetShape();
    to.upDiameter = from.upDiameter;
    to.downDiameter = from.downDiameter;
    to.connectLength = from.connectLength;
}

void apply(const settings::Middle& from, SupportPara::Middle& to) {
    to.connectShape = from.connectShape.GetShape();
    to.maxConnectAngle = from.maxConnectAngle;
    to.smallPillarShape = from.smallPillarShape.GetShape();
    to.smallPillarDiameter = from.smallPillarDiameter;
    to.smallPillarUpConnectDepth = from.smallPillarUpConnectDepth;
    to.smallPillarDownConnectDepth = from.smallPillarDownConnectDepth;
}

template <const auto& FootCounts>
void apply(const settings::Bottom<FootCounts>& from, SupportPara::Bottom& to) {
    to.touchShape = from.touchShape.GetShape();
    to.touchDiameter = from.touchDiameter;
    to.touchThickness = from.touchThickness;
    to.modelConnectShape = from.modelConnectShape.GetShape();
    to.modelConnectDiameter = from.modelConnectDiameter;
    to.modelConnectDepth = from.modelConnectDepth;
    to.modelConnectPoint = std::stoi(from.modelConnectPoint.GetShape());
}

template <const auto& Shapes>
void apply(const settings::Raft<Shapes>& from, SupportPara::Raft& to) {
    to.raftShape = from.raftShape.GetShape();
    to.areaRatio = from.areaRatio;
    to.thickness = static_cast<float>(from.thickness);
    to.height = from.height;
    to.angle = from.angle;
}

void apply(const settings::General& from, SupportPara::General& to) {
    to.autoSupportAngle = from.autoSupportAngle;
    to.zLiftHeightInSupportMode = from.zLiftHeightInSupportMode;
    to.supportConnMinHeight = from.supportConnMinHeight;
    to.hornCollisionDetection = from.hornCollisionDetection;
    to.mainCollisionDetection = from.mainCollisionDetection;
    to.connCollisionDetection = from.connCollisionDetection;
    to.crossCollisionDetection = from.crossCollisionDetection;
}

template <class Record>
void applyCommonValues(const Record& record, SupportPara& para) {
    apply(record.topSetting, para.top);
    apply(record.middleSetting, para.middle);
    apply(record.bottomSetting, para.bottom);
    apply(record.raftSetting, para.raft);
    apply(record.generalSetting, para.general);
}

}  // namespace

void SupportSettingsBase::updataSetting() const { updataSetting(SupportRunTurn()); }

void VersionBasic::SupportSettings::updataSetting(const SupportRunTurn&) const {
    SupportPara& para = *SupportPara::GetInstance();
    applyCommonValues(*this, para);

    para.middle.upDiameter = para.middle.downDiameter = para.general.supportCrossDiameter = middleSetting.diameter;
    para.general.maximalSupportCrossSpacingXY = generalSetting.supportCrossWidth;
    para.general.touchTipDistance = generalSetting.supportTouchPointDistance;
    para.general.middleSupportDistance = generalSetting.supportTouchPointDistance * 0.5;
    para.general.percentage = kBasicMergePercentage;
}

void VersionPro::SupportSettings::updataSetting(const SupportRunTurn&) const {
    SupportPara& para = *SupportPara::GetInstance();
    applyCommonValues(*this, para);

    para.middle.upDiameter = middleSetting.upDiameter;
    para.middle.downDiameter = middleSetting.downDiameter;
    para.raft.gridPolyLen = raftSetting.gridPolyLen;
    para.raft.gridWidth = raftSetting.gridWidth;

    para.general.touchTipDistance = generalSetting.touchTipDistance;
    para.general.supportCrossEnable = generalSetting.supportCrossEnable;
    para.general.supportInShellEnable = generalSetting.supportInShellEnable;
    para.general.supportEnhancedAutomaticEnable = generalSetting.supportEnhancedAutomaticEnable;
    para.general.minimalSupportCrossSpacingZ = generalSetting.minimalSupportCrossSpacingZ;
    para.general.maximalSupportCrossSpacingXY = generalSetting.maximalSupportCrossSpacingXY;
    para.general.supportSpacingFromModel = generalSetting.supportSpacingFromModel;
    para.general.supportMaxSmallPillarLength = generalSetting.supportMaxSmallPillarLength;
    para.general.supportMaxOffsetFromContact = generalSetting.supportMaxOffsetFromContact;
    para.general.supportCrossDiameter = generalSetting.supportCrossDiameter;
    para.general.heightOfBoss = generalSetting.heightOfBoss;
    para.general.triggerHeightOfLowMidSupDiam = generalSetting.triggerHeightOfLowMidSupDiam;
    para.general.diameterOfBossBottom = generalSetting.diameterOfBossBottom;
    para.general.middleSupportDistance = generalSetting.middleSupportDistance;
    para.general.percentage = kProMergePercentage;
}

}  // namespace qel
