#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QtEndian>
#include <functional>
#include <set>

#include "host/files/user_files.h"
#include "host/kernel/folders.h"
#include "host/printers/printer_controller.h"
#include "host/printers/support_config_controller.h"
#include "host/project/project.h"
#include "host/settings/preferences.h"
#include "host/slicing/preview.h"
#include "host/slicing/slice_flow.h"
#include "sdk/formats/zvdlp/v3/zvdlp_serializer.h"
#include "tests/host/host_fixture.h"
#include "tests/host/sliced_file.h"
#include "tests/kit/shapes.h"
#include "tests/kit/temp_folder.h"

namespace {

using namespace orbit_kernel;
using testing::HasSubstr;

hostmesh::TriMesh block(float x, float y, float z) {
    hostmesh::TriMesh mesh;
    for (const auto& [a, b, c] : kit::box({-x / 2, -y / 2, 0}, {x / 2, y / 2, z})) {
        mesh.addTriangle({a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z});
    }
    return mesh;
}

/// While it lives, the permissions of files hold for the calling thread, also when it runs as root.
class PermissionsHold {
public:
    PermissionsHold() {
        syscall(SYS_capget, &header, earlier);
        __user_cap_data_struct bound[2] = {earlier[0], earlier[1]};
        bound[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &header, bound);
    }
    ~PermissionsHold() { syscall(SYS_capset, &header, earlier); }
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct earlier[2]{};
};

/// The ways in which the file at `path` can be there and yet not be read, each with what undoes it.
struct Unreadable {
    const char* name;
    std::function<void()> make, mend;
};
std::vector<Unreadable> waysToBeUnreadable(const QString& path) {
    const QString aside = path + " aside";
    return {
        {"without permission", [=] { QFile::setPermissions(path, {}); },
         [=] { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); }},
        {"a folder in its place", [=] { QFile::rename(path, aside), QDir().mkdir(path); },
         [=] { QDir().rmdir(path), QFile::rename(aside, path); }},
    };
}

class Printing : public kit::HostTest {
protected:
    Printing() { use("T406"); }

    void use(const QString& printer) {
        printers.addPrinter(printer);
        printers.CurrentProfilecheck();
    }
    /// As QML does.
    void edit(const char* parameter, const QVariant& value) { printers.slicerPara().setProperty(parameter, value); }
    ResinProfile profile() const { return *printers.currentSetup()->profile; }

    kit::SlicedFile sliced() {
        SliceFlow::instance().exportTo(home / "out.zvdlp");
        waitForJobs();
        return kit::SlicedFile(home / "out.zvdlp");
    }
    std::string takeMessage() {
        const auto shown = std::exchange(dialogs, {});
        return shown.size() == 1 ? shown.front().text.toStdString() : std::to_string(shown.size()) + " dialogs";
    }

    PrinterController& printers = PrinterController::instance();
    Project& project = Project::instance();
};

TEST_F(Printing, EveryPrinterOfTheCatalogueIsUsable) {
    for (const PrinterModel& model : printerCatalogue()) {
        SCOPED_TRACE(model.name.toStdString());
        use(model.name);
        EXPECT_TRUE(QFile::exists(model.picture.mid(3)));
        EXPECT_EQ(space().printSetup().layerHeight, 0.05f);
        for (const auto& [label, pixels, size] : model.screens) {
            EXPECT_NEAR(size.x() / pixels.width(), size.y() / pixels.height(), 0.006);
        }
        for (const ResinProfile& each : model.profiles) EXPECT_EQ(usableProfileFrom(toJson(each)), each);
    }
}

