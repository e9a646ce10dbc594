#include "host/kernel/app_main.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <clocale>
#include <cstdlib>

#include "host/kernel/application.h"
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
    // Scene3D makes its Qt 3D engine while it draws its first frame, and part of that engine stays with the thread that
    // drew it. On a render thread of its own, new nodes are then set up from two threads at once, which now and then
    // crashes as models are added or the window closes. The basic loop draws on this thread; QSG_RENDER_LOOP still
    // chooses another.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");

    auto application = std::make_unique<Application>(argc, argv);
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
