#pragma once

#include <QPointer>

#include "host/kernel/service.h"
#include "host/view/camera_navigator.h"
#include "host/view/model_handler.h"

namespace orbit_kernel {

/// "SceneInput": offers each event of the view to the operation mode, then to the models, then to the camera.
/// Keys that none of them wants go to the window.
class SceneInput : public QObject, public zvkernel::Service<SceneInput> {
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)

public:
    viewkit_3d::SceneOperateMode* mode() const { return m_mode; }
    void setMode(viewkit_3d::SceneOperateMode* mode);
    QString hint() const;

    /// Where a mode sends the middle button's events to have the view moved as usual.
    viewkit_3d::EventCheckHandler& midButtonReceiver() { return m_navigator; }

    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    /// The view has lost the pointer in mid-gesture: ends it where it is.
    void mouseUngrab();
    void hover(QHoverEvent* event);
    void wheel(QWheelEvent* event);
    void keyPress(QKeyEvent* event);
    void keyRelease(QKeyEvent* event);

signals:
    void hintChanged();

private:
    using Handler = viewkit_3d::EventCheckHandler;

    /// Returns who consumed the event, or null.
    template <class Event>
    Handler* offer(bool (Handler::*handle)(Event*), Event* event);
    void endGesture(QMouseEvent* event);

    QPointer<viewkit_3d::SceneOperateMode> m_mode;
    ModelHandler m_models;
    CameraNavigator m_navigator;

    // The gesture in progress. Other buttons are ignored until it ends.
    Qt::MouseButton m_button = Qt::NoButton;
    Handler* m_owner = nullptr;
    QPoint m_pressPoint;
    QPoint m_lastPoint;
    bool m_dragged = false;
};

/// Detaches the installed mode and attaches `mode`, which the caller keeps. Null only detaches.
void setOperationMode(viewkit_3d::SceneOperateMode* mode);

/// The two points are so near that the hand did not mean to move.
bool isClick(const QPoint& press, const QPoint& release);

}  // namespace orbit_kernel
