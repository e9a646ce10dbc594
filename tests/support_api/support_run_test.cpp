#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <thread>

#include "driver/shared_value.h"
#include "driver/thread_pool.h"
#include "model/stl/stl_mesh_load.h"
#include "sdk/supportor.h"
#include "support/structure/support_group_base.h"
#include "support_api/starting_settings.h"
#include "support_api/support_api.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/temp_folder.h"

namespace {

using Kind = qel::SupportOutcome::Kind;
using testing::HasSubstr;

/// The triangles as coordinates, in an order of their own, to compare meshes that list them differently.
std::vector<std::array<float, 9>> inAnyOrder(const kit::Triangles& triangles) {
    std::vector<std::array<float, 9>> corners;
    for (const kit::Triangle& t : triangles) {
        corners.push_back({t[0].x, t[0].y, t[0].z, t[1].x, t[1].y, t[1].z, t[2].x, t[2].y, t[2].z});
    }
    std::ranges::sort(corners);
    return corners;
}

/// A box of 12 x 8 x 4 mm, away from the origin, whose whole underside needs support once it is lifted.
class SupportRun : public testing::Test {
protected:
    SupportRun() {
        kit::writeBinaryStl(model, kit::box({30, 40, 50}, {42, 48, 54}));
        kit::writeFile(settings, "{}");
    }

    bool generate(bool automatic, const std::string& previousPoints = "") {
        return api.generatedSupport(model, settings, previousPoints, points, result, supports, progress, cancel,
                                    automatic);
    }
    SupportPoints savedPoints() const {
        SupportPoints saved;
        EXPECT_TRUE(parseSupportPoints(kit::readFile(points), saved));
        return saved;
    }

