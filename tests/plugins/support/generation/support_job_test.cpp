#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "host/mesh/standard_shapes.h"
#include "host/scene/model_selector.h"
#include "host/supports/support_models.h"
#include "plugins/support/cache/support_cache.h"
#include "plugins/support/generation/support_job.h"
#include "tests/host/host_fixture.h"

namespace {

using orbit_kernel::ModelN;
using orbit_kernel::modelns;
using supportbay::cacheBaseName;
using supportbay::CacheFiles;
using supportbay::supportCacheFolder;
using supportbay::SupportJob;

class GenerationRun : public kit::HostTest {
protected:
    GenerationRun() { orbit_kernel::ConfigurationManager::instance().writeSettingsFile(); }

    /// Runs a job on the models selected now; the paths of the results that arrived, and of those that did not.
    std::pair<QStringList, QStringList> run(bool automatic) {
        auto job = std::make_shared<SupportJob>();
        job->setJsonPath(orbit_kernel::ConfigurationManager::instance().settingsPath());
        job->setIsAutoSupportFlag(automatic);
        std::pair<QStringList, QStringList> ended;
        QObject::connect(job.get(), &SupportJob::resultLoaded, [&](const QString& path) { ended.first << path; });
        QObject::connect(job.get(), &SupportJob::resultFailed, [&](const QString& path) { ended.second << path; });
        zvkernel::executeJob(job);
        waitForJobs();
        return ended;
    }

