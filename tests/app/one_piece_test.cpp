#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

#include "host/kernel/object_registry.h"
#include "host/settings/preferences.h"
#include "tests/app/window_driver.h"
#include "tests/kit/qt/event_loop.h"

namespace {

using namespace std::chrono_literals;

/// The one-piece print, with a support step that answers when the test says so.
class OnePiece : public kit::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(output));
        orbit_kernel::Preferences::instance().setProperty("exportSlicePath", output);
        supportFlow = createDouble(R"(QtObject {
            property string calls
            property bool haveSupport: false
            signal setSuccess()
            function startProcessSupport() {}
            function endProcessSupport() {}
            function setIsOnePiecePrintType(on) { calls += "onePiece(" + on + ") " }
        })");
        orbit_kernel::registerObject("Command.SupportWorkFlow", supportFlow);
        clickThrough({"fileMenu", "standardModel", "standardCube"});
        beforeOpening();
        evaluate("mainWindow.requestMenuDialog(null, 'OnePicePrint')");
    }
    /// The dialog is modal, so whatever the user sets around it is set before it opens.
    virtual void beforeOpening() {}

    int state() { return window().property("curState").toInt(); }
    QString calls() { return supportFlow->property("calls").toString(); }
    QStringList sliceFiles() const { return QDir(output).entryList({"*.zvdlp"}, QDir::Files); }
    /// Steps come every 4 s.
    bool awaitStep(const QString& text) {
        return kit::runUntil([&] { return textOf("onePieceStep") == text; }, 40s);
    }

    const QString output = home / "slices";
    QObject* supportFlow = nullptr;
};

TEST_F(OnePiece, LeavingOutSupportsAndLayoutSlicesAtTheSecondStep) {
    EXPECT_EQ(state(), 0);  // opening changes nothing
    const auto left = [this](const char* step) { return item(step)->mapToScene({0, 0}).x(); };
    const qreal selectBefore = left("stepSelect");
    clickThrough({"stepSupport", "stepPlatform"});
    screenshot("one_piece_choice");
    EXPECT_EQ(left("stepSelect"), selectBefore);  // the row keeps its place until the start
    click("onePieceStart");
    EXPECT_EQ(state(), 1);
    // Two steps left out: the two that remain, 45 px further apart for each, and the row 45 px to the right.
    const qreal scale = evaluate("screenScaleFactor").toReal();
    const QQuickItem* row = item("stepSelect")->parentItem();
    const qreal rowCentre = row->mapToScene({row->width() / 2, 0}).x();
    const qreal placeCentre = row->parentItem()->mapToScene({row->parentItem()->width() / 2, 0}).x();
    EXPECT_NEAR(left("stepExport") - left("stepSelect") - item("stepSelect")->width(), std::round(100 * scale), 1);
    EXPECT_NEAR(rowCentre - placeCentre, std::round(45 * scale), 1);
    EXPECT_EQ(textOf("onePieceStart"), "Cancel");

    ASSERT_TRUE(awaitStep("Exporter Complete!"));
    screenshot("one_piece_done");
    EXPECT_EQ(state(), 4);
    kit::runFor(5s);  // a further tick saves nothing more
    EXPECT_EQ(sliceFiles().size(), 1);
    EXPECT_FALSE(isShown("onePieceStart"));
    EXPECT_EQ(calls().count("onePiece(true)"), 0);
}

TEST_F(OnePiece, TheSupportStepWaitsForTheWorkFlowsAnswer) {
    click("stepPlatform");
    click("onePieceStart");
    ASSERT_TRUE(awaitStep("Add Support...."));
    EXPECT_EQ(state(), 2);
    EXPECT_EQ(calls(), "onePiece(true) ");

    kit::runFor(9s);  // two ticks without an answer
    EXPECT_EQ(state(), 2);
    EXPECT_TRUE(sliceFiles().isEmpty());

    QMetaObject::invokeMethod(supportFlow, "setSuccess");
    ASSERT_TRUE(awaitStep("Exporter Complete!"));
    EXPECT_EQ(sliceFiles().size(), 1);
}

TEST_F(OnePiece, AFailedExportShowsWhyInsteadOfCompletion) {
    QFile blocker(home / "blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    orbit_kernel::Preferences::instance().setProperty("exportSlicePath", blocker.fileName() + "/slices");
    clickThrough({"stepSupport", "stepPlatform", "onePieceStart"});
    const QStringList passing{"Select Param....", "Slice....", "Exporter...."};
    ASSERT_TRUE(kit::runUntil([&] { return !passing.contains(textOf("onePieceStep")); }, 40s));
    screenshot("one_piece_failed");
    EXPECT_THAT(textOf("onePieceStep").toStdString(), testing::HasSubstr("blocker"));  // the reason, with the path
    EXPECT_TRUE(isShown("onePieceStart"));
    EXPECT_TRUE(sliceFiles().isEmpty());
}

class OnePieceInGerman : public OnePiece {
protected:
    void beforeOpening() override { orbit_kernel::registeredObject("Translator")->setProperty("language", "de"); }
};

TEST_F(OnePieceInGerman, TheStepTextsSpeakTheChosenLanguage) {
    clickThrough({"stepSupport", "stepPlatform", "onePieceStart"});
    ASSERT_TRUE(awaitStep("Export abgeschlossen!")) << textOf("onePieceStep").toStdString();
    screenshot("one_piece_de");
}

TEST_F(OnePiece, CancelClearsTheFlagAndClosesTheDialog) {
    click("onePieceStart");
    ASSERT_TRUE(awaitStep("Add Support...."));
    EXPECT_TRUE(evaluate("mainWindow.bisonepiceprint").toBool());
    click("onePieceStart");
    EXPECT_FALSE(evaluate("mainWindow.bisonepiceprint").toBool());
    EXPECT_TRUE(calls().endsWith("onePiece(false) "));
    EXPECT_TRUE(kit::runUntil([&] { return !isShown("onePieceStep"); }, 5s));
    EXPECT_TRUE(sliceFiles().isEmpty());
}

}  // namespace
