#include "tests/kit/qt/private_network.h"

#include <QDir>
#include <QNetworkInterface>
#include <QThread>
#include <algorithm>

namespace kit {

bool networkIsPrivate() {
    return std::ranges::all_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& adapter) {
        return adapter.flags().testFlag(QNetworkInterface::IsLoopBack) ||
               !adapter.flags().testFlag(QNetworkInterface::IsUp);
    });
}

FixedPortsLock::FixedPortsLock() : file(QDir::temp().filePath("vesta-printer-ports.lock")) {
    file.setStaleLockTime(0);  // stale only when its process is gone
    // Not lock(), whose pauses grow to seconds.
    while (!file.tryLock() && file.error() == QLockFile::LockFailedError) QThread::msleep(10);
}

}  // namespace kit
