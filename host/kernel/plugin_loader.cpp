#include "host/kernel/plugin_loader.h"

#include <QDebug>
#include <QDir>
#include <QPluginLoader>

#include "host/kernel/orbit_interface.h"

namespace zvkernel {

PluginLoader::PluginLoader(const QString& folder) {
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        if (!QLibrary::isLibrary(file.fileName())) continue;

        QPluginLoader library(file.absoluteFilePath());
        std::unique_ptr<QObject> instance(library.instance());
        auto* plugin = qobject_cast<OrbitInterface*>(instance.get());
        if (!plugin) {
            qWarning() << "Skipped the plug-in" << file.fileName() << library.errorString();
            continue;
        }
        plugin->initialize();
        m_instances.push_back(std::move(instance));
    }
}

PluginLoader::~PluginLoader() {
    // The libraries stay loaded: undo entries and queued events may still point into their code.
    for (; !m_instances.empty(); m_instances.pop_back()) {
        qobject_cast<OrbitInterface*>(m_instances.back().get())->uninitialize();
    }
}

}  // namespace zvkernel
