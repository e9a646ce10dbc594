#include <stdexcept>
#include <type_traits>

#include "foundation/diagnostics.h"
#include "support/job/json_file.h"
#include "support/job/settings/support_settings.h"

namespace qel {
namespace {

template <class Record>
constexpr bool kIsPro = std::is_same_v<std::remove_const_t<Record>, VersionPro::SupportSettings>;

/// Marks a flag that is read through a float: any number but zero is true.
struct FlagAsNumber {};

template <class Record, class Visit>
void visitPartKeys(Record& record, const Visit& visit) {
    visit("top", "touchShape", record.topSetting.touchShape);
    visit("top", "touchDiameter", record.topSetting.touchDiameter);
    visit("top", "touchDepth", record.topSetting.touchDepth);
    visit("top", "connectShape", record.topSetting.connectShape);
    visit("top", "upDiameter", record.topSetting.upDiameter);
    visit("top", "downDiameter", record.topSetting.downDiameter);
    visit("top", "connectLength", record.topSetting.connectLength);

    visit("middle", "connectShape", record.middleSetting.connectShape);
    if constexpr (kIsPro<Record>) {
        visit("middle", "upDiameter", record.middleSetting.upDiameter);
        visit("middle", "downDiameter", record.middleSetting.downDiameter);
    } else {
        visit("middle", "diameter", record.middleSetting.diameter);
    }
    visit("middle", "maxConnectAngle", record.middleSetting.maxConnectAngle);
    visit("middle", "smallPillarShape", record.middleSetting.smallPillarShape);
    visit("middle", "smallPillarDiameter", record.middleSetting.smallPillarDiameter);
    visit("middle", "smallPillarUpConnectDepth", record.middleSetting.smallPillarUpConnectDepth);
    visit("middle", "smallPillarDownConnectDepth", record.middleSetting.smallPillarDownConnectDepth);

    visit("bottom", "touchShape", record.bottomSetting.touchShape);
    visit("bottom", "touchDiameter", record.bottomSetting.touchDiameter);
    visit("bottom", "touchThickness", record.bottomSetting.touchThickness);
    visit("bottom", "modelConnectShape", record.bottomSetting.modelConnectShape);
    visit("bottom", "modelConnectDiameter", record.bottomSetting.modelConnectDiameter);
    visit("bottom", "modelConnectDepth", record.bottomSetting.modelConnectDepth);
    visit("bottom", "modelConnectPoint", record.bottomSetting.modelConnectPoint);

    visit("raft", "raftShape", record.raftSetting.raftShape);
    visit("raft", "areaRatio", record.raftSetting.areaRatio);
    visit("raft", "thickness", record.raftSetting.thickness);
    visit("raft", "height", record.raftSetting.height);
    visit("raft", "angle", record.raftSetting.angle);
    if constexpr (kIsPro<Record>) {
        visit("raft", "gridPolyLen", record.raftSetting.gridPolyLen);
        visit("raft", "gridWidth", record.raftSetting.gridWidth);
    }
}

/// Calls `visit(section, key, field)` for every key of the record's edition.
template <class Record, class Visit>
void visitKeys(Record& record, const Visit& visit) {
    visitPartKeys(record, visit);

    auto& general = record.generalSetting;
    if constexpr (kIsPro<Record>) {
        visit("general", "autoSupportAngle", general.autoSupportAngle);
        visit("general", "touchTipDistance", general.touchTipDistance);
        visit("general", "zLiftHeightInSupportMode", general.zLiftHeightInSupportMode);
        visit("general", "supportConnMinHeight", general.supportConnMinHeight);
        visit("general", "supportCrossEnable", general.supportCrossEnable, FlagAsNumber());
        visit("general", "supportInShellEnable", general.supportInShellEnable, FlagAsNumber());
        visit("general", "supportEnhancedAutomaticEnable", general.supportEnhancedAutomaticEnable, FlagAsNumber());
        visit("general", "minimalSupportCrossSpacingZ", general.minimalSupportCrossSpacingZ);
        visit("general", "maximalSupportCrossSpacingXY", general.maximalSupportCrossSpacingXY);
        visit("general", "supportSpacingFromModel", general.supportSpacingFromModel);
        visit("general", "supportMaxSmallPillarLength", general.supportMaxSmallPillarLength);
        visit("general", "supportMaxOffsetFromContact", general.supportMaxOffsetFromContact);
        visit("general", "supportCrossDiameter", general.supportCrossDiameter);
        visit("general", "heightOfBoss", general.heightOfBoss);
        visit("general", "triggerHeightOfLowMidSupDiam", general.triggerHeightOfLowMidSupDiam);
        visit("general", "diameterOfBossBottom", general.diameterOfBossBottom);
        visit("general", "middleSupportDistance", general.middleSupportDistance);
    } else {
        visit("general", "zLiftHeightInSupportMode", general.zLiftHeightInSupportMode);
        visit("general", "supportCrossWidth", general.supportCrossWidth);
        visit("general", "supportConnMinHeight", general.supportConnMinHeight);
        visit("general", "supportTouchPointDistance", general.supportTouchPointDistance);
        visit("general", "autoSupportAngle", general.autoSupportAngle);
    }
    visit("general", "hornCollisionDetection", general.hornCollisionDetection);
    visit("general", "mainCollisionDetection", general.mainCollisionDetection);
    visit("general", "connCollisionDetection", general.connCollisionDetection);
    visit("general", "crossCollisionDetection", general.crossCollisionDetection);
}

void readField(const Json::Value& value, double& number) { number = floatOf(value); }
void readField(const Json::Value& value, bool& flag) { flag = value.asBool(); }
void readField(const Json::Value& value, bool& flag, FlagAsNumber) { flag = floatOf(value) != 0; }
template <const auto& Names>
void readField(const Json::Value& value, settings::Choice<Names>& choice) {
    choice.choose(value.asString());
}

Json::Value fieldValue(double number) { return number; }
Json::Value fieldValue(bool flag) { return flag; }
template <const auto& Names>
Json::Value fieldValue(const settings::Choice<Names>& choice) {
    return choice.GetShape();
}

template <class Record>
void readRecord(Record& record, const std::string& path) {
    const std::string text = requireFileText(path);
    const auto root = parseJson(text);
    if (!root) {
        reportError("read json file open fail:" + path, "readSupportSettingFromJson");
        throw std::runtime_error("read json file open fail:" + text);
    }
    // A section is looked up, and reported when missing, just before its first key.
    std::string section;
    const Json::Value* sectionValue = nullptr;
    Record read = record;
    visitKeys(read, [&](const char* sectionName, const char* key, auto& field, auto... reading) {
        if (section != sectionName) {
            section = sectionName;
            sectionValue = &memberOrLog(*root, sectionName, section);
        }
        const Json::Value& value = memberOrLog(*sectionValue, key, "this->" + section + "Setting." + key);
        if (value.isNull()) return;
        try {
            readField(value, field, reading...);
        } catch (const std::range_error& error) {
            throw std::range_error(section + '.' + key + ": " + error.what());
        }
    });
    record = read;
}

template <class Record>
void saveRecord(const Record& record, const std::string& path) {
    Json::Value root;
    visitKeys(record, [&](const char* section, const char* key, const auto& field, auto... /*reading*/) {
        root[section][key] = fieldValue(field);
    });
    saveJsonFile(path, root, "saveSupportSeting2Json");
}

}  // namespace

void VersionBasic::SupportSettings::readSupportSettingFromJson(const std::string& path) {
    printLine("Basic readSupportSettingFromJson");
    readRecord(*this, path);
}

void VersionPro::SupportSettings::readSupportSettingFromJson(const std::string& path) {
    printLine("PRO readSupportSettingFromJson");
    readRecord(*this, path);
}

void VersionBasic::SupportSettings::saveSupportSeting2Json(const std::string& path) const { saveRecord(*this, path); }

void VersionPro::SupportSettings::saveSupportSeting2Json(const std::string& path) const { saveRecord(*this, path); }

}  // namespace qel
