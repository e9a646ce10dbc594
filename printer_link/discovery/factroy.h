#pragma once

class AbstractTcpTrans;
class AbstractUdpScan;
class QObject;

/// Creates nothing: every creator returns null. Construct `BasicUdpScan` and `BasicTcpTrans` directly.
class Factroy {
public:
    AbstractUdpScan* createBasicUdpScan(int /*port*/) { return nullptr; }
    AbstractTcpTrans* createBasicTcpTrans(int /*port*/) { return nullptr; }
    QObject* createBasicHttpServer(int /*port*/) { return nullptr; }
};