    /// The cache files below the home folder that are not directly in the cache folder.
    QStringList strayCacheFiles() const {
        QStringList stray;
        for (QDirIterator it(home / "", QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QFileInfo file(it.next());
            const bool isCacheFile = file.fileName().contains("_Result") || file.fileName().contains("_sourcecache");
            if (isCacheFile && file.absolutePath() != QFileInfo(supportCacheFolder()).absoluteFilePath())
                stray << file.absoluteFilePath();
        }
        return stray;
    }

    static ModelN* byName(const QString& name) {
        for (ModelN* model : modelns())
            if (model->objectName() == name) return model;
        return nullptr;
    }
};

TEST_F(GenerationRun, ResultsTakeTheirModelsPlaceAndGiveBackTheModelWhereItStood) {
    ModelN* turned = addModel(hostmesh::makeCuboid({8, 5, 3}), "../../up.stl");
    space().edit([&] { turned->reshapeInPlace({turned->localPosition(), {25, 10, 40}, {1.5f, 0.8f, 1}}); });
    space().edit([&] { turned->translate({17, -9, 4}); });
    ModelN* clone = addModel(hostmesh::makeCuboid({8, 5, 3}), "../../up.stl");
    const hostmesh::Box before[] = {turned->globalSpaceBox(), clone->globalSpaceBox()};
    const QString names[] = {turned->objectName(), clone->objectName()};
    orbit_kernel::ModelSelector::instance().select({turned, clone});

    const auto [loaded, lost] = run(/*automatic=*/true);
    ASSERT_EQ(loaded.size(), 2) << lost.join(' ').toStdString();
    EXPECT_NE(loaded[0], loaded[1]) << "clones share their cache files";
    EXPECT_TRUE(strayCacheFiles().isEmpty()) << strayCacheFiles().join(' ').toStdString();

    ASSERT_EQ(modelns().size(), 2);
    const float lift = orbit_kernel::ConfigurationManager::instance().fHeightFromPlatform();
    for (int i = 0; i < 2; ++i) {
        ModelN* result = modelns()[i];
        SCOPED_TRACE(i);
        ASSERT_TRUE(orbit_kernel::isSupportModel(*result));
        EXPECT_TRUE(result->hasSupport());
        EXPECT_EQ(result->objectName(), "sup_" + names[i]);
        EXPECT_EQ(result->getZLift(), 0);
        EXPECT_NEAR(result->globalSpaceBox().min.z(), 0, 1e-3);
        EXPECT_NEAR(result->globalSpaceBox().max.z(), before[i].max.z() - before[i].min.z() + lift, 1e-2);
        EXPECT_FALSE(result->modelNData()->origin->supportPoints.isEmpty());

        const hostmesh::Box back = orbit_kernel::fetchOriginModel(result)->globalSpaceBox();
        EXPECT_LT((back.min - (before[i].min - QVector3D(0, 0, before[i].min.z()))).length(), 1e-3);
        EXPECT_LT((back.max - (before[i].max - QVector3D(0, 0, before[i].min.z()))).length(), 1e-3);
    }
}

TEST_F(GenerationRun, AFailingModelSpoilsTheRunButTakesNobodysMeshOrSupports) {
    ModelN* first = addModel(hostmesh::makeCuboid({6, 6, 4}), "first.stl");
    ModelN* hidden = addModel(hostmesh::makeCuboid({4, 4, 4}), "hidden.stl");
    orbit_kernel::ModelSelector::instance().select({first, hidden});
    ASSERT_EQ(run(/*automatic=*/true).first.size(), 2);
    ModelN* hiddenResult = byName("sup_hidden.stl");
    ASSERT_TRUE(hiddenResult);
    orbit_kernel::setModelVisible(hiddenResult, false);
    const QString hiddenPoints = CacheFiles(cacheBaseName(hiddenResult)).points;
    ASSERT_TRUE(QFile::exists(hiddenPoints));

    // A new model has no points of an earlier edit, so a manual run cannot do anything for it.
    ModelN* second = addModel(hostmesh::makeCuboid({5, 5, 5}), "second.stl");
    ModelN* firstResult = byName("sup_first.stl");
    const auto kept = firstResult->modelNData();
    orbit_kernel::ModelSelector::instance().select({firstResult, second});
    const auto [loaded, lost] = run(/*automatic=*/false);
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_EQ(modelns().size(), 3);
    EXPECT_EQ(byName("sup_first.stl")->modelNData(), kept);
    EXPECT_TRUE(byName("second.stl"));
    EXPECT_TRUE(hiddenResult->hasSupport());

    // An automatic run of another model spares the hidden one's files.
    orbit_kernel::ModelSelector::instance().select({second});
    EXPECT_EQ(run(/*automatic=*/true).first.size(), 1);
    EXPECT_TRUE(QFile::exists(hiddenPoints));
    EXPECT_EQ(byName("sup_hidden.stl"), hiddenResult);
}

TEST_F(GenerationRun, AnEmptySelectionLoadsNothing) {
    addModel(hostmesh::makeCuboid({6, 6, 4}));
    orbit_kernel::ModelSelector::instance().select({});
    auto job = std::make_shared<SupportJob>();
    int announced = -1;
    QObject::connect(job.get(), &SupportJob::Success, [&](int size) { announced = size; });
    zvkernel::executeJob(job);
    waitForJobs();
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(orbit_kernel::isSupportModel(*modelns().first()));
}

TEST_F(GenerationRun, AModelTakenAwayWhileItsResultLoadsGetsNoResult) {
    ModelN* kept = addModel(hostmesh::makeCuboid({6, 6, 4}), "kept.stl");
    ModelN* taken = addModel(hostmesh::makeCuboid({6, 6, 4}), "taken.stl");
    orbit_kernel::ModelSelector::instance().select({kept, taken});
    auto job = std::make_shared<SupportJob>();
    job->setJsonPath(orbit_kernel::ConfigurationManager::instance().settingsPath());
    job->setIsAutoSupportFlag(true);
    QObject::connect(job.get(), &SupportJob::Success, [&] { space().edit([&] { space().removeModel(taken); }); });
    QStringList failed;
    QObject::connect(job.get(), &SupportJob::resultFailed, [&](const QString& path) { failed << path; });
    zvkernel::executeJob(job);
    waitForJobs();
    EXPECT_EQ(failed, QStringList{CacheFiles("taken").points});
    ASSERT_EQ(modelns().size(), 1);
    EXPECT_EQ(modelns().first()->objectName(), "sup_kept.stl");
}

TEST(OldEntries, TheSelfTestWithoutItsExampleAndTheOldestEntryMakeNothing) {
    const kit::TempFolder folder;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path().c_str()));
    supportbay::apiTest();
    const bool wroteNothing = QDir(folder.path().c_str()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot);
    QDir::setCurrent(before);
    EXPECT_TRUE(wroteNothing);

    EXPECT_EQ(
        supportbay::generate_support(std::make_shared<hostmesh::TriMesh>(hostmesh::makeCuboid({10, 10, 10})), nullptr),
        nullptr);
}

}  // namespace
