#include "support/structure/support_basic_model.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "model/model_base.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shapes.h"
#include "tests/kit/temp_folder.h"

namespace {

constexpr const char* kShapeFiles[] = {"SUPPORT_BOTTOM_Cone.stl", "SUPPORT_Cube.stl", "SUPPORT_sphere.stl",
                                       "cylinder16.stl",          "cylinder32.stl",   "cylinder8.stl"};

/// Each file holds a box whose height is its place in the list plus `base`, so that a mesh tells its file.
void writeShapes(const kit::TempFolder& folder, float base) {
    for (int i = 0; i < std::ssize(kShapeFiles); ++i) {
        kit::writeBinaryStl(folder / kShapeFiles[i], kit::box({0, 0, 0}, {1, 1, base + static_cast<float>(i)}));
    }
}

/// 0 for no mesh.
float heightOf(const std::string& shape) {
    const auto mesh = SupportBasicModel::GetInstance()->getModel(shape);
    return mesh ? kit::bounds(kit::liveFaces(mesh->mesh)).size().z : 0;
}

/// Leaves the shipped shapes behind for the tests that follow.
class SupportShapes : public testing::Test {
protected:
    void TearDown() override { SupportBasicModel::GetInstance()->init(VESTA_SUPPORT_SHAPES); }
};

TEST_F(SupportShapes, EachNameGetsTheMeshOfItsOwnFile) {
    const kit::TempFolder folder;
    writeShapes(folder, 1);
    kit::writeFile(folder / "cylinder16.stl", "");
    EXPECT_FALSE(SupportBasicModel::GetInstance()->init(folder.path()));

    const std::pair<const char*, float> heights[] = {
        {"Cone", 1},     {"Cube", 2},  {"Skate", 2},   {"Sphere", 3}, {"Cylinder_Rough", 0},
        {"Cylinder", 5}, {"Prism", 6}, {"Pyramid", 0}, {"cube", 0},   {"", 0},
    };
    for (const auto& [shape, height] : heights) EXPECT_FLOAT_EQ(heightOf(shape), height) << shape;
    EXPECT_EQ(SupportBasicModel::GetInstance()->getModel("Cube"), SupportBasicModel::GetInstance()->getModel("Skate"));
}

TEST_F(SupportShapes, ALoadMayRunBesideReaders) {
    const kit::TempFolder first, second;
    writeShapes(first, 1);
    writeShapes(second, 10);
    auto& store = *SupportBasicModel::GetInstance();
    ASSERT_TRUE(store.init(first.path()));

    std::atomic<bool> loading = true;
    std::thread reader([&] {
        while (loading) {
            const auto mesh = store.getModel("Prism");
            EXPECT_TRUE(mesh && !kit::liveFaces(mesh->mesh).empty());
        }
    });
    for (int round = 0; round < 20; ++round) EXPECT_TRUE(store.init((round % 2 ? first : second).path()));
    loading = false;
    reader.join();
    EXPECT_FLOAT_EQ(heightOf("Prism"), 6);
}

}  // namespace
