#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "model/model_base.h"
#include "support/structure/generate_support.h"
#include "support/structure/support_basic_model.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/near_points.h"
#include "tests/kit/temp_folder.h"

namespace {

using enum SupportType;

const std::string kShapeFolder = VESTA_SUPPORT_SHAPES;

std::unique_ptr<Support> elementOf(SupportType type, const kit::Triangles& triangles) {
    auto element = std::make_unique<Support>(type, FVector3D(0, 0, 1), FVector3D(), 1, 1);
    kit::fill(element->mesh, triangles);
    return element;
}

class ReferenceShapes : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(shapes.init(kShapeFolder)); }
    kit::Triangles trianglesOf(const std::string& name) const { return kit::liveFaces(shapes.getModel(name)->mesh); }

    SupportBasicModel shapes;
};

TEST_F(ReferenceShapes, AreClosedSolidsThatFillTheUnitCube) {
    const auto polygonArea = [](int sides) { return sides * std::sin(2 * std::numbers::pi / sides) / 8; };
    const std::tuple<const char*, std::size_t, double> cases[] = {
        {"Cube", 8, 1},
        {"Skate", 8, 1},
        {"Prism", 18, polygonArea(8)},
        {"Cylinder_Rough", 34, polygonArea(16)},
        {"Cylinder", 66, polygonArea(32)},
        {"Cone", 34, polygonArea(16) * (1 + 0.5 + 0.25) / 3},
        {"Sphere", 62, polygonArea(12) * (2 + std::sqrt(3.0)) / 6},
    };
    for (const auto& [name, vertices, volume] : cases) {
        SCOPED_TRACE(name);
        const kit::Triangles triangles = trianglesOf(name);
        EXPECT_EQ(shapes.getModel(name)->getVertexCount(), vertices);
        EXPECT_TRUE(kit::isClosed(triangles));
        EXPECT_NEAR(kit::volume(triangles), volume, 1e-5);
        EXPECT_EQ(kit::bounds(triangles), BoundBox({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}));
        // Shape recognition reads every face by its level edge.
        const auto hasLevelEdge = [](const auto& face) {
            return face[0].z == face[1].z || face[1].z == face[2].z || face[2].z == face[0].z;
        };
        EXPECT_TRUE(std::ranges::all_of(triangles, hasLevelEdge));
        EXPECT_EQ(Support::SupportShapeStr(Support::SupportShapeInt(name)), name);
    }
    EXPECT_EQ(shapes.getModel("Pyramid"), nullptr);
    EXPECT_EQ(Support::SupportShapeInt("cube"), 0u);
    EXPECT_EQ(Support::SupportShapeStr(9), "");
}

TEST_F(ReferenceShapes, ABadFileLeavesNoEntryAndAReplacedMeshLivesWhileHeld) {
    const kit::TempFolder folder;
    std::filesystem::copy(kShapeFolder, folder.path());
    std::filesystem::remove(folder / "SUPPORT_Cube.stl");
    kit::writeBinaryStl(folder / "cylinder8.stl", {});
    const auto held = shapes.getModel("Cube");
    const std::weak_ptr<const ModelBase> unused = shapes.getModel("Sphere");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(shapes.init(folder.path()));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("SUPPORT_Cube.stl: cannot be read"), std::string::npos);
    for (const char* lost : {"Cube", "Skate", "Prism"}) EXPECT_EQ(shapes.getModel(lost), nullptr) << lost;
    EXPECT_NE(shapes.getModel("Sphere"), nullptr);
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(held->getVertexCount(), 8u);
}

TEST_F(ReferenceShapes, AreRecognisedAgain) {
    const std::tuple<SupportType, const char*, int, const char*> cases[] = {
        {Main, "Cube", 0, "Cube"},
        {Main, "Prism", 2, "Prism"},
        {Slim, "Cylinder_Rough", 4, "Cylinder"},
        {Main, "Cylinder", 4, "Cylinder"},
        {UpwardHorn, "Cube", 1, "Cube"},
        {UpwardHorn, "Prism", 3, "Pyramid"},
        {DownwardHorn, "Cylinder_Rough", 5, "Cylinder_Rough"},
        {Stable, "Cube", 5, "Cylinder_Rough"},
        {Joint, "Cube", 10, "Sphere"},
        {Bottom, "Cylinder", 4, "Cylinder"},
        {Bottom, "Cone", 5, "Cylinder_Rough"},
        {Auxiliary, "Prism", 12, ""},
        {Raft, "Cube", 9, ""},
    };
    for (const auto& [type, mesh, code, name] : cases) {
        const auto element = elementOf(type, trianglesOf(mesh));
        element->updateInfo();
        EXPECT_EQ(static_cast<int>(element->getShape()), code) << mesh;
        EXPECT_EQ(element->shapeName, name) << mesh;
    }
    EXPECT_EQ(elementOf(Bottom, kit::rotated(trianglesOf("Cube"), {1, 2, 3}, 20))->getShape(), ShapeCode::Irregular);
}