TEST_F(Printing, EditsStayWithOwnProfilesAndNeverChangeBuiltInOnes) {
    const ResinProfile builtIn = profile();
    edit("exposureTime", 7.26);
    edit("firstLayerCount", 4000);
    EXPECT_TRUE(printers.bisDefaultResinParamChanged());
    printers.startAddProfile();
    printers.endAddProfile(builtIn.name, 0.05);
    EXPECT_EQ(takeMessage(), "This name already exists");
    printers.startAddProfile();
    printers.endAddProfile("Mine", 0.03);
    edit("lightOffDelay", 5);
    EXPECT_FALSE(printers.bisDefaultResinParamChanged());
    EXPECT_EQ(space().printSetup().layerHeight, 0.03f);

    printers.changeCurrentProfile(builtIn.name, "0.03");
    EXPECT_EQ(profile(), builtIn);
    printers.removeProfiles(builtIn.name);
    printers.changeCurrentProfile("Mine", "0.1");
    printers.renameProfile("Ours");
    const ResinProfile own = profile();
    EXPECT_EQ(std::tuple(own.name, own.values.exposureTime, own.values.firstLayerCount, own.values.lightOffDelay),
              std::tuple(QString("Ours"), 7.3, 50.0, 5.0));

    printers.exportText(home / "");
    printers.removeProfiles("Ours");
    EXPECT_EQ(profile(), builtIn);
    for (int time = 0; time < 2; ++time) printers.importText(home / "");
    EXPECT_EQ(profile(), own);
    EXPECT_EQ(printers.profiles().size(), 4);
    EXPECT_EQ(PrinterController().currentSetup(), printers.currentSetup());
}

TEST_F(Printing, DamagedProfilesAreReportedAndLoseNothing) {
    QJsonObject tooLong = toJson(profile()), lacking = tooLong, foreign = tooLong, sound = tooLong;
    tooLong["exposureTime"] = 1e9;
    lacking.remove("liftingSpeed");
    foreign["printer"] = "Elsewhere 9";
    sound["name"] = "Sound";
    const auto before = printers.currentSetup();
    for (const QJsonObject& bad : {tooLong, lacking, foreign, QJsonObject()}) {
        writeJsonFile(home / "bad.vbresin", {{"resinProfiles", QJsonArray{sound, bad}}});
        printers.importFile(home / "bad.vbresin");
        EXPECT_THAT(takeMessage(), HasSubstr("bad.vbresin"));
    }
    EXPECT_EQ(printers.currentSetup(), before);
    EXPECT_FALSE(printers.profiles().contains("Sound"));

    const QString store = zvkernel::dataFolder() + "/printers.json";
    QJsonObject stored = readJsonFile(store);
    stored["profiles"] = QJsonArray{lacking, sound};
    writeJsonFile(store, stored);
    PrinterController restarted;
    restarted.loadQmlPrinters();
    EXPECT_THAT(takeMessage(), HasSubstr("damaged"));
    EXPECT_TRUE(restarted.profiles().contains("Sound"));
    EXPECT_EQ(readJsonFile(zvkernel::dataFolder() + "/printers damaged.json"), stored);
}

TEST_F(Printing, StoredPrintersThatCannotBeReadOrSetAsideAreNotWrittenOver) {
    const QString folder = zvkernel::dataFolder();
    const QString store = folder + "/printers.json";
    const QByteArray saved = readSmallFile(store);
    const QStringList before = printers.visualPrinters();
    ASSERT_FALSE(before.isEmpty());

    for (const auto& [name, makeUnreadable, mend] : waysToBeUnreadable(store)) {
        SCOPED_TRACE(name);
        makeUnreadable();
        {
            const PermissionsHold permissions;
            PrinterController restarted;
            restarted.loadQmlPrinters();
            EXPECT_THAT(takeMessage(), HasSubstr("cannot be read"));
            restarted.addPrinter("KM27 PLUS");
            EXPECT_THAT(takeMessage(), HasSubstr("Could not write"));
        }
        EXPECT_FALSE(QFileInfo::exists(folder + "/printers damaged.json"));
        mend();
        EXPECT_EQ(readSmallFile(store).toStdString(), saved.toStdString());
        EXPECT_EQ(PrinterController().visualPrinters(), before);
    }

    // Damaged in a folder where it cannot be renamed, it is said to stay where it is.
    writeSmallFile(store, "{\"printers\": 7}");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    {
        const PermissionsHold permissions;
        PrinterController restarted;
        restarted.loadQmlPrinters();
        EXPECT_THAT(takeMessage(), HasSubstr("kept as \"" + store.toStdString() + '"'));
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readSmallFile(store), "{\"printers\": 7}");
}

