#pragma once

#include <string>

#include "support/job/settings/setting_sections.h"

class SupportRunTurn;

namespace qel {

/// The user's choices for a support run: plain data, for one thread. Every value starts at zero.
class SupportSettingsBase {
public:
    /// Takes over the values that the file holds, to float precision, and logs the keys that it lacks. Throws, with
    /// nothing changed, `std::runtime_error` when the file cannot be read or parsed or a number lies beyond the range
    /// of a float (the text names its key), and `Json::LogicError` at a value of the wrong kind.
    virtual void readSupportSettingFromJson(const std::string& path) = 0;
    /// Creates missing folders. Throws `std::runtime_error` and keeps the earlier file when it cannot write.
    virtual void saveSupportSeting2Json(const std::string& path) const = 0;
    /// Copies the values into `SupportPara`, once the support run in progress has ended.
    /// Throws `std::out_of_range` at a choice that names nothing.
    void updataSetting() const;
    /// The same for a caller that already holds the turn, and keeps it for its own run.
    virtual void updataSetting(const SupportRunTurn& turn) const = 0;

    /// The members below, in a file of their own. Reading throws `std::runtime_error` when the file cannot be read or
    /// parsed, and stops with a log line at a value of the wrong kind. Saving fails like that of the settings.
    void readTestConfig(const std::string& path);
    void saveTestConfig(const std::string& path) const;

    // The files of a test run.
    std::string stlPath;
    std::string prevJsonPath;
    std::string resultJsonPath;
    std::string resultStlPath;
    std::string resultSupportPath;
    std::string curSupportSettingPath;
    bool isAutoSupportFlag = false;

protected:
    ~SupportSettingsBase() = default;
};

namespace VersionBasic {

inline constexpr std::array kFootCounts{"0", "1", "2", "3"};
inline constexpr std::array kRaftShapes{"None", "Skate"};

struct SupportTopSetting : settings::Top {};

struct SupportMiddleSetting : settings::Middle {
    double diameter = 0;  ///< of the whole column, and of the cross braces
};

struct SupportBottomSetting : settings::Bottom<kFootCounts> {};

struct SupportRaftSetting : settings::Raft<kRaftShapes> {};

struct SupportGeneralSetting : settings::General {
    double supportCrossWidth = 0;          ///< the largest horizontal reach of a cross brace
    double supportTouchPointDistance = 0;  ///< between tips; columns merge within half of it
};

/// The smaller edition. It leaves the parameters that only the other one has as they are.
class SupportSettings final : public SupportSettingsBase {
public:
    void readSupportSettingFromJson(const std::string& path) override;
    void saveSupportSeting2Json(const std::string& path) const override;
    using SupportSettingsBase::updataSetting;
    void updataSetting(const SupportRunTurn& turn) const override;

    SupportTopSetting topSetting;
    SupportMiddleSetting middleSetting;
    SupportBottomSetting bottomSetting;
    SupportRaftSetting raftSetting;
    SupportGeneralSetting generalSetting;
};

}  // namespace VersionBasic

namespace VersionPro {

inline constexpr std::array kFootCounts{"1", "2", "3"};
inline constexpr std::array kRaftShapes{"None", "Skate", "Cross grid", "Hexagonal grid", "Bottom connected"};

struct SupportTopSetting : settings::Top {};

struct SupportMiddleSetting : settings::Middle {
    double upDiameter = 0;
    double downDiameter = 0;
};

struct SupportBottomSetting : settings::Bottom<kFootCounts> {};

struct SupportRaftSetting : settings::Raft<kRaftShapes> {
    double gridPolyLen = 0;
    double gridWidth = 0;
};

struct SupportGeneralSetting : settings::General {
    double touchTipDistance = 0;
    bool supportCrossEnable = false;
    bool supportInShellEnable = false;
    bool supportEnhancedAutomaticEnable = false;
    double minimalSupportCrossSpacingZ = 0;
    double maximalSupportCrossSpacingXY = 0;
    double supportSpacingFromModel = 0;
    double supportMaxSmallPillarLength = 0;
    double supportMaxOffsetFromContact = 0;
    double supportCrossDiameter = 0;
    double heightOfBoss = 0;
    double triggerHeightOfLowMidSupDiam = 0;
    double diameterOfBossBottom = 0;
    double middleSupportDistance = 0;
};

/// The full edition.
class SupportSettings final : public SupportSettingsBase {
public:
    void readSupportSettingFromJson(const std::string& path) override;
    void saveSupportSeting2Json(const std::string& path) const override;
    using SupportSettingsBase::updataSetting;
    void updataSetting(const SupportRunTurn& turn) const override;

    SupportTopSetting topSetting;
    SupportMiddleSetting middleSetting;
    SupportBottomSetting bottomSetting;
    SupportRaftSetting raftSetting;
    SupportGeneralSetting generalSetting;
};

}  // namespace VersionPro
}  // namespace qel
