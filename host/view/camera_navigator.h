#pragma once

#include <QPointF>

#include "host/view/scene_operate_mode.h"

namespace orbit_kernel {

/// The right button turns the view, the middle one moves it, the wheel zooms, and the digits choose a side.
class CameraNavigator : public viewkit_3d::EventCheckHandler {
public:
    bool midMouseButtonPress(QMouseEvent* event) override;
    void midMouseButtonMove(QMouseEvent* event) override;
    bool rightMouseButtonPress(QMouseEvent* event) override { return midMouseButtonPress(event); }
    void rightMouseButtonMove(QMouseEvent* event) override;
    bool wheelEvent(QWheelEvent* event) override;
    bool keyPress(QKeyEvent* event) override;

private:
    QPointF advanceTo(const QMouseEvent* event);

    QPointF m_last;
};

}  // namespace orbit_kernel
