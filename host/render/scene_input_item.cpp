#include "host/render/scene_input_item.h"

#include "host/view/camera_controller.h"
#include "host/view/scene_input.h"

namespace orbit_kernel {

SceneInputItem::SceneInputItem(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton | Qt::MiddleButton | Qt::RightButton);
    setAcceptHoverEvents(true);
}

void SceneInputItem::geometryChanged(const QRectF& geometry, const QRectF& previous) {
    CameraController::instance().setViewport(geometry.size());
    QQuickItem::geometryChanged(geometry, previous);
}

void SceneInputItem::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus();
    SceneInput::instance().mousePress(event);
}

void SceneInputItem::mouseMoveEvent(QMouseEvent* event) { SceneInput::instance().mouseMove(event); }

void SceneInputItem::mouseReleaseEvent(QMouseEvent* event) { SceneInput::instance().mouseRelease(event); }

void SceneInputItem::mouseUngrabEvent() { SceneInput::instance().mouseUngrab(); }

void SceneInputItem::hoverMoveEvent(QHoverEvent* event) { SceneInput::instance().hover(event); }

void SceneInputItem::wheelEvent(QWheelEvent* event) { SceneInput::instance().wheel(event); }

void SceneInputItem::keyPressEvent(QKeyEvent* event) { SceneInput::instance().keyPress(event); }

void SceneInputItem::keyReleaseEvent(QKeyEvent* event) { SceneInput::instance().keyRelease(event); }

}  // namespace orbit_kernel
