#include <QKeyEvent>
#include <QUndoStack>
#include <random>

#include "host/mesh/standard_shapes.h"
#include "host/scene/layer_range.h"
#include "host/scene/model_selector.h"
#include "host/scene/packing.h"
#include "host/tools/layout_tool.h"
#include "host/tools/placement_tools.h"
#include "host/view/camera_controller.h"
#include "host/view/scene_input.h"
#include "tests/host/host_fixture.h"

namespace {

using namespace orbit_kernel;
using hostmesh::makeCuboid;
using kit::IsNear;

class Scene : public kit::HostTest {
protected:
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        SceneInput::instance().keyPress(&event);
    }
};

TEST(Placements, TurningAndMirroringActAboutTheAxesOfTheScene) {
    const QVector3D probe(1, 2, 3);
    const QVector3D starts[] = {{0, 0, 0}, {30, 50, -100}, {10, 90, 20}, {0, -90, 0}, {25, 89.99f, 70}, {180, 45, 0}};
    for (const QVector3D& angles : starts) {
        const Placement start{{}, angles, {2, -1, 0.5f}};
        for (const QVector3D& axis : {QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(0, 0, 1), QVector3D(1, 2, 3)}) {
            const QQuaternion turn = QQuaternion::fromAxisAndAngle(axis, 45);
            EXPECT_THAT(start.turned(turn).matrix().map(probe),
                        IsNear(turn.rotatedVector(start.matrix().map(probe)), 1e-3f));
        }
        for (int axis = 0; axis < 3; ++axis) {
            QVector3D expected = start.matrix().map(probe);
            expected[axis] *= -1;
            EXPECT_THAT(start.mirrored(axis).matrix().map(probe), IsNear(expected, 1e-5f));
        }
    }
}

TEST(Packing, RectanglesKeepTheirGapAndStayOnThePlatform) {
    std::mt19937 random(5);
    std::uniform_real_distribution<qreal> side(5, 45);
    const QRectF platform(-100, -60, 200, 120);
    for (const int count : {1, 12, 60}) {
        std::vector<QSizeF> sizes;
        sizes.reserve(count);
        for (int i = 0; i < count; ++i) {
            const qreal width = side(random);  // drawn before the depth, which arguments of a call would not promise
            sizes.emplace_back(width, side(random));
        }
        const std::vector<PackedSpot> spots = packRectangles(sizes, platform.size(), 2, /*mayTurn=*/true);

        std::vector<QRectF> placed;
        qreal covered = 0;
        for (int i = 0; i < count; ++i) {
            QRectF place({}, spots[i].turned ? sizes[i].transposed() : sizes[i]);
            place.moveCenter(spots[i].centre);
            EXPECT_EQ(platform.adjusted(-0.01, -0.01, 0.01, 0.01).contains(place), spots[i].inside);
            for (const QRectF& other : placed) EXPECT_FALSE(other.intersects(place.adjusted(-1.99, -1.99, 1.99, 1.99)));
            placed.push_back(place);
            covered += spots[i].inside * place.width() * place.height();
        }
        if (count <= 12) {
            EXPECT_TRUE(std::ranges::all_of(spots, &PackedSpot::inside));
        } else {
            EXPECT_GT(covered, 0.7 * platform.width() * platform.height());
        }
    }
}

TEST_F(Scene, EveryEditIsOneUndoStepAndNoEditIsNone) {
    addModel(makeCuboid({40, 20, 10}));
    addModel(makeCuboid({10, 150, 10}));
    auto& move = object<MoveTool>("Command.MovePanel");
    auto& rotate = object<RotateTool>("Command.RotatePanel");
    auto& scale = object<ScaleTool>("Command.ScalePanel");
    const std::function<void()> edits[] = {
        [&] { object<LayoutTool>("Command.LayoutPanel").autoLayout(0); },
        [&] { move.setPosition(2, 7); },
        [&] { move.bottom(); },
        [&] { rotate.setAngle(1, 30); },
        [&] { rotate.turn(0, 45); },
        [&] { rotate.reset(); },
        [&] { scale.setSize(0, 15); },
        [&] { scale.fit(); },
        [&] { scale.reset(); },
        [&] { object<MirrorTool>("Command.MirrorPanel").mirror(2); },
        [&] { object<CloneTool>("Command.ClonePanel").clone(2); },
        [&] { space().deleteAll(); },
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(&edit - edits);
        selectAll();
        const SceneState before = space().state();
        edit();
        waitForJobs();
        const SceneState after = space().state();
        ASSERT_FALSE(after == before);
        space().undoStack()->undo();
        EXPECT_TRUE(space().state() == before);
        space().undoStack()->redo();
        EXPECT_TRUE(space().state() == after);
    }
    EXPECT_EQ(ModelSelector::instance().selectedCount(), 0);

    addModel(makeCuboid({1, 1, 1}));
    const int steps = space().undoStack()->count();
    move.center();
    rotate.reset();
    scale.setPercent(0, 100);
    EXPECT_EQ(space().undoStack()->count(), steps);
}

