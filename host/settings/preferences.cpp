#include "host/settings/preferences.h"

#include <QDir>
#include <QMetaProperty>
#include <QSettings>
#include <QStandardPaths>

#include "host/settings/durable_settings.h"

namespace orbit_kernel {
namespace {

QString existingFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return QDir(folder).exists() ? folder : QDir::homePath();
}

template <class Visit>
void forEachPreference(Visit visit) {
    const QMetaObject& meta = Preferences::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        visit(meta.property(i), QString("Preferences/") + meta.property(i).name());
    }
}

}  // namespace

Preferences::Preferences()
    : m_exportModelPath(existingFolder(QStandardPaths::DocumentsLocation)),
      m_exportSlicePath(m_exportModelPath),
      m_downloadModelPath(existingFolder(QStandardPaths::DownloadLocation)) {
    const QSettings settings;
    forEachPreference([&](const QMetaProperty& property, const QString& key) {
        if (settings.contains(key)) property.write(this, settings.value(key));
    });
    connect(this, &Preferences::changed, this, &Preferences::store);
}

void Preferences::store() const {
    DurableSettings settings;
    forEachPreference(
        [&](const QMetaProperty& property, const QString& key) { settings.setValue(key, property.read(this)); });
}

}  // namespace orbit_kernel
