#include "support_api/starting_settings.h"

namespace sp_api {

qel::VersionPro::SupportSettings startingSettings() {
    qel::VersionPro::SupportSettings settings;

    auto& top = settings.topSetting;
    top.touchShape.choose("None");
    top.touchDiameter = 0.5;
    top.touchDepth = 0.3;
    top.connectShape.choose("Cone");
    top.upDiameter = 0.3;
    top.downDiameter = 0.8;
    top.connectLength = 2.0;

    auto& middle = settings.middleSetting;
    middle.connectShape.choose("Cylinder");
    middle.upDiameter = 1.2;
    middle.downDiameter = 2.0;
    middle.maxConnectAngle = 70.0;
    middle.smallPillarShape.choose("Cone");
    middle.smallPillarDiameter = 0.5;
    middle.smallPillarUpConnectDepth = 0.3;
    middle.smallPillarDownConnectDepth = 0.3;

    auto& bottom = settings.bottomSetting;
    bottom.touchShape.choose("None");
    bottom.touchDiameter = 12.0;
    bottom.touchThickness = 1.0;
    bottom.modelConnectShape.choose("None");
    bottom.modelConnectDiameter = 0.6;
    bottom.modelConnectDepth = 0.2;
    bottom.modelConnectPoint.choose("1");

    auto& raft = settings.raftSetting;
    raft.raftShape.choose("None");
    raft.areaRatio = 110.0;
    raft.thickness = 1.0;
    raft.height = 1.8;
    raft.angle = 30.0;
    raft.gridPolyLen = 2.0;
    raft.gridWidth = 2.0;

    auto& general = settings.generalSetting;
    general.autoSupportAngle = 45.0;
    general.touchTipDistance = 4.0;
    general.zLiftHeightInSupportMode = 5.0;
    general.supportConnMinHeight = 3.0;
    general.supportCrossEnable = true;
    general.supportInShellEnable = false;
    general.supportEnhancedAutomaticEnable = false;
    general.minimalSupportCrossSpacingZ = 2.0;
    general.maximalSupportCrossSpacingXY = 30.0;
    general.supportSpacingFromModel = 0.6;
    general.supportMaxSmallPillarLength = 3.0;
    general.supportMaxOffsetFromContact = 15.2;
    general.supportCrossDiameter = 1.0;
    general.heightOfBoss = 1.0;
    general.triggerHeightOfLowMidSupDiam = 1.0;
    general.diameterOfBossBottom = 2.2;
    general.middleSupportDistance = 8.0;
    general.hornCollisionDetection = true;
    general.mainCollisionDetection = true;
    general.connCollisionDetection = true;
    general.crossCollisionDetection = true;
    return settings;
}

}  // namespace sp_api
