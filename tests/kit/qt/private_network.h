#pragma once

#include <QLockFile>
#include <cstdint>

class QTcpServer;

namespace kit {

/// Whether loopback is the only interface that is up, so that a broadcast stays on this machine.
bool networkIsPrivate();

/// Held by a test while it binds or sends to the printers' fixed ports; other test processes wait for their turn.
class FixedPortsLock {
public:
    FixedPortsLock();

private:
    QLockFile file;
};

/// Listens on loopback at one of the printers' fixed ports. Those lie where the system picks the local ends of
/// outgoing connections, and such an end keeps its port for a minute after the connection closes, so this waits for
/// the port as long as that.
[[nodiscard]] bool listenOnFixedPort(QTcpServer& server, std::uint16_t port);

}  // namespace kit

#define SKIP_UNLESS_NETWORK_IS_PRIVATE() \
    if (!kit::networkIsPrivate()) GTEST_SKIP() << "This test broadcasts: run it through scripts/offline."
