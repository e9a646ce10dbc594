#include "host/view/model_handler.h"

#include <QMouseEvent>
#include <utility>

#include "host/files/commands.h"
#include "host/kernel/theme.h"
#include "host/scene/arrange.h"
#include "host/scene/model_selector.h"
#include "host/ui/kernel_ui.h"
#include "host/view/camera_controller.h"
#include "host/view/picking.h"
#include "host/view/scene_input.h"

namespace orbit_kernel {
namespace {

constexpr float kNudge = 1;            // mm for one key press
constexpr float kTurn = 15;            // degrees for one key press
constexpr float kFlattestDrag = 0.1f;  // sine of the view's slope; below it the platform is seen edge-on

bool modelsMayMove() {
    const ViewState state = getKernelUI()->viewState();
    return state == ViewState::Prepare || state == ViewState::Layout;
}

bool extendsSelection(const QMouseEvent* event) {
    const viewkit_3d::SceneOperateMode* mode = SceneInput::instance().mode();
    return (event->modifiers() & Qt::ControlModifier) || (mode && mode->shouldMultipleSelect());
}

bool handlePlainKey(int key, bool shift) {
    const QList<ModelN*> models = selectionms();
    const auto turn = [&](const QVector3D& axis, bool clockwise) {
        turnModels(models, QQuaternion::fromAxisAndAngle(axis, clockwise ? -kTurn : kTurn));
    };
    if (shift && key != Qt::Key_X && key != Qt::Key_Y) return false;
    // clang-format off
    switch (key) {
        case Qt::Key_F1: centerModels(models); break;
        case Qt::Key_F2: bottomModels(models); break;
        case Qt::Key_D: moveModels(models, {kNudge, 0, 0}); break;
        case Qt::Key_A: moveModels(models, {-kNudge, 0, 0}); break;
        case Qt::Key_W: moveModels(models, {0, kNudge, 0}); break;
        case Qt::Key_S: moveModels(models, {0, -kNudge, 0}); break;
        case Qt::Key_Q: turn({0, 0, 1}, /*clockwise=*/true); break;
        case Qt::Key_E: turn({0, 0, 1}, /*clockwise=*/false); break;
        case Qt::Key_X: turn({1, 0, 0}, !shift); break;
        case Qt::Key_Y: turn({0, 1, 0}, !shift); break;
        default: return false;
    }
    // clang-format on
    return true;
}

}  // namespace

bool ModelHandler::leftMouseButtonPress(QMouseEvent* event) {
    if (getKernelUI()->viewState() == ViewState::Supports) return false;
    m_pressPoint = event->pos();
    m_moved = false;
    m_gesture = Gesture::Box;

    const auto hit = pickSurface(event->localPos());
    if (hit && !extendsSelection(event) && modelsMayMove()) {
        if (!hit->model->selected()) ModelSelector::instance().select({hit->model});
        m_gesture = Gesture::Drag;
        m_grabbed = hit->position;
        m_beforeDrag = SpaceManager::instance().state();
    }
    return true;
}

void ModelHandler::leftMouseButtonMove(QMouseEvent* event) {
    m_moved = m_moved || !isClick(m_pressPoint, event->pos());
    if (!m_moved) return;
    if (m_gesture == Gesture::Drag) return dragTo(event->localPos());

    const QColor accent(zvkernel::colors::kAccent);
    getKernelUI()->showRectangleSelector({m_pressPoint, event->pos()},
                                         QVector4D(accent.redF(), accent.greenF(), accent.blueF(), 1));
}

void ModelHandler::dragTo(const QPointF& point) {
    const QVector3D back = CameraController::instance().back();
    const QVector3D planeNormal = std::abs(back.z()) < kFlattestDrag ? back : QVector3D(0, 0, 1);
    QVector3D target;
    if (!viewkit_3d::lineCollidePlane(m_grabbed, planeNormal, visRay(point), target)) return;

    const QVector3D step = (target - m_grabbed) * QVector3D(1, 1, 0);
    m_grabbed += step;
    SpaceManager::instance().editUnrecorded([&] { moveModels(selectionms(), step); });
}

void ModelHandler::leftMouseButtonRelease(QMouseEvent* event) {
    const Gesture gesture = std::exchange(m_gesture, Gesture::None);
    if (gesture == Gesture::Drag) return SpaceManager::instance().record(std::exchange(m_beforeDrag, {}));
    if (!m_moved) return;

    getKernelUI()->dismissRectangleSelector();
    QList<ModelN*> models = extendsSelection(event) ? selectionms() : QList<ModelN*>();
    for (ModelN* model : modelsInRectangle(QRectF(m_pressPoint, event->pos()).normalized())) {
        if (!models.contains(model)) models << model;
    }
    ModelSelector::instance().select(models);
}

bool ModelHandler::leftMouseButtonClick(QMouseEvent* event) {
    if (getKernelUI()->viewState() == ViewState::Supports) return false;
    const auto hit = pickSurface(event->localPos());
    if (!extendsSelection(event)) {
        ModelSelector::instance().select(hit ? QList{hit->model} : QList<ModelN*>());
    } else if (hit) {
        ModelSelector::instance().toggle(hit->model);
    }
    return true;
}

bool ModelHandler::rightMouseButtonClick(QMouseEvent* event) {
    if (getKernelUI()->viewState() != ViewState::Prepare) return false;
    const auto hit = pickSurface(event->localPos());
    if (!hit) ModelSelector::instance().selectNone();
    if (hit && !hit->model->selected()) ModelSelector::instance().select({hit->model});
    getKernelUI()->callWindow("requstRClickSow", {hit ? 1 : 0});
    return true;
}

bool ModelHandler::keyPress(QKeyEvent* event) {
    if (m_gesture == Gesture::Drag) return true;  // an edit now would fall inside the drag's undo step
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!modelsMayMove()) return false;
    if (modifiers == Qt::ControlModifier) return handleControlKey(event->key());
    return !(modifiers & ~Qt::ShiftModifier) && handlePlainKey(event->key(), modifiers == Qt::ShiftModifier);
}

bool ModelHandler::handleControlKey(int key) {
    const auto copies = [](const auto& models) {
        std::vector<ModelNPtr> result;
        result.reserve(models.size());
        for (const auto& model : models) result.push_back(copyOf(*model));
        return result;
    };
    if (key == Qt::Key_C && !selectionms().isEmpty()) {
        m_clipboard = copies(selectionms());
    } else if (key == Qt::Key_V) {
        addToFreeSpots(copies(m_clipboard));
    } else if (key == Qt::Key_S) {
        Commands::instance().saveSelectionInOne();
    } else {
        return false;
    }
    return true;
}

}  // namespace orbit_kernel
