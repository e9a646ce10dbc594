#include "host/render/frame_pacer.h"

#include <QQuickWindow>
#include <utility>

#include "host/kernel/application.h"

namespace orbit_kernel {
namespace {

constexpr int kFramesPerChange = 8;  // a new mesh or shader takes Qt 3D several; those it does not need are cheap

}  // namespace

void FramePacer::setScene(QQuickItem* scene) {
    // A new language evaluates every binding again, this one included: watching twice would count each frame twice.
    if (scene == m_scene) return;
    if (m_scene) disconnect(m_scene, nullptr, this, nullptr);
    m_scene = scene;
    if (scene) connect(scene, &QQuickItem::windowChanged, this, &FramePacer::watch);
    watch(scene ? scene->window() : nullptr);
}

void FramePacer::watch(QQuickWindow* window) {
    if (m_window) disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (!window) return;
    connect(window, &QQuickWindow::afterSynchronizing, this, &FramePacer::endFrame, Qt::QueuedConnection);
    connect(window, &QQuickWindow::sceneGraphInitialized, this, &FramePacer::wake);
    // Marked while the window's request for that frame is still pending, the scene asks for nothing more.
    if (auto* application = qobject_cast<zvkernel::Application*>(QCoreApplication::instance()))
        connect(application, &zvkernel::Application::windowTimerDue, this, &FramePacer::frameDue, Qt::UniqueConnection);
    wake();
}

void FramePacer::wake() {
    m_framesLeft = kFramesPerChange;
    markAhead();
}

void FramePacer::endFrame() {
    const bool wasMarked = std::exchange(m_marked, false);
    if (m_framesLeft > 0 && --m_framesLeft == 0) emit rested();
    if (m_framesLeft > 0 || !wasMarked) markAhead();
}

void FramePacer::markAhead() {
    m_marked = true;
    if (m_scene) m_scene->update();
}

void FramePacer::frameDue(QWindow* window) {
    if (window == m_window) markAhead();
}

}  // namespace orbit_kernel
