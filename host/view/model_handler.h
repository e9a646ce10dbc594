#pragma once

#include "host/scene/space_manager.h"
#include "host/view/scene_operate_mode.h"

namespace orbit_kernel {

/// What the left button and the keys do to models when no mode wants them: select by click or box, drag, nudge, turn,
/// copy and paste. Models move only while preparing and laying out, and in the support step nothing happens at all.
class ModelHandler : public viewkit_3d::EventCheckHandler {
public:
    bool leftMouseButtonPress(QMouseEvent* event) override;
    void leftMouseButtonMove(QMouseEvent* event) override;
    void leftMouseButtonRelease(QMouseEvent* event) override;
    bool leftMouseButtonClick(QMouseEvent* event) override;
    bool rightMouseButtonClick(QMouseEvent* event) override;
    bool keyPress(QKeyEvent* event) override;

private:
    enum class Gesture { None, Box, Drag };

    void dragTo(const QPointF& point);
    bool handleControlKey(int key);

    Gesture m_gesture = Gesture::None;
    QPoint m_pressPoint;
    bool m_moved = false;
    QVector3D m_grabbed;  // the point of the model that follows the pointer
    SceneState m_beforeDrag;
    std::vector<ModelNPtr> m_clipboard;
};

}  // namespace orbit_kernel
