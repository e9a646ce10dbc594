#include <QDir>
#include <QQuickItem>

#include "host/files/user_files.h"
#include "host/kernel/object_registry.h"
#include "host/printers/support_config_controller.h"
#include "tests/app/window_driver.h"

namespace {

using orbit_kernel::SupportConfigController;

/// The support step over stand-ins for the support mode and its parameters, which note what they are asked.
class SupportPanel : public kit::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        workFlow = createDouble(R"(QtObject {
            property string calls
            property bool haveSupport: false
            function note(call) { calls += call + " " }
            function startProcessSupport() { note("start") }
            function endProcessSupport() { note("end") }
            function resetSupportModelState() { note("reset") }
            function supportGanerate() { note("generate") }
            function deleteAllSupport() { note("deleteAll") }
            function addSupport() { note("add") }
            function deleteSupport() { note("delete") }
            function editComplete() { note("complete") }
            function editSupport() { note("edit") }
            function setIsOnePiecePrintType(on) {}
        })");
        para = createDouble(R"(QtObject {
            property real gHeightFromPlatform: 5
            property real gTouchTipDistance: 0.5
            property real cAngle: 45
            property bool gRaftType: true
            property int bbBottomShape: 1
            property int bPlatformContactShape: 0
            property real bThickness: 1
            property real bbThickness: 0.8
            property real bbRaftScale: 100
            property real tConnectionLength: 2
            property real tTopDiameter: 0.4
            property real gTipDiameter: 0.4
            property real mDiameter: 1
            property real gSupportDiameter: 1
            property real tBottomDiameter: 1
            property real mSmallPillarShapeDiameter: 0.8
            property int tContactShape: 0
            property int tConnectedShape: 1
            property real tContactDiameter: 0.5
            property real tContactDepth: 0.3
            property int mContactShap: 0
            property int mSmallPillarShape: 0
            property real bTopDiameter: 2
            property real bBottomDiameter: 3
            property real cMinSupportLength: 10
            property real cStaggeredStartHeight: 3
            property bool gfisthang: false
            property bool cGuidePlateSupport: false
        })");
        orbit_kernel::registerObject("Command.SupportWorkFlow", workFlow);
        orbit_kernel::registerObject("Command.SupportPara", para);
        SupportConfigController::setfHeightFromPlatform(6);
    }

    void openPanel() {
        evaluate("mainWindow.curState = 2");
        item("supportPanel");
    }
    QString takeCalls() {
        QString calls = workFlow->property("calls").toString().trimmed();
        workFlow->setProperty("calls", "");
        return calls;
    }
    static float height() { return SupportConfigController::fHeightFromPlatform(); }

    QObject* workFlow = nullptr;
    QObject* para = nullptr;
};

TEST_F(SupportPanel, OpeningTakesThePlatformHeightAndClosingEndsTheSupportMode) {
    openPanel();
    EXPECT_EQ(takeCalls(), "start");
    EXPECT_EQ(para->property("gHeightFromPlatform").toDouble(), 6);  // no supports to lose
    EXPECT_FALSE(isEnabled("supportAll"));
    EXPECT_TRUE(isEnabled("supportAdvanced"));

    press(Qt::Key_E);  // the way into dragging support elements
    EXPECT_EQ(takeCalls(), "edit");

    evaluate("mainWindow.curState = 0");
    EXPECT_EQ(takeCalls(), "end");
}

TEST_F(SupportPanel, OpeningWithSupportsAsksBeforeTheyGo) {
    workFlow->setProperty("haveSupport", true);
    openPanel();
    EXPECT_EQ(textOf("messageText"), "This operation will delete the support. Do you want to continue?");
    click("dialogCancel");
    EXPECT_EQ(takeCalls(), "start");
    EXPECT_EQ(para->property("gHeightFromPlatform").toDouble(), 5);
    EXPECT_EQ(height(), 6);
}

TEST_F(SupportPanel, TheButtonsRunGenerationAndEditingInOrder) {
    openPanel();
    takeCalls();
    click("supportEdit");
    click("supportAll");
    EXPECT_EQ(takeCalls(), "reset generate");
    EXPECT_FALSE(isEnabled("supportCompleted"));

    click("supportAdd");
    click("supportAdd");
    EXPECT_FALSE(item("supportAdd")->property("checked").toBool());
    click("supportDelete");
    EXPECT_TRUE(item("supportDelete")->property("checked").toBool());
    click("supportCompleted");
    EXPECT_EQ(takeCalls(), "add add delete complete");
    EXPECT_FALSE(item("supportDelete")->property("checked").toBool());
    EXPECT_FALSE(isEnabled("supportCompleted"));

    workFlow->setProperty("haveSupport", true);
    click("supportAll");
    click("dialogCancel");
    click("supportDeleteAll");
    click("dialogAccept");
    EXPECT_EQ(takeCalls(), "reset");
    workFlow->setProperty("haveSupport", false);
    click("supportDeleteAll");
    EXPECT_EQ(takeCalls(), "deleteAll");
}

