#pragma once

#include <QLockFile>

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

}  // namespace kit

#define SKIP_UNLESS_NETWORK_IS_PRIVATE() \
    if (!kit::networkIsPrivate()) GTEST_SKIP() << "This test broadcasts: run it through scripts/offline."
