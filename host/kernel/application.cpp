#include "host/kernel/application.h"

#include <QWindow>

namespace zvkernel {

bool Application::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Timer && receiver->isWindowType())
        emit windowTimerDue(static_cast<QWindow*>(receiver));
    return QApplication::notify(receiver, event);
}

}  // namespace zvkernel
