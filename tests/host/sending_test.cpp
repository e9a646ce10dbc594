#include <QFile>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocketServer>

#include "examples/stand_in/stand_in_printer.h"
#include "host/network/device_models.h"
#include "host/network/printer_network.h"
#include "host/printers/printer_controller.h"
#include "printer_link/discovery/discovery_protocol.h"
#include "sdk/formats/checksum/check_sum.h"
#include "tests/host/host_fixture.h"
#include "tests/kit/qt/log_capture.h"
#include "tests/kit/qt/private_network.h"
#include "tests/printer_link/websocket/peer.h"

namespace {

using namespace orbit_kernel;
using namespace orbit_kernel::device_state;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// Printers are admitted by hand, so nothing is broadcast.
class Sending : public kit::HostTest {
protected:
    void switchOn(const QString& password = {}) {
        const quint16 port = network.devices().isEmpty() ? 0 : network.port();
        printer.emplace(StandInPrinter::Options{port, printerFolder.path().c_str(), password});
        network.setPort(printer->port());
        admit("unit", "T406");
    }

    void admit(const QString& number, const QString& name, const QString& protocol = discovery::kWebSocketProtocol) {
        network.admit({QHostAddress::LocalHost, number, name, "00", protocol});
    }

    PrinterDevice& device() { return *network.device("unit"); }

    bool reaches(TransAndPrintState state) {
        return kit::runUntil([&] { return device().poll(), device().state() == state; });
    }

    void send(const QString& path) {
        table.setItemChecked("unit", true);
        table.transSlicerFile(path, "../job");
    }

    /// Random bytes with the checksum that the printer looks for.
    QString soundFile(int size) {
        const QByteArray version4Head("\0\0\0\x09ZVSW3DV2\0\0\x04", 15);
        QString path = kit::fileIn(files, "job", version4Head + kit::randomBytes(size));
        zvdlp::CheckSum::instance().appendFileSumCrc32(path.toStdString());
        return path;
    }

    /// Sends a small file, prints it and stops the print.
    void sendPrintAndStop() {
        send(soundFile(1000));
        ASSERT_TRUE(reaches(TRANS_FINISHED_STATE));
        device().startPrint();
        ASSERT_TRUE(reaches(PRINTING_STATE));
        device().stopPrint();
        ASSERT_TRUE(reaches(PRINT_STOP_STATE));
    }

    bool printerHoldsTheFile() const {
        return kit::readFile(printerFolder / "job.zvdlp") == kit::readFile(files / "job");
    }

