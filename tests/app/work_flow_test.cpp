#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <atomic>

#include "host/jobs/run_job.h"
#include "host/scene/arrange.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "host/ui/kernel_ui.h"
#include "tests/app/window_driver.h"

namespace {

using namespace orbit_kernel;

class WorkFlow : public kit::WindowTest {
protected:
    void addCube() { clickThrough({"fileMenu", "standardModel", "standardCube"}); }
    int state() { return window().property("curState").toInt(); }
};

TEST_F(WorkFlow, EachStepOffersOnlyItsOwnControls) {
    EXPECT_FALSE(isEnabled("step3"));
    press(Qt::Key_R);
    EXPECT_FALSE(isShown("rotateX"));
    addCube();
    press(Qt::Key_R);
    press(Qt::Key_R);
    EXPECT_TRUE(isShown("moveX"));
    press(Qt::Key_D);
    press(Qt::Key_B);

    click("step3");
    screenshot("layout_step");
    EXPECT_EQ(getKernelUI()->viewState(), ViewState::Layout);
    for (const char* hidden : {"fileMenu", "tool_open", "tool_move", "panelClose", "toolHint"})
        EXPECT_FALSE(isShown(hidden)) << hidden;
    press(Qt::Key_Delete);
    clickAt(pointOf({0, 0, 20}), Qt::RightButton);
    EXPECT_FALSE(isShown("hide"));
    ASSERT_EQ(modelns().size(), 1);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(modelns()[0]->localPosition().x(), 0);

    moveModels(modelns(), {500, 0, 0});
    click("next");
    EXPECT_TRUE(isShown("rangeQuestion"));
    EXPECT_EQ(textOf("messageText"), "The model exceeds the printing platform, Continue?");
    EXPECT_EQ(getKernelUI()->viewState(), ViewState::Layout);
    click("dialogCancel");
    EXPECT_EQ(state(), 3);
    click("layoutStart");
    waitForJobs();
    click("next");
    EXPECT_EQ(getKernelUI()->viewState(), ViewState::Export);
    EXPECT_TRUE(isEnabled("exportToLocal"));

    SpaceManager::instance().deleteAll();
    EXPECT_EQ(state(), 0);
}

TEST_F(WorkFlow, KeysDoNotReachTheSceneFromAFieldOrADialog) {
    addCube();
    click("moveX");
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_W, Qt::Key_Escape}) press(key);
    EXPECT_EQ(textOf("moveX"), "0.00");

    showMessage("Look here");
    item("messageText");
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_W, Qt::Key_Return}) press(key);
    ASSERT_EQ(modelns().size(), 1);
    EXPECT_EQ(modelns()[0]->localPosition().y(), 0);

    press(Qt::Key_W);
    EXPECT_EQ(modelns()[0]->localPosition().y(), 1);

    // A button takes a number that was typed but not confirmed.
    clickThrough({"tool_clone", "cloneCount"});
    press(Qt::Key_2);
    click("cloneStart");
    EXPECT_EQ(modelns().size(), 3);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(modelns().size(), 1);
}

TEST_F(WorkFlow, AJobLocksTheWindowUntilItIsCancelledEvenFromAboveADialog) {
    const auto endless = [](const QString& name) {
        const auto work = [](viewkit_core::Progressor& progressor) {
            progressor.progress(0.4f);
            while (!progressor.interrupt()) QThread::msleep(1);
            return 0;
        };
        zvkernel::runJob(name, "Working", work, [](int) { ADD_FAILURE(); });
    };
    addCube();
    endless("AutoSaveJob");
    press(Qt::Key_D);
    EXPECT_FALSE(isShown("jobCancel"));
    zvkernel::JobExecutor::instance().stop();
    waitForJobs();

    endless("LongJob");
    EXPECT_TRUE(kit::runUntil([this] { return qRound(item("jobProgress")->property("value").toReal()) == 40; }));
    EXPECT_FALSE(isEnabled("tool_open"));
    screenshot("job");
    press(Qt::Key_Z, Qt::ControlModifier);
    showMessage("Meanwhile");
    item("messageText");
    click("jobCancel");
    waitForJobs();
    EXPECT_FALSE(isShown("jobCancel"));
    acceptMessage();
    press(Qt::Key_D);
    EXPECT_EQ(modelns().at(0)->localPosition().x(), 2);

    endless("LongJob");  // closing the window ends it
    item("jobCancel");
    showMessage("In the way");
    item("messageText");
    press(Qt::Key_Q, Qt::ControlModifier);
    if (isShown("closeProjectQuestion")) click("dialogOther");
    EXPECT_TRUE(kit::runUntil([this] { return !window().isVisible(); }));
}

// The note that a file is saved opens over the scene the file was made from, and must leave a lone model in sight.
TEST_F(WorkFlow, TheNoteOfAnExportLeavesALoneModelInSight) {
    openModel(stlFile("tower.stl", kit::box({-8, -8, 0}, {8, 8, 40})));
    ASSERT_EQ(ModelSelector::instance().selectedCount(), 1);
    clickThrough({"next", "parametersNext", "next", "next"});

    // Points up the middle of the selected, so blue, model.
    const hostmesh::Box tower = modelns().at(0)->globalSpaceBox();
    QList<QPoint> points;
    for (const float share : {0.3f, 0.5f, 0.8f}) {
        const QVector3D centre = tower.center();
        points << pointOf({centre.x(), centre.y(), tower.min.z() + share * tower.size().z()});
    }
    const auto looksBlue = [](QRgb pixel) { return qBlue(pixel) - qRed(pixel) > 20; };
    const QImage before = grab();
    for (const QPoint& point : points) ASSERT_TRUE(looksBlue(before.pixel(point))) << point.x() << ", " << point.y();

    click("exportToLocal");
    chooseFile(home / "tower");
    waitForJobs();
    ASSERT_THAT(textOf("messageText").toStdString(), testing::HasSubstr("tower.zvdlp\" Saved"));
    screenshot("export_note");
    const QImage noted = grab();
    for (const QPoint& point : points) EXPECT_TRUE(looksBlue(noted.pixel(point))) << point.x() << ", " << point.y();
}

}  // namespace
