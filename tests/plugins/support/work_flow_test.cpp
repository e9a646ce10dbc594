#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "host/mesh/standard_shapes.h"
#include "host/scene/model_selector.h"
#include "host/supports/editable/support_data.h"
#include "host/supports/support_models.h"
#include "plugins/support/cache/point_file.h"
#include "plugins/support/cache/support_cache.h"
#include "plugins/support/edit_mode/dlp_support_op.h"
#include "plugins/support/generation/result_loading.h"
#include "plugins/support/parameters/support_para.h"
#include "plugins/support/workflow/support_work_flow.h"
#include "tests/host/host_fixture.h"

namespace {

using orbit_kernel::ModelN;
using orbit_kernel::modelns;
using supportbay::cacheBaseName;
using supportbay::CacheFiles;
using supportbay::loadMeshFromName;
using supportbay::readPointFile;
using supportbay::SupportPara;
using supportbay::SupportWorkFlow;
using supportbay::TriMeshPtr;

class WorkFlow : public kit::HostTest {
protected:
    void generate() {
        flow.supportGanerate();
        waitForRun();
    }
    void waitForRun() {
        waitForJobs();
        ASSERT_FALSE(flow.isGenerating());
    }

    struct Points {
        std::vector<QVector3D> points, normals;
    };
    static Points pointsOf(ModelN* model) {
        Points read;
        EXPECT_TRUE(readPointFile(CacheFiles(cacheBaseName(model)).points, read.points, read.normals));
        return read;
    }

    static void expectNear(const Points& a, const Points& b) {
        ASSERT_EQ(a.points.size(), b.points.size());
        for (std::size_t i = 0; i < a.points.size(); ++i) {
            EXPECT_LT((a.points[i] - b.points[i]).length(), 1e-3) << i;
            EXPECT_LT((a.normals[i] - b.normals[i]).length(), 1e-3) << i;
        }
    }

    SupportWorkFlow flow;
};

TEST_F(WorkFlow, RoundsOfEditingWithoutAChangeMoveNeitherThePointsNorTheModel) {
    ModelN* model = addModel(hostmesh::makeTorus(12, 4), "ring.stl");
    space().edit([&] { model->reshapeInPlace({model->localPosition(), {35, 0, 20}, {1.3f, 1.3f, 0.9f}}); });
    space().edit([&] { model->translate({-23, 14, 7}); });
    const hostmesh::Box before = model->globalSpaceBox();
    const QVector3D down(0, 0, before.min.z());

    flow.startProcessSupport();
    generate();
    ASSERT_EQ(modelns().size(), 1);
    ASSERT_TRUE(orbit_kernel::isSupportModel(*modelns().first()));
    const Points first = pointsOf(modelns().first());
    ASSERT_FALSE(first.points.empty());

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        flow.addSupport();
        ModelN* origin = modelns().first();
        ASSERT_FALSE(orbit_kernel::isSupportModel(*origin));
        EXPECT_TRUE(origin->hasSupport());
        EXPECT_EQ(orbit_kernel::selectionms(), QList<ModelN*>{origin});
        EXPECT_LT((origin->globalSpaceBox().min - QVector3D(0, 0, origin->getZLift()) - (before.min - down)).length(),
                  1e-3);
        ASSERT_TRUE(flow.editComplete());
        waitForRun();
        ASSERT_TRUE(orbit_kernel::isSupportModel(*modelns().first()));
        expectNear(pointsOf(modelns().first()), first);
        const hostmesh::Box back = orbit_kernel::fetchOriginModel(modelns().first())->globalSpaceBox();
        EXPECT_LT((back.min - (before.min - down)).length(), 1e-3);
        EXPECT_LT((back.max - (before.max - down)).length(), 1e-3);
    }
    flow.endProcessSupport();
}

/// The result files of the only model, as meshes.
std::pair<TriMeshPtr, TriMeshPtr> resultMeshes() {
    const CacheFiles files(cacheBaseName(modelns().first()));
    return {loadMeshFromName(files.result, nullptr), loadMeshFromName(files.supports, nullptr)};
}

