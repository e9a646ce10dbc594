#pragma once

#include <QObject>
#include <QString>

namespace orbit_kernel {

/// Makes `object` reachable from QML as `VestaContext.obj(name)`, until it dies. The caller keeps ownership.
void registerObject(const QString& name, QObject* object);

/// Null when nothing living has that name.
QObject* registeredObject(const QString& name);

}  // namespace orbit_kernel
