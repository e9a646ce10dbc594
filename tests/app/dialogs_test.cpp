#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>

#include "host/kernel/app_main.h"
#include "host/kernel/folders.h"
#include "host/kernel/object_registry.h"
#include "host/scene/space_manager.h"
#include "host/settings/build_info.h"
#include "host/settings/preferences.h"
#include "host/ui/kernel_ui.h"
#include "tests/app/cloud_doubles.h"
#include "tests/app/window_driver.h"
#include "tests/kit/temp_folder.h"

namespace {

using namespace orbit_kernel;
using testing::EndsWith;
using testing::HasSubstr;

/// QML source of functions that note their calls in the property `calls` of `owner`.
QString noting(const QStringList& functions, const QString& owner = "recorder") {
    QString source;
    for (const QString& name : functions) {
        source += QString("function %1(...values) { %2.calls += '%1(' + values + ') ' }\n").arg(name, owner);
    }
    return source;
}

QString takeCalls(QObject* recorder) {
    const QString calls = recorder->property("calls").toString();
    recorder->setProperty("calls", "");
    return calls.trimmed();
}

class Dialogs : public kit::WindowTest {
protected:
    QObject* createRecorder(const QStringList& functions, const QString& members = {}) {
        return createDouble("QtObject { id: recorder; property string calls\n" + noting(functions) + members + '}');
    }
};

TEST_F(Dialogs, EachAnswerReachesTheReceiverAndClosesTheDialog) {
    QObject* receiver =
        createRecorder({"accept", "cancel", "skiped", "saveZV3D", "resetPlatform", "repairAccept", "adaptTempModels",
                        "clearTempModels", "ignoreTempModels", "setBaseHeight", "setMaxHeight", "setMeshWidth",
                        "setLighterOrDarker", "setBlur", "deleteSupports", "cancelDeleteSupports"},
                       R"(function getMessageText() { return "From the receiver" }
           function getFacesizeAll() { return 1200 }
           function getVerticessizeAll() { return 602 }
           function getshellsAll() { return 1 }
           function getErrorNormalsAll() { return 0 }
           function getErrorEdgesAll() { return 14 }
           function getholesAll() { return 2 }
           function getIntersectsAll() { return 0 })");
    const struct {
        const char *dialog, *text, *label, *shown, *button, *calls;
    } cases[] = {
        {"MessageDlg", "", "messageText", "From the receiver", "dialogAccept", "accept()"},
        {"MessageDlg", "<b>Sure?", "messageText", "<b>Sure?", "dialogClose", "cancel()"},
        {"MessageSingleBtnDlg", "SavedTipType", "messageText", "Saved Successfully", "dialogAccept", "accept()"},
        {"MessageSkipBtnDlg", "Go on?", "dialogCancel", "Skip", "dialogCancel", "skiped()"},
        {"NewProjectMessageDlg", "", "dialogAccept", "Yes", "dialogAccept", "saveZV3D(true)"},
        {"NewProjectMessageDlg", "", "dialogCancel", "No", "dialogCancel", "resetPlatform()"},
        {"NewProjectMessageDlg", "", "dialogCancel", "No", "dialogClose", ""},
        {"AdaptModelDlg", "", "adaptIgnore", "Ignore", "adaptIgnore", "ignoreTempModels() clearTempModels()"},
        {"RepairDlg", "", "getErrorEdgesAll", "14", "dialogAccept", "repairAccept()"},
        {"ImportImageDlg", "", "meshWidth", "100.00", "dialogAccept",
         "setBaseHeight(0.4) setMaxHeight(2.5) setMeshWidth(100) setLighterOrDarker(0) setBlur(1) accept()"},
        {"ImportImageDlg", "", "meshWidth", "100.00", "dialogCancel", "cancel()"},
        {"DeleteSupportDlg", "", "messageText", "Delete Support? Support can't be restored", "dialogAccept",
         "deleteSupports()"},
        {"DeleteSupportDlg", "", "messageText", "Delete Support? Support can't be restored", "dialogClose",
         "cancelDeleteSupports()"},
    };
    for (const auto& [dialog, text, label, shown, button, calls] : cases) {
        SCOPED_TRACE(dialog);
        requestTextDialog(dialog, text, receiver);
        EXPECT_EQ(textOf(label), shown);
        screenshot(dialog);
        click(button);
        EXPECT_EQ(takeCalls(receiver), calls);
        EXPECT_FALSE(isShown(button));
        EXPECT_TRUE(item("gLQuickItem")->hasActiveFocus());
    }

    requestTextDialog("MessageDlg", "Nobody listens", nullptr);
    item("messageText");
    press(Qt::Key_Escape);
    EXPECT_FALSE(isShown("messageText"));
}

TEST_F(Dialogs, AMessageOpensOverADialogAndLeavesItIntact) {
    QObject* receiver = createRecorder({"generateBase"}, "signal closeDialog()");
    requestDialog("PedestalDialog", receiver);
    enter("baseHeight", "70");
    choose("holeLocation", 2);
    screenshot("PedestalDialog");
    showMessage("First");
    showMessage("Second");
    kit::runUntil([this] { return textOf("messageText") == "Second"; });
    EXPECT_EQ(acceptMessage(), "Second");
    EXPECT_EQ(acceptMessage(), "First");

    click("dialogAccept");
    EXPECT_EQ(takeCalls(receiver), "generateBase(50,2)");
    EXPECT_TRUE(isShown("baseHeight"));
    QMetaObject::invokeMethod(receiver, "closeDialog");
    EXPECT_FALSE(isShown("baseHeight"));
}

TEST_F(Dialogs, TheSharedDialogsCallBack) {
    QObject* receiver = createRecorder({"onAccept", "onCancel", "onRenameAccpet", "onAddAccpet"});
    registerObject("receiver", receiver);
    evaluate("dialogContext.ask(VestaContext.obj('receiver'), 'Really?')");
    click("dialogCancel");
    evaluate("dialogContext.rename(VestaContext.obj('receiver'), 'Old')");
    enter("nameField", " ");
    EXPECT_FALSE(isEnabled("dialogAccept"));
    enter("nameField", "New ");
    evaluate("dialogContext.addParameter(VestaContext.obj('receiver'), 'Resin', '0.05')");
    click("thicknessField");
    press(Qt::Key_Up);
    screenshot("naming");
    EXPECT_LT(item("namingDialog")->height(), 230);
    click("dialogAccept");
    EXPECT_EQ(takeCalls(receiver), "onCancel() onRenameAccpet(New) onAddAccpet(Resin,0.06)");
}

// A key does one thing, and the list says which: Ctrl + O is "Open", for any file; "Open Project" is listed, and has
// no key.
TEST_F(Dialogs, TheShortcutListNamesEachKeyForWhatItDoes) {
    constexpr int kGroups = 5;
    clickThrough({"moreMenu", "helpMenu", "preferences"});
    QMap<QString, QStringList> commandsOfKeys;
    QStringList keyless;
    for (int group = 0; group < kGroups; ++group) {
        click("shortcutGroup" + QString::number(group));
        // The rows of a group are made over a few frames; each one is waited for.
        const int rows = item("shortcutList")->property("count").toInt();
        for (int row = 0; row < rows; ++row) {
            const QString keys = "shortcutKeys" + QString::number(row);
            const QString command = textOf("shortcutName" + QString::number(row));
            if (isShown(keys))
                commandsOfKeys[textOf(keys)] << command;
            else
                keyless << command;
        }
    }
    EXPECT_EQ(keyless, QStringList{"Open Project"});
    EXPECT_GT(commandsOfKeys.size(), 40);
    for (auto entry = commandsOfKeys.cbegin(); entry != commandsOfKeys.cend(); ++entry)
        EXPECT_EQ(entry.value().size(), 1)
            << entry.key().toStdString() << ": " << entry.value().join(", ").toStdString();
    EXPECT_EQ(commandsOfKeys.value("Ctrl + O"), QStringList{"Open File"});

    click("dialogClose");
    press(Qt::Key_O, Qt::ControlModifier);
    chooseFile(stlFile("cube.stl", kit::box({0, 0, 0}, {20, 20, 20})));
    waitForJobs();
    EXPECT_EQ(modelns().size(), 1);
}

TEST_F(Dialogs, PreferencesKeepAFolderWithOddCharactersAndTheLanguage) {
    const QString folder = home / "my 100% #prints";
    ASSERT_TRUE(QDir().mkpath(folder));
    clickThrough({"moreMenu", "helpMenu", "preferences", "shortcutGroup2"});
    screenshot("shortcuts");
    click("MousePage");
    screenshot("mouse");
    EXPECT_FALSE(isShown("CloudPage"));
    clickThrough({"SavePage", "saveBothSliceProject", "exportSlicePath"});
    chooseFile(folder);
    EXPECT_EQ(textOf("exportSlicePath"), folder);
    clickThrough({"dialogClose", "moreMenu", "helpMenu", "languageMenu", "language_de"});

    restart();
    EXPECT_EQ(Preferences::instance().exportSlicePath(), folder);
    EXPECT_TRUE(Preferences::instance().saveBothSliceProject());
    EXPECT_EQ(registeredObject("Translator")->property("language").toString(), "de");
}

TEST_F(Dialogs, AChosenLanguageTakesEffectAtOnceAndStaysAfterARestart) {
    clickThrough({"moreMenu", "helpMenu", "languageMenu", "language_zh_CN"});
    EXPECT_EQ(textOf("fileMenu"), "文件");
    clickThrough({"moreMenu", "helpMenu", "languageMenu", "language_de"});
    EXPECT_EQ(textOf("fileMenu"), "Datei");
    clickThrough({"moreMenu", "helpMenu", "preferences"});
    EXPECT_EQ(textOf("MousePage"), "Maus");
    screenshot("preferences_de");

    restart();
    EXPECT_EQ(textOf("fileMenu"), "Datei");
}

// The toolkit's own dialogs follow the chosen language too, and English again after it.
TEST_F(Dialogs, TheFileDialogsSpeakTheChosenLanguage) {
    const struct {
        const char *language, *lookIn, *open;
    } cases[] = {
        {"de", "Suchen in:", "&Öffnen"},
        {"fr", "Voir dans :", "&Ouvrir"},
        {"ru", "Перейти к:", "&Открыть"},
        {"en", "Look in:", "&Open"},
    };
    for (const auto& [language, lookIn, open] : cases) {
        SCOPED_TRACE(language);
        speak(language);
        press(Qt::Key_O, Qt::ControlModifier);
        const QWidget& dialog = fileDialog();
        EXPECT_EQ(dialog.findChild<QLabel*>("lookInLabel")->text(), QString::fromUtf8(lookIn));
        EXPECT_EQ(dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open)->text(),
                  QString::fromUtf8(open));
        screenshot(QString("open_dialog_") + language);
        cancelFileDialog();
    }
}

