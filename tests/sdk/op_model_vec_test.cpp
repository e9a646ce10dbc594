#include "sdk/op_model_vec.h"

#include <gmock/gmock.h>

#include <functional>

#include <sys/stat.h>

#include "driver/thread_pool.h"
#include "model/model_base.h"
#include "model/stl/stl_mesh_load.h"
#include "sdk/formats/serializer_base.h"
#include "sdk/master_control.h"
#include "sdk/placement_matrix.h"
#include "support/structure/generate_support.h"
#include "support/structure/support_basic_model.h"
#include "support/structure/support_group_base.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/near_points.h"
#include "tests/kit/temp_folder.h"
#include "tests/kit/thrown_text.h"

namespace {

using kit::thrownText;

kit::Triangles placedFaces(const ModelBase* model) {
    return kit::translated(kit::liveFaces(model->mesh), model->getOffset());
}

qel::Matrix4x4 shift(float x, float y, float z) {
    qel::Matrix4x4 matrix;
    matrix.translate(x, y, z);
    return matrix;
}

TEST(MasterControl, InstallsTwoPoolsOfAtLeastTwoThreadsAndTheSupportShapes) {
    for (const auto& [asked, installed] : {std::pair(0, 2), std::pair(5, 5)}) {
        qel::MasterControl::GetInstance()->initThreadCount(asked);
        EXPECT_EQ(qel::ThreadPoolHolder::GetInstance()->maxThreadCount(), installed);
        EXPECT_EQ(SerializerBase::Pool()->maxThreadCount(), installed);
    }
    qel::MasterControl::GetInstance()->initResource(VESTA_RESOURCES);
    EXPECT_TRUE(SupportBasicModel::GetInstance()->getModel("Sphere"));
}

TEST(PlacementMatrix, ItsTypeWordNamesWhatWasAddedAndItActsLikeTheProductOfItsSteps) {
    qel::Matrix4x4 matrix;
    const std::pair<std::function<void()>, int> steps[] = {
        {[&] { matrix.translate(1, 2, 3); }, 1},
        {[&] { matrix.rotate(90, 0, 0, -1); }, 5},
        {[&] { matrix.scale(2, 1, 1); }, 7},
        {[&] { matrix.rotate(30, 1, 1, 0); }, 15},
    };
    const FVector3D point(1, 0.5f, -2);
    for (const auto& [step, flag] : steps) {
        const qel::Matrix4x4 before = matrix;
        step();
        EXPECT_EQ(matrix.flag, flag);
        qel::Matrix4x4 alone;
        std::swap(matrix, alone);
        step();
        std::swap(matrix, alone);
        EXPECT_TRUE(kit::near((before * alone).toFMatrix().map(point), matrix.toFMatrix().map(point)));
    }
    EXPECT_FLOAT_EQ(matrix.m[3][0], 1);
    EXPECT_FLOAT_EQ(matrix.m[3][2], 3);

    qel::Matrix4x4 quarter;
    quarter.rotate(-270, 0, 0, 1);
    EXPECT_EQ(quarter.toFMatrix().map({1, 0, 0}), FVector3D(0, 1, 0));
}

/// With two threads files are read in turn, with four at once.
class ModelSet : public testing::TestWithParam<unsigned> {
protected:
    ModelSet() {
        qel::MasterControl::GetInstance()->initThreadCount(GetParam());
        set.setPlatformInfo(100, 60);
        kit::writeBinaryStl(box, kit::box({10, -8, -3}, {30, -2, 1}));
    }