TEST_F(Printing, ASupportProfileFollowsItsResinAndIsImportedBesideOthers) {
    auto& supports = SupportConfigController::instance();
    writeSmallFile(home / "a.vbsupport", "\ndisplaySupportName=Any one\nmDiameter=1");
    writeSmallFile(home / "b.vbsupport",
                   "displaySupportName=Any one\nmDiameter=2\nfrontPrinterName=T406\n"
                   "frontResinName=Wax\nfrontThickness=0.05\n");
    supports.importText(home / "");
    supports.loadProfiles();
    supports.setfrontThickness("0.05");
    supports.setfrontResinName("Wax");
    EXPECT_EQ(supports.values()["displaySupportName"], "Any one (2)");
    use("KM27 PLUS");
    EXPECT_EQ(supports.visSupports(), QStringList{"Any one"});
    EXPECT_EQ(supports.values()["mDiameter"], "1");
}

TEST_F(Printing, AUserSupportProfileIsResetRenamedAndRemovedAlsoOnDisk) {
    auto& supports = SupportConfigController::instance();
    writeSmallFile(home / "mine.vbsupport", "displaySupportName=Mine\nmDiameter=1\n");
    writeSmallFile(home / "theirs.vbsupport", "displaySupportName=Theirs\nfrontPrinterName=KM27 PLUS\n");
    supports.importText(home / "");
    ASSERT_EQ(supports.values()["displaySupportName"], "Mine");
    ConfigurationManager::instance().setting().setValue("mDiameter", "3");
    supports.resetProfileData();
    EXPECT_EQ(supports.values()["mDiameter"], "1");

    supports.renameProfileName("Theirs");  // not offered here, but held by another printer's profile
    EXPECT_EQ(supports.values()["displaySupportName"], "Mine");
    supports.renameProfileName(" Ours ");
    supports.loadProfiles();  // as after a restart
    EXPECT_TRUE(supports.visSupports().contains("Ours"));
    EXPECT_FALSE(supports.visSupports().contains("Mine"));

    supports.changeCurSupportType(supports.visSupports().indexOf("Ours"));
    supports.removeSupportProfile();
    supports.loadProfiles();
    EXPECT_FALSE(supports.visSupports().contains("Ours"));
}

TEST_F(Printing, ABuiltInSupportProfileCountsAsChangedOnlyWhenAValueIs) {
    auto& supports = SupportConfigController::instance();
    ASSERT_TRUE(mkMutiDir(zvkernel::dataFolder() + "/SupportProfiles"));
    writeSmallFile(zvkernel::dataFolder() + "/SupportProfiles/given.vbsupport",
                   "displaySupportName=Given\nbisDefault=true\ngHeightFromPlatform=6.0\nmDiameter=1.20\n");
    supports.loadProfiles();
    supports.changeCurSupportType(supports.visSupports().indexOf("Given"));
    ASSERT_TRUE(supports.bisDefault());
    CommonSetting& setting = ConfigurationManager::instance().setting();
    setting.setValue("gHeightFromPlatform", "6");  // the same height, as the support mode writes it
    setting.setValue("mDiameter", "1.2");
    EXPECT_FALSE(supports.bisDefaultSupportsChanged());
    setting.setValue("mDiameter", "1.3");
    EXPECT_TRUE(supports.bisDefaultSupportsChanged());
    setting.setValue("mDiameter", "1.2");
    setting.setValue("frontResinName", "Wax");  // a key the profile did not have
    EXPECT_TRUE(supports.bisDefaultSupportsChanged());
}