TEST_F(Dialogs, ArabicMirrorsTheWindowAndEnglishPutsItBack) {
    // Each pair stands left to right in English: the title bar, both tool bars, the work flow, the side panel.
    const std::pair<const char*, const char*> pairs[] = {
        {"fileMenu", "windowClose"}, {"tool_move", "gLQuickItem"}, {"tool_open", "tool_save"},
        {"step0", "step1"},          {"gLQuickItem", "next"},
    };
    const auto extent = [this](const char* name) {
        QQuickItem* found = item(name);
        return found->mapRectToScene(found->boundingRect());
    };
    const auto centreX = [&](const char* name) { return extent(name).center().x(); };
    const auto expectOrder = [&](bool mirrored) {
        for (const auto& [first, second] : pairs)
            EXPECT_EQ(centreX(first) > centreX(second), mirrored) << first << " and " << second;
    };
    clickThrough({"fileMenu", "standardModel", "standardCube"});
    expectOrder(/*mirrored=*/false);

    clickThrough({"moreMenu", "helpMenu", "languageMenu", "language_ar"});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    expectOrder(/*mirrored=*/true);
    // What was covered before takes no click: the left tool bar, the title of a dialog.
    click("tool_rotate");
    EXPECT_TRUE(isShown("rotateX"));
    clickThrough({"moreMenu", "helpMenu", "preferences"});
    EXPECT_GE(extent("dialogTitle").left(), extent("dialogClose").right());
    screenshot("preferences_ar");
    click("dialogClose");
    restart();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    expectOrder(/*mirrored=*/true);

    clickThrough({"moreMenu", "helpMenu", "languageMenu", "language_en"});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    expectOrder(/*mirrored=*/false);
}