    const kit::LogCapture log;
    const kit::TempFolder files, printerFolder;
    std::optional<StandInPrinter> printer;
    PrinterNetwork& network = PrinterNetwork::instance();
    TransferModel& table = object<TransferModel>("cwModel");
};

TEST(DeviceStates, APrinterCanBeChosenOnlyWhileItIsFreeOrHasEnded) {
    const std::pair<TransAndPrintState, bool> table[] = {
        {INITIALICE_STATE, true},  {TRANSPREPARED_STATE, true},  {TRANS_PAUSE_STATE, false},
        {TRANS_STOP_STATE, true},  {TRANSING_STATE, false},      {TRANS_FINISHED_STATE, true},
        {PRINTING_STATE, false},   {PRINT_PAUSE_STATE, false},   {PRINT_PAUSEING_STATE, false},
        {PRINT_STOP_STATE, false}, {PRINT_STOPING_STATE, false}, {PRINT_FINISHED_STATE, true},
        {TOKEN_ERROR, false},      {TRANS_ERROR_1, true},        {TRANS_ERROR_2, true},
        {TRANS_ERROR_3, true},     {PRINT_ERROR_1, true},        {PRINT_ERROR_2, true},
        {PRINT_ERROR_3, true},     {PRINT_ERROR_4, true},        {STARTING_STATE, true},
        {UNCONNECT_STATE, false},
    };
    for (const auto& [state, selectable] : table) EXPECT_EQ(isSelectable(state), selectable) << int{state};
}

TEST_F(Sending, AnUploadSurvivesAPauseAndAPrinterThatVanishes) {
    switchOn();
    ASSERT_TRUE(reaches(INITIALICE_STATE));
    send(soundFile(8 * kit::kMiB));
    EXPECT_EQ(table.checknum(), 0);
    ASSERT_TRUE(kit::runUntil([&] { return device().progress() > 10; }));
    device().pauseUpload();
    kit::runFor(100ms);
    EXPECT_EQ(device().state(), TRANS_PAUSE_STATE);
    device().resumeUpload();
    ASSERT_TRUE(kit::runUntil([&] { return device().progress() > 40; }));

    printer.reset();
    ASSERT_TRUE(reaches(UNCONNECT_STATE));
    int lowest = 100;
    QObject::connect(&device(), &PrinterDevice::changed, &table,
                     [&] { lowest = std::min(lowest, device().progress()); });
    switchOn();
    ASSERT_TRUE(reaches(TRANS_FINISHED_STATE));
    EXPECT_GT(lowest, 20);  // from the start, the first chunk would show 12
    EXPECT_TRUE(printerHoldsTheFile());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_THAT(dialogs[0].text.toStdString(), HasSubstr("was lost"));
    QObject::disconnect(&device(), nullptr, &table, nullptr);
}

TEST_F(Sending, APasswordErrorLastsUntilANewPasswordWhichIsNeverLogged) {
    switchOn("s3cret");
    ASSERT_TRUE(reaches(TOKEN_ERROR));
    table.setItemChecked("unit", true);
    EXPECT_EQ(table.checknum(), 0);

    device().poll();  // its answer is for the old password
    table.setWifiToken("unit", "s3cret");
    kit::runFor(100ms);
    ASSERT_EQ(device().state(), INITIALICE_STATE);
    ASSERT_NO_FATAL_FAILURE(sendPrintAndStop());
    device().refresh();
    kit::runFor(100ms);
    EXPECT_EQ(device().state(), INITIALICE_STATE);
    EXPECT_FALSE(log.text().contains("s3cret"));
}

TEST_F(Sending, FailuresOfAnUploadBecomeStatesAndMessages) {
    switchOn();
    ASSERT_TRUE(reaches(INITIALICE_STATE));
    const auto outcomeOf = [&](const QString& path) {
        dialogs.clear();
        send(path);
        kit::runUntil([&] { return !device().hasUpload(); });
        EXPECT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(device().deliveredFile(), "");
        return device().state();
    };
    EXPECT_EQ(outcomeOf(home / "missing"), TRANS_ERROR_3);
    EXPECT_EQ(outcomeOf(kit::fileIn(files, "noise", kit::randomBytes(1000))), PRINT_ERROR_3);

    int answer = ZvSslEchoServer::No;
    QObject::connect(&printer->server(), &ZvSslEchoServer::getPrintState, [&](int& given) { given = answer; });
    EXPECT_EQ(outcomeOf(soundFile(1000)), TRANS_ERROR_1);
    answer = ZvSslEchoServer::WrongToken;
    EXPECT_EQ(outcomeOf(soundFile(1000)), TOKEN_ERROR);
}

TEST_F(Sending, APrinterThatFallsSilentIsGivenUp) {
    network.setPatience({500ms, 500ms});
    QWebSocketServer mute({}, QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    network.setPort(mute.serverPort());
    admit("unit", "T406");
    ASSERT_TRUE(reaches(INITIALICE_STATE));
    send(soundFile(1000));
    ASSERT_TRUE(kit::runUntil([&] { return device().state() == UNCONNECT_STATE; }));
    EXPECT_THAT(dialogs.at(0).text.toStdString(), HasSubstr("was lost"));

    // Nor does a refused connection leave the row at "Sending".
    ASSERT_TRUE(reaches(TRANSING_STATE));
    device().pauseUpload();
    mute.close();
    device().resumeUpload();
    EXPECT_TRUE(reaches(UNCONNECT_STATE));
    device().cancelUpload();
    EXPECT_FALSE(device().hasUpload());
}

TEST_F(Sending, AResultOfPausingOrStoppingInTheMiddleOfAnUploadChangesNothing) {
    // Neither is asked for while a file is on its way, so only a printer played by hand sends one then.
    QWebSocketServer listener({}, QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    network.setPort(listener.serverPort());
    admit("unit", "T406");
    ASSERT_TRUE(kit::runUntil([&] { return listener.hasPendingConnections(); }));
    Peer printer(listener.nextPendingConnection());
    ASSERT_TRUE(reaches(INITIALICE_STATE));

    send(soundFile(1000));
    QJsonObject announcement;
    while (announcement["cmd"] != "START_FILE" && !HasFailure()) announcement = printer.next();
    for (const char* command : {"PRINT_PAUSE", "PRINT_STOP"}) {
        for (const char* result : {"TOKEN_ERROR", "CMD_FAIL"}) printer.send({{"cmd", command}, {"status", result}});
    }
    const QJsonValue key = announcement["key"];
    printer.send({{"cmd", "START_FILE"}, {"key", key}, {"offset", "0"}});
    const QByteArray chunk = printer.nextChunk();
    printer.send({{"cmd", "START_DATA"},
                  {"key", key},
                  {"size", announcement["size"]},
                  {"received", QString::number(chunk.size())}});
    printer.send({{"cmd", "CHECK_DATA"}, {"key", key}, {"checkstate", StandInPrinter::GoodFile}});

    ASSERT_TRUE(reaches(TRANS_FINISHED_STATE)) << device().state();
    EXPECT_EQ(device().deliveredFile(), "job.zvdlp");
    EXPECT_TRUE(dialogs.empty()) << dialogs[0].text.toStdString();
}

// A printer deletes its print files as it admits an upload: once one of ours has begun, the file that it printed
// last, and still names, is gone, even if the upload is cancelled.
TEST_F(Sending, AnUploadThatBeganLeavesNoFileToPrint) {
    switchOn();
    ASSERT_TRUE(reaches(INITIALICE_STATE));
    ASSERT_NO_FATAL_FAILURE(sendPrintAndStop());
    EXPECT_EQ(device().deliveredFile(), "job.zvdlp");

    device().refresh();
    ASSERT_TRUE(reaches(INITIALICE_STATE));
    send(soundFile(8 * kit::kMiB));
    ASSERT_TRUE(kit::runUntil([&] { return device().progress() > 0 && device().progress() < 100; }));
    device().cancelUpload();
    EXPECT_TRUE(kit::runUntil([&] { return device().poll(), device().status()["filename"] == "job.zvdlp"; }));
    kit::runFor(100ms);
    EXPECT_EQ(device().deliveredFile(), "");
    EXPECT_TRUE(device().knowsDeliveredFile());
}

TEST_F(Sending, OnlyOtherModelsOfTheCatalogueAreFilteredOut) {
    PrinterController::instance().addPrinter("T406");
    table.switchSamePrinter(true);
    table.lockSiganls(true);
    for (const char* name : {"T406", "KM27 PLUS", "Home-made"}) admit(name, name, "00");
    EXPECT_EQ(table.rowCount(), 0);
    table.lockSiganls(false);
    EXPECT_EQ(table.rowCount(), 2);

    table.switchSamePrinter(false);
    table.setItemChecked("KM27 PLUS", true);
    EXPECT_EQ(table.checknum(), 1);
    table.fiterPrinterFromIp("10.");
    EXPECT_EQ(table.rowCount() + table.checknum(), 0);
}

TEST_F(Sending, AnOlderPrinterGetsTheFileOverTcp) {
    SKIP_UNLESS_NETWORK_IS_PRIVATE();
    const kit::FixedPortsLock ports;
    QUdpSocket requests;
    QTcpServer server;
    ASSERT_TRUE(requests.bind(QHostAddress::AnyIPv4, discovery::kPrinterUdpPort));
    ASSERT_TRUE(kit::listenOnFixedPort(server, discovery::kPrinterTcpPort));
    // Other applications on this machine may scan too: each is answered at the port that its own query named.
    QHash<quint16, quint16> replyPorts;
    QObject::connect(&requests, &QUdpSocket::readyRead, [&] {
        const QNetworkDatagram datagram = requests.receiveDatagram();
        const QByteArrayList fields = datagram.data().split('\t');
        if (fields.size() > 1) replyPorts[datagram.senderPort()] = fields[1].toUShort();
        const quint16 replyPort = replyPorts.value(datagram.senderPort());
        if (replyPort != 0) {
            requests.writeDatagram(fields.size() > 1 ? "20001\tunit\tOld" : "20010", QHostAddress::LocalHost,
                                   replyPort);
        }
    });
    table.refreshWifiList(false);
    ASSERT_TRUE(kit::runUntil([&] { return table.rowCount() == 1; })) << [&] {
        QStringList found;
        for (const PrinterDevice* each : network.devices()) found << each->announcement().toString();
        return found.join("; ").toStdString() + "\n" + log.text().right(4000).toStdString();
    }();

    send(soundFile(100'000));
    ASSERT_TRUE(reaches(TRANS_FINISHED_STATE));
    ASSERT_TRUE(kit::runUntil([&] { return server.hasPendingConnections(); }));
    QTcpSocket* stream = server.nextPendingConnection();
    ASSERT_TRUE(kit::runUntil([&] { return stream->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(stream->readAll().toStdString().ends_with("job.zvdlp" + kit::readFile(files / "job")));

    server.close();
    send(soundFile(1000));
    EXPECT_TRUE(reaches(TRANS_ERROR_3));
}

}  // namespace