    sp_api::Support_Api api{VESTA_RESOURCES};
    const kit::TempFolder folder;
    const std::string model = folder / "model.stl";
    const std::string settings = folder / "settings.json";
    const std::string points = folder / "out/points.json";
    const std::string result = folder / "out/result.stl";
    const std::string supports = folder / "out/supports.stl";
    float progress = 42;
    bool cancel = false;
};

TEST_F(SupportRun, WritesTheLiftedModelOnItsSupports) {
    kit::writeFile(settings, R"({"general": {"zLiftHeightInSupportMode": 7}})");
    ASSERT_TRUE(generate(/*automatic=*/true, /*previousPoints=*/folder / "missing.json"));
    EXPECT_EQ(progress, 42);

    const kit::Triangles whole = kit::readBinaryStl(result), alone = kit::readBinaryStl(supports);
    EXPECT_EQ(whole.size(), alone.size() + 12);
    EXPECT_NEAR(kit::volume(whole) - kit::volume(alone), 12 * 8 * 4, 0.01);
    EXPECT_NEAR(kit::bounds(whole).max.z, 7 + 4, 1e-4);
    EXPECT_NEAR(kit::bounds(alone).min.z, 0, 1e-4);
    EXPECT_NEAR(kit::bounds(alone).max.z, 7.25, 0.25);

    const SupportPoints saved = savedPoints();
    EXPECT_GE(saved.automatic.size(), 4u);
    for (const auto& point : saved.automatic) EXPECT_NEAR(point.mPos.z, -2, 1e-4);
}

TEST_F(SupportRun, ManualRunRepeatsTheAutomaticOneAndAddsItsOwnPoints) {
    for (const char* raft : {"None", "Skate"}) {
        SCOPED_TRACE(raft);
        kit::writeFile(settings, std::string(R"({"raft": {"raftShape": ")") + raft + "\"}}");
        ASSERT_TRUE(generate(/*automatic=*/true));
        const std::string firstPoints = kit::readFile(points);
        const kit::Triangles first = kit::readBinaryStl(supports);

        ASSERT_TRUE(generate(/*automatic=*/false, points));
        EXPECT_EQ(kit::readFile(points), firstPoints);
        EXPECT_EQ(inAnyOrder(kit::readBinaryStl(supports)), inAnyOrder(first)) << "the supports differ";
    }

    kit::writeFile(points, R"([{"Pos": {"z": -2}, "Normal": {"z": -1}}, {"Pos": {"z": 2}, "Normal": {"z": 1}}])");
    ASSERT_TRUE(generate(/*automatic=*/false, points));
    const SupportPoints saved = savedPoints();
    ASSERT_EQ(saved.manual.size(), 2u);
    EXPECT_TRUE(saved.manual[0].succssFlag);
    EXPECT_FALSE(saved.manual[1].succssFlag) << "the top needs no support";
    EXPECT_TRUE(saved.automatic.empty());
}

TEST_F(SupportRun, MissingPointFileGivesTheBareModelAndABrokenOneIsLeftAlone) {
    ASSERT_TRUE(generate(/*automatic=*/false, points));
    EXPECT_EQ(kit::readBinaryStl(result).size(), 12u);

    kit::writeFile(points, "[{");
    for (const bool automatic : {true, false}) {
        EXPECT_FALSE(generate(automatic, points));
        EXPECT_THAT(api.lastError(), HasSubstr(points));
        EXPECT_EQ(kit::readFile(points), "[{");
    }
}

TEST_F(SupportRun, BadInputFailsBeforeAnythingIsWritten) {
    const std::string good = kit::readFile(model);
    for (const std::string& bytes : {std::string(), good.substr(0, 200), kit::binaryStl({})}) {
        kit::writeFile(model, bytes);
        EXPECT_FALSE(generate(/*automatic=*/true));
        EXPECT_THAT(api.lastError(), HasSubstr(model));
    }
    std::filesystem::remove(model);
    EXPECT_FALSE(generate(/*automatic=*/true));

    kit::writeFile(model, good);
    api = sp_api::Support_Api(folder.path());
    EXPECT_FALSE(generate(/*automatic=*/true));
    EXPECT_THAT(api.lastError(), HasSubstr(folder / "support"));
    EXPECT_FALSE(api.exampleFunction());
    EXPECT_THAT(folder.entries(), testing::ElementsAre("model.stl", "settings.json"));
}

TEST_F(SupportRun, ResultsThatCannotBeWrittenFailTheRun) {
    kit::writeFile(folder / "out", "a file in the folder's place");
    EXPECT_FALSE(generate(/*automatic=*/true));

    std::filesystem::remove(folder / "out");
    kit::writeFile(result, "earlier");
    const kit::FullDisk disk(20'000);
    EXPECT_FALSE(generate(/*automatic=*/true));
    EXPECT_EQ(kit::readFile(result), "earlier");
}

// Together they tell one run, so a disk that fills up on the way keeps all three of the run before.
TEST_F(SupportRun, AFullDiskKeepsEveryEarlierResultAndSaysWhy) {
    const kit::SmallDisk disk(1 << 20);
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small disk";
    const std::string out[] = {disk / "points.json", disk / "result.stl", disk / "supports.stl"};
    const auto generateOnDisk = [&] {
        return api.generatedSupport(model, settings, "", out[0], out[1], out[2], progress, cancel, /*autoFlag=*/true);
    };
    ASSERT_TRUE(generateOnDisk());
    std::vector<std::string> earlier;
    for (const std::string& path : out) earlier.push_back(kit::readFile(path));

    kit::writeBinaryStl(model, kit::box({30, 40, 50}, {54, 64, 54}));  // other points, and larger models
    constexpr std::size_t kPage = 4096;
    disk.fill(16 * kPage);  // room for the points, not for the models
    EXPECT_FALSE(generateOnDisk());
    EXPECT_THAT(api.lastError(), HasSubstr("No space left on device"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(kit::readFile(out[i]), earlier[i]) << out[i];
    EXPECT_FALSE(std::filesystem::exists(out[0] + ".new")) << "nothing staged stays";
}

TEST_F(SupportRun, OneSupportorIsCancelledAndThenRunsInBothForms) {
    const auto pro = sp_api::startingSettings();
    qel::Supportor supportor;
    ModelBase given;
    ASSERT_EQ(STLMeshLoad().load(model.c_str(), &given, nullptr, /*process=*/true), 0);

    cancel = true;
    ASSERT_TRUE(supportor.execture(pro, &given, progress, cancel));
    EXPECT_EQ(supportor.wait().kind, Kind::Cancelled);
    EXPECT_EQ(progress, 100);
    EXPECT_EQ(supportGroup(given).getSupNum(), 0);
    ASSERT_TRUE(supportor.execture(pro, model, "", points, result, supports, /*autoFlag=*/true, progress, cancel));
    EXPECT_EQ(supportor.wait().kind, Kind::Cancelled);
    EXPECT_THAT(folder.entries(), testing::ElementsAre("model.stl", "settings.json"))
        << "a cancelled run writes nothing";

    cancel = false;
    ASSERT_TRUE(supportor.execture(pro, &given, progress, cancel));
    EXPECT_EQ(supportor.wait().kind, Kind::Done);
    EXPECT_GT(supportGroup(given).getSupNum(), 0);
    EXPECT_EQ(given.mesh.triangleSize(), 12u);

    ASSERT_TRUE(supportor.execture(pro, model, "", "", result, supports, /*autoFlag=*/true, progress, cancel));
    for (float before = 0, now = 0; now < 100; before = now) {
        now = qel::loadShared(progress);
        ASSERT_GE(now, before);
        std::this_thread::yield();
    }
    EXPECT_FALSE(kit::readBinaryStl(supports).empty()) << "100 came before the files";

    // Cancelled while it runs: the reports that come later see the flag.
    ASSERT_TRUE(supportor.execture(pro, model, "", "", result, supports, /*autoFlag=*/true, progress, cancel));
    while (qel::loadShared(progress) <= 0) std::this_thread::yield();
    qel::storeShared(cancel, true);
    const float cancelledAt = qel::loadShared(progress);
    const qel::SupportOutcome cancelled = supportor.wait();
    if (cancelledAt < 90) {
        EXPECT_EQ(cancelled.kind, Kind::Cancelled) << cancelledAt;
    }
    EXPECT_EQ(progress, 100);
    cancel = false;

    ASSERT_TRUE(supportor.execture(pro, nullptr, progress, cancel));
    EXPECT_EQ(supportor.wait().kind, Kind::Failed);

    qel::ThreadPoolHolder::GetInstance()->init(nullptr);
    EXPECT_THROW(supportor.execture(pro, &given, progress, cancel), std::logic_error);
}

}  // namespace