TEST_F(Printing, SavedSupportEditsStayWithTheirProfileUntilItIsReset) {
    auto& supports = SupportConfigController::instance();
    CommonSetting& setting = ConfigurationManager::instance().setting();
    const auto current = [&] { return SupportConfigController::values()[kSupportProfileName]; };
    const auto chooseNamed = [&](const QString& name) {
        supports.changeCurSupportType(supports.visSupports().indexOf(name));
        ASSERT_EQ(current(), name);
    };
    const QString folder = zvkernel::dataFolder() + "/SupportProfiles";
    const QStringList names{"One", "Two"};
    for (const QString& name : names) {
        ASSERT_TRUE(mkMutiDir(folder));
        writeSmallFile(folder + '/' + name + ".vbsupport",
                       "displaySupportName=" + name.toUtf8() + "\nbisDefault=true\ncAngle=45\n");
    }
    supports.loadProfiles();
    const QString edits = folder + "/edits.json";

    chooseNamed(names[0]);
    setting.setValue("cAngle", "30");
    EXPECT_TRUE(setting.saveCrypt());
    const QByteArray saved = readSmallFile(edits);
    {
        const kit::FullDisk full(10);
        setting.setValue("cAngle", "20");
        EXPECT_FALSE(setting.saveCrypt());
        EXPECT_FALSE(setting.saveCrypt());
    }
    EXPECT_THAT(takeMessage(), HasSubstr("Could not write"));  // once for both
    EXPECT_EQ(readSmallFile(edits), saved);

    chooseNamed(names[1]);
    EXPECT_EQ(SupportConfigController::values()["cAngle"], "45");
    supports.loadProfiles();  // as after a restart
    chooseNamed(names[0]);
    EXPECT_EQ(SupportConfigController::values()["cAngle"], "30");
    EXPECT_TRUE(supports.bisDefaultSupportsChanged());

    supports.resetProfileData();
    EXPECT_EQ(SupportConfigController::values()["cAngle"], "45");
    supports.loadProfiles();
    chooseNamed(names[0]);
    EXPECT_EQ(SupportConfigController::values()["cAngle"], "45");

    writeSmallFile(edits, "{\"" + names[0].toUtf8() + "\": 7}");
    supports.loadProfiles();
    EXPECT_THAT(takeMessage(), HasSubstr("damaged"));
    EXPECT_FALSE(QFile::exists(edits));
    EXPECT_TRUE(QFile::exists(folder + "/edits damaged.json"));
    chooseNamed(names[0]);
    EXPECT_EQ(SupportConfigController::values()["cAngle"], "45");
}

TEST_F(Printing, SupportEditsThatCannotBeReadAreLeftAsTheyAre) {
    auto& supports = SupportConfigController::instance();
    CommonSetting& setting = ConfigurationManager::instance().setting();
    const QString folder = zvkernel::dataFolder() + "/SupportProfiles";
    const QString edits = folder + "/edits.json";
    ASSERT_TRUE(mkMutiDir(folder));
    writeSmallFile(folder + "/one.vbsupport", "displaySupportName=One\ncAngle=45\n");
    const auto angleOfOne = [&] {
        supports.loadProfiles();  // as after a restart
        supports.changeCurSupportType(supports.visSupports().indexOf("One"));
        return SupportConfigController::values()["cAngle"];
    };
    angleOfOne();
    setting.setValue("cAngle", "30");
    ASSERT_TRUE(setting.saveCrypt());
    const QByteArray saved = readSmallFile(edits);

    for (const auto& [name, makeUnreadable, mend] : waysToBeUnreadable(edits)) {
        SCOPED_TRACE(name);
        makeUnreadable();
        {
            const PermissionsHold permissions;
            EXPECT_EQ(angleOfOne(), "45");
            EXPECT_THAT(takeMessage(), HasSubstr("cannot be read"));
            setting.setValue("cAngle", "20");
            EXPECT_FALSE(setting.saveCrypt());
            EXPECT_THAT(takeMessage(), HasSubstr("Could not write"));
        }
        EXPECT_FALSE(QFileInfo::exists(folder + "/edits damaged.json"));
        mend();
        EXPECT_EQ(readSmallFile(edits).toStdString(), saved.toStdString());
        EXPECT_EQ(angleOfOne(), "30");
    }
}

