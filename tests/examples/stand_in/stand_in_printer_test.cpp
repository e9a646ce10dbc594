#include "examples/stand_in/stand_in_printer.h"

#include <gmock/gmock.h>

#include <QDir>

#include "printer_link/discovery/udp_scan.h"
#include "printer_link/websocket/echo_client.h"
#include "sdk/formats/checksum/check_sum.h"
#include "tests/kit/qt/bytes.h"
#include "tests/kit/qt/event_loop.h"
#include "tests/kit/qt/log_capture.h"
#include "tests/kit/qt/private_network.h"

namespace {

using namespace std::chrono_literals;
using Client = ZvSslEchoClient;

constexpr char kPassword[] = "open sesame";

/// Both real ends of the link, together.
class StandInPrinterTest : public testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&client, &Client::jsonMessageReceived, [this](const QJsonObject& reply) { replies << reply; });
        QObject::connect(&client, &Client::connected, [this] { connected = true; });
        ASSERT_TRUE(kit::runUntil([this] { return connected; }));
    }

    void TearDown() override {
        QDir::setCurrent(startFolder);
        EXPECT_TRUE(log.text().contains("strCmd:"));
        EXPECT_FALSE(log.text().contains(kPassword));
    }

    /// The head of a slice file with this many layers, some bytes and the checksum.
    QString sliceFile(int version, quint16 layers, int size = 100) {
        QByteArray bytes = QByteArray("\0\0\0\x09ZVSW3DV2\0\0", 14) + char(version) + QByteArray("\0\0\0\2M\0", 6);
        if (version == 3) bytes += QByteArray() + char(layers >> 8) + char(layers);
        if (version == 4) bytes += QByteArray(36, 'x') + char(layers) + char(layers >> 8) + QByteArray(2, '\0');
        QString path = kit::fileIn(desk, "part", bytes + kit::randomBytes(size));
        zvdlp::CheckSum::instance().appendFileSumCrc32(path.toStdString());
        return path;
    }

    /// That field of the first reply that has it.
    QVariant await(const char* field) {
        kit::runUntil([&] {
            while (!replies.isEmpty() && !replies.first().contains(field)) replies.removeFirst();
            return !replies.isEmpty();
        });
        return replies.isEmpty() ? QVariant() : replies.takeFirst().value(field).toVariant();
    }

    int upload(const QString& path) {
        client.sendFile(path, "part.zvdlp");
        return await("checkstate").toInt();
    }

    QString startPrint() {
        client.printStartCmd("part.zvdlp", kPassword);
        EXPECT_EQ(await("status").toString(), "CHECKING");
        return await("status").toString();
    }

    QString printStatus() {
        client.getPrintStatusCmd(kPassword);
        return await("printStatus").toString();
    }

    const QString startFolder = QDir::currentPath();
    kit::LogCapture log;
    kit::TempFolder desk;
    kit::TempFolder saved;
    QList<QJsonObject> replies;
    bool connected = false;
    StandInPrinter printer{
        {.port = 0, .saveDir = QString::fromStdString(saved.path()), .password = kPassword, .layerTime = 5ms}};
    const QUrl url{QString("ws://127.0.0.1:%1").arg(printer.port())};
    Client client{url};
};

TEST_F(StandInPrinterTest, PrintsAnUploadToItsLastLayer) {
    ASSERT_EQ(upload(sliceFile(4, 7, 2 * kit::kMiB)), 1);
    EXPECT_TRUE(kit::readFile(saved / "part.zvdlp") == kit::readFile(desk / "part"));
    EXPECT_EQ(startPrint(), "STARTED");
    kit::runUntil([this] { return printer.status().printStatus != PrintStatusPara::Processing; });
    EXPECT_EQ(printStatus(), "PRINT_COMPLETE");
    EXPECT_EQ(printer.status().curSliceLayer, "7");
}

TEST_F(StandInPrinterTest, PausesStopsAndRefusesUploadsMeanwhile) {
    const QString path = sliceFile(3, 60000);
    upload(path);
    startPrint();
    EXPECT_EQ(printer.status().sliceLayerCount, "60000");

    client.printPauseCmd(kPassword);
    EXPECT_EQ(printStatus(), "PRINT_STOP");
    const QString pausedAt = printer.status().curSliceLayer;
    kit::runFor(30ms);
    EXPECT_EQ(printer.status().curSliceLayer, pausedAt);
    client.printPauseCmd(kPassword);
    EXPECT_EQ(printStatus(), "PRINT_PROCESSING");

    client.sendFile(path, "other.zvdlp");
    EXPECT_EQ(await("wifistate").toInt(), 5);
    client.printStopCmd(kPassword);
    EXPECT_EQ(printStatus(), "PRINT_END");
    EXPECT_EQ(upload(path), 1);
}

TEST_F(StandInPrinterTest, DamagedFileIsNotPrinted) {
    const QString path = sliceFile(3, 5);
    QFile::resize(path, 50);
    EXPECT_EQ(upload(path), 3);
    EXPECT_EQ(startPrint(), "CHECK_FALSE");
}

TEST_F(StandInPrinterTest, InterruptedUploadResumes) {
    const QString path = sliceFile(3, 5, 3 * kit::kMiB);
    QList<qint64> mebibytes;
    QObject::connect(&client, &Client::fileTransProgress, [&](const QString&, qint64, qint64 received) {
        mebibytes << received / kit::kMiB;
        if (mebibytes.size() == 2) client.close();
    });
    QObject::connect(&printer.server(), &ZvSslEchoServer::fileTranDisconnet, &client,
                     [this] { client.openWithUrl(url); });
    QObject::connect(&client, &Client::connected, [&] { client.sendFile(path, "part.zvdlp"); });
    EXPECT_EQ(upload(path), 1);
    EXPECT_THAT(mebibytes, testing::ElementsAre(1, 2, 3, 3));
}

TEST_F(StandInPrinterTest, WrongTokenIsRejectedByEveryCommand) {
    client.printStartCmd("part.zvdlp", "wrong");
    EXPECT_EQ(await("status").toString(), "PRINT_TOKEN_ERROR");
    client.printPauseCmd("wrong");
    client.printStopCmd("");
    client.setPrintParaCmd({{"eleSpeed", "9"}}, "wrong");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(await("status").toString(), "TOKEN_ERROR");
    client.getPrintStatusCmd("wrong");
    EXPECT_EQ(await("printStatus").toString(), "TOKEN_ERROR");
    EXPECT_EQ(printer.status().eleSpeed, "");

    client.setPrintParaCmd({{"eleSpeed", "2"}}, kPassword);
    EXPECT_EQ(await("status").toString(), "CMD_SUCCES");
    EXPECT_EQ(printer.status().eleSpeed, "2");
}

TEST(StandInPrinterDiscovery, IsFoundAsAWebSocketPrinter) {
    SKIP_UNLESS_NETWORK_IS_PRIVATE();
    const kit::FixedPortsLock turn;
    StandInPrinter printer({.port = 0, .saveDir = "", .name = "Bench 2"});
    ASSERT_TRUE(printer.answerDiscovery());

    BasicUdpScan scan(18456);
    ASSERT_TRUE(scan.socketBind());
    scan.scanPrinter();
    ASSERT_TRUE(kit::runUntil([&] { return !scan.getPrinterDataMap()->isEmpty(); }));
    EXPECT_EQ(scan.getPrinterDataMap()->first().m_name, "Bench 2");
    EXPECT_EQ(scan.getPrinterDataMap()->first().m_protocol, "01");
}

}  // namespace
