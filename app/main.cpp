#include <QAction>
#include <QQuickItem>
#include <QWebSocket>

#include "host/context/vesta_context.h"
#include "host/kernel/app_main.h"

/// Keeps the program linked against the widget, WebSocket and Quick libraries, which the host and the QML need.
void dumpFunc() {
    const QAction action;
    const QWebSocket socket(QString(), QWebSocketProtocol::Version13);
    const QQuickItem item;
}

int main(int argc, char** argv) {
    dumpFunc();
    return zvkernel::appMain(argc, argv, zvkernel::AppModuleFactory(orbit_kernel::createVestaContext));
}