TEST_F(Printing, SavedSupportEditsGoWithTheirProfile) {
    auto& supports = SupportConfigController::instance();
    CommonSetting& setting = ConfigurationManager::instance().setting();
    const QString folder = zvkernel::dataFolder() + "/SupportProfiles";
    const QString mine = folder + "/Mine.vbsupport";
    const QByteArray mineText = "displaySupportName=Mine\nmDiameter=1\n";
    writeSmallFile(home / "mine.vbsupport", mineText);
    writeSmallFile(home / "other.vbsupport", "displaySupportName=Other\nmDiameter=2\n");
    const auto choose = [&](const QString& name) {
        supports.changeCurSupportType(supports.visSupports().indexOf(name));
        return SupportConfigController::values()[kSupportProfileName] == name;
    };
    const auto diameterOfMine = [&] { return choose("Mine") ? SupportConfigController::values()["mDiameter"] : ""; };
    const auto restart = [&] { supports.loadProfiles(); };
    const auto import = [&] { supports.importText(home / ""); };

    struct Way {
        const char* name;
        std::function<void()> goes, comesBack;
        QString diameterThen;
    };
    const Way ways[] = {
        {"deleted while the program is closed", [&] { QFile::remove(mine), restart(); }, import, "1"},
        {"renamed while the program is closed",
         [&] { writeSmallFile(mine, "displaySupportName=Yours\nmDiameter=1\n"), restart(); }, import, "1"},
        {"deleted while the program is closed, and put back beside it", [&] { QFile::remove(mine), restart(); },
         [&] { writeSmallFile(mine, mineText), restart(); }, "1"},
        {"renamed while the program is closed, and another given its name beside it",
         [&] { writeSmallFile(mine, "displaySupportName=Yours\nmDiameter=1\n"), restart(); },
         [&] { writeSmallFile(folder + "/Again.vbsupport", mineText), restart(); }, "1"},
        {"deleted, and then deleted in the window",
         [&] { QFile::remove(mine), choose("Mine"), supports.removeSupportProfile(); }, import, "1"},
        {"deleted in the window while the edits cannot be written",
         [&] {
             const kit::FullDisk full(0);
             choose("Mine"), supports.removeSupportProfile();
         },
         import, "1"},
        // Its edits wait for it, also through saves of others.
        {"damaged for a while",
         [&] {
             writeSmallFile(mine, "damaged"), restart(), choose("Other");
             setting.setValue("mDiameter", "5"), setting.saveCrypt();
         },
         [&] { writeSmallFile(mine, mineText), restart(); }, "3"},
        {"in a folder that cannot be listed for a while",
         [&] {
             QFile::setPermissions(folder, QFile::WriteOwner | QFile::ExeOwner);
             const PermissionsHold permissions;
             restart();
         },
         [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner), restart(); },
         "3"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        QDir(folder).removeRecursively();
        restart();
        import();
        ASSERT_TRUE(choose("Mine"));
        setting.setValue("mDiameter", "3");
        ASSERT_TRUE(setting.saveCrypt());

        way.goes();
        EXPECT_FALSE(supports.visSupports().contains("Mine"));
        way.comesBack();
        EXPECT_EQ(diameterOfMine(), way.diameterThen);
        restart();
        EXPECT_EQ(diameterOfMine(), way.diameterThen);
        dialogs.clear();
    }
}

