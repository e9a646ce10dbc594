#include <gmock/gmock.h>
#include <json/json.h>

#include <cmath>
#include <future>
#include <optional>

#include "support/job/settings/support_run_turn.h"
#include "support/job/settings/support_settings.h"
#include "support/structure/support_para.h"
#include "tests/kit/temp_folder.h"

namespace {

using Basic = qel::VersionBasic::SupportSettings;
using Pro = qel::VersionPro::SupportSettings;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The numbers of each section count up in the order of `SupportPara`.
constexpr char kProFile[] = R"({
  "top": {"touchShape": "None", "touchDiameter": 1.0, "touchDepth": 2.0, "connectShape": "Skate", "upDiameter": 3.0,
          "downDiameter": 4.0, "connectLength": 5.0},
  "middle": {"connectShape": "Cube", "upDiameter": 6.0, "downDiameter": 7.0, "maxConnectAngle": 8.0,
             "smallPillarShape": "Cone", "smallPillarDiameter": 9.0, "smallPillarUpConnectDepth": 10.0,
             "smallPillarDownConnectDepth": 11.0},
  "bottom": {"touchShape": "Prism", "touchDiameter": 12.0, "touchThickness": 13.0, "modelConnectShape": "Sphere",
             "modelConnectDiameter": 14.0, "modelConnectDepth": 15.0, "modelConnectPoint": "3"},
  "raft": {"raftShape": "Cross grid", "areaRatio": 16.0, "thickness": 17.0, "height": 18.0, "angle": 19.0,
           "gridPolyLen": 20.0, "gridWidth": 21.0},
  "general": {"autoSupportAngle": 22.0, "touchTipDistance": 23.0, "zLiftHeightInSupportMode": 24.0,
              "supportConnMinHeight": 25.0, "minimalSupportCrossSpacingZ": 26.0, "maximalSupportCrossSpacingXY": 27.0,
              "supportSpacingFromModel": 28.0, "supportMaxSmallPillarLength": 29.0, "supportMaxOffsetFromContact": 30.0,
              "supportCrossDiameter": 31.0, "heightOfBoss": 32.0, "triggerHeightOfLowMidSupDiam": 33.0,
              "diameterOfBossBottom": 34.0, "middleSupportDistance": 35.0,
              "supportCrossEnable": false, "supportInShellEnable": true, "supportEnhancedAutomaticEnable": false,
              "hornCollisionDetection": true, "mainCollisionDetection": false, "connCollisionDetection": true,
              "crossCollisionDetection": false}})";

// The same for the other edition's keys.
constexpr char kBasicFile[] = R"({
  "top": {"touchShape": "None", "touchDiameter": 1.0, "touchDepth": 2.0, "connectShape": "Pyramid", "upDiameter": 3.0,
          "downDiameter": 4.0, "connectLength": 5.0},
  "middle": {"connectShape": "Prism", "diameter": 6.0, "maxConnectAngle": 7.0, "smallPillarShape": "None",
             "smallPillarDiameter": 8.0, "smallPillarUpConnectDepth": 9.0, "smallPillarDownConnectDepth": 10.0},
  "bottom": {"touchShape": "Cylinder", "touchDiameter": 11.0, "touchThickness": 12.0, "modelConnectShape": "Sphere",
             "modelConnectDiameter": 13.0, "modelConnectDepth": 14.0, "modelConnectPoint": "2"},
  "raft": {"raftShape": "Skate", "areaRatio": 15.0, "thickness": 16.0, "height": 17.0, "angle": 18.0},
  "general": {"zLiftHeightInSupportMode": 19.0, "supportCrossWidth": 20.0, "supportConnMinHeight": 21.0,
              "supportTouchPointDistance": 22.0, "autoSupportAngle": 23.0,
              "hornCollisionDetection": false, "mainCollisionDetection": true, "connCollisionDetection": false,
              "crossCollisionDetection": true}})";

