// The stand-in printer as a program of its own, which a test may kill.

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/prctl.h>

#include <QDir>
#include <QProcess>
#include <QTcpServer>

#include "printer_link/websocket/echo_client.h"
#include "tests/kit/qt/bytes.h"
#include "tests/kit/qt/event_loop.h"
#include "tests/kit/qt/private_network.h"

namespace {

using namespace std::chrono_literals;

/// Runs without the power of root to pass over permissions, so that they hold for it also when the test is root.
class PrinterProgram : public QProcess {
public:
    explicit PrinterProgram(const QStringList& arguments) {
        setProgram(EXAMPLE_PRINTER);
        setArguments(arguments);
    }

protected:
    void setupChildProcess() override {
        // Taken from the bounding set, since root gets every other capability back when it starts a program.
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
        prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH);
    }
};

quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

TEST(PrinterProgram, RefusesASaveFolderThatItCannotWriteIn) {
    const kit::TempFolder saved;
    const QString folder = QString::fromStdString(saved.path());
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    PrinterProgram printer({"--port", QString::number(freePort()), "--dir", folder});
    printer.start();
    ASSERT_TRUE(printer.waitForFinished());
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(printer.exitCode(), 1);
    EXPECT_THAT(printer.readAllStandardError().toStdString(), testing::HasSubstr("Cannot write in the folder"));
    EXPECT_TRUE(printer.readAllStandardOutput().isEmpty());
}

TEST(PrinterProgram, AFileReportedStoredIsWholeWhenThePrinterIsKilledRightAfter) {
    const kit::FixedPortsLock turn;  // for the discovery port
    const kit::TempFolder desk;
    const kit::TempFolder saved;
    kit::fileIn(saved, "earlier.zvdlp", "an earlier print");
    const QByteArray bytes = kit::randomBytes(3 * kit::kMiB + 5);
    const QString path = kit::fileIn(desk, "part", bytes);

    const quint16 port = freePort();
    PrinterProgram printer({"--port", QString::number(port), "--dir", QString::fromStdString(saved.path())});
    printer.start();
    ASSERT_TRUE(printer.waitForReadyRead()) << printer.readAllStandardError().toStdString();
    ASSERT_EQ(printer.readAllStandardOutput(), "listening\n");

    ZvSslEchoClient client{QUrl(QString("ws://127.0.0.1:%1").arg(port))};
    bool connected = false;
    QObject::connect(&client, &ZvSslEchoClient::connected, [&] { connected = true; });
    ASSERT_TRUE(kit::runUntil([&] { return connected; }));
    QObject::connect(&client, &ZvSslEchoClient::fileTransProgress, [&](const QString&, qint64 total, qint64 received) {
        if (received == total) printer.kill();
    });
    client.sendFile(path, "part.zvdlp");
    ASSERT_TRUE(kit::runUntil([&] { return printer.state() == QProcess::NotRunning; }));

    EXPECT_THAT(saved.entries(), testing::ElementsAre("part.zvdlp"));
    EXPECT_TRUE(kit::holds(saved, "part.zvdlp", bytes));
}

}  // namespace
