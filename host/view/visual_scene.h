#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>

#include "host/kernel/service.h"

namespace Qt3DCore {
class QEntity;
}

namespace orbit_kernel {

enum class DisplayMode { Faces = 1, Lines = 2, FacesAndLines = 3 };

/// "VisualScene" and "Command.viewShow": how the scene is shown.
class VisualScene : public QObject, public zvkernel::Service<VisualScene> {
    Q_OBJECT
    Q_PROPERTY(int mode READ modeNumber NOTIFY updateRequested)
    /// Where the view cube is, in the view's pixels.
    Q_PROPERTY(QRectF indicatorRect READ indicatorRect NOTIFY indicatorMoved)

public:
    VisualScene();

    DisplayMode displayMode() const { return m_mode; }
    Q_INVOKABLE void executeMode(int mode);

    Q_INVOKABLE void resetIndicatorAngle();
    /// `point` is the middle of the cube's lower edge, with y measured from the bottom of the view.
    Q_INVOKABLE void setIndicatorScreenPos(const QPointF& point, qreal length);
    QRectF indicatorRect() const;

    /// The view follows models, selection and camera by itself. Call this after changing an entity of your own.
    Q_INVOKABLE void requestUpdateScene() { emit updateRequested(); }

    /// Null while no view shows the scene.
    Qt3DCore::QEntity* rootEntity() const;
    void setRootEntity(Qt3DCore::QEntity* root);

signals:
    void updateRequested();
    void indicatorMoved();
    /// The camera has gone below the platform, or has come back up.
    void camViewBottom(bool below);

private:
    int modeNumber() const { return static_cast<int>(m_mode); }

    DisplayMode m_mode = DisplayMode::Faces;
    QPointF m_indicatorFoot;
    qreal m_indicatorLength = 0;
    bool m_below = false;
    QPointer<QObject> m_root;
};

bool isOperatedOnWorldIndicator(const QPoint& point);

/// Shows an entity of the caller's in the scene's coordinates. It becomes a child of the view's root, when there is
/// one.
void showEntity(Qt3DCore::QEntity* entity);
void hideEntity(Qt3DCore::QEntity* entity);

}  // namespace orbit_kernel