TEST_F(Dialogs, TheAboutBoxShowsOnlyWhatTheEditionHasATextFor) {
    clickThrough({"moreMenu", "helpMenu"});
    EXPECT_FALSE(isShown("checkUpdate"));
    click("aboutUs");
    EXPECT_THAT(textOf("offical_introduction").toStdString(), HasSubstr("resin"));
    EXPECT_FALSE(isShown("offical_telephone"));
    screenshot("about");
    BuildInfo::instance().setProperty("translateContext", "Other");
    EXPECT_FALSE(isShown("offical_introduction"));
}

/// An edition with cloud and updates, against a double of the services.
class CloudDialogs : public Dialogs {
protected:
    void beforeWindow() override { BuildInfo::instance().zvcloudEnabled = BuildInfo::instance().upgradeEnabled = true; }

    void SetUp() override {
        start();
        cloud = createRecorder({}, R"(
            property var libraryModels: ["/library/rook.stl"]
            property var downloads: []
            property string webUrl
            property QtObject accountService: QtObject {
                property string userId
                property string userName: "Ada"
                function login(account, password) { userId = account }
                function logout() { userId = "" }
            }
            property QtObject resinProfilesSrvice
            property QtObject upgradeService: QtObject {
                property bool autoCheck: false
                property bool upgradeable: false
                property string skippedVersion
                property string onlineVersion: "2.1"
                property string onlineVersionName: "Spring"
                property string onlineDescription: "Faster."
                property string onlineDownloadUrl
                signal checkFinished()
                signal downloadProgress(real speed, real received, real total)
                signal downloadFinished(bool succeeded, string path)
                function checkUpgradeable() { Qt.callLater(checkFinished) }
                )" + noting({"startDownloadInstaller"}) +
                                       '}');
        cloud->setProperty("resinProfilesSrvice", QVariant::fromValue<QObject*>(&resins));
        session().engine().rootContext()->setContextProperty("zvkernel_zvcloud", cloud);
    }

