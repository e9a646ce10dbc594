#include "host/kernel/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace zvkernel {

QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString logFolder() { return dataFolder() + "/Log"; }

QString resourcesFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources/resources");
}

QString pluginFolder() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../PlugIns"); }

}  // namespace zvkernel

bool mkMutiDir(const QString& folder) { return QDir().mkpath(folder); }
