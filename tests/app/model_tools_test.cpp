#include <cmath>
#include <numbers>

#include "host/scene/model_n.h"
#include "host/scene/space_manager.h"
#include "tests/app/window_driver.h"
#include "tests/kit/mesh_oracles.h"

namespace {

using namespace orbit_kernel;
using testing::HasSubstr;

constexpr double kCube = 30;  // mm, the edge of the test cube
constexpr double kWall = 2;   // mm

class ModelTools : public kit::WindowTest {
protected:
    void openCube() { openModel(stlFile("cube.stl", kit::box({0, 0, 0}, {30, 30, 30}))); }

    /// Of the only model, as the scene places it.
    static double sceneVolume() {
        EXPECT_EQ(modelns().size(), 1);
        const hostmesh::TriMesh mesh = modelns().at(0)->placedMesh().baked();
        kit::Triangles triangles;
        for (std::size_t face = 0; face < mesh.faces.size(); ++face) {
            const auto corners = mesh.corners(face);
            kit::Triangle triangle;
            for (int i = 0; i < 3; ++i) triangle[i] = FVector3D(corners[i].x(), corners[i].y(), corners[i].z());
            triangles.push_back(triangle);
        }
        return kit::volume(triangles);
    }

    void hollowCube() {
        click("tool_hollow");
        enter("hollowWall", QString::number(kWall));
        click("hollowStart");
        waitForJobs();
        // The cube's cavity is closed.
        EXPECT_THAT(acceptMessage().toStdString(), HasSubstr("\"Hole\""));
    }
};

TEST_F(ModelTools, HollowingLeavesTheWallAndUndoBringsTheSolidBack) {
    openCube();
    const double solid = sceneVolume();
    ASSERT_NEAR(solid, kCube * kCube * kCube, 1e-3 * solid);

    hollowCube();
    const double cavity = std::pow(kCube - 2 * kWall, 3);
    EXPECT_NEAR(sceneVolume(), solid - cavity, 0.02 * (solid - cavity));
    screenshot("hollowed");

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(sceneVolume(), solid, 1e-6 * solid);
    click("tool_redo");
    EXPECT_NEAR(sceneVolume(), solid - cavity, 0.02 * (solid - cavity));
}

TEST_F(ModelTools, AClickDrillsThroughTheWallOfAHollowModelAndUndoClosesIt) {
    openCube();
    hollowCube();
    const double hollow = sceneVolume();

    click("tool_hole");
    enter("holeDiameter", "3");
    clickAt(pointOf({0, 0, float(kCube)}));
    waitForJobs();
    screenshot("drilled");
    // The hole goes through the top wall into the cavity: a cylinder of the wall's height is taken away.
    const double bore = std::numbers::pi * 1.5 * 1.5 * kWall;
    EXPECT_NEAR(sceneVolume(), hollow - bore, 0.2 * bore);

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(sceneVolume(), hollow, 1e-6 * hollow);
}

}  // namespace
