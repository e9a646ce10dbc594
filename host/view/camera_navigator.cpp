#include "host/view/camera_navigator.h"

#include <QMouseEvent>
#include <cmath>
#include <utility>

#include "host/view/camera_controller.h"

namespace orbit_kernel {
namespace {

using Side = CameraController::Side;

constexpr float kZoomStep = 1.15f;  // for one notch of the wheel or one key press

constexpr std::pair<int, Side> kSideKeys[] = {
    {Qt::Key_8, Side::Top},   {Qt::Key_2, Side::Bottom}, {Qt::Key_4, Side::Left}, {Qt::Key_6, Side::Right},
    {Qt::Key_7, Side::Front}, {Qt::Key_1, Side::Front},  {Qt::Key_9, Side::Back}, {Qt::Key_3, Side::Back},
};

}  // namespace

QPointF CameraNavigator::advanceTo(const QMouseEvent* event) {
    return event->localPos() - std::exchange(m_last, event->localPos());
}

bool CameraNavigator::midMouseButtonPress(QMouseEvent* event) {
    m_last = event->localPos();
    return true;
}

void CameraNavigator::midMouseButtonMove(QMouseEvent* event) { CameraController::instance().pan(advanceTo(event)); }

void CameraNavigator::rightMouseButtonMove(QMouseEvent* event) { CameraController::instance().orbit(advanceTo(event)); }

bool CameraNavigator::wheelEvent(QWheelEvent* event) {
    const float notches = static_cast<float>(event->angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep};
    CameraController::instance().zoom(std::pow(kZoomStep, notches), event->position());
    return true;
}

bool CameraNavigator::keyPress(QKeyEvent* event) {
    CameraController& camera = CameraController::instance();
    const int key = event->key();
    if (event->modifiers() & Qt::ControlModifier) {
        const bool nearer = key == Qt::Key_Plus || key == Qt::Key_Equal;
        if (!nearer && key != Qt::Key_Minus) return false;
        camera.zoom(nearer ? kZoomStep : 1 / kZoomStep, QRectF({}, camera.viewport()).center());
        return true;
    }
    if (key == Qt::Key_Home || key == Qt::Key_5) {
        camera.showHome();
        return true;
    }
    const auto found = std::ranges::find(kSideKeys, key, &std::pair<int, Side>::first);
    if (found == std::end(kSideKeys)) return false;
    camera.lookFrom(found->second);
    return true;
}

}  // namespace orbit_kernel