TEST_F(WorkFlow, ThePanelsValuesReachTheNextRun) {
    addModel(hostmesh::makeTorus(12, 4), "ring.stl");
    flow.startProcessSupport();
    SupportPara& para = *flow.m_supportPara;
    para.setMDiameter(0.8f);
    para.setGRaftType(true);
    para.setBbBottomShape(1);
    para.setBbThickness(0.5f);
    generate();
    const auto [result, supports] = resultMeshes();
    ASSERT_TRUE(result && supports);
    const float height = result->bounds().max.z();

    // After a first run the panel edits a copy of the settings, which must still reach the generator.
    auto& configuration = orbit_kernel::ConfigurationManager::instance();
    configuration.setHeightFromPlatform(configuration.fHeightFromPlatform() + 2);
    para.setMDiameter(1.6f);
    para.setBbThickness(1.5f);
    generate();
    const auto [higher, thicker] = resultMeshes();
    ASSERT_TRUE(higher && thicker);
    EXPECT_NEAR(higher->bounds().max.z(), height + 2, 1e-3);
    EXPECT_NEAR(higher->bounds().min.z(), 0, 1e-3);
    EXPECT_GT(thicker->volume(), supports->volume() * 1.5);
    flow.endProcessSupport();
}

TEST_F(WorkFlow, LeavingAfterAnEditKeepsTheEditedSupports) {
    addModel(hostmesh::makeTorus(10, 3), "ring.stl");
    flow.startProcessSupport();
    generate();
    flow.deleteSupport();
    ASSERT_TRUE(flow.haveSupport());
    flow.endProcessSupport();
    waitForJobs();
    ASSERT_EQ(modelns().size(), 1);
    EXPECT_TRUE(orbit_kernel::isSupportModel(*modelns().first()));
    EXPECT_FALSE(pointsOf(modelns().first()).points.empty());
}

TEST_F(WorkFlow, ASecondStartWhileResultsLoadIsIgnored) {
    addModel(hostmesh::makeTorus(10, 3), "ring.stl");
    flow.startProcessSupport();
    flow.supportGanerate();
    flow.supportGanerate();
    flow.deleteAllSupport();
    waitForRun();
    ASSERT_EQ(modelns().size(), 1);
    EXPECT_TRUE(orbit_kernel::isSupportModel(*modelns().first()));
    EXPECT_TRUE(QFile::exists(CacheFiles(cacheBaseName(modelns().first())).result));
    flow.endProcessSupport();
}

TEST_F(WorkFlow, OnePiecePrintGeneratesForAllAndSaysSoOnlyWhenItWorked) {
    addModel(hostmesh::makeTorus(10, 3), "ring.stl");
    addModel(hostmesh::makeCuboid({4, 4, 4}), "block.stl");
    orbit_kernel::ModelSelector::instance().select({});
    QSignalSpy done(&flow, &SupportWorkFlow::setSuccess);
    flow.setIsOnePiecePrintType(true);
    flow.startProcessSupport();
    waitForRun();
    EXPECT_EQ(done.size(), 1);
    ASSERT_EQ(modelns().size(), 2);
    for (ModelN* model : modelns()) EXPECT_TRUE(orbit_kernel::isSupportModel(*model));
    flow.endProcessSupport();

    // A stopped run says nothing, and leaves the flag for the next one cleared.
    flow.setIsOnePiecePrintType(true);
    flow.startProcessSupport();
    zvkernel::JobExecutor::instance().stop();
    waitForRun();
    EXPECT_EQ(done.size(), 1);
    EXPECT_FALSE(flow.m_isOnePiecePrintType);
    flow.endProcessSupport();
}

TEST_F(WorkFlow, ResultsThatArriveAfterLeavingStayButInstallNoMode) {
    addModel(hostmesh::makeTorus(10, 3), "ring.stl");
    flow.startProcessSupport();
    orbit_kernel::DLPSupportOp* mode = flow.m_op;
    flow.supportGanerate();
    flow.endProcessSupport();
    waitForRun();
    ASSERT_EQ(modelns().size(), 1);
    EXPECT_TRUE(orbit_kernel::isSupportModel(*modelns().first()));
    EXPECT_EQ(flow.m_op, mode);
    EXPECT_FALSE(flow.m_supportsEditable);
}

