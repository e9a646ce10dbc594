#pragma once

#include <QQuickItem>

namespace orbit_kernel {

/// The base of the QML type `QuickScene3DWrapper`: hands its events to `SceneInput` and its size to the camera.
class SceneInputItem : public QQuickItem {
    Q_OBJECT

public:
    explicit SceneInputItem(QQuickItem* parent = nullptr);

protected:
    void geometryChanged(const QRectF& geometry, const QRectF& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override { hoverMoveEvent(event); }
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override { hoverMoveEvent(event); }
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace orbit_kernel
