#include <gmock/gmock.h>

#include "support/job/json_file.h"
#include "support/job/support_generator.h"
#include "tests/kit/temp_folder.h"

namespace {

using Records = std::vector<SaveJsonDataStruct>;
using testing::ElementsAre;

class PointFile : public testing::Test {
protected:
    PointFile() { job.prevJsonPath = job.resultJsonPath = path; }

    const kit::TempFolder folder;
    const std::string path = folder / "new/points.json";
    const Records one = deterResultSupPntVec2Save({{{0.1f, 2, 3}, {0, 0.6f, -0.8f}, 7, 1e9f, 256}});
    qel::SupportGenerator job;
    Records manual, automatic;
};

TEST_F(PointFile, BothKindsSurviveTheFile) {
    job.supportJsonSave({}, /*autoFlag=*/false, /*appendFlag=*/false);
    EXPECT_EQ(kit::readFile(path), "null\n");
    EXPECT_TRUE(job.supportJsonRead(manual, automatic));

    job.supportJsonSave(one, /*autoFlag=*/false, /*appendFlag=*/true);
    job.supportJsonSave(one, /*autoFlag=*/true, /*appendFlag=*/true);
    EXPECT_THAT(getFileJsonValue(path)[1].getMemberNames(),
                ElementsAre("Normal", "Pos", "isAutoFlag", "outerMask", "successFlag", "upThick"));
    saveSupportPoints(folder / "at once.json", {one, one});
    EXPECT_EQ(kit::readFile(folder / "at once.json"), kit::readFile(path));

    std::vector<DetermResultSupPnt> byHand(3), detected(3);
    ASSERT_TRUE(job.supportJsonRead(byHand, detected));
    ASSERT_EQ(byHand.size(), 1u);
    EXPECT_EQ(detected.size(), 4u);
    const auto stored = [](const auto& p) { return std::tie(p.mPos, p.mNormal, p.mUpThick, p.mOuterMask); };
    EXPECT_EQ(stored(byHand[0]), stored(one[0]));
}

TEST_F(PointFile, DropsBadElementsAndKeepsTheRest) {
    kit::writeFile(path, R"([null, 5, {"Normal": {"z": -1}}, {"Pos": {"x": 1e60}}, {"Pos": {"x": 1}, "Normal": 3},
        {"Pos": {"x": 1}, "outerMask": 1e30}, {"Pos": {"x": 1}, "upThick": -4e38}, {"Pos": {"x": 1}, "Normal": {"y": 4e38}},
        {"Pos": {"y": 4}, "successFlag": true}])");
    ASSERT_TRUE(job.supportJsonRead(manual, automatic));
    ASSERT_EQ(manual.size(), 1u);
    EXPECT_EQ(manual[0].mPos, FVector3D(0, 4, 0));
    EXPECT_EQ(manual[0].mNormal, FVector3D(0, 0, -1));
    EXPECT_TRUE(manual[0].succssFlag);
}

TEST_F(PointFile, UnreadableFilesChangeNothing) {
    manual = one;
    std::vector<DetermResultSupPnt> points;
    EXPECT_FALSE(job.supportJsonRead(manual, automatic));
    EXPECT_THROW(job.supportJsonRead(points, points), std::runtime_error);
    for (const std::string& text : {std::string("[{"), std::string("{}"), std::string(5000, '[')}) {
        kit::writeFile(path, text);
        EXPECT_FALSE(job.supportJsonRead(manual, automatic));
        EXPECT_THROW(job.supportJsonSave(one, /*autoFlag=*/true, /*appendFlag=*/true), std::exception);
        EXPECT_EQ(kit::readFile(path), text);
    }
    EXPECT_EQ(manual.size(), 1u);
}

TEST(TestConfig, SurvivesItsFileAndStopsAtAWrongKind) {
    const kit::TempFolder folder;
    const std::string path = folder / "new/config.json";
    const auto values = [](qel::SupportSettingsBase& s) {
        return std::tie(s.stlPath, s.prevJsonPath, s.resultJsonPath, s.resultStlPath, s.resultSupportPath,
                        s.curSupportSettingPath, s.isAutoSupportFlag);
    };
    qel::VersionBasic::SupportSettings written, read;
    values(written) = std::tuple("a", "b", "c", "d", "e", "f", true);
    written.saveTestConfig(path);
    read.readTestConfig(path);
    EXPECT_EQ(values(read), values(written));

    kit::writeFile(path, R"({"stlPath": 1, "resultJsonPath": {}, "resultStlPath": "unread"})");
    read.readTestConfig(path);
    EXPECT_EQ(values(read), std::tuple("1", "b", "c", "d", "e", "f", true));
    EXPECT_THROW(read.readTestConfig(folder.path()), std::runtime_error);
    EXPECT_THROW(read.saveTestConfig(folder.path()), std::runtime_error);
}

}  // namespace
