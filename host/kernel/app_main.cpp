#include "host/kernel/app_main.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <clocale>
#include <cstdlib>

#include "host/kernel/folders.h"
#include "host/kernel/log_file.h"
#include "host/kernel/plugin_loader.h"
#include "host/kernel/theme.h"

namespace zvkernel {

std::unique_ptr<QApplication> createApplication(int& argc, char** argv) {
    QCoreApplication::setOrganizationName("Vesta");
    QCoreApplication::setApplicationName("VestaBox");
    QCoreApplication::setApplicationVersion(VESTA_VERSION);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    auto application = std::make_unique<QApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // Qt has just adopted the user's locale, and files hold decimal points
    applyTheme();
    return application;
}

Session::Session(const AppModuleFactory& factory)
    : m_module(factory()),
      m_plugins(std::make_unique<PluginLoader>(pluginFolder())),
      m_engine(std::make_unique<QQmlApplicationEngine>()) {
    installTheme(*m_engine);
    m_module->exposeTo(*m_engine);
}

Session::~Session() { m_module->shutDown(); }

bool Session::start() {
    m_engine->load(QUrl("qrc:/zizevaduv/res/main.qml"));
    return !m_engine->rootObjects().isEmpty();
}

int appMain(int argc, char** argv, const AppModuleFactory& factory) {
    const auto application = createApplication(argc, argv);
    const LogFile log(logFolder());
    Session session(factory);
    return session.start() ? QApplication::exec() : EXIT_FAILURE;
}

}  // namespace zvkernel
