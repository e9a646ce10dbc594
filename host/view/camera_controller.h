#pragma once

#include <QMatrix4x4>
#include <QObject>
#include <QSizeF>

#include "host/kernel/service.h"
#include "host/mesh/ray.h"

namespace orbit_kernel {

/// "CameraController": a camera that circles a target with z up. Screen points are the view's pixels, y down.
class CameraController : public QObject, public zvkernel::Service<CameraController> {
    Q_OBJECT
    Q_PROPERTY(bool perspective READ perspective NOTIFY changed)

public:
    enum class Side { Top, Bottom, Left, Right, Front, Back };

    CameraController();

    void setViewport(const QSizeF& size);
    QSizeF viewport() const { return m_viewport; }

    /// Shows the whole platform from above its front right corner.
    void showHome();
    void lookFrom(Side side);
    void orbit(const QPointF& pixels);
    void pan(const QPointF& pixels);
    /// A factor above 1 goes nearer; what lies under `point` stays there.
    void zoom(float factor, const QPointF& point);

    bool perspective() const { return m_perspective; }
    /// Between perspective and orthogonal projection.
    Q_INVOKABLE void viewSwitch();

    QVector3D target() const { return m_target; }
    QVector3D eye() const;
    /// The unit directions of the screen's right and top, and towards the viewer.
    QVector3D right() const;
    QVector3D up() const;
    QVector3D back() const;
    bool looksFromBelow() const { return m_pitch < 0; }

    QMatrix4x4 projectionMatrix() const;
    /// The direction has unit length.
    viewkit_3d::Ray rayThrough(const QPointF& point) const;
    /// Far off the screen for a point behind the camera.
    QPointF project(const QVector3D& point) const;

signals:
    void changed();

private:
    float mmPerPixel() const;
    /// From the target to where `point` lies in the target's plane.
    QVector3D offsetOf(const QPointF& point) const;

    QSizeF m_viewport{980, 680};
    QVector3D m_target;
    QVector3D m_platformSize;
    float m_distance = 1;  // mm
    float m_yaw = 0;       // degrees; 0 looks from the front
    float m_pitch = 0;     // degrees above the platform
    bool m_perspective = true;
};

}  // namespace orbit_kernel
