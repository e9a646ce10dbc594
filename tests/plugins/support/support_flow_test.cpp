#include <QPointer>
#include <QSignalSpy>
#include <QUndoStack>
#include <atomic>
#include <thread>

#include "host/kernel/undo_proxy.h"
#include "host/mesh/standard_shapes.h"
#include "host/scene/model_selector.h"
#include "host/supports/common_setting.h"
#include "host/supports/editable/support_data.h"
#include "host/supports/tree/support_trees_wrapper.h"
#include "plugins/support/edit_mode/dlp_support_op.h"
#include "plugins/support/workflow/support_flow.h"
#include "tests/plugins/support/support_view.h"

namespace {

using orbit_kernel::ModelN;
using orbit_kernel::SceneInput;
using supportbay::DLPOperationMode;
using supportbay::SupportFlow;

class Flow : public kit::SupportView {
protected:
    orbit_kernel::CommonSetting& record() { return orbit_kernel::ConfigurationManager::instance().setting(); }
    static std::vector<slaWrapper::SingleSupportPtr> supports(const ModelN& model) {
        return model.supportData()->supportWrapper()->tree().supports;
    }

    SupportFlow flow;
};

TEST_F(Flow, LeavingShowsAgainOnlyTheModelsThatEnteringHid) {
    ModelN* chosen = addModel(hostmesh::makeCuboid({10, 10, 10}), "chosen.stl");
    ModelN* other = addModel(hostmesh::makeCuboid({10, 10, 10}), "other.stl");
    ModelN* hidden = addModel(hostmesh::makeCuboid({10, 10, 10}), "hidden.stl");
    orbit_kernel::setModelsVisible({hidden}, false);

    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected);
        orbit_kernel::ModelSelector::instance().select(selected ? QList<ModelN*>{chosen} : QList<ModelN*>{});
        flow.startProcessSupport();
        EXPECT_EQ(SceneInput::instance().mode(), flow.m_op);
        EXPECT_EQ(other->isVisible(), !selected);
        EXPECT_TRUE(chosen->isVisible());
        flow.deleteSupport();

        // Undo acts on the mode's own stack while it is installed, and on the scene's after.
        flow.m_op->undoStack()->push(new QUndoCommand("mark"));
        zvkernel::UndoProxy::instance().undo();
        EXPECT_EQ(flow.m_op->undoStack()->index(), 0);

        flow.endProcessSupport();
        EXPECT_EQ(SceneInput::instance().mode(), nullptr);
        EXPECT_TRUE(other->isVisible());
        EXPECT_FALSE(hidden->isVisible());
        EXPECT_EQ(flow.m_op->dlpOperationMode(), DLPOperationMode::Delete);  // leaving keeps the sub-mode
        flow.m_op->undoStack()->push(new QUndoCommand("mark"));
        zvkernel::UndoProxy::instance().undo();
        EXPECT_EQ(flow.m_op->undoStack()->index(), 1);
        flow.m_op->undoStack()->clear();
    }
}

TEST_F(Flow, AFacadeThatGoesInSupportModeLeavesItFirst) {
    addModel(hostmesh::makeCuboid({10, 10, 10}), "chosen.stl");
    ModelN* other = addModel(hostmesh::makeCuboid({10, 10, 10}), "other.stl");
    orbit_kernel::ModelSelector::instance().select({orbit_kernel::modelns().first()});
    auto older = std::make_unique<SupportFlow>();
    older->startProcessSupport();
    ASSERT_FALSE(other->isVisible());
    older.reset();
    EXPECT_EQ(SceneInput::instance().mode(), nullptr);
    EXPECT_TRUE(other->isVisible());
}