TEST(SupportElement, OnlyRealAndPresentElementsAreSaved) {
    using enum SupportStatus;
    const auto element = elementOf(Main, {});
    for (const SupportStatus status : {Normal, Selected, MarkedDeleted, RealTime, Removed}) {
        element->status = status;
        EXPECT_EQ(element->isSupTypeCanSave(), status == Normal || status == Selected);
    }
    element->status = Normal;
    element->setMeshStatus(MeshBase::MeshStatus::Deleted);
    EXPECT_FALSE(element->isSupTypeCanSave());
    element->setMeshStatus(MeshBase::MeshStatus::Live);
    element->status = Removed;
    element->select();
    element->deselect();
    EXPECT_EQ(element->status, Removed);
    for (const int type : {13, 14, 15, 16, 256}) EXPECT_FALSE(elementOf(SupportType(type), {})->isSupTypeCanSave());
}

TEST(SupportElement, ACopyHasTheShapeButNotTheState) {
    const std::unique_ptr<Support> raft(GenerateSupport::genRaftSupportObject(2, 110, 1, 2, 30, 3, 4));
    kit::fill(raft->mesh, kit::box({0, 0, 0}, {1, 1, 1}));
    raft->mesh.switchToNewElement();
    kit::fill(raft->mesh, kit::box({2, 0, 0}, {3, 1, 1}));
    raft->shapeName = "Cube";
    raft->select();

    const std::unique_ptr<Support> copy(raft->copy());
    EXPECT_EQ(kit::liveFaces(copy->mesh), kit::liveFaces(raft->mesh));
    EXPECT_EQ(copy->shapeName, "Cube");
    EXPECT_EQ(copy->status, SupportStatus::Normal);
    EXPECT_EQ(copy->modelType(), TriModelBase::ModelBaseType::Raft);
    EXPECT_FALSE(copy->hasEndPoints());
    EXPECT_EQ(dynamic_cast<RaftSupport&>(*copy).gridWidth, 4);
}

TEST(SupportElement, PlainAndPlacedBoxesDoNotDisturbEachOther) {
    const auto element = elementOf(Main, kit::box({1, 2, 0}, {2, 4, 1}));
    ModelBase model;
    model.rotationMatrix.rotate(90, 0, 0, 1);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(element->getBoundBox2D(&model), BoundBox2D(-4, -2, 1, 2));
        EXPECT_EQ(element->getBoundBox2D(), BoundBox2D(1, 2, 2, 4));
    }
}

TEST(SupportElement, FindsItsContactPointOnTheModel) {
    ModelBase model;
    kit::fill(model.mesh, kit::joined(kit::box({-5, -5, 10}, {5, 5, 12}), kit::box({-5, -5, 10.5f}, {5, 5, 11})));
    SupPntInfo info;
    int cell = 0, interval = 0;

    Support horn(UpwardHorn, {1, 2, 10.2f}, {1, 2, 8}, 0.25f, 0.4f);
    ASSERT_TRUE(horn.getSupPntInfo(info, &model, cell, interval));
    EXPECT_TRUE(kit::near(info.pos, {1, 2, 10.5f})) << "the deeper of two undersides";
    EXPECT_TRUE(kit::near(info.normal, {0, 0, -1}));
    EXPECT_EQ(cell, -1);
    EXPECT_FALSE(Support(Main, horn.topPnt, horn.bottomPnt, 1, 1).getSupPntInfo(info, &model, cell, interval));

    Support stray(Slim, {1, 2, 5}, {1, 2, 3}, 0.25f, 0.25f);
    EXPECT_FALSE(stray.getSupPntInfo(info, &model, cell, interval));
    stray.topPnt = horn.topPnt;
    EXPECT_FALSE(stray.getSupPntInfo(info, &model, cell, interval)) << "a failed search is final";
    stray.setSupportPntInfo({{7, 7, 7}, {0, 0, -1}, 2, true});
    EXPECT_TRUE(stray.getSupPntInfo(info, &model, cell, interval) && info.pos == FVector3D(7, 7, 7));
}

}  // namespace
