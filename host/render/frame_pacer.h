#pragma once

#include <QPointer>
#include <QQuickItem>

namespace orbit_kernel {

/// Lets a `Scene3D` rest. That item marks itself as changed at the start of every frame, which asks for another, and
/// so keeps the whole window drawing. In a frame for which it was marked already it asks for nothing: so this marks it
/// ahead, for a few frames after `wake`, before any frame that the window's timer starts, and for one after any frame
/// that came another way.
class FramePacer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* scene READ scene WRITE setScene)

public:
    using QObject::QObject;

    QQuickItem* scene() const { return m_scene; }
    /// Follows the frames of the scene's window, whichever it is in. Setting the same scene again changes nothing.
    void setScene(QQuickItem* scene);
    Q_INVOKABLE void wake();

signals:
    void rested();

private:
    void watch(QQuickWindow* window);
    void endFrame();
    void markAhead();
    void frameDue(QWindow* window);

    QPointer<QQuickItem> m_scene;
    QPointer<QQuickWindow> m_window;  // the one whose frames are counted
    int m_framesLeft = 0;
    bool m_marked = false;
};

}  // namespace orbit_kernel