TEST_F(Flow, ValuesByKeyGoThroughTheRecordOnlyWhileOneIsHeld) {
    record().load({{"mDiameter", "0.8"}, {"gRaftType", "1"}});
    QSignalSpy changed(&flow, &SupportFlow::supportParamChanged);
    flow.startProcessSupport();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(flow.getSupportPara("gRaftType"),
              "1");  // entering hands the record's raft type to the mode  // the configuration announced its record
    flow.slotCurSupportDataChanged(nullptr);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(flow.m_setting, &record());

    const QString loaded = flow.getValue("mDiameter");
    ASSERT_EQ(loaded, "0.8");
    QList<orbit_kernel::CommonSetting::Values> saved;
    record().setStore([&saved](const orbit_kernel::CommonSetting::Values& values) {
        saved << values;
        return true;
    });
    flow.valueChanged("mDiameter", "1.25");
    record().setStore({});
    EXPECT_EQ(record().value("mDiameter", false), "1.25");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].value("mDiameter"), "1.25");

    // The two that the older panel still calls change nothing.
    const QMap<QString, QString> params = flow.getSupportParas();
    const orbit_kernel::CommonSetting::Values values = record().values();
    flow.changeSupportTypeIndex(3);
    flow.setCurrentParamProfile("ColumnSupportH");
    EXPECT_EQ(flow.getSupportParas(), params);
    EXPECT_EQ(record().values(), values);

    flow.resetCurrentParams();
    EXPECT_EQ(flow.getValue("mDiameter"), loaded);
    EXPECT_EQ(changed.count(), 2);

    flow.setSupportPara("cAngle", "30");
    EXPECT_EQ(flow.getSupportPara("cAngle"), "30");
    EXPECT_EQ(flow.getSupportParas().value("cAngle"), "30");

    flow.endProcessSupport();
    EXPECT_EQ(flow.getValue("mDiameter"), "");
    flow.valueChanged("mDiameter", "2");
    flow.resetCurrentParams();
    EXPECT_EQ(record().value("mDiameter", false), loaded);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(flow.property("supportParam").toBool());
}

TEST_F(Flow, AFreshModeKeepsParametersAndSubModeButIsNotInstalledOutOfSupportMode) {
    addModel(hostmesh::makeCuboid({10, 10, 10}));
    flow.startProcessSupport();
    flow.setSupportPara("cAngle", "30");
    flow.addSupport();
    const QPointer<orbit_kernel::DLPSupportOp> first = flow.m_op;
    QSignalSpy changed(&flow, &SupportFlow::supportParamChanged);

    flow.getslot();
    EXPECT_NE(flow.m_op, first);
    EXPECT_TRUE(first);  // left alive
    EXPECT_EQ(SceneInput::instance().mode(), flow.m_op);
    EXPECT_EQ(flow.m_op->dlpOperationMode(), DLPOperationMode::Add);
    EXPECT_EQ(flow.getSupportPara("cAngle"), "30");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_NE(flow.m_setting, &record());
    flow.valueChanged("mDiameter", "1.5");  // a copy shares the values
    EXPECT_EQ(record().value("mDiameter", false), "1.5");

    flow.endProcessSupport();
    orbit_kernel::DLPSupportOp* const last = flow.m_op;
    flow.getslot();
    EXPECT_EQ(SceneInput::instance().mode(), nullptr);
    orbit_kernel::ConfigurationManager::instance().initCurSupportType();  // a record, but still out of the mode
    changed.clear();
    flow.getslot();
    EXPECT_EQ(flow.m_op, last);
    EXPECT_EQ(SceneInput::instance().mode(), nullptr);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(Flow, TheDeleteKeyAsksOnlyAboutChosenSupportsAndTheAnswerDeletesOrKeepsThem) {
    ModelN* model = addModel(hostmesh::makeCuboid({20, 20, 10}));
    flow.startProcessSupport();
    orbit_kernel::DLPSupportOp& op = *flow.m_op;
    op.liftModelZ(kLift);
    addUnder(op, *model, {{0.2f, 0.2f}, {0.3f, 0.8f}, {0.8f, 0.8f}});
    ASSERT_EQ(points(*model).size(), 3u);
    const auto chooseTwo = [&] {
        drag(onScreen(underside(*model, 0.1f, 0.7f)), onScreen(underside(*model, 0.9f, 0.95f)));
    };

    // The host answers the Delete key with an object of its own that asks the same question.
    for (QObject* asker : {static_cast<QObject*>(&flow), context.obj("Command.SupportFlow")}) {
        SCOPED_TRACE(asker->metaObject()->className());
        const auto ask = [&] {
            dialogs.clear();
            QMetaObject::invokeMethod(asker, "shortCutDeleteSupport");
        };
        for (const DLPOperationMode mode : {DLPOperationMode::Add, DLPOperationMode::Edit, DLPOperationMode::None}) {
            op.setDLPOperationMode(DLPOperationMode::Delete);
            chooseTwo();
            ASSERT_TRUE(op.hasDeletedSupportChoose());
            op.setDLPOperationMode(mode);
            ask();
            EXPECT_TRUE(dialogs.empty()) << int(mode);
        }
        op.setDLPOperationMode(DLPOperationMode::Delete);
        op.cancel();
        ask();
        EXPECT_TRUE(dialogs.empty());  // nothing chosen

        chooseTwo();
        ask();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].name, "MessageDlg");
        EXPECT_EQ(dialogs[0].text, "Delete selected supports?");
        EXPECT_EQ(dialogs[0].receiver, asker);
        QMetaObject::invokeMethod(asker, "cancel");
        EXPECT_EQ(points(*model).size(), 3u);

        chooseTwo();
        ask();
        QMetaObject::invokeMethod(dialogs.at(0).receiver, "accept");
        EXPECT_THAT(points(*model), testing::ElementsAre(kit::IsNear(underside(*model, 0.2f, 0.2f), pixelReach())));
        op.undoStack()->undo();
        ASSERT_EQ(points(*model).size(), 3u);
    }
}

