#include "tests/kit/qt/private_network.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QNetworkInterface>
#include <QTcpServer>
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

bool listenOnFixedPort(QTcpServer& server, std::uint16_t port) {
    const QDeadlineTimer deadline(std::chrono::seconds(75));
    while (!server.listen(QHostAddress::LocalHost, port)) {
        if (server.serverError() != QAbstractSocket::AddressInUseError || deadline.hasExpired()) return false;
        QThread::msleep(100);
    }
    return true;
}

}  // namespace kit
