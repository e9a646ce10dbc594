#include "tests/kit/qt/event_loop.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace kit {

bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    // A real loop, unlike processEvents, also carries out deferred deletions.
    const QDeadlineTimer deadline(limit);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(1);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        loop.exec();
    }
    return true;
}

}  // namespace kit
