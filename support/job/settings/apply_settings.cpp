#include "support/job/settings/support_run_turn.h"
#include "support/job/settings/support_settings.h"
#include "support/structure/support_para.h"

namespace qel {
namespace {

constexpr double kBasicMergePercentage = 15;
constexpr double kProMergePercentage = 100;

// A parameter is written only when its value changes, so that applying a record twice writes nothing. Numbers compare
// as doubles: -0 leaves a 0 in place, and a NaN is always written.
template <class Value>
void put(Value& member, const Value& value) {
    if (!(member == value)) member = value;
}
template <const auto& Names>
void put(std::string& member, const settings::Choice<Names>& choice) {
    put(member, choice.GetShape());
}

// The rows that come before the column's diameters, which the editions hold differently.
void applyTopAndColumnShape(const settings::Top& top, const settings::Middle& middle, SupportPara& para) {
    put(para.top.touchShape, top.touchShape);
    put(para.top.touchDiameter, top.touchDiameter);
    put(para.top.touchDepth, top.touchDepth);
    put(para.top.connectShape, top.connectShape);
    put(para.top.upDiameter, top.upDiameter);
    put(para.top.downDiameter, top.downDiameter);
    put(para.top.connectLength, top.connectLength);
    put(para.middle.connectShape, middle.connectShape);
}

// The foot count is the index, plus what the edition's first name spells.
template <const auto& FootCounts, const auto& RaftShapes>
void applyPillarsFootAndRaft(const settings::Middle& middle, const settings::Bottom<FootCounts>& bottom,
                             const settings::Raft<RaftShapes>& raft, std::int32_t firstFootCount, SupportPara& para) {
    put(para.middle.maxConnectAngle, middle.maxConnectAngle);
    put(para.middle.smallPillarShape, middle.smallPillarShape);
    put(para.middle.smallPillarDiameter, middle.smallPillarDiameter);
    put(para.middle.smallPillarUpConnectDepth, middle.smallPillarUpConnectDepth);
    put(para.middle.smallPillarDownConnectDepth, middle.smallPillarDownConnectDepth);

    put(para.bottom.touchShape, bottom.touchShape);
    put(para.bottom.touchDiameter, bottom.touchDiameter);
    put(para.bottom.touchThickness, bottom.touchThickness);
    put(para.bottom.modelConnectShape, bottom.modelConnectShape);
    put(para.bottom.modelConnectDiameter, bottom.modelConnectDiameter);
    put(para.bottom.modelConnectDepth, bottom.modelConnectDepth);
    put(para.bottom.modelConnectPoint, bottom.modelConnectPoint.index + firstFootCount);

    put(para.raft.raftShape, raft.raftShape);
    put(para.raft.areaRatio, raft.areaRatio);
    put(para.raft.thickness, static_cast<float>(raft.thickness));
    put(para.raft.height, raft.height);
    put(para.raft.angle, raft.angle);
}

void applyCollisionTests(const settings::General& from, SupportPara::General& to) {
    put(to.hornCollisionDetection, from.hornCollisionDetection);
    put(to.mainCollisionDetection, from.mainCollisionDetection);
    put(to.connCollisionDetection, from.connCollisionDetection);
    put(to.crossCollisionDetection, from.crossCollisionDetection);
}

}  // namespace

void SupportSettingsBase::updataSetting() const { updataSetting(SupportRunTurn()); }

void VersionBasic::SupportSettings::updataSetting(const SupportRunTurn&) const {
    SupportPara& para = *SupportPara::GetInstance();
    applyTopAndColumnShape(topSetting, middleSetting, para);
    put(para.middle.upDiameter, middleSetting.diameter);
    put(para.middle.downDiameter, middleSetting.diameter);
    put(para.general.supportCrossDiameter, middleSetting.diameter);
    applyPillarsFootAndRaft(middleSetting, bottomSetting, raftSetting, /*firstFootCount=*/0, para);

    const auto& from = generalSetting;
    auto& to = para.general;
    put(to.zLiftHeightInSupportMode, from.zLiftHeightInSupportMode);
    put(to.maximalSupportCrossSpacingXY, from.supportCrossWidth);
    put(to.supportConnMinHeight, from.supportConnMinHeight);
    put(to.touchTipDistance, from.supportTouchPointDistance);
    put(to.middleSupportDistance, from.supportTouchPointDistance * 0.5);
    put(to.autoSupportAngle, from.autoSupportAngle);
    put(to.percentage, kBasicMergePercentage);
    applyCollisionTests(from, to);
}

void VersionPro::SupportSettings::updataSetting(const SupportRunTurn&) const {
    SupportPara& para = *SupportPara::GetInstance();
    applyTopAndColumnShape(topSetting, middleSetting, para);
    put(para.middle.upDiameter, middleSetting.upDiameter);
    put(para.middle.downDiameter, middleSetting.downDiameter);
    applyPillarsFootAndRaft(middleSetting, bottomSetting, raftSetting, /*firstFootCount=*/1, para);
    put(para.raft.gridPolyLen, raftSetting.gridPolyLen);
    put(para.raft.gridWidth, raftSetting.gridWidth);

    const auto& from = generalSetting;
    auto& to = para.general;
    put(to.autoSupportAngle, from.autoSupportAngle);
    put(to.touchTipDistance, from.touchTipDistance);
    put(to.zLiftHeightInSupportMode, from.zLiftHeightInSupportMode);
    put(to.supportConnMinHeight, from.supportConnMinHeight);
    put(to.supportCrossEnable, from.supportCrossEnable);
    put(to.supportInShellEnable, from.supportInShellEnable);
    put(to.supportEnhancedAutomaticEnable, from.supportEnhancedAutomaticEnable);
    put(to.minimalSupportCrossSpacingZ, from.minimalSupportCrossSpacingZ);
    put(to.maximalSupportCrossSpacingXY, from.maximalSupportCrossSpacingXY);
    put(to.supportSpacingFromModel, from.supportSpacingFromModel);
    put(to.supportMaxSmallPillarLength, from.supportMaxSmallPillarLength);
    put(to.supportMaxOffsetFromContact, from.supportMaxOffsetFromContact);
    put(to.supportCrossDiameter, from.supportCrossDiameter);
    put(to.heightOfBoss, from.heightOfBoss);
    put(to.triggerHeightOfLowMidSupDiam, from.triggerHeightOfLowMidSupDiam);
    put(to.diameterOfBossBottom, from.diameterOfBossBottom);
    put(to.middleSupportDistance, from.middleSupportDistance);
    put(to.percentage, kProMergePercentage);
    applyCollisionTests(from, to);
}

}  // namespace qel
