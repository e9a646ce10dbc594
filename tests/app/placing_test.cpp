#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <atomic>
#include <memory>

#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "host/view/camera_controller.h"
#include "tests/app/window_driver.h"
#include "tests/kit/mesh_oracles.h"

namespace {

using namespace orbit_kernel;
using kit::IsNear;
using testing::HasSubstr;

class Placing : public kit::WindowTest {
protected:
    /// 40 x 20 x 10 mm, far from the origin in its file.
    void openBrick() { openModel(stlFile("brick.stl", kit::box({100, 100, 100}, {140, 120, 110}))); }

    static hostmesh::Box boxOf(int model) { return modelns().at(model)->globalSpaceBox(); }

    /// The view draws a moment after a change.
    bool comesToShow(const QVector3D& place, const std::function<bool(QColor)>& wanted) {
        return kit::runUntil([&] { return wanted(grab().pixelColor(pointOf(place))); });
    }
};

bool isBlue(const QColor& c) { return c.blue() > 110 && c.blue() > 2 * c.red(); }
bool isRed(const QColor& c) { return c.red() > 110 && c.red() > 1.5 * c.blue(); }
bool isSection(const QColor& c) { return c.red() > 230 && c.green() > 160 && c.blue() < 100; }
bool isPlate(const QColor& c) { return c.lightness() > 33 && c.lightness() < 70; }

TEST_F(Placing, TypedValuesCloneLayoutAndUndoEndInTheSavedFile) {
    EXPECT_FALSE(isEnabled("tool_rotate"));
    openBrick();
    EXPECT_EQ(textOf("infoSize"), "40.00*20.00*10.00 mm");
    EXPECT_EQ(textOf("infoFloors"), "200");

    enter("moveX", "-12.5");
    press(Qt::Key_R);
    enter("rotateX", "90");
    click("tool_scale");
    enter("percentY", "150");
    EXPECT_EQ(textOf("sizeX"), "60.00");
    EXPECT_THAT(boxOf(0).min, IsNear(QVector3D(-42.5f, -7.5f, 0), 1e-4f));
    EXPECT_THAT(boxOf(0).size(), IsNear(QVector3D(60, 15, 30), 1e-4f));

    press(Qt::Key_C, Qt::AltModifier);
    enter("cloneCount", "3");
    click("cloneStart");
    ASSERT_EQ(modelns().size(), 4);
    const SceneState cloned = SpaceManager::instance().state();
    press(Qt::Key_A, Qt::ShiftModifier);
    click("layoutStart");
    waitForJobs();
    EXPECT_THAT(boundsOf(modelns()).center(), IsNear(QVector3D(0, 0, 15), 1e-3f));
    screenshot("laid_out");

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(SpaceManager::instance().state() == cloned);
    click("tool_redo");
    press(Qt::Key_A, Qt::ControlModifier);
    clickThrough({"fileMenu", "saveStl", "mergeExport"});
    chooseFile(home / "plate");
    EXPECT_THAT(acceptMessage().toStdString(), HasSubstr("plate.stl\" Saved"));
    EXPECT_NEAR(kit::volume(kit::readBinaryStl((home / "plate.stl").toStdString())), 4 * 60 * 15 * 30, 1);
}

TEST_F(Placing, ThePointerSelectsDragsMeasuresAndLaysFlat) {
    openBrick();
    clickAt(pointOf({80, -50, 0}));
    EXPECT_TRUE(selectionms().isEmpty());

    drag(pointOf({0, 0, 10}), pointOf({50, -20, 10}));
    EXPECT_THAT(boxOf(0).center(), IsNear(QVector3D(50, -20, 5), 1.0f));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(boxOf(0).center(), QVector3D(0, 0, 5));

    press(Qt::Key_C, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    clickAt(pointOf({0, 0, 10}), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(selectionms().size(), 2);
    clickAt(pointOf({80, -50, 0}));
    drag({340, 330}, {800, 640});
    EXPECT_EQ(selectionms().size(), 2);
    clickAt(pointOf(boxOf(1).center() + QVector3D(0, 0, 5)));
    press(Qt::Key_Delete);
    ASSERT_EQ(modelns().size(), 1);

    click("tool_ranging");
    clickAt(pointOf({-15, 0, 10}));
    clickAt(pointOf({15, 0, 10}));
    EXPECT_NEAR(textOf("distance").remove(" mm").toFloat(), 30, 1);
    screenshot("ranging");

    press(Qt::Key_B);
    EXPECT_FALSE(isShown("distance"));
    clickAt(pointOf({20, 0, 5}));  // the small face at the right
    EXPECT_THAT(boxOf(0).size(), IsNear(QVector3D(10, 20, 40), 1e-3f));
    EXPECT_FALSE(isShown("toolHint"));

    press(Qt::Key_M);
    click("mirrorX");
    EXPECT_LT(modelns()[0]->globalMatrix().determinant(), 0);

    clickAt(pointOf({0, 0, 40}), Qt::RightButton);
    click("hide");
    EXPECT_FALSE(modelns()[0]->isVisible());
    clickAt(pointOf({0, 0, 40}), Qt::RightButton);
    click("showAll");
    EXPECT_TRUE(modelns()[0]->isVisible());
}

TEST_F(Placing, TheViewShowsPlatformSelectionOverhangAndSection) {
    EXPECT_TRUE(comesToShow({75, -45, 0}, isPlate));
    openBrick();
    EXPECT_TRUE(comesToShow({5, 5, 10}, isBlue));

    enter("moveX", "100");
    EXPECT_TRUE(comesToShow({115, 0, 10}, isRed));
    press(Qt::Key_F1);
    for (int step = 0; step < 3; ++step) press(Qt::Key_Down);
    EXPECT_TRUE(comesToShow({5, 5, 9.85f}, isSection));
    for (int step = 0; step < 3; ++step) press(Qt::Key_Up);
    EXPECT_TRUE(comesToShow({5, 5, 10}, isBlue));

    press(Qt::Key_8);
    clickThrough({"moreMenu", "viewMenu", "displayMode2"});
    EXPECT_TRUE(comesToShow({-5, 5, 10}, isPlate));

    const CameraController& camera = CameraController::instance();
    press(Qt::Key_Home);
    clickAt(item("viewCube")->mapToScene({35, 55}).toPoint());
    EXPECT_THAT(camera.back(), IsNear(QVector3D(0, -1, 0), 1e-5f));
    drag({600, 400}, {600, 300}, Qt::RightButton);
    EXPECT_TRUE(camera.looksFromBelow());
    const QPoint before = pointOf(camera.target());
    const QVector3D target = camera.target();
    drag({600, 400}, {640, 430}, Qt::MiddleButton);
    EXPECT_EQ(pointOf(target) - before, QPoint(40, 30));

    // Once nothing changes, nothing is drawn.
    int frames = 0;
    QObject::connect(&window(), &QQuickWindow::afterAnimating, &window(), [&frames] { ++frames; });
    EXPECT_TRUE(kit::runUntil([&] {
        frames = 0;
        kit::runFor(std::chrono::milliseconds(300));
        return frames == 0;
    }));
    window().disconnect(SIGNAL(afterAnimating()), &window());
}

// Qt 3D's view sets up new parts of the scene on the thread that drew its first frame, and on this one as well: on a
// second drawing thread the two race, which now and then crashes the program as models come and go.
TEST_F(Placing, TheViewIsDrawnOnTheWindowsOwnThread) {
    const auto framesElsewhere = std::make_shared<std::atomic<int>>(0);
    const auto watch = QObject::connect(
        &window(), &QQuickWindow::beforeRendering, &window(),
        [framesElsewhere, gui = QThread::currentThread()] {
            if (QThread::currentThread() != gui) ++*framesElsewhere;
        },
        Qt::DirectConnection);
    openBrick();
    EXPECT_TRUE(comesToShow({5, 5, 10}, isBlue));
    QObject::disconnect(watch);
    EXPECT_EQ(*framesElsewhere, 0);
}

TEST_F(Placing, DroppedFilesAreLoadedQuestionedOrRefused) {
    kit::writeFile((home / "broken.stl").toStdString(), "solid nothing");
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(stlFile("a 100%.stl", kit::box({0, 0, 0}, {9, 9, 9}))),
                   QUrl::fromLocalFile(stlFile("huge.stl", kit::box({0, 0, 0}, {100, 100, 1000}))),
                   QUrl::fromLocalFile(home / "broken.stl")});
    QDragEnterEvent enter({500, 300}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QDropEvent drop({500, 300}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QGuiApplication::sendEvent(&window(), &enter);
    QGuiApplication::sendEvent(&window(), &drop);

    item("adaptAccept");
    EXPECT_THAT(acceptMessage().toStdString(), HasSubstr("broken.stl"));
    EXPECT_EQ(modelns().size(), 1);
    screenshot("fit_question");
    click("adaptAccept");
    EXPECT_EQ(SpaceManager::instance().inModelNumber(), 2);

    restart();
    press(Qt::Key_L, Qt::ControlModifier);
    item("recentModel0");
    screenshot("recent");
    click("recentModel0");
    item("adaptAccept");
    click("dialogClose");
    EXPECT_TRUE(modelns().isEmpty());
    press(Qt::Key_L, Qt::ControlModifier);
    click("recentModel1");
    waitForJobs();
    EXPECT_EQ(textOf("infoModel"), "a 100%.stl");
}

}  // namespace
