#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "examples/stand_in/stand_in_printer.h"
#include "host/kernel/object_registry.h"
#include "host/network/printer_network.h"
#include "host/printers/printer_controller.h"
#include "host/scene/model_selector.h"
#include "host/scene/space_manager.h"
#include "tests/app/window_driver.h"
#include "tests/host/sliced_file.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/qt/private_network.h"

namespace {

using namespace orbit_kernel;
using namespace std::chrono_literals;
using testing::HasSubstr;

class Printing : public kit::WindowTest {
protected:
    bool comesToRead(const QString& name, const QString& text) {
        return kit::runUntil([&] { return textOf(name) == text; });
    }
    QString resinShown() { return item("resinRow")->property("value").toString(); }
    void openBrick() { openModel(stlFile("brick.stl", kit::box({0, 0, 0}, {20, 10, 2}))); }
    /// Sends a tower that prints for longer than a test watches, under its own name unless `fileName` is given, and
    /// opens the print control.
    void sendTower(StandInPrinter& printer, const QString& fileName = {}) {
        ASSERT_TRUE(printer.answerDiscovery());
        PrinterNetwork::instance().setPort(printer.port());
        openModel(stlFile("tower.stl", kit::box({0, 0, 0}, {20, 10, 30})));
        clickThrough({"next", "parametersNext", "next", "next", "sendToPrinter", "samePrinter", "deviceCheck0"});
        if (!fileName.isEmpty()) enter("sliceName", fileName);
        click("sendOk");
        ASSERT_TRUE(comesToRead("deviceState0", "Send Complete"));
        waitForJobs();
        clickThrough({"sendCancel", "step0", "printControl"});
    }
    /// `sendTower`, and starts its print.
    void printTower(StandInPrinter& printer) {
        ASSERT_NO_FATAL_FAILURE(sendTower(printer));
        click("startPrint0");
        ASSERT_TRUE(comesToRead("deviceState0", "Printing"));
    }
};

/// A stand-in printer on a port of its own, which keeps what it is sent in a folder of its own.
struct OwnPrinter {
    const kit::FixedPortsLock ports;
    const kit::TempFolder folder;
    StandInPrinter printer;

