#include "printer_link/discovery/tcp_trans.h"

#include <gmock/gmock.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "printer_link/discovery/discovery_protocol.h"
#include "tests/kit/qt/bytes.h"
#include "tests/kit/qt/event_loop.h"
#include "tests/kit/qt/private_network.h"

namespace {

using kit::kMiB;

/// With a raw listener in the printer's place.
class TcpTransTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kit::listenOnFixedPort(listener, discovery::kPrinterTcpPort));
        QObject::connect(&trans, &BasicTcpTrans::signalProgressValue, [this](int percent) { progress << percent; });
        QObject::connect(&trans, &BasicTcpTrans::signalTransFailed, [this] { ++failures; });
    }

    int send(const QString& path, const QString& name = "n") {
        progress.clear();
        return trans.transFile(QHostAddress::LocalHost, path, name);
    }

    QTcpSocket& accept() {
        kit::runUntil([this] { return listener.hasPendingConnections(); });
        return *listener.nextPendingConnection();
    }

    static QByteArray wholeStream(QTcpSocket& printer) {
        EXPECT_TRUE(kit::runUntil([&] { return printer.state() == QAbstractSocket::UnconnectedState; }));
        return printer.readAll();
    }

    /// More than the system's socket buffers hold.
    QString bigFile() {
        QString path = kit::fileIn(folder, "big", "");
        QFile::resize(path, 64 * kMiB);
        return path;
    }

    void expectFailureThenIdle() {
        EXPECT_TRUE(kit::runUntil([this] { return failures > 0; }));
        EXPECT_FALSE(progress.contains(100));
        ASSERT_EQ(send(kit::fileIn(folder, "next", "abc")), 0);
        EXPECT_EQ(wholeStream(accept()).mid(20), "nabc");
        EXPECT_EQ(failures, 1);
    }

    kit::FixedPortsLock turn;
    kit::TempFolder folder;
    QTcpServer listener;
    QList<int> progress;
    int failures = 0;
    BasicTcpTrans trans;
};

TEST_F(TcpTransTest, StreamIsTheHeaderAndTheFile) {
    const std::tuple<QString, int, const char*> cases[] = {
        {"é.z", kMiB + 1, "0000000000100019 0000000000000008 00000004 c3a92e7a"},
        {"a", 0, "0000000000000015 0000000000000005 00000001 61"},
        {QString(), kMiB, "0000000000100014 0000000000000004 ffffffff"},
    };
    for (const auto& [name, size, header] : cases) {
        SCOPED_TRACE(header);
        const QByteArray bytes = kit::randomBytes(size);
        ASSERT_EQ(send(kit::fileIn(folder, "part", bytes), name), 0);
        EXPECT_EQ(trans.transFile(QHostAddress::LocalHost, kit::fileIn(folder, "other", "x"), "other"), -1);
        EXPECT_TRUE(wholeStream(accept()) == QByteArray::fromHex(header) + bytes);
        EXPECT_EQ(progress.value(0), size > 0 ? 1 : 100);
        EXPECT_EQ(progress.count(100), 1);
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(TcpTransTest, MissingFileOrPrinterIsRefused) {
    EXPECT_EQ(send(QString::fromStdString(folder / "missing")), -1);
    EXPECT_FALSE(listener.waitForNewConnection(20));

    listener.close();
    const QString path = kit::fileIn(folder, "part", "abc");
    EXPECT_EQ(send(path), -1);
    ASSERT_TRUE(kit::listenOnFixedPort(listener, discovery::kPrinterTcpPort));
    ASSERT_EQ(send(path), 0);
    EXPECT_EQ(wholeStream(accept()).mid(20), "nabc");
    EXPECT_EQ(failures, 0);
}

TEST_F(TcpTransTest, SlowPrinterKeepsLittleWaitingInTheSocket) {
    qint64 mostWaiting = 0;
    QObject::connect(&trans, &BasicTcpTrans::signalProgressValue,
                     [&] { mostWaiting = std::max(mostWaiting, trans.findChild<QTcpSocket*>()->bytesToWrite()); });
    ASSERT_EQ(send(bigFile()), 0);
    trans.findChild<QTcpSocket*>()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
    accept();
    ASSERT_TRUE(kit::runUntil([this] { return progress.size() >= 20; }));
    EXPECT_LT(mostWaiting, 2 * kMiB);
}

TEST_F(TcpTransTest, BrokenConnectionIsReported) {
    ASSERT_EQ(send(bigFile()), 0);
    accept().abort();
    expectFailureThenIdle();
}

TEST_F(TcpTransTest, ShrunkFileIsReported) {
    const QString path = bigFile();
    ASSERT_EQ(send(path), 0);
    QFile::resize(path, kMiB + 5);
    accept();
    expectFailureThenIdle();
}

}  // namespace