    QObject* cloud = nullptr;
    ResinServiceDouble resins;
    PrinterDouble printers;
};

TEST_F(CloudDialogs, UpdatesAreOfferedSkippedAndDownloaded) {
    clickThrough({"moreMenu", "helpMenu", "checkUpdate"});
    EXPECT_EQ(acceptMessage(), "This is the latest version.");

    evaluate("zvkernel_zvcloud.upgradeService.upgradeable = true; showReleaseNote(false)");
    EXPECT_TRUE(kit::runUntil([this] { return evaluate("dialogHost.name").toString().isEmpty(); }));
    clickThrough({"moreMenu", "helpMenu", "checkUpdate", "autoCheck"});
    screenshot("UpdateDlg");
    click("skipVersion");
    EXPECT_EQ(evaluate("zvkernel_zvcloud.upgradeService.skippedVersion").toString(), "2.1");
    evaluate("showReleaseNote(false)");
    click("dialogClose");

    requestDialog("AutoUpdateDownloadDlg", nullptr);
    click("installAutomatically");
    EXPECT_EQ(takeCalls(cloud), "startDownloadInstaller()");
    evaluate("zvkernel_zvcloud.upgradeService.downloadProgress(1536, 1048576, 4194304)");
    EXPECT_EQ(textOf("downloadFigures"), "1.50KB/s - 1.00MB, of 4.00MB");
    screenshot("AutoUpdateDownloadDlg");
    evaluate("zvkernel_zvcloud.upgradeService.downloadFinished(true, '/nowhere/setup')");
    EXPECT_EQ(textOf("downloadButton"), "Install and restart");
    click("downloadButton");

    evaluate("showUploadFinishedNote()");
    EXPECT_THAT(textOf("releaseNotes").toStdString(), testing::EndsWith("Release Notes\nFaster."));
}

