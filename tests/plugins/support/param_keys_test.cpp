#include <gmock/gmock.h>

#include "plugins/support/parameters/sla_param_keys.h"

namespace {

using supportbay::getSLAParam;
using supportbay::ParamSetterCallback;
using supportbay::setSLAParam;

struct Listener : ParamSetterCallback {
    MOCK_METHOD(void, onZLiftChanged, (), (override));
    MOCK_METHOD(void, onAngleChanged, (float), (override));
    MOCK_METHOD(void, onPadChanged, (bool), (override));
};

TEST(ParamKeys, TextsAreLimitedAndReadBackUnderEveryKeyOfTheField) {
    const struct {
        const char *key, *text, *otherKey, *readBack;
    } cases[] = {
        {"gSupportDensity", "250", "density", "100"},
        {"gSupportDensity", "no number", "density", "1"},
        {"gTouchTipDistance", "0.5", "gTouchTipDistance", "1"},
        {"cAngle", "30", "angle", "30"},
        {"cAngle", "0", "angle", "1"},
        {"cAngle", "120", "angle", "90"},
        {"gRaftType", "0", "RaftType", "0"},
        {"gRaftType", "0.0", "RaftType", "1"},
        {"bbBottomShape", "1", "bbBottomShape", "Skate"},
        {"bbBottomShape", "skate", "bbBottomShape", "None"},
        {"gHeightFromPlatform", "-2", "zLiftHeight", "0"},
        {"tContactShape", "1", "topContactType", "1"},
        {"tContactShape", "1.0", "topContactType", "0"},
        {"tTopDiameter", "0.3", "gTipDiameter", "0.3"},
        {"bbThickness", "1.25", "RaftHeight", "1.25"},
        {"gfisthang", "2", "fisthang", "1"},
    };
    for (const auto& [key, text, otherKey, readBack] : cases) {
        slaWrapper::SLA_Support_Params record;
        setSLAParam(record, key, text, nullptr);
        EXPECT_EQ(getSLAParam(record, otherKey).toStdString(), readBack) << key << '=' << text;
    }
}

TEST(ParamKeys, TheRecordHoldsRadiiFractionsAndTheComplementAndThreeKeysNotify) {
    slaWrapper::SLA_Support_Params record;
    testing::StrictMock<Listener> listener;
    EXPECT_CALL(listener, onAngleChanged(60));
    EXPECT_CALL(listener, onPadChanged(false)).Times(2);
    EXPECT_CALL(listener, onZLiftChanged()).WillOnce([&] { EXPECT_EQ(record.zLiftHeight, 8); });

    const char* const settings[][2] = {{"gSupportDiameter", "3"}, {"density", "25"},    {"cAngle", "30"},
                                       {"gRaftType", "0"},        {"gRaftType", "0"},   {"zLiftHeight", "6"},
                                       {"zLiftHeight", "8"},      {"zLiftHeight", "8"}, {"RaftSize", "4"}};
    testing::internal::CaptureStdout();
    for (const auto& [key, text] : settings) setSLAParam(record, key, text, &listener);
    setSLAParam(record, "mDiameter", "2", &listener);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "mDiameter key is unknow!!!! \n");

    EXPECT_EQ(record.topLinkBRadius, 1.5);
    EXPECT_EQ(record.autoPointCfg.angle, 60);
    EXPECT_EQ(orbit_kernel::getSupGenParam()->density, 0.25f);
    EXPECT_FALSE(orbit_kernel::getSupGenParam()->usePad);
    *orbit_kernel::getSupGenParam() = {};
}

}  // namespace