TEST_F(SupportPanel, TheHeightMakesRoomForTheBaseOrSwitchesItOff) {
    openPanel();
    click("supportEdit");
    screenshot("support_panel");
    enter("gHeightFromPlatform", "1.5");  // below the bottom thickness plus 1 mm
    EXPECT_EQ(height(), 2);
    EXPECT_EQ(para->property("gHeightFromPlatform").toDouble(), 2);

    enter("gHeightFromPlatform", "0");
    EXPECT_FALSE(para->property("gRaftType").toBool());
    EXPECT_EQ(para->property("bbBottomShape").toInt(), 0);
    EXPECT_EQ(height(), 0);

    click("supportAddBase");  // too low for the head and the bottom: the base's own minimum applies
    EXPECT_EQ(height(), 2);
    EXPECT_EQ(para->property("bbBottomShape").toInt(), 1);
}

TEST_F(SupportPanel, ConfigurationsAreManagedAndTheAdvancedPanelClosedWithoutEdit) {
    openPanel();
    ASSERT_TRUE(SupportConfigController::instance().bisDefault());
    for (const char* name : {"supportProfiles", "gHeightFromPlatform", "cAngle"}) EXPECT_FALSE(isEnabled(name)) << name;
    for (const char* name :
         {"supportProfileReset", "supportProfileImport", "supportProfileExport", "supportProfileExportAll"}) {
        EXPECT_TRUE(isEnabled(name)) << name;
    }
    EXPECT_FALSE(isEnabled("supportProfileDelete"));
    EXPECT_FALSE(isEnabled("supportProfileRename"));

    ASSERT_TRUE(QDir().mkpath(home / "mine"));
    ASSERT_TRUE(orbit_kernel::writeSmallFile(home / "mine/mine.vbsupport", "displaySupportName=Mine\nmDiameter=1\n"));
    click("supportProfileImport");
    chooseFile(home / "mine");
    EXPECT_EQ(item("supportProfiles")->property("displayText").toString(), "Mine");
    EXPECT_TRUE(isEnabled("supportProfileRename"));
    click("supportProfileDelete");
    click("dialogAccept");
    EXPECT_FALSE(SupportConfigController::instance().visSupports().contains("Mine"));
    EXPECT_FALSE(isEnabled("supportProfileDelete"));

    click("supportAdvanced");
    screenshot("advanced_supports");
    EXPECT_FALSE(isEnabled("cMinSupportLength"));
    click("advancedClose");
    EXPECT_FALSE(isShown("advancedSupports"));
}

// Names of configurations differ at their ends, so one that must be cut shows whole when the pointer rests on it.
TEST_F(SupportPanel, AProfileNameTooLongForTheListShowsWholeInATip) {
    const QString name = "Column Support-Medium for the tall and thin figures of the second shelf";
    openPanel();
    ASSERT_TRUE(QDir().mkpath(home / "long"));
    ASSERT_TRUE(
        orbit_kernel::writeSmallFile(home / "long/long.vbsupport", "displaySupportName=" + name.toUtf8() + '\n'));
    click("supportProfileImport");
    chooseFile(home / "long");
    click("supportEdit");
    const auto shownWhole = [this, &name](const QQuickItem* label) {
        if (!label || !label->property("truncated").toBool()) return ::testing::AssertionFailure() << "not cut";
        hoverAt(label->mapToScene(label->boundingRect().center()).toPoint());
        const bool shown = kit::runUntil([&] {
            const QObject* tip = kit::toolTipOf(*label);
            return tip && tip->property("visible").toBool() && tip->property("text").toString() == name;
        });
        return shown ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no tip with the whole name";
    };
    EXPECT_TRUE(shownWhole(item("supportProfiles")->property("contentItem").value<QQuickItem*>())) << "the choice";
    click("supportProfiles");
    const int last = SupportConfigController::instance().visSupports().indexOf(name);
    ASSERT_GE(last, 0);
    EXPECT_TRUE(shownWhole(item("choice" + QString::number(last))->property("contentItem").value<QQuickItem*>()))
        << "the list";
    press(Qt::Key_Escape);

    // A click before the tip comes closes the list, and the tip that was on its way goes with it.
    clickThrough({"supportProfiles", "choice" + QString::number(last)});
    kit::runFor(std::chrono::seconds(1));
    EXPECT_EQ(item("supportProfiles")->property("displayText").toString(), name);
}

}  // namespace
