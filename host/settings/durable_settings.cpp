#include "host/settings/durable_settings.h"

#include <QFileInfo>

#include "foundation/files/file_sync.h"

namespace orbit_kernel {

DurableSettings::~DurableSettings() {
    sync();
    if (status() != QSettings::NoError) return;
    FileSync::current().syncFolder(QFile::encodeName(QFileInfo(fileName()).path()).toStdString());
}

}  // namespace orbit_kernel
