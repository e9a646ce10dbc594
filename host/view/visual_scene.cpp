#include "host/view/visual_scene.h"

#include <Qt3DCore/QEntity>
#include <utility>

#include "host/view/camera_controller.h"

namespace orbit_kernel {

VisualScene::VisualScene() {
    connect(&CameraController::instance(), &CameraController::changed, this, [this] {
        const bool below = CameraController::instance().looksFromBelow();
        if (std::exchange(m_below, below) != below) emit camViewBottom(below);
    });
}

void VisualScene::executeMode(int mode) {
    m_mode = static_cast<DisplayMode>(mode);
    emit updateRequested();
}

void VisualScene::resetIndicatorAngle() { CameraController::instance().showHome(); }

void VisualScene::setIndicatorScreenPos(const QPointF& point, qreal length) {
    m_indicatorFoot = point;
    m_indicatorLength = length;
    emit indicatorMoved();
}

QRectF VisualScene::indicatorRect() const {
    const qreal bottom = CameraController::instance().viewport().height() - m_indicatorFoot.y();
    return {m_indicatorFoot.x() - m_indicatorLength / 2, bottom - m_indicatorLength, m_indicatorLength,
            m_indicatorLength};
}

Qt3DCore::QEntity* VisualScene::rootEntity() const { return qobject_cast<Qt3DCore::QEntity*>(m_root); }

void VisualScene::setRootEntity(Qt3DCore::QEntity* root) { m_root = root; }

bool isOperatedOnWorldIndicator(const QPoint& point) { return VisualScene::instance().indicatorRect().contains(point); }

void showEntity(Qt3DCore::QEntity* entity) {
    if (Qt3DCore::QEntity* root = VisualScene::instance().rootEntity()) entity->setParent(root);
    entity->setEnabled(true);
    VisualScene::instance().requestUpdateScene();
}

void hideEntity(Qt3DCore::QEntity* entity) {
    entity->setEnabled(false);
    VisualScene::instance().requestUpdateScene();
}

}  // namespace orbit_kernel