TEST_F(WorkFlow, OnlyModelsThatTakeSupportsArePreparedForGeneration) {
    // Installing the results clears the supports of the selection, now the support model, and leaving clears them
    // again: neither may spend the main thread finding the underside of a mesh that takes no supports.
    ModelN* model = addModel(hostmesh::makeTorus(10, 3), "ring.stl");
    flow.startProcessSupport();
    waitForJobs();
    EXPECT_TRUE(model->supportData()->supportWrapper()->isPrepared());
    generate();
    ModelN* result = modelns().first();
    ASSERT_TRUE(orbit_kernel::isSupportModel(*result));
    EXPECT_FALSE(result->supportData()->supportWrapper()->isPrepared());

    // Clearing an ordinary model with a lift still prepares it at once, also after a turn has made it another shape.
    flow.resetSupportModelState();
    ModelN* origin = modelns().first();
    ASSERT_FALSE(orbit_kernel::isSupportModel(*origin));
    space().edit([&] { origin->reshapeInPlace({origin->localPosition(), {0, 30, 0}, {1, 1, 1}}); });
    ASSERT_FALSE(origin->supportData()->supportWrapper()->isPrepared());
    flow.m_op->clearAllSupports();
    EXPECT_TRUE(origin->supportData()->supportWrapper()->isPrepared());
    flow.endProcessSupport();
}

TEST_F(WorkFlow, PointsThatCannotBeSavedKeepTheEditableSupportsAndStartNothing) {
    addModel(hostmesh::makeTorus(10, 3), "ring.stl");
    flow.startProcessSupport();
    generate();
    const QString points = CacheFiles(cacheBaseName(modelns().first())).points;
    flow.addSupport();
    ASSERT_TRUE(flow.haveSupport());

    // A folder in the file's place cannot be replaced by a file.
    ASSERT_TRUE(QFile::remove(points));
    ASSERT_TRUE(QDir().mkpath(points + "/blocked"));
    dialogs.clear();
    EXPECT_FALSE(flow.editComplete());
    EXPECT_FALSE(flow.isGenerating());
    EXPECT_TRUE(flow.haveSupport());
    EXPECT_FALSE(orbit_kernel::isSupportModel(*modelns().first()));
    EXPECT_EQ(dialogs.size(), 1u);

    // Leaving cannot save them either: it says so, starts nothing, and the next entry brings them back.
    ModelN* origin = modelns().first();
    std::vector<QString> names;
    std::vector<std::vector<QVector3D>> edited, normals;
    flow.m_op->getSuppotrPoints(names, edited, normals);
    ASSERT_EQ(edited.size(), 1u);
    dialogs.clear();
    flow.endProcessSupport();
    EXPECT_FALSE(flow.isGenerating());
    EXPECT_EQ(dialogs.size(), 1u);
    ASSERT_EQ(modelns(), QList<ModelN*>{origin});
    EXPECT_FALSE(origin->hasSupport());  // outside the support step nothing shows what is not printed
    EXPECT_EQ(origin->getZLift(), 0);

    ASSERT_TRUE(QDir(points).removeRecursively());
    flow.startProcessSupport();
    EXPECT_TRUE(origin->hasSupport());
    std::vector<std::vector<QVector3D>> back;
    names.clear();
    normals.clear();
    flow.m_op->getSuppotrPoints(names, back, normals);
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(back[0].size(), edited[0].size());
    for (std::size_t i = 0; i < back[0].size(); ++i) EXPECT_LT((back[0][i] - edited[0][i]).length(), 1e-3) << i;
    ASSERT_TRUE(flow.editComplete());
    waitForRun();
    ASSERT_EQ(modelns().size(), 1);
    EXPECT_TRUE(orbit_kernel::isSupportModel(*modelns().first()));
    EXPECT_EQ(pointsOf(modelns().first()).points.size(), edited[0].size());
    flow.endProcessSupport();
}

}  // namespace