/// A small plate high above a wide one: the wide one's supports reach the platform, the small one's stand on it.
hostmesh::TriMesh twoPlates() {
    hostmesh::TriMesh plates = hostmesh::makeCuboid({40, 40, 2});
    QMatrix4x4 up;
    up.translate(0, 0, 8);
    plates.append(hostmesh::makeCuboid({10, 10, 2}), up);
    return plates;
}

TEST_F(Flow, AutoSupportGivesEachOverhangPointOneSupportOfTheTypeAsked) {
    constexpr float kPlatformLift = 4.5f;
    ModelN* model = addModel(twoPlates());
    flow.startProcessSupport();
    flow.m_op->liftModelZ(kPlatformLift);
    const QString recordLift = flow.getSupportPara("zLiftHeight");
    ASSERT_NE(recordLift.toFloat(), kPlatformLift);
    const int steps = flow.m_op->undoStack()->count();

    const struct {
        int type;
        bool lower, upper;  // which plates get supports
    } runs[] = {{0, true, true}, {1, true, false}, {2, true, false}, {3, true, true}};
    for (const auto& [type, lower, upper] : runs) {
        SCOPED_TRACE(type);
        flow.setSupportPara("firstlayer", "1");  // each run clears a setting of its own
        waitForJobs();                           // a busy executor refuses the run
        flow.autoSupport(type);
        waitForJobs();
        EXPECT_EQ(flow.m_op->pointGenType(), type);
        EXPECT_EQ(model->supportData()->supportPointGenType(), type);

        int onLower = 0, onUpper = 0;
        for (const slaWrapper::SingleSupportPtr& support : supports(*model)) {
            const QVector3D& point = support->contact.point;
            EXPECT_LT(support->contact.normal.z(), -0.5f);
            EXPECT_EQ(support->params.zLiftHeight, kPlatformLift);
            EXPECT_EQ(support->params.platformOnly, type == 1);
            EXPECT_EQ(support->params.slicPointCfg.firstlayer, type == 2);
            if (std::abs(point.z() - kPlatformLift) < 1e-3f) {
                ++onLower;
                EXPECT_FALSE(support->anchored);
                EXPECT_NEAR(support->foot.z(), 0, 1e-3);
            } else {
                ++onUpper;
                EXPECT_NEAR(point.z(), kPlatformLift + 8, 1e-3);
                EXPECT_TRUE(support->anchored);
                EXPECT_NEAR(support->foot.z(), kPlatformLift + 2, 1e-3);  // on the lower plate
            }
        }
        EXPECT_EQ(onLower > 0, lower);
        EXPECT_EQ(onUpper > 0, upper);
    }
    EXPECT_EQ(flow.getSupportPara("zLiftHeight"), recordLift);
    EXPECT_EQ(flow.m_op->undoStack()->count(), steps);
}

/// Keeps the executor busy until it is opened.
class Gate : public viewkit_core::Job {
public:
    QString name() override { return "Gate"; }
    void work(viewkit_core::Progressor*) override {
        while (!open) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::atomic<bool> open = false;
};

TEST_F(Flow, AutoSupportWhileAJobRunsChangesNothing) {
    ModelN* model = addModel(hostmesh::makeCuboid({20, 20, 10}));
    flow.startProcessSupport();
    flow.m_op->liftModelZ(kLift);
    waitForJobs();  // the mode prepares the model
    flow.autoSupport(0);
    waitForJobs();
    const std::size_t generated = supports(*model).size();
    ASSERT_GT(generated, 0u);

    const auto gate = std::make_shared<Gate>();
    zvkernel::executeJob(gate);
    ASSERT_FALSE(zvkernel::jobExecutorAvaillable());
    flow.autoSupport(2);
    EXPECT_EQ(supports(*model).size(), generated);
    EXPECT_EQ(flow.m_op->pointGenType(), 0);
    gate->open = true;
    waitForJobs();
    EXPECT_EQ(supports(*model).size(), generated);
}

}  // namespace