// Its profiles are hidden, not gone: none may take a name that holds saved edits.
TEST_F(Printing, ASupportProfileFolderThatCannotBeListedIsReportedAndItsProfilesKeepTheirEdits) {
    auto& supports = SupportConfigController::instance();
    CommonSetting& setting = ConfigurationManager::instance().setting();
    const QString folder = zvkernel::dataFolder() + "/SupportProfiles";
    writeSmallFile(home / "mine.vbsupport", "displaySupportName=Mine\nmDiameter=1\n");
    const auto current = [] { return SupportConfigController::values()[kSupportProfileName]; };
    supports.loadProfiles();
    supports.importText(home / "");
    ASSERT_EQ(current(), "Mine");
    setting.setValue("mDiameter", "3");
    ASSERT_TRUE(setting.saveCrypt());

    QFile::setPermissions(folder, QFile::WriteOwner | QFile::ExeOwner);
    {
        const PermissionsHold permissions;
        supports.loadProfiles();
        EXPECT_THAT(takeMessage(), HasSubstr("cannot be read"));
        EXPECT_FALSE(supports.visSupports().contains("Mine"));
        supports.importText(home / "");
        EXPECT_EQ(current(), "Mine (2)");
        supports.renameProfileName("Mine");
        EXPECT_EQ(current(), "Mine (2)");
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    supports.loadProfiles();
    EXPECT_EQ(dialogs.size(), 0u);
    supports.changeCurSupportType(supports.visSupports().indexOf("Mine"));
    EXPECT_EQ(SupportConfigController::values()["mDiameter"], "3");
}

TEST_F(Printing, ARenameWhoseEarlierFileStaysIsReportedAndUndone) {
    auto& supports = SupportConfigController::instance();
    const QString folder = zvkernel::dataFolder() + "/SupportProfiles";
    writeSmallFile(home / "mine.vbsupport", "displaySupportName=Mine\nmDiameter=1\n");
    supports.loadProfiles();
    supports.importText(home / "");
    // A file that cannot be removed, also by root.
    const QString earlier = folder + "/Mine.vbsupport";
    ASSERT_TRUE(QFile::remove(earlier) && QDir().mkpath(earlier + "/held"));

    supports.renameProfileName("Ours");
    EXPECT_THAT(takeMessage(), HasSubstr("Mine.vbsupport"));
    EXPECT_EQ(SupportConfigController::values()[kSupportProfileName], "Mine");
    EXPECT_FALSE(supports.visSupports().contains("Ours"));
    EXPECT_EQ(QDir(folder).entryList({"*.vbsupport"}, QDir::Files), QStringList());
}

TEST_F(Printing, ShrinkageCompensationGreysBlurAndMirrorReachTheLayers) {
    addModel(block(20.025f, 10.025f, 0.5f))->translate({30, -20, 0});
    const auto plain = sliced().layer(5);
    EXPECT_NEAR(plain.area, 20.025 * 10.025, 0.05);
    EXPECT_LT((plain.centre - QPointF(30, -20)).manhattanLength(), 0.01);

    edit("xAxisShrinkage", 1.1);
    edit("zAxisShrinkage", 1.1);
    edit("xyAxisShrinkage", 0.05);
    const auto grown = sliced();
    EXPECT_EQ(grown.info.layerCount, 11u);
    for (const int layer : {0, 9}) EXPECT_NEAR(grown.layer(layer).area, (22.0275 + 0.1) * (10.025 + 0.1), 0.1);
    EXPECT_LT((grown.layer(5).centre - plain.centre).manhattanLength(), 0.01);

    printers.resetEditProfile();
    edit("antiAliasingMinValue", 100);
    edit("antiAliasingMaxValue", 200);
    const auto greys = sliced().layer(5).pixelsByGrey;
    EXPECT_GE(greys.begin()->first, 99);
    EXPECT_NEAR(greys.rbegin()->first, 200, 1);

    printers.resetEditProfile();
    edit("grayValueRange", true);
    edit("grayValueRangeValue", 5);
    EXPECT_GT(sliced().layer(5).pixelsByGrey.size(), plain.pixelsByGrey.size());
    edit("antiAliasing", false);
    EXPECT_EQ(sliced().layer(5).pixelsByGrey.size(), 1u);

    use("Vesta Box Studio 4K");
    EXPECT_LT((sliced().layer(5).centre - QPointF(-30, -20)).manhattanLength(), 0.01);
}

TEST_F(Printing, TheWritersGetEveryKeyTheyAskFor) {
    // Version 3 holds whole seconds, and the user is shown the value that the file gets.
    use("Vesta Box Mini 4K");
    edit("exposureTime", 3.6);
    EXPECT_EQ(printers.slicerPara().value("exposureTime"), 4.0);
    addModel(block(5, 5, 0.2f));
    SliceFlow::instance().exportTo(home / "3.zvdlp");
    waitForJobs();
    const printer::Delivery file(*qel::ZvdlpSerializer::Create(), (home / "3.zvdlp").toStdString());
    auto words = file.numbers<std::uint16_t>(qel::ZvdlpSerializer::DataInfo::FileHead2);
    for (std::uint16_t& word : words) word = qFromBigEndian(word);
    EXPECT_THAT(words, testing::ElementsAre(4, 1, 36, 4, 6, 120, 6, 120, 120, 255, 255));

    use("T406");
    const kit::SlicedFile four = sliced();
    using Item = kit::SlicedFile::Item;
    EXPECT_THAT(four.items.numbers<float>(Item::LayerInfoHead, 0),
                testing::ElementsAre(6, 120, 0, 120, 120, 0, 120, 0, 0, 0, 255));
    EXPECT_EQ(four.info.printTime, 4 * (25 + 1 + 3 + 3u));
    EXPECT_GT(four.items.bytes(Item::SmallPreview).size(), 500u);
}

TEST(Preview, ShowsTheNearerModelInsideAMargin) {
    hostmesh::TriMesh hidden = block(2, 2, 2), cube = block(30, 30, 30);
    for (QVector3D& vertex : hidden.vertices) vertex += {0, 0, 14};
    const QImage picture = renderPreview(std::vector{cube, hidden}, 100);
    EXPECT_EQ(picture, renderPreview(std::vector{cube}, 100));
    EXPECT_EQ(picture.pixel(0, 50), picture.pixel(50, 99));
    const std::set<QRgb> topLeftRightAndGround{picture.pixel(50, 20), picture.pixel(35, 65), picture.pixel(80, 65),
                                               picture.pixel(0, 0)};
    EXPECT_EQ(topLeftRightAndGround.size(), 4u);
}

TEST_F(Printing, AFailedOrCancelledExportKeepsTheEarlierFile) {
    ModelN* model = addModel(block(20, 20, 3));
    const QString path = home / "slices/kept.zvdlp";
    kit::writeFile(path.toStdString(), "earlier");
    SliceFlow& flow = SliceFlow::instance();
    QObject::connect(&flow, &SliceFlow::saveSuccess, [] { ADD_FAILURE() << "reported as saved"; });

    flow.exportTo(home / "missing/a.zvdlp");
    waitForJobs();
    EXPECT_THAT(takeMessage(), HasSubstr("Could not write"));
    {
        const kit::FullDisk full(20'000);
        flow.exportTo(path);
        waitForJobs();
    }
    EXPECT_THAT(takeMessage(), HasSubstr("Could not write"));

    auto& jobs = zvkernel::JobExecutor::instance();
    const auto stopper = QObject::connect(&jobs, &zvkernel::JobExecutor::jobStart, [&] {
        if (jobs.getName() == "ZVDLPExporter") jobs.stop();
    });
    flow.exportTo(path);
    waitForJobs();
    QObject::disconnect(stopper);

    model->translate({500, 0, 0});
    flow.exportTo(path);
    waitForJobs();
    EXPECT_THAT(takeMessage(), HasSubstr("nothing to print"));
    EXPECT_EQ(readSmallFile(path), "earlier");
    EXPECT_EQ(QDir(home / "slices").entryList(QDir::Files), QStringList{"kept.zvdlp"});
}

TEST_F(Printing, AModelThatWouldBeCutOffRaisesAQuestion) {
    addModel(block(191, 10, 0.2f), "wide.stl");
    Preferences::instance().setProperty("exportSlicePath", home / "");
    Preferences::instance().setProperty("saveBothSliceProject", true);
    edit("xAxisShrinkage", 1.02);
    SliceFlow::instance().saveSlicerFile(/*unattended=*/true);
    EXPECT_TRUE(zvkernel::jobExecutorAvaillable());
    EXPECT_THAT(takeMessage(), HasSubstr("cut off: wide.stl"));
    SliceFlow::instance().accept();
    waitForJobs();
    EXPECT_EQ(QDir(home / "").entryList({"wide*"}), (QStringList{"wide.zv3d", "wide.zvdlp"}));
}

TEST(SliceFileName, IsTheLastPathComponent) {
    const std::pair<QString, QString> cases[] = {{"a", "a.zvdlp"},
                                                 {"a.zvdlp", "a.zvdlp"},
                                                 {"../../b.c", "b.c.zvdlp"},
                                                 {"/etc\\d", "d.zvdlp"},
                                                 {"", ""},
                                                 {"a/", ""},
                                                 {"a/.", ""},
                                                 {"..", ""}};
    for (const auto& [typed, name] : cases) EXPECT_EQ(sliceFileName(typed), name) << typed.toStdString();
}

TEST_F(Printing, AProjectBringsBackModelsOriginsPrinterAndEditedProfile) {
    ModelN* first = addModel(block(3, 4, 5), "first.stl");
    first->setPlacement({{1.1f, -2, 3}, {10, 20, 30}, {-1, 2, 0.3f}});
    first->setVisible(false);
    const zvkernel::SupportOrigin origin{"origin.stl", first->modelNData(), first->placement(), "{points}"};
    const auto mesh = std::make_shared<hostmesh::TriMesh>(block(6, 6, 6));
    addToFreeSpots({ModelN::create(zvkernel::createModelNData({mesh, {}, "sup_origin", 1, origin}))});
    edit("exposureTime", 9);
    ConfigurationManager& supports = ConfigurationManager::instance();
    supports.setHeightFromPlatform(8.5f);
    const SceneState saved = space().state();
    project.saveTo(home / "p.zv3d");
    waitForJobs();
    EXPECT_FALSE(project.hasAnyNeedSave());
    space().edit([&] { first->translate({1, 0, 0}); });
    EXPECT_TRUE(project.hasAnyNeedSave());

    printers.removePrinter("T406");
    use("KM27 PLUS");
    supports.setHeightFromPlatform(6);
    project.open(home / "p.zv3d");
    waitForJobs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(modelns().first(), first);
    QMetaObject::invokeMethod(dialogs.front().receiver, "resetPlatform");

    ASSERT_EQ(modelns().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const ModelN& model = *modelns()[i];
        EXPECT_EQ(model.objectName(), saved.entries[i].model->objectName());
        EXPECT_EQ(model.placement(), saved.entries[i].placement);
        EXPECT_EQ(model.modelNData()->mesh->vertices, saved.entries[i].data->mesh->vertices);
        EXPECT_EQ(model.modelNData()->mesh->faces, saved.entries[i].data->mesh->faces);
        EXPECT_EQ(model.isVisible(), i == 1);
    }
    const zvkernel::SupportOrigin& loaded = modelns()[1]->modelNData()->origin.value();
    EXPECT_EQ(std::tie(loaded.name, loaded.placement, loaded.supportPoints),
              std::tie(origin.name, origin.placement, origin.supportPoints));
    EXPECT_EQ(loaded.data, modelns()[0]->modelNData());
    EXPECT_EQ(printers.currentPrinterName(), "T406");
    EXPECT_EQ(profile().values.exposureTime, 9);
    EXPECT_EQ(supports.fHeightFromPlatform(), 8.5f);  // what the supports were made for
    EXPECT_EQ(project.getProjectName(), "p");
    EXPECT_FALSE(project.hasAnyNeedSave());
}

TEST_F(Printing, ADamagedProjectOrAFailedSaveLosesNothing) {
    addModel(block(3, 4, 5));
    project.saveTo(home / "p.zv3d");
    waitForJobs();
    const QByteArray good = readSmallFile(home / "p.zv3d");
    addModel(block(5, 5, 5));
    const SceneState unsaved = space().state();

    QByteArrayList damaged{{}, good + 'x', good.left(good.size() - 1), good.left(40)};
    for (int i = 0; i < good.size(); i += i < 16 ? 1 : 37)
        damaged << QByteArray(good).replace(i, 1, QByteArray(1, static_cast<char>(~good[i])));
    for (const QByteArray& bytes : damaged) {
        writeSmallFile(home / "bad.zv3d", bytes);
        project.open(home / "bad.zv3d");
        waitForJobs();
        EXPECT_THAT(takeMessage(), HasSubstr("damaged"));
    }
    {
        const kit::FullDisk full(100);
        project.saveZV3D(/*thenStartNew=*/true);
        waitForJobs();
    }
    EXPECT_THAT(takeMessage(), HasSubstr("Could not write"));
    EXPECT_EQ(readSmallFile(home / "p.zv3d"), good);
    EXPECT_EQ(space().state(), unsaved);
    project.newZV3D();
    EXPECT_EQ(dialogs.at(0).name, "NewProjectMessageDlg");
    EXPECT_EQ(space().state(), unsaved);
}

}  // namespace
