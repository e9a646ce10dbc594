#include "host/kernel/object_registry.h"

#include <QHash>
#include <QPointer>
#include <QQmlEngine>

namespace orbit_kernel {
namespace {

QHash<QString, QPointer<QObject>>& registry() {
    static QHash<QString, QPointer<QObject>> objects;
    return objects;
}

}  // namespace

void registerObject(const QString& name, QObject* object) {
    // QML would otherwise collect an object without a parent once `obj` has returned it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    registry().insert(name, object);
}

QObject* registeredObject(const QString& name) { return registry().value(name); }

}  // namespace orbit_kernel
