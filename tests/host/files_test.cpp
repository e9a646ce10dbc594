#include <sys/stat.h>

#include <QDir>
#include <QSettings>

#include "host/files/commands.h"
#include "host/files/io_manager.h"
#include "host/mesh/standard_shapes.h"
#include "host/scene/model_selector.h"
#include "host/settings/file_cache_system.h"
#include "host/settings/preferences.h"
#include "tests/host/host_fixture.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/watched_syncs.h"

namespace {

using namespace orbit_kernel;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using zvkernel::IoManager;

class Files : public kit::HostTest {
protected:
    QString write(const QString& name, const std::string& bytes) {
        kit::writeFile((home / name).toStdString(), bytes);
        return home / name;
    }

    const std::string cube = kit::binaryStl(kit::box({5, 5, 5}, {15, 15, 15}));
};

TEST_F(Files, BadFilesAreNamedAndTheGoodOneStillArrives) {
    const QStringList bad{home / "missing.stl", write("empty.stl", ""), write("cut.stl", cube.substr(0, 300)),
                          write("none.stl", kit::binaryStl({})), home / ""};
    QString project;
    IoManager::instance().addOpener("abc", [&](const QString& path) { project = path; });
    IoManager::instance().open(bad + QStringList{write("würfel.STL", cube), "/a/b.ABC"});
    waitForJobs();

    EXPECT_EQ(project, "/a/b.ABC");
    ASSERT_EQ(modelns().size(), 1);
    EXPECT_EQ(modelns()[0]->globalSpaceBox().min, QVector3D(-5, -5, 0));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text.split('\n').size(), bad.size());
    EXPECT_THAT(FileCacheSystem::instance().subFiles(), ElementsAre(home / "würfel.STL"));
}

/// Notes, at each sync of a folder, what the file at `path` holds.
struct FolderSyncs : kit::WatchedSyncs {
    explicit FolderSyncs(std::string path) : WatchedSyncs(path), path(std::move(path)) {}

    bool syncFolder(const std::string& folder) override {
        seen.push_back(folder + ": " + kit::readFile(path));
        return WatchedSyncs::syncFolder(folder);
    }

    std::string path;
    std::vector<std::string> seen;
};

// Qt syncs the file before it gives it its name, but not the folder that holds the name.
TEST_F(Files, TheSettingsFolderIsSyncedAfterEachSave) {
    const QFileInfo file(QSettings().fileName());
    FolderSyncs syncs(file.filePath().toStdString());
    Preferences::instance().setProperty("exportSlicePath", "/a/b");
    FileCacheSystem::instance().noteFile(home / "c.stl");
    ASSERT_EQ(syncs.seen.size(), 2u);
    EXPECT_THAT(syncs.seen[0], testing::StartsWith(file.path().toStdString() + ": "));
    EXPECT_THAT(syncs.seen[0], HasSubstr("exportSlicePath=/a/b"));
    EXPECT_THAT(syncs.seen[1], HasSubstr("c.stl"));
}

// A pipe without a writer would keep the load waiting for ever.
TEST_F(Files, WhatIsNoFileCannotBeReadAndIsNotCalledDamaged) {
    ASSERT_EQ(mkfifo((home / "pipe.stl").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(home / "folder.stl"));
    IoManager::instance().open({home / "pipe.stl", home / "folder.stl", write("cut.stl", cube.substr(0, 300))});
    waitForJobs();

    EXPECT_TRUE(modelns().isEmpty());
    ASSERT_EQ(dialogs.size(), 1u);
    const QStringList lines = dialogs[0].text.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_THAT(lines[0].toStdString(), AllOf(HasSubstr("pipe.stl"), HasSubstr("cannot be read")));
    EXPECT_THAT(lines[1].toStdString(), AllOf(HasSubstr("folder.stl"), HasSubstr("cannot be read")));
    EXPECT_THAT(lines[2].toStdString(), AllOf(HasSubstr("cut.stl"), HasSubstr("damaged")));
}

TEST_F(Files, ACancelledLoadLeavesNothing) {
    IoManager::instance().open({write("ball.stl", kit::binaryStl(kit::sphere({}, 10, 200)))});
    auto& executor = zvkernel::JobExecutor::instance();
    QObject::connect(&executor, &zvkernel::JobExecutor::jobStart, &executor, &zvkernel::JobExecutor::stop,
                     Qt::QueuedConnection);
    waitForJobs();
    EXPECT_TRUE(modelns().isEmpty());
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(Files, ATinyModelWaitsForTheAnswer) {
    const QString path = write("metres.stl", kit::binaryStl(kit::box({0, 0, 0}, {0.02f, 0.01f, 0.01f})));
    for (const auto answer :
         {&ModelLoader::clearTempModels, &ModelLoader::ignoreTempModels, &ModelLoader::adaptTempModels}) {
        IoManager::instance().open({path});
        waitForJobs();
        ASSERT_EQ(dialogs.back().name, "AdaptModelDlg");
        (qobject_cast<ModelLoader*>(dialogs.back().receiver)->*answer)();
    }
    ASSERT_EQ(modelns().size(), 2);
    EXPECT_FLOAT_EQ(modelns()[0]->globalSpaceBox().size().x(), 0.02f);
    EXPECT_NEAR(modelns()[1]->globalSpaceBox().size().x(), 0.95 * space().printSetup().platformSize.x(), 0.01);
    EXPECT_NEAR(modelns()[1]->globalSpaceBox().min.z(), 0, 1e-4);
}

TEST_F(Files, EachModelGetsAFileOfItsOwnInsideTheFolder) {
    write("out/a.stl", "precious");
    addModel(hostmesh::makeCuboid({1, 2, 3}), "a.stl");
    addModel(hostmesh::makeCuboid({1, 1, 1}), "a.STL");
    addModel(hostmesh::makeCuboid({1, 1, 1}), "../up.stl");
    selectAll();
    Commands::instance().saveEach(home / "out");
    waitForJobs();

    EXPECT_THAT(QDir(home / "out").entryList(QDir::Files, QDir::Name),
                ElementsAre("_._up.stl", "a (2).stl", "a (3).stl", "a.stl"));
    EXPECT_EQ(kit::readFile((home / "out/a.stl").toStdString()), "precious");
    EXPECT_NEAR(kit::volume(kit::readBinaryStl((home / "out/a (2).stl").toStdString())), 6, 1e-4);
}

TEST_F(Files, AFullDiskGivesAMessageAndKeepsTheEarlierFile) {
    const QString path = write("ball.stl", "precious");
    addModel(hostmesh::makeSphere(10));
    QObject::connect(&Commands::instance(), &Commands::saveSuccess, [] { ADD_FAILURE(); });
    {
        const kit::FullDisk full(4096);
        Commands::instance().saveInOne(path);
        waitForJobs();
    }
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_THAT(dialogs[0].text.toStdString(), HasSubstr("ball.stl"));
    EXPECT_EQ(kit::readFile(path.toStdString()), "precious");
}

}  // namespace