    const kit::TempFolder folder;
    const std::string box = folder / "box.stl";
    bool interrupt = false;
    float progress = 0;
    qel::OpModelVec set{&interrupt, &progress, false};
};

INSTANTIATE_TEST_SUITE_P(Threads, ModelSet, testing::Values(2, 4));

TEST_P(ModelSet, EachPathGetsItsOwnMatrixHoweverTheReadsFinish) {
    kit::writeBinaryStl(folder / "slow.stl", kit::sphere({}, 5, 200));
    qel::Matrix4x4 turned = shift(50, 30, 3);
    turned.rotate(90, 0, 0, 1);
    qel::Matrix4x4 mirrored;
    mirrored.scale(-1, 2, 1);
    const qel::Matrix4x4 lifted = shift(50, 30, 7);

    set.loadModels({folder / "slow.stl", box, box, box, box}, {lifted.m[0], turned.m[0], mirrored.m[0], nullptr});
    ASSERT_EQ(set.models.size(), 5u);
    EXPECT_FLOAT_EQ(set.models[0]->zDistanceFromPlatform, 2);
    EXPECT_EQ(kit::bounds(placedFaces(set.models[1])), BoundBox({2, 10, 0}, {8, 30, 4}));
    EXPECT_EQ(kit::bounds(placedFaces(set.models[2])), BoundBox({-80, -46, -3}, {-60, -34, 1}));
    EXPECT_NEAR(kit::volume(placedFaces(set.models[2])), 20 * 12 * 4, 1e-6);
    EXPECT_EQ(placedFaces(set.models[3]), kit::readBinaryStl(box));
    EXPECT_EQ(placedFaces(set.models[4]), kit::readBinaryStl(box));
}

TEST_P(ModelSet, AFileThatFailsIsNamedAndNothingIsAdded) {
    const std::string missing = folder / "missing.stl", foreign = folder / "model.txt", cut = folder / "cut.stl";
    kit::writeFile(foreign, "text");
    kit::writeFile(cut, kit::readFile(box).substr(0, 600));
    const auto errorWith = [&](const std::string& path) {
        return thrownText([&] { set.loadModels({box, path, box, box, box, box, box}, nullptr); });
    };
    const std::string pipe = folder / "pipe.stl", named = folder / "folder.stl";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // opening it would wait for a writer
    std::filesystem::create_directory(named);
    for (const std::string& unreadable : {missing, pipe, named}) {
        EXPECT_EQ(errorWith(unreadable), "[checkFile] There are files that can not be opened : " + unreadable);
    }
    EXPECT_EQ(errorWith(foreign), "[checkFile] There is no serializer for the file");
    EXPECT_FALSE(interrupt);
    EXPECT_EQ(errorWith(cut), "[FormatManager] file load error : " + cut);
    EXPECT_TRUE(interrupt);
    EXPECT_TRUE(set.models.empty());
    EXPECT_THROW(qel::OpModelVec(nullptr, &progress, false), std::runtime_error);
}

TEST_P(ModelSet, APluginReadsItsOwnSuffixButNoBuiltInOne) {
    const std::string points = folder / "two.pts";
    kit::writeFile(points, "model model face 0 0 0 4 0 0 0 2 0");
    set.addPlugin(VESTA_NO_PLUGIN);
    EXPECT_EQ(thrownText([&] { set.loadModel(points, nullptr); }), "[checkFile] There is no serializer for the file");

    set.addPlugin(VESTA_TEST_PLUGIN);
    const qel::Matrix4x4 low = shift(50, 30, 1), high = shift(50, 30, 9);
    set.loadModels({points, box, points}, {low.m[0], nullptr, high.m[0]});
    ASSERT_EQ(set.models.size(), 5u);
    EXPECT_TRUE(placedFaces(set.models[0]).empty());
    EXPECT_EQ(kit::bounds(placedFaces(set.models[1])), BoundBox({0, 0, 1}, {4, 2, 1}));
    EXPECT_EQ(placedFaces(set.models[2]).size(), 12u);
    EXPECT_EQ(kit::bounds(placedFaces(set.models[4])), BoundBox({0, 0, 9}, {4, 2, 9}));

    kit::writeFile(points, "model nonsense");
    EXPECT_EQ(thrownText([&] { set.loadModel(points, nullptr); }),
              GetParam() == 2 ? "unknown word" : "[FormatManager] file load error : " + points);
    set.addPlugin(points);
    EXPECT_THAT(thrownText([&] { set.loadModel(box, nullptr); }), testing::HasSubstr(points));
}

TEST_P(ModelSet, SavesSupportsAndModelsAtTheirPlaceAndReportsAFailure) {
    set.loadModel(box, shift(50, 30, 8).m[0]);
    ModelBase& model = *set.models.at(0);
    const kit::Triangles column = kit::box({-1, -1, -7}, {1, 1, -2});
    Support* support = GenerateSupport::genSupportObj(SupportType::Main, {0, 0, -2}, {0, 0, -7}, 1, 1);
    kit::fill(support->mesh, column);
    auto* cluster = new Supports;
    cluster->pushSupport2Vec(support);
    supportGroup(model).pushBackSupports(cluster);

    ASSERT_EQ(set.allSave2Stl(folder / "all.stl"), 0);
    EXPECT_EQ(kit::readBinaryStl(folder / "all.stl"),
              kit::joined(kit::translated(column, {20, -5, 7}), placedFaces(&model)));
    EXPECT_EQ(set.allSave2Stl(folder.path()), MeshLoadBase::kCannotWrite);

    set.modelClean();
    EXPECT_TRUE(set.getEntiretyByExtraModels().empty());
}

}  // namespace
