#include "host/files/io_manager.h"

#include <QDebug>
#include <QDir>

#include "host/files/folder_view.h"
#include "host/settings/file_cache_system.h"
#include "host/ui/file_dialogs.h"
#include "host/ui/kernel_ui.h"

namespace zvkernel {

IoManager::IoManager() {
    connect(orbit_kernel::getKernelUI(), &orbit_kernel::KernelUI::filesDropped, this, &IoManager::open);
}

void IoManager::addOpener(const QString& suffix, const std::function<void(const QString&)>& opener) {
    m_openers.insert(suffix, opener);
}

void IoManager::open(const QStringList& paths) {
    QStringList models;
    for (const QString& path : paths) {
        if (const auto opener = m_openers.value(QFileInfo(path).suffix().toLower())) {
            opener(path);
        } else {
            models << path;
        }
    }
    if (!models.isEmpty()) m_loader.load(models);
}

void IoManager::qOpen() {
    QString patterns = "*.stl *.STL";
    for (const QString& suffix : m_openers.keys()) patterns += " *." + suffix;
    const QStringList recent = orbit_kernel::FileCacheSystem::instance().subFiles();
    const QString folder = recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.first()).path();
    askOpenFiles({tr("Open"), folder, tr("Models and projects") + " (" + patterns + ')'},
                 [this](const QStringList& paths) { open(paths); });
}

void IoManager::chooseFolder(const QString& title, const QString& start, QJSValue chosen) const {
    askFolder({title, start, {}}, [chosen](const QString& folder) mutable {
        const QJSValue result = chosen.call({folder});
        if (result.isError()) qWarning() << result.toString();
    });
}

void IoManager::noteSaved(const QString& path) {
    const QFileInfo saved(path);
    m_lastSaveFolder = saved.isDir() ? saved.absoluteFilePath() : saved.absolutePath();
}

void IoManager::openLastSaveFolder() const { orbit_kernel::showFolder(m_lastSaveFolder); }

}  // namespace zvkernel