TEST_F(CloudDialogs, ProfilesAreExportedAndUpdatedAfterALogIn) {
    registerObject("PrinterController", &printers);
    press(Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(isShown("libraryModel0"));
    clickThrough({"tool_cloud", "dialogClose", "moreMenu", "helpMenu", "preferences", "CloudPage", "exitLogin",
                  "PrintParamPage"});
    choose("profilePrinter", 1);
    clickThrough({"profile2", "profile0"});
    screenshot("cloud_profiles");
    clickThrough({"exportChosen", "exportAll"});
    EXPECT_EQ(printers.calls.join(' '), "Large clear Clear Tough export clear Clear Grey Tough export");
    click("getUpdate");
    EXPECT_EQ(acceptMessage(), "Please log in to Orvane Cloud");

    clickThrough({"dialogClose", "tool_account"});
    enter("account", "ada");
    click("dialogAccept");
    EXPECT_EQ(textOf("userName"), "Ada");
    clickThrough({"dialogClose", "moreMenu", "helpMenu", "preferences", "PrintParamPage", "getUpdate"});
    EXPECT_THAT(acceptMessage().toStdString(), HasSubstr("available for update"));
    EXPECT_EQ(acceptMessage(), "Profile updated successfully");

    clickThrough({"dialogClose", "windowClose"});
    EXPECT_TRUE(kit::runUntil(
        [this] { return cloud->property("accountService").value<QObject*>()->property("userId") == ""; }));
}

/// A desktop with no program that opens folders: none on the path, and no desktop session to ask.
class NoFileManager {
public:
    NoFileManager() : m_path(qgetenv("PATH")) {
        qputenv("PATH", m_empty.path().c_str());
        for (const char* name : {"DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"}) qunsetenv(name);
    }
    ~NoFileManager() { qputenv("PATH", m_path); }
    NoFileManager(const NoFileManager&) = delete;
    NoFileManager& operator=(const NoFileManager&) = delete;

private:
    const QByteArray m_path;
    const kit::TempFolder m_empty;
};

// Without a file manager, a button that would open a folder says where the folder is.
TEST_F(Dialogs, AFolderThatCannotBeOpenedIsNamed) {
    const NoFileManager desktop;
    clickThrough({"moreMenu", "helpMenu", "viewLog"});
    const auto folderNamed = [](const QString& folder) {
        return EndsWith('\n' + QDir::toNativeSeparators(folder).toStdString());
    };
    EXPECT_THAT(acceptMessage().toStdString(), folderNamed(zvkernel::logFolder()));

    clickThrough({"fileMenu", "standardModel", "standardCube", "fileMenu", "saveStl", "mergeExport"});
    chooseFile(home / "cube.stl");
    waitForJobs();
    click("statusLink");
    EXPECT_THAT(acceptMessage().toStdString(), folderNamed(QDir::cleanPath(home / "")));

    // The link after an export leads to the folder of that export, not of the save before it.
    click("step2");
    for (const QString button : {"supportProfileExport", "supportProfileExportAll"}) {
        SCOPED_TRACE(button.toStdString());
        ASSERT_TRUE(QDir().mkpath(home / button));
        click(button);
        chooseFile(home / button);
        click("statusLink");
        EXPECT_THAT(acceptMessage().toStdString(), folderNamed(home / button));
    }
    EXPECT_EQ(takeWarnings().filter("Unable to detect a launcher").size(), 4);  // the toolkit's own notes
}

}  // namespace