class Settings : public testing::Test {
public:
    Settings() = default;
    ~Settings() override { para = SupportPara(); }
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

protected:
    template <class Record>
    Record read(std::string_view text, Record record = {}) {
        kit::writeFile(path, text);
        record.readSupportSettingFromJson(path);
        return record;
    }
    Json::Value saved(const qel::SupportSettingsBase& record) {
        record.saveSupportSeting2Json(folder / "new/saved.json");
        return parsed(kit::readFile(folder / "new/saved.json"));
    }
    static Json::Value parsed(const std::string& text) {
        Json::Value root;
        EXPECT_TRUE(Json::Reader().parse(text, root));
        return root;
    }

    const kit::TempFolder folder;
    const std::string path = folder / "settings.json";
    SupportPara& para = *SupportPara::GetInstance();
};

TEST_F(Settings, EveryProKeySurvivesItsFileAndLandsInItsParameter) {
    const auto pro = read<Pro>(kProFile);
    EXPECT_EQ(saved(pro), parsed(kProFile));

    pro.updataSetting();
    const auto& [t, m, b, r, g] = std::tie(para.top, para.middle, para.bottom, para.raft, para.general);
    // clang-format off
    const double numbers[] = {
        t.touchDiameter, t.touchDepth, t.upDiameter, t.downDiameter, t.connectLength,
        m.upDiameter, m.downDiameter, m.maxConnectAngle, m.smallPillarDiameter, m.smallPillarUpConnectDepth,
        m.smallPillarDownConnectDepth,
        b.touchDiameter, b.touchThickness, b.modelConnectDiameter, b.modelConnectDepth,
        r.areaRatio, r.thickness, r.height, r.angle, r.gridPolyLen, r.gridWidth,
        g.autoSupportAngle, g.touchTipDistance, g.zLiftHeightInSupportMode, g.supportConnMinHeight,
        g.minimalSupportCrossSpacingZ, g.maximalSupportCrossSpacingXY, g.supportSpacingFromModel,
        g.supportMaxSmallPillarLength, g.supportMaxOffsetFromContact, g.supportCrossDiameter, g.heightOfBoss,
        g.triggerHeightOfLowMidSupDiam, g.diameterOfBossBottom, g.middleSupportDistance};
    // clang-format on
    for (size_t i = 0; i < std::size(numbers); ++i) EXPECT_EQ(numbers[i], i + 1.0);
    EXPECT_EQ(std::tie(t.touchShape, t.connectShape, m.connectShape, m.smallPillarShape, b.touchShape,
                       b.modelConnectShape, r.raftShape),
              std::tuple("None", "Skate", "Cube", "Cone", "Prism", "Sphere", "Cross grid"));
    EXPECT_EQ(std::tie(g.supportCrossEnable, g.supportInShellEnable, g.supportEnhancedAutomaticEnable,
                       g.hornCollisionDetection, g.mainCollisionDetection, g.connCollisionDetection,
                       g.crossCollisionDetection),
              std::tuple(false, true, false, true, false, true, false));
    EXPECT_EQ(std::tie(b.modelConnectPoint, g.percentage), std::tuple(3, 100));
}

TEST_F(Settings, BasicEditionFeedsSeveralParametersAndSparesTheRest) {
    read<Pro>(kProFile).updataSetting();
    const auto basic = read<Basic>(R"({"middle": {"diameter": 1.5}, "bottom": {"modelConnectPoint": "0"},
        "general": {"supportTouchPointDistance": 4, "supportCrossWidth": 9}})",
                                   read<Basic>(kProFile));
    const Json::Value file = saved(basic);
    EXPECT_EQ(saved(read<Basic>(file.toStyledString())), file);
    EXPECT_FALSE(file["raft"].isMember("gridWidth"));

    basic.updataSetting();
    const auto& g = para.general;
    EXPECT_EQ(std::tie(para.middle.upDiameter, para.middle.downDiameter, g.supportCrossDiameter),
              std::tuple(1.5, 1.5, 1.5));
    EXPECT_EQ(std::tie(g.touchTipDistance, g.middleSupportDistance, g.maximalSupportCrossSpacingXY, g.percentage),
              std::tuple(4, 2, 9, 15));
    EXPECT_EQ(std::tie(para.bottom.modelConnectPoint, para.raft.raftShape, para.raft.gridWidth, g.heightOfBoss),
              std::tuple(0, "None", 21, 32));
}

