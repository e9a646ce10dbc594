#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QUndoStack>
#include <cmath>
#include <optional>

#include "host/mesh/standard_shapes.h"
#include "host/scene/model_n.h"
#include "host/scene/model_selector.h"
#include "host/supports/editable/chunk_entity.h"
#include "host/supports/editable/support_data.h"
#include "host/supports/editable/support_stage.h"
#include "host/view/camera_controller.h"
#include "host/view/scene_input.h"
#include "plugins/support/cache/support_cache.h"
#include "plugins/support/edit_mode/dlp_support_op.h"
#include "plugins/support/edit_mode/support_op.h"
#include "tests/host/host_fixture.h"
#include "tests/kit/qt/log_capture.h"
#include "tests/plugins/support/support_view.h"

namespace {

using orbit_kernel::CameraController;
using orbit_kernel::DLPSupportOp;
using orbit_kernel::ModelN;
using supportbay::DLPOperationMode;
using supportbay::supportCacheFolder;

/// The support mode over lifted boxes.
class EditMode : public kit::SupportView {
public:
    ~EditMode() override { orbit_kernel::setOperationMode(nullptr); }  // while `op` lives
    EditMode(const EditMode&) = delete;
    EditMode& operator=(const EditMode&) = delete;

protected:
    EditMode() = default;

    void enter() {
        orbit_kernel::setOperationMode(&op);
        op.liftModelZ(kLift);
    }
    void addUnder(ModelN& model, std::initializer_list<std::pair<float, float>> spots) {
        SupportView::addUnder(op, model, spots);
    }

