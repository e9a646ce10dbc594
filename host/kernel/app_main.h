#pragma once

#include <memory>

#include "host/kernel/app_module.h"

class QApplication;
class QQmlApplicationEngine;

namespace zvkernel {

class PluginLoader;

/// Creates the application, loads the plug-ins and the user interface, and runs until the window is closed.
/// Returns the exit status.
int appMain(int argc, char** argv, const AppModuleFactory& factory);

/// The Qt application with our names and look. `argc` and `argv` must outlive it.
std::unique_ptr<QApplication> createApplication(int& argc, char** argv);

/// One life of the user interface: the module, the plug-ins and the QML engine, ended in reverse order.
class Session {
public:
    explicit Session(const AppModuleFactory& factory);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Starts the QML entry; the window appears once the event loop runs. False when the entry is unusable.
    bool start();

    QQmlApplicationEngine& engine() { return *m_engine; }

private:
    std::unique_ptr<AppModule> m_module;
    std::unique_ptr<PluginLoader> m_plugins;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

}  // namespace zvkernel
