#pragma once

#include <QObject>
#include <QPoint>

namespace zvkernel {

/// `zvkernel_device_util`: the screen, the graphics driver and the input devices.
class DeviceUtil : public QObject {
    Q_OBJECT

public:
    /// The driver offers desktop OpenGL 3.0 or later.
    Q_INVOKABLE bool isDesktopGL() const;

    /// On the desktop; steady while the window under it moves.
    Q_INVOKABLE QPoint cursorPosition() const;

    /// Multiplies every size, for dense screens that the system does not scale itself.
    static qreal screenScaleFactor();

    /// At most 1: shrinks the tall dialogs on a low screen.
    static qreal screenRatio();
};

}  // namespace zvkernel
