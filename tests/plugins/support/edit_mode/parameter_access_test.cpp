#include <gtest/gtest.h>

#include "plugins/support/edit_mode/dlp_support_op.h"
#include "tests/host/host_fixture.h"

namespace {

using orbit_kernel::DLPSupportOp;

class ParameterAccess : public kit::HostTest {};

TEST_F(ParameterAccess, AModeGivesEveryFieldUnderEachKeyAndACopyCarriesThemAcross) {
    DLPSupportOp source;
    const char* const settings[][2] = {
        {"gSupportDensity", "50"},      {"cAngle", "30"},           {"cConicalSupport", "1"},
        {"cGuidePlateSupport", "2"},    {"gRaftType", "0"},         {"bbBottomShape", "Skate"},
        {"tContactDiameter", "1.2"},    {"bbThickness", "0.75"},    {"gfisthang", "1"},
        {"gHeightFromPlatform", "4.5"}, {"gTouchTipDistance", "20"}};
    for (const auto& [key, text] : settings) source.setParam(key, text);

    const QMap<QString, QString> params = source.getParams();
    EXPECT_EQ(params.size(), 42);
    EXPECT_FALSE(params.contains("bbThickness"));
    for (const auto& [key, text] : settings) {
        if (QString(key) != "bbThickness") {
            EXPECT_EQ(params.value(key).toStdString(), text) << key;
        }
    }
    EXPECT_EQ(params.value("RaftHeight"), "0.75");
    EXPECT_EQ(params.value("density"), "50");
    EXPECT_EQ(params.value("angle"), "30");
    EXPECT_EQ(params.value("topContactRadius"), "1.2");

    DLPSupportOp copy;
    testing::internal::CaptureStdout();
    copy.setParams(params);
    testing::internal::GetCapturedStdout();  // the two switches have no field in the record
    EXPECT_EQ(copy.getParams(), params);
    EXPECT_EQ(copy.supportShapeType(), 1);
    EXPECT_EQ(copy.pointGenType(), 2);
    *orbit_kernel::getSupGenParam() = {};
}

}  // namespace
