#pragma once

#include <QObject>
#include <memory>
#include <vector>

namespace zvkernel {

/// Instantiates and initialises every plug-in in a folder, and ends them when it dies. A library that cannot be
/// loaded, or is no `OrbitInterface`, is skipped with a warning.
class PluginLoader {
public:
    explicit PluginLoader(const QString& folder);
    ~PluginLoader();
    PluginLoader(const PluginLoader&) = delete;
    PluginLoader& operator=(const PluginLoader&) = delete;

private:
    std::vector<std::unique_ptr<QObject>> m_instances;
};

}  // namespace zvkernel
