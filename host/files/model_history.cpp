#include "host/files/model_history.h"

#include <QFileInfo>

#include "host/files/io_manager.h"
#include "host/settings/file_cache_system.h"

namespace orbit_kernel {
namespace {

QStringList existing(const QStringList& paths) {
    QStringList found;
    std::ranges::copy_if(paths, std::back_inserter(found), [](const QString& path) { return QFileInfo::exists(path); });
    return found;
}

}  // namespace

void ModelHistory::execute() {
    m_models = existing(FileCacheSystem::instance().subFiles());
    m_projects = existing(FileCacheSystem::instance().subProjects());
}

void ModelHistory::loadFile(const QString& file) { zvkernel::IoManager::instance().open({file}); }

}  // namespace orbit_kernel