TEST_F(Settings, EveryBasicKeySurvivesItsFileAndLandsInItsParameter) {
    const auto basic = read<Basic>(kBasicFile);
    EXPECT_EQ(saved(basic), parsed(kBasicFile));

    basic.updataSetting();
    const auto& [t, m, b, r, g] = std::tie(para.top, para.middle, para.bottom, para.raft, para.general);
    const std::pair<double, double> numbers[] = {{t.touchDiameter, 1},
                                                 {t.touchDepth, 2},
                                                 {t.upDiameter, 3},
                                                 {t.downDiameter, 4},
                                                 {t.connectLength, 5},
                                                 {m.upDiameter, 6},
                                                 {m.downDiameter, 6},
                                                 {g.supportCrossDiameter, 6},
                                                 {m.maxConnectAngle, 7},
                                                 {m.smallPillarDiameter, 8},
                                                 {m.smallPillarUpConnectDepth, 9},
                                                 {m.smallPillarDownConnectDepth, 10},
                                                 {b.touchDiameter, 11},
                                                 {b.touchThickness, 12},
                                                 {b.modelConnectDiameter, 13},
                                                 {b.modelConnectDepth, 14},
                                                 {r.areaRatio, 15},
                                                 {r.thickness, 16},
                                                 {r.height, 17},
                                                 {r.angle, 18},
                                                 {g.zLiftHeightInSupportMode, 19},
                                                 {g.maximalSupportCrossSpacingXY, 20},
                                                 {g.supportConnMinHeight, 21},
                                                 {g.touchTipDistance, 22},
                                                 {g.middleSupportDistance, 11},
                                                 {g.autoSupportAngle, 23},
                                                 {g.percentage, 15}};
    for (size_t i = 0; i < std::size(numbers); ++i) EXPECT_EQ(numbers[i].first, numbers[i].second) << "row " << i;
    EXPECT_EQ(std::tie(t.touchShape, t.connectShape, m.connectShape, m.smallPillarShape, b.touchShape,
                       b.modelConnectShape, r.raftShape),
              std::tuple("None", "Pyramid", "Prism", "None", "Cylinder", "Sphere", "Skate"));
    EXPECT_EQ(std::tie(g.hornCollisionDetection, g.mainCollisionDetection, g.connCollisionDetection,
                       g.crossCollisionDetection, b.modelConnectPoint),
              std::tuple(false, true, false, true, 2));
}

TEST_F(Settings, WriteOnlyWhatChangesAndStopAtAChoiceThatNamesNothing) {
    auto pro = read<Pro>(kProFile);
    pro.topSetting.touchDepth = -0.0;
    para.top.touchDepth = 0.0;
    pro.middleSetting.smallPillarShape.index = 3;
    pro.bottomSetting.modelConnectPoint.index = 7;  // a count, not a name: it does not throw
    EXPECT_THROW(pro.updataSetting(), std::out_of_range);
    EXPECT_FALSE(std::signbit(para.top.touchDepth));
    // The rows before the bad one are written, those after it are not.
    EXPECT_EQ(std::tie(para.top.connectLength, para.middle.downDiameter, para.middle.maxConnectAngle),
              std::tuple(5, 7, 8));
    EXPECT_EQ(std::tie(para.middle.smallPillarShape, para.middle.smallPillarDiameter, para.bottom.modelConnectPoint),
              std::tuple("Cone", 0.4, 1));

    pro.middleSetting.smallPillarShape.index = 0;
    pro.updataSetting();
    EXPECT_EQ(para.bottom.modelConnectPoint, 8);
}

