#include <QQuickItem>
#include <QThread>
#include <cmath>
#include <numbers>

#include "host/jobs/run_job.h"
#include "host/scene/model_n.h"
#include "host/scene/space_manager.h"
#include "model/model_base.h"
#include "tests/app/window_driver.h"
#include "tests/kit/layer_paths.h"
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
    static double sceneVolume(int model = 0) { return kit::volume(sceneTriangles(model)); }

    static kit::Triangles sceneTriangles(int model = 0) {
        const hostmesh::TriMesh mesh = modelns().at(model)->placedMesh().baked();
        kit::Triangles triangles;
        for (std::size_t face = 0; face < mesh.faces.size(); ++face) {
            const auto corners = mesh.corners(face);
            kit::Triangle triangle;
            for (int i = 0; i < 3; ++i) triangle[i] = FVector3D(corners[i].x(), corners[i].y(), corners[i].z());
            triangles.push_back(triangle);
        }
        return triangles;
    }

    /// Runs the open honeycomb panel as it is set, and undoes it; gives what it made.
    kit::Triangles honeycomb(bool openBottom = false) {
        click("honeycombStart");
        waitForJobs();
        // Only open cells drain.
        if (!openBottom) {
            EXPECT_THAT(acceptMessage().toStdString(), HasSubstr("\"Hole\""));
        }
        kit::Triangles made = sceneTriangles();
        press(Qt::Key_Z, Qt::ControlModifier);
        return made;
    }

    /// Of the cut at `z` mm above the lowest point.
    static double areaAt(const kit::Triangles& triangles, double z) {
        return kit::sectionAt(triangles, kit::bounds(triangles).min.z + z).area;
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

TEST_F(ModelTools, ThePrecisionGoesUpToTheFinestThatTheHollowingTakes) {
    // Higher is finer: the field started at its top and went no further.
    openCube();
    for (const auto& [tool, field] :
         {std::pair("tool_hollow", "hollowPrecision"), std::pair("tool_honeycomb", "honeycombPrecision")}) {
        SCOPED_TRACE(field);
        click(tool);
        enter(field, "1");
        EXPECT_DOUBLE_EQ(item(field)->property("value").toDouble(), 1);
        enter(field, "3");
        EXPECT_DOUBLE_EQ(item(field)->property("value").toDouble(), 1);
    }
}

TEST_F(ModelTools, HollowingSaysHowManyEdgesItLeftOpen) {
    // The cut of the open bottom passes through the model's own low window, whose edges there stay open. Above the
    // cut, the window's lintel is an opening of the model's own, which is not told.
    openModel(stlFile("window.stl", kit::cubeWithLowWindow()));
    click("tool_hollow");
    enter("hollowWall", QString::number(kWall));
    click("hollowOpenBottom");
    click("hollowStart");
    waitForJobs();
    constexpr int kLintel = 1;
    const int told = kit::unpairedRunCount(sceneTriangles()) - kLintel;
    ASSERT_GT(told, 0);
    screenshot("open_edges");
    EXPECT_THAT(acceptMessage().toStdString(), HasSubstr("left " + std::to_string(told) + " edges of"));
}

TEST_F(ModelTools, APlateTooThinToHollowStaysAsItWasWithAMessage) {
    openModel(stlFile("plate.stl", kit::box({0, 0, 0}, {30, 30, 2})));
    const double solid = sceneVolume();
    ModelN* const before = modelns().at(0);
    click("tool_hollow");
    click("hollowStart");
    waitForJobs();
    EXPECT_FALSE(acceptMessage().isEmpty());
    ASSERT_EQ(modelns().size(), 1);
    EXPECT_EQ(modelns().at(0), before);
    EXPECT_NEAR(sceneVolume(), solid, 1e-6 * solid);
}

TEST_F(ModelTools, OfSeveralModelsOnlyThoseThatCanBeAreHollowedAndTheMessageNamesTheOthers) {
    openCube();
    openModel(stlFile("plate.stl", kit::box({0, 0, 0}, {30, 30, 2})));
    ASSERT_EQ(modelns().size(), 2);
    ModelN* const plate = modelns().at(1);
    press(Qt::Key_A, Qt::ControlModifier);
    click("tool_hollow");
    click("hollowStart");
    waitForJobs();
    const std::string message = acceptMessage().toStdString();
    EXPECT_THAT(message, HasSubstr("plate.stl: "));
    EXPECT_THAT(message, HasSubstr("The cavity of cube.stl"));
    ASSERT_EQ(modelns().size(), 2);
    EXPECT_TRUE(modelns().contains(plate));
}

TEST_F(ModelTools, AClickDrillsThroughTheWallOfAHollowModelAndUndoClosesIt) {
    openCube();
    hollowCube();
    const double hollow = sceneVolume();

    // In the layers a printer would expose, the cavity under the top is closed before the hole and open after it.
    const FVector3D top(0, 0, float(kCube)), belowTop(0, 0, float(kCube - 2 * kWall));
    const auto layerPath = [&] {
        ModelBase model;
        kit::fill(model.mesh, sceneTriangles());
        return kit::layerPathFrom(model, belowTop, BoundBox(top).offsetCpy(8), /*pitch=*/0.1f);
    };
    EXPECT_EQ(layerPath(), kit::LayerPath::Closed);

    click("tool_hole");
    enter("holeDiameter", "3");
    clickAt(pointOf({0, 0, float(kCube)}));
    waitForJobs();
    screenshot("drilled");
    // The hole goes through the top wall into the cavity: a cylinder of the wall's height is taken away.
    const double bore = std::numbers::pi * 1.5 * 1.5 * kWall;
    EXPECT_NEAR(sceneVolume(), hollow - bore, 0.2 * bore);
    EXPECT_EQ(layerPath(), kit::LayerPath::Open);

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(sceneVolume(), hollow, 1e-6 * hollow);
}

TEST_F(ModelTools, SplittingGivesTwoModelsThatAddUpToTheWhole) {
    openCube();
    const double whole = sceneVolume();
    click("tool_split");
    // Each axis starts in the middle of the model along it.
    const QVector3D middle = modelns().at(0)->globalSpaceBox().center();
    for (const int axis : {0, 2}) {
        choose("splitAxis", axis);
        EXPECT_NEAR(textOf("splitPosition").toDouble(), middle[axis], 0.01) << axis;
    }
    enter("splitPosition", "10");
    click("splitStart");
    waitForJobs();
    ASSERT_EQ(modelns().size(), 2);
    EXPECT_NEAR(sceneVolume(0) + sceneVolume(1), whole, 1e-3 * whole);
    // The cut is 10 mm above the platform.
    EXPECT_NEAR(std::min(sceneVolume(0), sceneVolume(1)), kCube * kCube * 10, 1e-3 * whole);
    for (int part = 0; part < 2; ++part) EXPECT_TRUE(kit::isClosed(sceneTriangles(part))) << part;
    EXPECT_EQ(QStringList({modelns().at(0)->objectName(), modelns().at(1)->objectName()}),
              QStringList({"cube_1.stl", "cube_2.stl"}));

    press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(modelns().size(), 1);
    EXPECT_NEAR(sceneVolume(), whole, 1e-6 * whole);
}

TEST_F(ModelTools, RepairShowsTheTearAndClosesIt) {
    kit::Triangles torn = kit::box({0, 0, 0}, {30, 30, 30});
    torn.pop_back();
    openModel(stlFile("torn.stl", torn));
    ASSERT_FALSE(kit::isClosed(sceneTriangles()));

    clickThrough({"moreMenu", "repairMenu", "modelRepair"});
    waitForJobs();
    EXPECT_EQ(textOf("getholesAll"), "1");
    EXPECT_EQ(textOf("getFacesizeAll"), "11");
    screenshot("repair_dialog");
    click("dialogAccept");
    waitForJobs();
    EXPECT_TRUE(kit::isClosed(sceneTriangles()));
    EXPECT_NEAR(sceneVolume(), kCube * kCube * kCube, 1e-3 * kCube * kCube * kCube);

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(kit::isClosed(sceneTriangles()));
}

TEST_F(ModelTools, ABaseClosesAnOpenBottomAndColumnsFillTheCavity) {
    openCube();
    click("tool_hollow");
    click("hollowOpenBottom");
    click("hollowStart");
    waitForJobs();
    const double open = sceneVolume();
    EXPECT_LT(open, 0.5 * kCube * kCube * kCube);
    screenshot("open_bottom");

    clickThrough({"moreMenu", "repairMenu", "addBase"});
    enter("baseHeight", "5");
    click("dialogAccept");
    waitForJobs();
    const kit::Triangles based = sceneTriangles();
    // The cavity is filled up to the rim, and the base stands out below or beside it.
    EXPECT_TRUE(kit::isInside(based, {0, 0, float(kCube) / 2}));
    EXPECT_GT(kit::volume(based), 0.99 * kCube * kCube * kCube);
    EXPECT_NEAR(kit::bounds(based).max.z - kit::bounds(based).min.z, kCube + 5, 1e-3);
    screenshot("base_added");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(sceneVolume(), open, 1e-6 * open);

    // Columns are voids inside a closed cube: a cavity is taken away, yet less than without them.
    press(Qt::Key_Z, Qt::ControlModifier);
    const double solid = sceneVolume();
    click("tool_honeycomb");
    click("honeycombStart");
    waitForJobs();
    const double cavity = std::pow(kCube - 2 * kWall, 3);
    EXPECT_LT(sceneVolume(), solid - 0.3 * cavity);
    EXPECT_GT(sceneVolume(), solid - cavity);
    screenshot("honeycomb");
}

TEST_F(ModelTools, AddBaseSaysSoAndChangesNothingWhereThereIsNoOpening) {
    openCube();
    const auto addBaseFails = [this](int location) {
        ModelN* const before = modelns().at(0);
        const double volume = sceneVolume();
        clickThrough({"moreMenu", "repairMenu", "addBase"});
        choose("holeLocation", location);
        click("dialogAccept");
        waitForJobs();
        EXPECT_THAT(acceptMessage().toStdString(), HasSubstr("no opening"));
        ASSERT_EQ(modelns().size(), 1);
        EXPECT_EQ(modelns().at(0), before);
        EXPECT_NEAR(sceneVolume(), volume, 1e-6 * volume);
    };
    addBaseFails(/*Automatic*/ 0);

    click("tool_hollow");
    click("hollowOpenBottom");
    click("hollowStart");
    waitForJobs();
    addBaseFails(/*Open Up*/ 1);
}

TEST_F(ModelTools, CancellingALongHollowingLeavesTheModelAsItWasWithAMessage) {
    openModel(stlFile("ball.stl", kit::sphere({0, 0, 50}, 50, 96)));
    ModelN* const before = modelns().at(0);
    const double solid = sceneVolume();
    click("tool_hollow");
    enter("hollowWall", "1.2");
    choose("hollowInfill", 1);  // cross pillars take seconds in a ball this large
    click("hollowStart");
    ASSERT_TRUE(kit::runUntil([this] { return item("jobProgress")->property("value").toReal() > 1; }));
    click("jobCancel");
    waitForJobs();
    screenshot("cancelled");
    EXPECT_THAT(acceptMessage().toStdString(), HasSubstr("cancelled"));
    ASSERT_EQ(modelns().size(), 1);
    EXPECT_EQ(modelns().at(0), before);
    EXPECT_NEAR(sceneVolume(), solid, 1e-6 * solid);
}

TEST_F(ModelTools, ABaseCancelledWhileItWaitsLeavesTheModelAsItWasWithAMessage) {
    openCube();
    ModelN* const before = modelns().at(0);
    const auto untilStopped = [](viewkit_core::Progressor& progressor) {
        while (!progressor.interrupt()) QThread::msleep(1);
        return 0;
    };
    zvkernel::runJob("LongJob", "Working", untilStopped, [](int) {});
    evaluate("VestaContext.obj('Command.pedestalCmd').generateBase(3, 0)");
    click("jobCancel");
    waitForJobs();
    EXPECT_THAT(acceptMessage().toStdString(), HasSubstr("cancelled"));
    EXPECT_EQ(modelns().at(0), before);
}

TEST_F(ModelTools, CrossPillarsAddToTheWallTheDenserTheMoreAndFillSolidUndoesAll) {
    openCube();
    const double solid = sceneVolume();
    click("tool_hollow");
    const auto hollowed = [this](int infill, const QString& density) {
        choose("hollowInfill", infill);
        if (infill == 1) enter("hollowDensity", density);
        click("hollowStart");
        waitForJobs();
        acceptMessage();
        const double volume = sceneVolume();
        press(Qt::Key_Z, Qt::ControlModifier);
        return volume;
    };
    const double shell = hollowed(0, {});
    const double sparse = hollowed(1, "20");
    const double dense = hollowed(1, "30");
    EXPECT_GT(sparse, shell + 500);
    EXPECT_GT(dense, sparse + 500);
    EXPECT_LT(dense, 0.6 * solid);

    // The cavity is closed, so filling it gives the solid again.
    choose("hollowInfill", 0);
    click("hollowStart");
    waitForJobs();
    acceptMessage();
    click("hollowFill");
    waitForJobs();
    EXPECT_NEAR(sceneVolume(), solid, 1e-3 * solid);
}

TEST_F(ModelTools, HoneycombColumnsEndAtTheirHeightAndSideHolesFollowTheirSpacing) {
    openCube();
    const double full = kCube * kCube;
    constexpr double kHoles = 20;  // mm², at least what a row of side holes takes out of a cut through it
    click("tool_honeycomb");
    click("honeycombToTop");
    enter("honeycombHeight", "15");
    const kit::Triangles low = honeycomb();
    screenshot("honeycomb_panel");
    EXPECT_NEAR(areaAt(low, 25), full, 1e-3 * full);
    EXPECT_LT(areaAt(low, 10.5), 0.7 * full);
    EXPECT_NEAR(areaAt(low, 0.1), full, 1e-3 * full);
    // Holes every 6 mm from the bottom.
    EXPECT_LT(areaAt(low, 6), areaAt(low, 9) - kHoles);
    EXPECT_LT(areaAt(low, 12), areaAt(low, 9) - kHoles);

    click("honeycombToTop");
    click("honeycombSideHoles");
    click("honeycombOpenBottom");
    const kit::Triangles open = honeycomb(/*openBottom=*/true);
    EXPECT_LT(areaAt(open, 25), 0.7 * full);
    EXPECT_LT(areaAt(open, 0.1), 0.7 * full);
    EXPECT_NEAR(areaAt(open, 6), areaAt(open, 9), 1e-3 * full);

    click("honeycombOpenBottom");
    click("honeycombSideHoles");
    enter("honeycombHoleSize", "9");
    EXPECT_EQ(textOf("honeycombHoleDiameter"), "Each hole is 1.5 mm across.");
    const kit::Triangles spaced = honeycomb();
    EXPECT_NEAR(areaAt(spaced, 0.1), full, 1e-3 * full);
    EXPECT_LT(areaAt(spaced, 9), areaAt(spaced, 6) - kHoles);
    EXPECT_LT(areaAt(spaced, 18), areaAt(spaced, 6) - kHoles);
}

TEST_F(ModelTools, HoneycombShapeSizeAndGapShapeTheCells) {
    // Without side holes, square cells have walls only along the axes, as the cube has.
    const auto uprightOffAxis = [](const kit::Triangles& triangles) {
        return std::ranges::any_of(triangles, [](const kit::Triangle& triangle) {
            const FVector3D normal = FVector3D::crossProduct(triangle[1] - triangle[0], triangle[2] - triangle[0]);
            const float length = normal.length();
            const float tolerance = 1e-3f * length;
            return length > 1e-6f && std::abs(normal.z) < tolerance &&
                   std::min(std::abs(normal.x), std::abs(normal.y)) > tolerance;
        });
    };
    openCube();
    click("tool_honeycomb");
    click("honeycombSideHoles");
    const kit::Triangles hexagons = honeycomb();
    const double cut = areaAt(hexagons, 15);
    EXPECT_TRUE(uprightOffAxis(hexagons));

    choose("honeycombShape", 1);
    EXPECT_FALSE(uprightOffAxis(honeycomb()));

    choose("honeycombShape", 0);
    enter("honeycombSize", "16");
    EXPECT_LT(areaAt(honeycomb(), 15), cut - 50);

    enter("honeycombSize", "8");
    enter("honeycombGap", "3");
    EXPECT_GT(areaAt(honeycomb(), 15), cut + 50);
}

TEST_F(ModelTools, AHigherPrecisionBuildsAFinerWallInBothPanels) {
    openModel(stlFile("ball.stl", kit::sphere({0, 0, 15}, 15, 48)));
    for (const QString panel : {"hollow", "honeycomb"}) {
        SCOPED_TRACE(panel.toStdString());
        click("tool_" + panel);
        std::size_t triangles[2];
        for (const int fine : {0, 1}) {
            enter(panel + "Precision", fine ? "0.3" : "0.01");
            click(panel + "Start");
            waitForJobs();
            acceptMessage();
            triangles[fine] = sceneTriangles().size();
            press(Qt::Key_Z, Qt::ControlModifier);
        }
        // The wall follows the surface in twice the layers.
        EXPECT_GT(triangles[1], 1.4 * triangles[0]);
    }
}

TEST_F(ModelTools, RaisedLettersStandOutByTheirDepthAndUndoRemovesThem) {
    openCube();
    const double solid = sceneVolume();
    click("tool_lettering");
    enter("letterText", "VB");
    enter("letterDepth", "1.5");
    clickAt(pointOf({0, 0, float(kCube)}));
    waitForJobs();
    screenshot("lettering");
    EXPECT_NEAR(modelns().at(0)->globalSpaceBox().max.z(), kCube + 1.5, 1e-3);
    // Two letters 5 mm high cover some ten to fifty square mm.
    EXPECT_GT(sceneVolume(), solid + 1.5 * 10);
    EXPECT_LT(sceneVolume(), solid + 1.5 * 50);

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(sceneVolume(), solid, 1e-6 * solid);
}

TEST_F(ModelTools, LettersOnTheTopReadFromTheFront) {
    openCube();
    click("tool_lettering");
    enter("letterText", "L");
    clickAt(pointOf({0, 0, float(kCube)}));
    waitForJobs();
    // The corners of an L lie, on average, left of and below the middle of its box; mirrored or upside down, not.
    const hostmesh::TriMesh mesh = modelns().at(0)->placedMesh().baked();
    QVector3D sum;
    int count = 0;
    for (const QVector3D& vertex : mesh.vertices) {
        if (vertex.z() < kCube + 0.5f) continue;
        sum += vertex;
        ++count;
    }
    ASSERT_GT(count, 0);
    hostmesh::Box top;
    for (const QVector3D& vertex : mesh.vertices) {
        if (vertex.z() >= kCube + 0.5f) top.add(vertex);
    }
    const QVector3D mean = sum / float(count);
    EXPECT_LT(mean.x(), top.center().x());
    EXPECT_LT(mean.y(), top.center().y());
}

}  // namespace