    DLPSupportOp op;
};

TEST_F(EditMode, ClicksAddAndDeleteOneSupportEachAndEveryClickIsOneUndoStep) {
    ModelN* model = addModel(hostmesh::makeCuboid({30, 20, 10}));
    enter();
    ASSERT_NEAR(model->globalSpaceBox().min.z(), kLift, 1e-4);

    addUnder(*model, {{0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f}});
    const std::vector<QVector3D> added = points(*model);
    ASSERT_EQ(added.size(), 3u);
    for (std::size_t i = 0; i < added.size(); ++i) {
        EXPECT_THAT(added[i], kit::IsNear(underside(*model, 0.25f * (i + 1), 0.5f), pixelReach()));
    }
    std::vector<QVector3D> normals, ignored;
    model->getSupportPoint(ignored, normals);
    for (const QVector3D& normal : normals) EXPECT_THAT(normal, kit::IsNear(QVector3D(0, 0, -1), 1e-4f));
    EXPECT_TRUE(model->selected());

    // Seen from below the middle support's foot covers its head, so a click there names that support.
    op.setDLPOperationMode(DLPOperationMode::Delete);
    click(onScreen(underside(*model, 0.5f, 0.5f)));
    const std::vector<QVector3D> left = points(*model);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_THAT(left, testing::UnorderedElementsAre(kit::IsNear(added[0], 1e-4f), kit::IsNear(added[2], 1e-4f)));

    // A click on the model itself, beside every support, deletes nothing and records nothing.
    const int steps = op.undoStack()->count();
    click(onScreen(underside(*model, 0.1f, 0.1f)));
    EXPECT_EQ(points(*model).size(), 2u);
    EXPECT_EQ(op.undoStack()->count(), steps);

    EXPECT_EQ(steps, 4);
    op.undoStack()->undo();
    EXPECT_EQ(points(*model).size(), 3u);
    op.undoStack()->undo();
    EXPECT_EQ(points(*model).size(), 2u);
    op.undoStack()->redo();
    op.undoStack()->redo();
    EXPECT_EQ(points(*model).size(), 2u);
}

TEST_F(EditMode, ARectangleChoosesTheSupportsOfOneModelUntilAcceptedOrCancelled) {
    ModelN* left = addModel(hostmesh::makeCuboid({20, 20, 10}), "left.stl");
    ModelN* right = addModel(hostmesh::makeCuboid({20, 20, 10}), "right.stl");
    orbit_kernel::selectAll();
    enter();
    addUnder(*left, {{0.2f, 0.2f}, {0.3f, 0.8f}, {0.8f, 0.8f}});
    addUnder(*right, {{0.5f, 0.5f}});
    ASSERT_EQ(points(*left).size(), 3u);
    ASSERT_EQ(points(*right).size(), 1u);

    op.setDLPOperationMode(DLPOperationMode::Delete);
    const struct {
        const char* name = nullptr;
        QVector3D from, to;
        bool chosen = false;
    } rectangles[] = {
        {"both models", underside(*left, -0.1f, 0.1f), underside(*right, 1.1f, 0.9f), false},
        {"a line", underside(*left, 0.1f, 0.7f), underside(*left, 0.9f, 0.7f), false},
        {"two supports", underside(*left, 0.1f, 0.7f), underside(*left, 0.9f, 0.95f), true},
    };
    for (const auto& [name, from, to, chosen] : rectangles) {
        SCOPED_TRACE(name);
        drag(onScreen(from), onScreen(to));
        EXPECT_EQ(op.hasDeletedSupportChoose(), chosen);
    }

    op.cancel();
    EXPECT_FALSE(op.hasDeletedSupportChoose());
    EXPECT_EQ(points(*left).size(), 3u);

    drag(onScreen(underside(*left, 0.1f, 0.7f)), onScreen(underside(*left, 0.9f, 0.95f)));
    ASSERT_TRUE(op.hasDeletedSupportChoose());
    op.accept();
    EXPECT_FALSE(op.hasDeletedSupportChoose());
    EXPECT_THAT(points(*left), testing::ElementsAre(kit::IsNear(underside(*left, 0.2f, 0.2f), pixelReach())));
    EXPECT_EQ(points(*right).size(), 1u);

    op.undoStack()->undo();
    EXPECT_EQ(points(*left).size(), 3u);
}

TEST_F(EditMode, LeavingClearsTheEditableSupportsAndTheLifts) {
    ModelN* model = addModel(hostmesh::makeCuboid({20, 20, 10}));
    enter();
    addUnder(*model, {{0.5f, 0.5f}});
    ASSERT_EQ(points(*model).size(), 1u);

    orbit_kernel::setOperationMode(nullptr);
    EXPECT_TRUE(points(*model).empty());
    EXPECT_FALSE(model->hasSupport());
    EXPECT_NEAR(model->globalSpaceBox().min.z(), 0, 1e-4);
}

TEST_F(EditMode, ResultFilesGiveTheSelectedModelsSupportsInSelectionOrderEachAsOneUndoStep) {
    ModelN* first = addModel(hostmesh::makeCuboid({20, 20, 10}), "first.stl");
    ModelN* second = addModel(hostmesh::makeCuboid({20, 20, 10}), "second.stl");
    orbit_kernel::selectAll();
    enter();
    const QVector3D target = underside(*first, 0.3f, 0.6f);
    const QVector3D local = target - first->localPosition();
    ASSERT_TRUE(QDir().mkpath(supportCacheFolder()));
    QFile file(supportCacheFolder() + "/result_0.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString(R"([1, "two", {"Pos": {"x": %1, "y": %2, "z": %3}, "Normal": {"x": 0, "y": 0, "z": -1}}])")
                   .arg(local.x())
                   .arg(local.y())
                   .arg(local.z())
                   .toUtf8());
    file.close();
    QFile::remove(supportCacheFolder() + "/result_1.json");

    const int steps = op.undoStack()->count();
    op.autoVexaGenerateSupport();
    EXPECT_THAT(points(*first), testing::ElementsAre(kit::IsNear(target, 1e-3f)));
    EXPECT_TRUE(points(*second).empty());
    EXPECT_EQ(op.undoStack()->count(), steps + 2);  // one for each model, also the one without a file
    op.undoStack()->undo();
    op.undoStack()->undo();
    EXPECT_TRUE(points(*first).empty());
}

TEST_F(EditMode, ResultFilesReadMissingMembersAsZeroAndGiveEachModelItsOwnLift) {
    ModelN* partial = addModel(hostmesh::makeCuboid({20, 20, 10}), "partial.stl");
    ModelN* higher = addModel(hostmesh::makeCuboid({20, 20, 10}), "higher.stl");
    ModelN* object = addModel(hostmesh::makeCuboid({20, 20, 10}), "object.stl");
    orbit_kernel::selectAll();
    enter();
    higher->setLowerZPosition(2 * kLift);
    const QVector3D target = underside(*partial, 0.3f, 0.6f);
    const auto write = [](int i, const QString& text) {
        QFile file(supportCacheFolder() + QString("/result_%1.json").arg(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    ASSERT_TRUE(QDir().mkpath(supportCacheFolder()));
    const QVector3D local = target - partial->localPosition();
    write(0, QString(R"([{"Pos": {"x": %1, "y": %2, "z": %3}}, {"Normal": {"x": 0, "y": 1, "z": 0}}])")
                 .arg(local.x())
                 .arg(local.y())
                 .arg(local.z()));
    write(1, R"([{"Pos": {"x": 1, "y": 2}, "Normal": {"z": -1}}])");
    write(2, R"({"Pos": {"x": 1, "y": 2, "z": 0}, "Normal": {"x": 0, "y": 0, "z": -1}})");

    const int steps = op.undoStack()->count();
    op.autoVexaGenerateSupport();
    const auto contacts = [](const ModelN& model) {
        std::vector<slaWrapper::Contact> contacts;
        for (const auto& support : model.supportData()->supportWrapper()->tree().supports) {
            contacts.push_back(support->contact);
            EXPECT_EQ(support->params.zLiftHeight, model.getZLift());
        }
        return contacts;
    };
    const std::vector<slaWrapper::Contact> first = contacts(*partial);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_THAT(first[0].point, kit::IsNear(target, 1e-4f));
    EXPECT_EQ(first[0].normal, QVector3D());
    EXPECT_EQ(first[1].point, partial->localPosition());
    EXPECT_EQ(first[1].normal, QVector3D(0, 1, 0));
    const std::vector<slaWrapper::Contact> second = contacts(*higher);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].point, higher->localPosition() + QVector3D(1, 2, 0));
    EXPECT_EQ(second[0].normal, QVector3D(0, 0, -1));
    EXPECT_TRUE(contacts(*object).empty());  // not an array
    EXPECT_EQ(op.undoStack()->count(), steps + 3);
}

TEST_F(EditMode, TreeGenerationReplacesTheSupportsOfTheSelectionInTheBackgroundWithoutAnUndoStep) {
    ModelN* model = addModel(hostmesh::makeCuboid({20, 20, 10}));
    enter();
    addUnder(*model, {{0.5f, 0.5f}});
    const int steps = op.undoStack()->count();

    std::size_t generated = 0;
    for (const int type : {2, 0}) {
        SCOPED_TRACE(type);
        waitForJobs();  // a busy executor refuses the run
        op.autoGenerateSupport(type);
        waitForJobs();
        EXPECT_EQ(op.pointGenType(), type);
        EXPECT_EQ(model->supportData()->supportPointGenType(), type);

        std::vector<QVector3D> points, normals;
        model->getSupportPoint(points, normals);
        ASSERT_FALSE(points.empty());
        for (const QVector3D& point : points) EXPECT_NEAR(point.z(), kLift, 1e-3);  // only the bottom overhangs
        if (type == 0) {
            EXPECT_EQ(points.size(), generated);  // the earlier run's supports are gone
        }
        generated = points.size();
    }
    EXPECT_EQ(op.undoStack()->count(), steps);
}

/// The first pixel near `around` that shows an element of type `type`.
std::optional<QPoint> pixelShowing(orbit_kernel::SlaUserType type, const QPoint& around, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const orbit_kernel::ComponentInfo info = orbit_kernel::pickComponentInfo(around + QPoint(dx, dy));
            if (info.component && info.component->entity()->type() == type) return around + QPoint(dx, dy);
        }
    }
    return std::nullopt;
}