TEST_F(Settings, ReadsLenientlyAndLogsWhatIsMissing) {
    const auto before = read<Pro>(kProFile);
    testing::internal::CaptureStdout();
    const auto pro = read(R"({"top": {"touchShape": "sphere", "touchDepth": 0.4},  // a comment
        "bottom": {"modelConnectPoint": 2}, "general": {"supportCrossEnable": 0.5}})",
                          before);
    // Each missing section is reported just before its keys.
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                AllOf(HasSubstr("json is error json = middle\njson is error json = this->middleSetting.connectShape\n"),
                      HasSubstr("json is error json = raft\njson is error json = this->raftSetting.raftShape\n")));
    EXPECT_EQ(pro.topSetting.touchShape.GetShape(), "None");
    EXPECT_EQ(pro.topSetting.touchDepth, 0.4f);
    EXPECT_EQ(pro.bottomSetting.modelConnectPoint.index, 1);
    EXPECT_EQ(pro.raftSetting.angle, 19);
    EXPECT_TRUE(pro.generalSetting.supportCrossEnable);
}

TEST_F(Settings, FailuresAreReportedAndKeepTheFile) {
    Pro pro;
    for (const std::string& unreadable : {folder.path(), folder / "missing"}) {
        EXPECT_THAT([&] { pro.readSupportSettingFromJson(unreadable); },
                    ThrowsMessage<std::runtime_error>("file open fail + " + unreadable));
    }
    EXPECT_THAT([&] { read<Pro>("{"); }, ThrowsMessage<std::runtime_error>("read json file open fail:{"));
    for (const char* wrongKind : {"[1]", R"({"top": 1})", R"({"top": {"touchDepth": "deep"}})"}) {
        EXPECT_THROW(read<Pro>(wrongKind), Json::LogicError) << wrongKind;
    }
    // Beyond a float a number would become infinite. A refused file changes nothing, even what it read before.
    const Pro earlier = read<Pro>(kProFile);
    for (const char* tooLarge : {R"({"top": {"touchDepth": 0.5, "touchDiameter": 1e39}})",
                                 R"({"top": {"touchDepth": 0.5}, "general": {"supportCrossEnable": -1e300}})"}) {
        Pro refused = earlier;
        kit::writeFile(path, tooLarge);
        EXPECT_THAT([&] { refused.readSupportSettingFromJson(path); },
                    ThrowsMessage<std::range_error>(HasSubstr("a number is out of range")))
            << tooLarge;
        EXPECT_EQ(refused.topSetting.touchDepth, earlier.topSetting.touchDepth);
    }
    EXPECT_THAT([&] { read<Pro>(R"({"top": {"touchDiameter": 1e39}})"); },
                ThrowsMessage<std::range_error>(HasSubstr("top.touchDiameter")));

    kit::writeFile(path, "earlier");
    {
        const kit::FullDisk disk(100);
        EXPECT_THROW(pro.saveSupportSeting2Json(path), std::runtime_error);
    }
    pro.topSetting.touchShape.index = -1;
    EXPECT_THROW(pro.saveSupportSeting2Json(path), std::out_of_range);
    EXPECT_THROW(pro.updataSetting(), std::out_of_range);
    EXPECT_EQ(kit::readFile(path), "earlier");
}

TEST_F(Settings, AreAppliedOnlyAfterTheRunInProgress) {
    const auto pro = read<Pro>(kProFile);
    std::optional<SupportRunTurn> run(std::in_place);
    auto applied = std::async(std::launch::async, [&] { pro.updataSetting(); });
    EXPECT_EQ(applied.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    run.reset();
    applied.get();
    EXPECT_EQ(para.top.touchDepth, 2);
}

}  // namespace