TEST_F(Scene, LayoutTurnsALongModelOnlyWhenAllowed) {
    addModel(makeCuboid({10, 150, 10}));
    auto& layout = object<LayoutTool>("Command.LayoutPanel");
    layout.autoLayout(1);
    waitForJobs();
    EXPECT_EQ(space().inModelNumber(), 0);
    EXPECT_EQ(dialogs.size(), 1u);

    layout.autoLayout(0);
    waitForJobs();
    EXPECT_EQ(space().inModelNumber(), 1);
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(Scene, ClonesShareTheMeshButNeitherNameNorPlace) {
    const ModelN* original = addModel(makeCuboid({20, 20, 20}), "a.stl");
    object<CloneTool>("Command.ClonePanel").clone(8);
    EXPECT_EQ(space().inModelNumber(), 9);
    EXPECT_EQ(modelns().last()->objectName(), "a (9).stl");
    for (const ModelN* model : modelns()) {
        EXPECT_EQ(model->modelNData(), original->modelNData());
        for (const ModelN* other : modelns())
            EXPECT_EQ(footprintOf(*model).intersects(footprintOf(*other)), model == other);
    }
}

TEST_F(Scene, ASwapKeepsTheModelNumberSteadyAndBakedDataStaysInPlace) {
    ModelN* model = addModel(makeCuboid({40, 20, 10}));
    turnModels({model}, QQuaternion::fromAxisAndAngle(1, 1, 0, 30));
    model->setLowerZPosition(5);
    const hostmesh::Box box = model->globalSpaceBox();
    const auto baked =
        zvkernel::createModelNData({std::make_shared<hostmesh::TriMesh>(model->placedMesh().baked()), {}, "b"});
    space().edit([&] { model->setBakedData(baked); });
    EXPECT_THAT(model->globalSpaceBox().min, IsNear(box.min, 1e-4f));
    EXPECT_NEAR(box.min.z(), 5, 1e-4);

    QObject::connect(&space(), &SpaceManager::modelNumberChanged, [] { ADD_FAILURE(); });
    auto* result = new ModelN;
    result->setModelNData(baked);
    batchModels({model}, {result}, /*reversible=*/true);
    EXPECT_EQ(selectionms(), QList{result});
    space().undoStack()->undo();
    EXPECT_EQ(modelns(), QList{model});
}

TEST_F(Scene, ModelsSwappedOneForOneKeepTheirPlacesInTheList) {
    const QList<ModelN*> models = {addModel(makeCuboid({10, 10, 10})), addModel(makeCuboid({10, 10, 20})),
                                   addModel(makeCuboid({10, 10, 30}))};
    const auto remade = [](const ModelN* model) {
        auto* result = new ModelN;
        result->setModelNData(model->modelNData());
        return result;
    };
    ModelN* const first = remade(models[0]);
    ModelN* const last = remade(models[2]);
    batchModels({models[2], models[0]}, {last, first}, /*reversible=*/true);
    EXPECT_EQ(modelns(), (QList{first, models[1], last}));
    space().undoStack()->undo();
    EXPECT_EQ(modelns(), models);
}

TEST_F(Scene, KeysNudgeAndTurnTheSelectionExceptInTheSupportStep) {
    const ModelN* model = addModel(makeCuboid({10, 10, 10}));
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, QVector3D, QVector3D> keys[] = {
        {Qt::Key_D, {}, {1, 0, 0}, {}},   {Qt::Key_A, {}, {-1, 0, 0}, {}},
        {Qt::Key_W, {}, {0, 1, 0}, {}},   {Qt::Key_S, {}, {0, -1, 0}, {}},
        {Qt::Key_Q, {}, {}, {0, 0, -15}}, {Qt::Key_E, {}, {}, {0, 0, 15}},
        {Qt::Key_X, {}, {}, {-15, 0, 0}}, {Qt::Key_X, Qt::ShiftModifier, {}, {15, 0, 0}},
        {Qt::Key_Y, {}, {}, {0, -15, 0}}, {Qt::Key_Y, Qt::ShiftModifier, {}, {0, 15, 0}},
    };
    for (const auto& [key, modifiers, position, angles] : keys) {
        SCOPED_TRACE(static_cast<char>(key));
        press(key, modifiers);
        EXPECT_THAT(object<MoveTool>("Command.MovePanel").position(), IsNear(position, 1e-5f));
        EXPECT_THAT(model->placement().angles, IsNear(angles, 1e-5f));
        space().undoStack()->undo();
    }
    moveModels(modelns(), {0, 0, 9});
    press(Qt::Key_F2);
    getKernelUI()->setCurViewState(2);
    press(Qt::Key_D);
    EXPECT_EQ(model->localPosition(), QVector3D(0, 0, 5));
}

TEST_F(Scene, PickingFindsTheShownSurfaceFromEverySide) {
    ModelN* model = addModel(makeCuboid({10, 10, 10}));
    space().edit([&] { model->reshapeInPlace({{}, {0, 0, 90}, {-4, 2, 3}}); });  // 20 x 40 x 30, mirrored
    const hostmesh::Box box = model->globalSpaceBox();
    CameraController& camera = CameraController::instance();
    const std::pair<Qt::Key, QVector3D> sides[] = {
        {Qt::Key_2, {0, 0, -1}}, {Qt::Key_4, {-1, 0, 0}}, {Qt::Key_6, {1, 0, 0}}, {Qt::Key_1, {0, -1, 0}},
        {Qt::Key_7, {0, -1, 0}}, {Qt::Key_3, {0, 1, 0}},  {Qt::Key_9, {0, 1, 0}}, {Qt::Key_8, {0, 0, 1}}};
    for (const auto& [key, outward] : sides) {
        SCOPED_TRACE(static_cast<char>(key));
        press(key, Qt::KeypadModifier);
        camera.viewSwitch();
        const QVector3D middle = box.center() + outward * box.size() / 2;
        const QPointF point = camera.project(middle);
        camera.zoom(1.1f, point);
        const auto hit = pickSurface(camera.project(middle));
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->position, IsNear(middle, 1e-2f));
        EXPECT_THAT(hit->normal, IsNear(outward, 1e-5f));
    }

    LayerRange::instance().setTopCurrentLayer(12);
    EXPECT_NEAR(pickSurface(camera.project({}))->position.z(), 0, 1e-2);
    model->setVisible(false);
    EXPECT_FALSE(pickSurface(camera.project({})));
}

}  // namespace
