#include "host/settings/file_cache_system.h"

#include <QFileInfo>
#include <QSettings>

#include "host/settings/durable_settings.h"

namespace orbit_kernel {
namespace {

constexpr char kFilesKey[] = "Recent/files";
constexpr char kProjectsKey[] = "Recent/projects";
constexpr int kMostEntries = 10;

QStringList withFirst(QStringList paths, const QString& path) {
    paths.prepend(QFileInfo(path).absoluteFilePath());
    paths.removeDuplicates();
    return paths.mid(0, kMostEntries);
}

}  // namespace

QStringList FileCacheSystem::subFiles() const { return QSettings().value(kFilesKey).toStringList(); }

QStringList FileCacheSystem::subProjects() const { return QSettings().value(kProjectsKey).toStringList(); }

void FileCacheSystem::noteFile(const QString& path) { store(kFilesKey, withFirst(subFiles(), path)); }

void FileCacheSystem::noteProject(const QString& path) { store(kProjectsKey, withFirst(subProjects(), path)); }

void FileCacheSystem::clearFileHistory() { store(kFilesKey, {}); }

void FileCacheSystem::clearProjectHistory() { store(kProjectsKey, {}); }

void FileCacheSystem::store(const char* key, const QStringList& paths) {
    DurableSettings().setValue(key, paths);
    emit changed();
}

}  // namespace orbit_kernel