    explicit OwnPrinter(const QString& password = {})
        : printer({.port = 0, .saveDir = folder.path().c_str(), .password = password}) {}
};

class NewUser : public Printing {
protected:
    QString firstPrinter() const override { return {}; }
};

kit::Triangles placedTriangles(const ModelN& model) {
    const hostmesh::TriMesh mesh = model.placedMesh().baked();
    kit::Triangles triangles(mesh.faces.size());
    for (std::size_t face = 0; face < mesh.faces.size(); ++face) {
        std::ranges::transform(mesh.corners(face), triangles[face].begin(),
                               [](const QVector3D& v) { return FVector3D(v.x(), v.y(), v.z()); });
    }
    return triangles;
}

/// For clones of a solid whose every section has its centre over the middle of the solid's box.
void expectLayersShowTheScene(const kit::SlicedFile& file) {
    for (int layer = 3; layer < static_cast<int>(file.info.layerCount); layer += 29) {
        double area = 0;
        QPointF centre;
        for (const ModelN* model : modelns()) {
            area += kit::sectionAt(placedTriangles(*model), (layer + 0.5) * file.info.layerHeight).area;
            centre += model->globalSpaceBox().center().toPointF() / modelns().size();
        }
        const auto exposed = file.layer(layer);
        EXPECT_NEAR(exposed.area, area, 0.003 * area) << "layer " << layer;
        EXPECT_LT((exposed.centre - centre).manhattanLength(), 0.02) << "layer " << layer;
    }
}

TEST_F(NewUser, AddsAPrinterPlacesExportsSendsAndPrints) {
    // Where a scan would leave this machine, the road ends with the export.
    const kit::FixedPortsLock ports;
    const kit::TempFolder printerFolder;
    StandInPrinter printer({.port = 0, .saveDir = printerFolder.path().c_str(), .password = "open sesame"});

    item("addPrinterDialog");
    press(Qt::Key_Escape);
    EXPECT_FALSE(isShown("dialogClose"));
    click("series1");
    enter("printerSearch", "t4");
    EXPECT_FALSE(isShown("add KM27 PLUS"));
    click("add T406");
    EXPECT_EQ(textOf("infoPrinter"), "T406");
    EXPECT_TRUE(isShown("noProfile"));

    openModel(stlFile("ring.stl", kit::torus({0, 0, 0}, 8, 2)));
    click("tool_rotate");
    enter("rotateX", "90");
    click("tool_scale");
    enter("percentX", "50");
    clickThrough({"tool_clone", "cloneStart"});
    const SceneState cloned = SpaceManager::instance().state();
    clickThrough({"tool_layout", "layoutStart"});
    waitForJobs();
    click("tool_undo");
    ASSERT_EQ(SpaceManager::instance().state(), cloned);
    ASSERT_EQ(modelns().size(), 2);

    click("next");
    choose("profileChoice", 2);
    click("moreParameters");
    EXPECT_FALSE(isEnabled("exposureTime"));
    click("editParameters");
    enter("exposureTime", "2.7");
    screenshot("parameters");
    clickThrough({"parametersNext", "next", "next"});
    EXPECT_EQ(resinShown(), "T406_Temporary_restoration_resin");
    click("exportToLocal");
    EXPECT_EQ(textOf("messageText"), "Parameters have been changed. Do you want to save?");
    click("dialogCancel");
    chooseFile(home / "rings");
    waitForJobs();
    screenshot("exported");
    press(Qt::Key_Escape);

    const kit::SlicedFile file(home / "rings.zvdlp");
    EXPECT_EQ(file.info.layerCount, 200u);
    EXPECT_EQ(file.print.normalExposureTime, 2.7f);
    EXPECT_EQ(file.print.bottomExposureTime, 30);
    EXPECT_EQ(file.print.normalLiftSpeed, 60);
    EXPECT_EQ(file.print.normalLightOffTime, 2);
    expectLayersShowTheScene(file);

    SKIP_UNLESS_NETWORK_IS_PRIVATE();
    ASSERT_TRUE(printer.answerDiscovery());
    PrinterNetwork::instance().setPort(printer.port());
    clickThrough({"sendToPrinter", "dialogCancel"});
    EXPECT_TRUE(comesToRead("deviceState0", "Password required"));
    EXPECT_FALSE(isEnabled("deviceCheck0"));
    enter("password0", "open sesame");
    click("deviceCheck0");
    enter("password0", "open sesame");
    EXPECT_FALSE(isEnabled("sendOk"));
    enter("sliceName", "a/..");
    clickThrough({"deviceCheck0", "sendOk"});
    EXPECT_THAT(acceptMessage().toStdString(), HasSubstr("cannot be used"));
    enter("sliceName", "../sent");
    clickThrough({"saveCopy", "sendOk"});
    ASSERT_TRUE(comesToRead("deviceState0", "Send Complete"));
    waitForJobs();
    press(Qt::Key_Escape);
    screenshot("sent");
    const std::string exported = kit::readFile((home / "rings.zvdlp").toStdString());
    EXPECT_TRUE(kit::readFile(printerFolder / "sent.zvdlp") == exported);
    EXPECT_TRUE(kit::readFile((home / "sent.zvdlp").toStdString()) == exported);

    clickThrough({"sendCancel", "step0", "printControl", "startPrint0"});
    EXPECT_TRUE(comesToRead("deviceState0", "Printing"));
    EXPECT_TRUE(kit::runUntil([&] { return textOf("printProgress0").contains("of 200"); }));
    click("pausePrint0");
    EXPECT_TRUE(comesToRead("deviceState0", "Paused"));
    EXPECT_EQ(printer.status().printStatus, PrintStatusPara::Stop);
    clickThrough({"stopPrint0", "dialogAccept"});
    EXPECT_TRUE(comesToRead("deviceState0", "Stopped"));
    EXPECT_EQ(printer.status().printStatus, PrintStatusPara::End);

    clickThrough({"dialogClose", "expandPrinter0"});
    EXPECT_EQ(textOf("deviceName0"), "T406");
    QTest::mouseDClick(&window(), Qt::LeftButton, {}, item("deviceName0")->mapToScene({5, 5}).toPoint());
    enter("deviceNameEditor", "Left bench");
    EXPECT_EQ(textOf("deviceName0"), "Left bench");
}

TEST_F(Printing, OwnProfilesAreMadeInTheDialogAndOutliveTheProgram) {
    openBrick();
    clickThrough({"next", "moreParameters"});
    EXPECT_FALSE(isEnabled("removeProfiles") || isEnabled("removeThickness") || isEnabled("renameProfile"));
    choose("thicknessChoice", 2);
    EXPECT_EQ(textOf("exposureTime"), "3.6");
    click("addProfile");
    enter("nameField", "Mine");
    enter("exposureTime", "4.4");
    click("antiAliasing");
    EXPECT_FALSE(isEnabled("antiAliasingMinValue"));
    click("resetProfile");
    EXPECT_EQ(textOf("exposureTime"), "3.6");
    enter("exposureTime", "4.4");
    enter("xAxisShrinkage", "101.25");
    enter("antiAliasingMinValue", "999");
    EXPECT_EQ(textOf("antiAliasingMinValue"), "255");
    EXPECT_EQ(item("profileChoice")->property("currentText"), "Mine");
    click("dialogClose");
    EXPECT_EQ(evaluate("mainWindow.curState"), 0);
    EXPECT_EQ(textOf("infoFloors"), "20");

    restart();
    EXPECT_EQ(resinShown(), "Mine");
    const ResinParameters values = PrinterController::instance().currentSetup()->profile->values;
    EXPECT_EQ(values.exposureTime, 4.4);
    EXPECT_EQ(values.xAxisShrinkage, 1.0125);
    click("exportConfig");
    chooseFile(home / "");
    EXPECT_TRUE(QFile::exists(home / "Mine 0.1.vbresin"));
    press(Qt::Key_Escape);

    openBrick();
    clickThrough({"next", "removeProfiles", "dialogClose"});
    EXPECT_EQ(resinShown(), "Standard Resin");
    click("removePrinter");
    item("addPrinterDialog");
}

TEST_F(NewUser, TheSeriesNamesPutTheMakeWhereTheLanguageHasIt) {
    const std::tuple<const char*, const char*, const char*> named[] = {
        {"en", "VESTA Series", "KX Series"}, {"fr", "Série VESTA", "Série KX"}, {"de", "VESTA-Serie", "KX-Serie"}};
    for (const auto& [language, vesta, kx] : named) {
        SCOPED_TRACE(language);
        registeredObject("Translator")->setProperty("language", language);
        restart();  // the catalogue keeps the user from the language menu, so it comes up in the new language
        EXPECT_EQ(textOf("series0"), vesta);
        EXPECT_EQ(textOf("series1"), kx);
    }
}

TEST_F(Printing, TheListSelectsAndUnsavedWorkIsAskedAbout) {
    for (int i = 0; i < 3; ++i) openBrick();
    click("modelRow0");
    click("modelRow2", Qt::ShiftModifier);
    EXPECT_TRUE(item("chooseAll")->property("checked").toBool());
    click("modelRow1", Qt::ControlModifier);
    EXPECT_EQ(selectionms(), (QList{modelns()[0], modelns()[2]}));
    clickThrough({"modelHide1", "modelTransparent1"});
    EXPECT_TRUE(!modelns()[1]->isVisible() && modelns()[1]->isTransparent());
    click("listDelete");
    ASSERT_EQ(modelns().size(), 1);

    window().close();
    item("closeProjectQuestion");
    click("dialogAccept");
    chooseFile(home / "work");
    waitForJobs();
    EXPECT_TRUE(kit::runUntil([this] { return !window().isVisible(); }));  // saved, so nothing holds it open

    restart();
    openModel(home / "work.zv3d");
    ASSERT_EQ(modelns().size(), 1);
    EXPECT_EQ(textOf("infoProject"), "work");
    openBrick();
    openModel(home / "work.zv3d");
    click("dialogClose");
    EXPECT_EQ(modelns().size(), 2);
    openModel(home / "work.zv3d");
    click("dialogCancel");
    EXPECT_EQ(modelns().size(), 1);
}

TEST_F(Printing, TheClosePromptKeepsTheWindowOpenUntilTheWorkIsSaved) {
    openBrick();
    const std::pair<const char*, std::function<void()>> unsaved[] = {
        {"cancelled", [this] { cancelFileDialog(); }},
        {"failed",
         [this] {
             const kit::FullDisk full(100);
             chooseFile(home / "work");
             waitForJobs();
             EXPECT_THAT(acceptMessage().toStdString(), HasSubstr("Could not write"));
         }},
    };
    for (const auto& [how, save] : unsaved) {
        SCOPED_TRACE(how);
        window().close();
        item("closeProjectQuestion");
        click("dialogAccept");
        save();
        EXPECT_FALSE(kit::runUntil([this] { return !window().isVisible(); }, std::chrono::seconds(1)));
        EXPECT_EQ(modelns().size(), 1);
    }
    EXPECT_FALSE(QFile::exists(home / "work.zv3d"));

    window().close();
    click("dialogOther");  // "Don't Save"
    EXPECT_TRUE(kit::runUntil([this] { return !window().isVisible(); }));
}

// The table of the send dialog is empty while the network is searched and when the only printers there are of another
// model; either way it says so, also when the dialog opens again after it showed them all.
TEST_F(Printing, AnEmptyPrinterTableSaysWhy) {
    OwnPrinter own;  // not of the chosen model
    StandInPrinter& printer = own.printer;
    const auto hintComes = [this] { return kit::runUntil([this] { return isShown("otherModelsHint"); }); };
    openBrick();
    click("step4");
    click("sendToPrinter");
    EXPECT_TRUE(hintComes());
    click("sendCancel");

    SKIP_UNLESS_NETWORK_IS_PRIVATE();
    ASSERT_TRUE(printer.answerDiscovery());
    PrinterNetwork::instance().setPort(printer.port());
    for (const bool showAll : {false, true, false}) {
        SCOPED_TRACE(showAll ? "all printers shown before closing" : "the current model's");
        click("sendToPrinter");
        EXPECT_TRUE(item("samePrinter")->property("checked").toBool());
        EXPECT_TRUE(hintComes());
        if (showAll) {
            click("samePrinter");
            item("deviceCheck0");  // the row comes
            EXPECT_FALSE(isShown("otherModelsHint"));
        }
        click("sendCancel");
    }
}

// The print-control dialog draws one frame for each change of what it shows, however the 3D view behind it and its
// own layout take the change, and the window rests while a paused print reports the same state poll after poll.
TEST_F(Printing, ThePrintControlDrawsOnlyWhatChanges) {
    OwnPrinter own;
    SKIP_UNLESS_NETWORK_IS_PRIVATE();
    ASSERT_NO_FATAL_FAILURE(printTower(own.printer));
    kit::runFor(1s);  // the 3D view settles after the window's changes

    // Counted from the frame that draws one report to a while after the last, so that no frame on its way is
    // counted with the wrong report: each report draws, and draws once.
    QSignalSpy frames(&window(), &QQuickWindow::afterRendering);
    QSignalSpy changes(item("printProgress0"), SIGNAL(textChanged(QString)));
    ASSERT_TRUE(kit::runUntil([&] { return !changes.isEmpty(); }));
    frames.clear();
    ASSERT_TRUE(kit::runUntil([&] { return !frames.isEmpty(); }));
    frames.clear();
    changes.clear();
    constexpr int kReports = 4;  // a layer every half second, reported every second
    ASSERT_TRUE(kit::runUntil([&] { return changes.count() == kReports; }));
    kit::runFor(400ms);  // the frame of the last report, and none of the next
    EXPECT_EQ(changes.count(), kReports);
    EXPECT_EQ(frames.count(), kReports);

    click("pausePrint0");
    ASSERT_TRUE(comesToRead("deviceState0", "Paused"));
    EXPECT_LT(busyShareOver(3s), kit::kMostBusyShareAtRest);
}

// Its texts read whole in the languages with the longest ones, while a print runs and while it waits.
TEST_F(Printing, ThePrintControlReadsWholeInTheLongestLanguages) {
    OwnPrinter own;
    SKIP_UNLESS_NETWORK_IS_PRIVATE();
    ASSERT_NO_FATAL_FAILURE(printTower(own.printer));

    const auto cutTexts = [this] {
        QQuickItem* dialog = item("pausePrint0");
        while (!dialog->inherits("QQuickPopupItem")) dialog = dialog->parentItem();
        QStringList found;
        kit::addCutTexts(*dialog, found);
        return found.join('\n');
    };
    for (const bool paused : {false, true}) {
        for (const char* language : {"ru", "fr", "de", "es", "pt"}) {
            SCOPED_TRACE(QString("%1, %2").arg(language, paused ? "paused" : "printing").toStdString());
            speak(language);
            EXPECT_EQ(cutTexts(), QString());
            screenshot(QString("print_control_%1_%2").arg(language, paused ? "paused" : "printing"));
        }
        if (paused) break;
        speak("en");
        click("pausePrint0");
        ASSERT_TRUE(comesToRead("deviceState0", "Paused"));
    }
}

// A printer keeps its file across a restart of the program, which offers it again: the file it was sent, or else the
// one it says it prints.
TEST_F(Printing, AfterARestartThePrintControlOffersTheFileThatThePrinterHolds) {
    OwnPrinter own;
    SKIP_UNLESS_NETWORK_IS_PRIVATE();
    ASSERT_NO_FATAL_FAILURE(sendTower(own.printer, "tower"));
    const auto reopen = [&] {
        restart();
        PrinterNetwork::instance().setPort(own.printer.port());
        clickThrough({"step0", "printControl"});
    };
    reopen();
    EXPECT_TRUE(comesToRead("printFile0", "tower.zvdlp"));
    click("startPrint0");
    ASSERT_TRUE(comesToRead("deviceState0", "Printing"));

    // As for a program that never sent it: the file printed is the newest, and after the print it is still there.
    QSettings().remove("DeliveredFiles");
    reopen();
    ASSERT_TRUE(comesToRead("deviceState0", "Printing"));
    clickThrough({"stopPrint0", "dialogAccept"});
    ASSERT_TRUE(comesToRead("deviceState0", "Stopped"));
    EXPECT_EQ(textOf("printFile0"), "tower.zvdlp");
    QSettings().remove("DeliveredFiles");
    reopen();
    EXPECT_TRUE(comesToRead("printFile0", "tower.zvdlp"));
    EXPECT_TRUE(isEnabled("startPrint0"));
    screenshot("print_control_after_restart");
}

// A printer that asks for a password asks it of every question; that is an error only once a password was refused.
// Until it takes one, it prints nothing: Start waits for the password.
TEST_F(Printing, APasswordIsWrongOnlyOnceOneWasGiven) {
    OwnPrinter own("open sesame");
    SKIP_UNLESS_NETWORK_IS_PRIVATE();
    QSettings().setValue("DeliveredFiles/stand-in-" + QString::number(own.printer.port()), "tower.zvdlp");
    ASSERT_TRUE(own.printer.answerDiscovery());
    PrinterNetwork::instance().setPort(own.printer.port());
    clickThrough({"step0", "printControl"});
    const auto health = [this] { return item("deviceState0")->property("color"); };
    ASSERT_TRUE(comesToRead("deviceState0", "Password required"));
    const QVariant waiting = health();
    EXPECT_EQ(textOf("printFile0"), "tower.zvdlp");
    EXPECT_FALSE(isEnabled("startPrint0"));
    screenshot("print_control_password_required");
    enter("controlPassword0", "abracadabra");
    EXPECT_TRUE(comesToRead("deviceState0", "Password error"));
    EXPECT_NE(health(), waiting);
    EXPECT_FALSE(isEnabled("startPrint0"));
    screenshot("print_control_password_error");
    enter("controlPassword0", "");
    EXPECT_TRUE(comesToRead("deviceState0", "Password required"));
    enter("controlPassword0", "open sesame");
    EXPECT_TRUE(comesToRead("deviceState0", "Free"));
    EXPECT_TRUE(isEnabled("startPrint0"));
}

// A long name of a model or of a printer shows whole in a tip where it has to be cut: in the box of figures and in
// the table of the send dialog.
TEST_F(Printing, ALongNameOfAModelOrAPrinterShowsWholeInATip) {
    const QString model = "the tall tower of the second shelf with its thinnest walls";
    const QString printer = "the printer on the left bench by the window of the workshop";
    OwnPrinter own;
    SKIP_UNLESS_NETWORK_IS_PRIVATE();
    ASSERT_TRUE(own.printer.answerDiscovery());
    PrinterNetwork::instance().setPort(own.printer.port());
    QSettings().setValue("DeviceNames/stand-in-" + QString::number(own.printer.port()), printer);
    const auto shownWhole = [this](const QString& name, const QString& text) {
        const QQuickItem* label = item(name);
        if (!label->property("truncated").toBool())
            return ::testing::AssertionFailure() << name.toStdString() << " is not cut";
        hoverAt(label->mapToScene(label->boundingRect().center()).toPoint());
        const bool shown = kit::runUntil([&] {
            const QObject* tip = kit::toolTipOf(*label);
            return tip && tip->property("visible").toBool() && tip->property("text") == text;
        });
        return shown ? ::testing::AssertionSuccess()
                     : ::testing::AssertionFailure() << "no tip with all of " << name.toStdString();
    };
    speak("ru");
    openModel(stlFile(model + ".stl", kit::box({0, 0, 0}, {20, 10, 30})));
    EXPECT_TRUE(shownWhole("infoModel", model + ".stl"));
    screenshot("info_box_long_name_ru");
    clickThrough({"step4", "sendToPrinter"});
    if (isShown("messageText")) click("dialogCancel");  // nothing to save
    click("samePrinter");
    EXPECT_TRUE(shownWhole("tableName0", printer));
    EXPECT_EQ(textOf("tableAddress0"), "127.0.0.1");
    screenshot("send_table_long_name_ru");
}

// A file name too long for its card shows whole when the pointer rests on it.
TEST_F(Printing, AFileNameTooLongForThePrintControlShowsWholeInATip) {
    const QString name =
        "the tall tower of the second shelf with its thinnest walls and every support that the automatic layout "
        "gave it";
    OwnPrinter own;
    SKIP_UNLESS_NETWORK_IS_PRIVATE();
    ASSERT_NO_FATAL_FAILURE(sendTower(own.printer, name));

    const QQuickItem* label = item("printFile0");
    ASSERT_TRUE(label->property("truncated").toBool());
    EXPECT_THAT(label->property("text").toString().toStdString(), HasSubstr(name.toStdString()));
    hoverAt(label->mapToScene(label->boundingRect().center()).toPoint());
    EXPECT_TRUE(kit::runUntil([&] {
        const QObject* tip = kit::toolTipOf(*label);
        return tip && tip->property("visible").toBool() && tip->property("text") == label->property("text");
    }));
    screenshot("print_control_long_name");
}

}  // namespace