TEST_F(EditMode, DraggingAHeadMovesItsPointOverTheModelAsOneUndoStep) {
    ModelN* model = addModel(hostmesh::makeCuboid({30, 20, 10}));
    enter();
    addUnder(*model, {{0.3f, 0.5f}});
    const QVector3D start = points(*model).at(0);
    CameraController::instance().orbit({0, 120});  // from below and aslant, so that the pillar hides no head
    const std::optional<QPoint> head = pixelShowing(orbit_kernel::SlaUserType::Head, onScreen(start), 20);
    ASSERT_TRUE(head);

    const QVector3D goal = underside(*model, 0.7f, 0.4f);
    op.setDLPOperationMode(DLPOperationMode::Edit);
    const int steps = op.undoStack()->count();
    mouse(QEvent::MouseButtonPress, *head);
    for (int i = 1; i <= 4; ++i) {
        mouse(QEvent::MouseMove, onScreen(start + (goal - start) * (i / 4.f)));
    }
    mouse(QEvent::MouseButtonRelease, onScreen(goal));
    ASSERT_EQ(points(*model).size(), 1u);
    EXPECT_THAT(points(*model)[0], kit::IsNear(goal, 2 * pixelReach()));
    EXPECT_EQ(op.undoStack()->count(), steps + 1);

    op.undoStack()->undo();
    EXPECT_THAT(points(*model).at(0), kit::IsNear(start, 1e-4f));
    op.undoStack()->redo();
    EXPECT_THAT(points(*model).at(0), kit::IsNear(goal, 2 * pixelReach()));
}

TEST_F(EditMode, TheMinimalModeSelectsModelAfterModelAndFollowsTheSelectionOnlyWhileAttached) {
    CameraController::instance().lookFrom(CameraController::Side::Top);
    ModelN* first = addModel(hostmesh::makeCuboid({20, 20, 10}), "first.stl");
    ModelN* second = addModel(hostmesh::makeCuboid({20, 20, 10}), "second.stl");
    const auto top = [](const ModelN& model) {
        const hostmesh::Box box = model.globalSpaceBox();
        return onScreen({box.center().x(), box.center().y(), box.max.z()});
    };
    const auto selectionLines = [](const kit::LogCapture& log) {
        return log.text().count("SupportOp::onSelectionsChanged");
    };

    orbit_kernel::ModelSelector::instance().selectNone();
    orbit_kernel::SupportOp mode;
    orbit_kernel::setOperationMode(&mode);
    const QVector3D before = first->globalSpaceBox().center();
    {
        kit::LogCapture log;
        click(top(*first));
        click(top(*second));
        EXPECT_EQ(orbit_kernel::selectionms(), (QList<ModelN*>{first, second}));
        click(top(*first));
        EXPECT_EQ(orbit_kernel::selectionms(), QList<ModelN*>{second});
        EXPECT_EQ(selectionLines(log), 3);
    }
    EXPECT_EQ(first->globalSpaceBox().center(), before);

    orbit_kernel::setOperationMode(nullptr);
    kit::LogCapture log;
    click(top(*first));
    EXPECT_EQ(orbit_kernel::selectionms(), QList<ModelN*>{first});
    EXPECT_EQ(selectionLines(log), 0);
}

}  // namespace
