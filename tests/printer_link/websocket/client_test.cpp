#include <zlib.h>

#include <QFileInfo>
#include <QWebSocketServer>
#include <QtEndian>

#include "printer_link/websocket/echo_client.h"
#include "tests/kit/qt/log_capture.h"
#include "tests/printer_link/websocket/peer.h"

namespace {

using Client = ZvSslEchoClient;
using kit::kMiB;
using testing::ElementsAre;

const QJsonObject kCancel{{"cmd", "CANCEL_FILE"}};
const QJsonObject kCancelDone{{"cmd", "CANCEL_FILE"}, {"errorcode", 0}};

QByteArray inflated(const QByteArray& chunk) {
    if (chunk.size() < 4) return {};
    uLongf length = qFromBigEndian<quint32>(chunk.constData());
    QByteArray bytes(static_cast<int>(length), '\0');
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length,
                         reinterpret_cast<const Bytef*>(chunk.constData() + 4), chunk.size() - 4),
              Z_OK);
    return bytes;
}

/// The client against a scripted printer, with its signals written down in order.
class ClientTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
        client = std::make_unique<Client>(loopbackUrl(listener.serverPort()));
        const Client* c = client.get();
        QObject::connect(c, &Client::connected, [this] { events << "connected"; });
        QObject::connect(c, &Client::disconnected, [this] { events << "disconnected"; });
        QObject::connect(c, &Client::pauseSuccess, [this] { events << "paused"; });
        QObject::connect(c, &Client::cancelFinished, [this] { events << "cancelled"; });
        QObject::connect(c, &Client::checkVersion, [this] { events << "version"; });
        QObject::connect(c, &Client::getPrinterStatusInfo, [this] { events << "status"; });
        QObject::connect(c, &Client::slotGetPrinterWorkingLife, [this] { events << "life"; });
        QObject::connect(c, &Client::transError, [this](int code) { events << QString("error %1").arg(code); });
        QObject::connect(c, &Client::printErrorCode, [this](int code, const QString& name) {
            events << QString("print %1 %2").arg(code).arg(name);
        });
        QObject::connect(c, &Client::fileTransProgress, [this](const QString& path, qint64 total, qint64 received) {
            events << QString("%1 %2/%3").arg(QFileInfo(path).fileName()).arg(received).arg(total);
        });
        QObject::connect(c, &Client::finish, [this](const QString& path, int state) {
            events << QString("finish %1 %2").arg(QFileInfo(path).fileName()).arg(state);
        });
        acceptConnection();
    }

    void acceptConnection() {
        ASSERT_TRUE(kit::runUntil([this] { return events.contains("connected") && listener.hasPendingConnections(); }));
        printer = std::make_unique<Peer>(listener.nextPendingConnection());
        events.clear();
    }

    void reconnect() {
        client->openWithUrl(loopbackUrl(listener.serverPort()));
        acceptConnection();
    }

    void noteEveryReply() {
        QObject::connect(client.get(), &Client::jsonMessageReceived,
                         [this](const QJsonObject& reply) { events << "json " + reply["cmd"].toString(); });
    }

    bool waitFor(const QString& event) {
        return kit::runUntil([&] { return events.contains(event); });
    }

    /// The signals since the last call, once both ends have read all that the other has sent.
    QStringList settledEvents() {
        for (int round = 0; round < 2; ++round) {
            printer->send({{"cmd", "PRINT_WORKING_LIFE"}});
            EXPECT_TRUE(waitFor("life"));
            events.removeOne("life");
            events.removeOne("json PRINT_WORKING_LIFE");
            client->versionCheckCmd();
            EXPECT_TRUE(kit::runUntil([this] { return printer->texts.removeOne({{"cmd", "VERSION_CHECK"}}); }));
        }
        return std::exchange(events, {});
    }

    QString announce(const QByteArray& bytes, const std::string& name = "a") {
        QString path = kit::fileIn(folder, name, bytes);
        client->sendFile(path, "remote.zvdlp");
        request = printer->next();
        return path;
    }

    void accept(qint64 offset = 0, bool compress = false) {
        printer->send({{"cmd", "START_FILE"},
                       {"key", request.value("key")},
                       {"offset", QString::number(offset)},
                       {"compress", compress}});
    }

    void acknowledge(qint64 received, int error = 0) {
        printer->send({{"cmd", "START_DATA"},
                       {"key", request.value("key")},
                       {"errorcode", error},
                       {"size", request.value("size")},
                       {"received", QString::number(received)}});
    }

    void reportCheck() { printer->send({{"cmd", "CHECK_DATA"}, {"key", request.value("key")}, {"checkstate", 1}}); }

    /// Expects the upload to end with a cancel and this error, and the next one to run.
    void expectFailure(const QString& error) {
        const QStringList seen = settledEvents();
        EXPECT_EQ(seen.filter("error"), QStringList{error});
        EXPECT_TRUE(seen.filter("finish").isEmpty());
        EXPECT_THAT(std::exchange(printer->texts, {}), ElementsAre(kCancel));
        EXPECT_TRUE(printer->chunks.isEmpty());
        expectUploadWorks();
    }

    void expectUploadWorks() {
        announce("0123456789", "next");
        accept();
        EXPECT_EQ(printer->nextChunk(), "0123456789");
        acknowledge(10);
        reportCheck();
        EXPECT_THAT(settledEvents(), ElementsAre("next 10/10", "finish next 1"));
    }

    kit::TempFolder folder;
    QStringList events;
    QJsonObject request;
    QWebSocketServer listener{"", QWebSocketServer::NonSecureMode};
    std::unique_ptr<Peer> printer;
    std::unique_ptr<Client> client;
};

TEST_F(ClientTest, CommandsCarryTheirFields) {
    client->versionCheckCmd();
    client->printStartCmd("pièce", "t");
    client->printPauseCmd("t");
    client->printStopCmd("t");
    client->getPrintStatusCmd("t");
    client->getPrintworkingLife("t");
    client->setPrintParaCmd({{"cmd", "x"}, {"token", "x"}, {"eleSpeed", "2"}}, "t");

    EXPECT_EQ(printer->next(), (QJsonObject{{"cmd", "VERSION_CHECK"}}));
    EXPECT_EQ(printer->next(), (QJsonObject{{"cmd", "START_PRINT"}, {"filename", "pièce"}, {"token", "t"}}));
    for (const char* name : {"PRINT_PAUSE", "PRINT_STOP", "GET_PRINT_STATUS", "PRINT_WORKING_LIFE"}) {
        EXPECT_EQ(printer->next(), (QJsonObject{{"cmd", name}, {"token", "t"}}));
    }
    EXPECT_EQ(printer->next(), (QJsonObject{{"cmd", "PRINT_PARA_SET"}, {"token", "t"}, {"eleSpeed", "2"}}));
}

TEST_F(ClientTest, RepliesBecomeSignals) {
    const std::pair<const char*, QStringList> cases[] = {
        {R"({"version":"1"})", {"version", "json "}},
        {R"({"version":1})", {"json "}},
        {"not json", {"json "}},
        {R"({"cmd":"START_PRINT","status":"STARTED","filename":"f"})", {"print 0 f", "json START_PRINT"}},
        {R"({"cmd":"START_PRINT","status":"BUSY"})", {"print 1 ", "json START_PRINT"}},
        {R"({"cmd":"START_PRINT","status":"CHECKING"})", {"print 2 ", "json START_PRINT"}},
        {R"({"cmd":"START_PRINT","status":"CHECK_FALSE"})", {"print 3 ", "json START_PRINT"}},
        {R"({"cmd":"START_PRINT","status":"PRINT_TOKEN_ERROR"})", {"print 4 ", "json START_PRINT"}},
        {R"({"cmd":"START_PRINT","status":"UN_START"})", {"json START_PRINT"}},
        {R"({"cmd":"GET_PRINT_STATUS"})", {"status", "json GET_PRINT_STATUS"}},
        {R"({"cmd":"CANCEL_FILE","errorcode":0})", {"cancelled", "json CANCEL_FILE"}},
        {R"({"cmd":"CANCEL_FILE","errorcode":1})", {"json CANCEL_FILE"}},
        {R"({"cmd":"START_FILE","errorcode":4})", {"error 4", "json START_FILE"}},
        {R"({"cmd":"START_DATA","key":"?","size":"9","received":"5"})", {" 5/9", "json START_DATA"}},
        {R"({"cmd":"PRINT_PARA_SET","token":"secret"})", {"json PRINT_PARA_SET"}},
    };
    const kit::LogCapture log;
    noteEveryReply();
    for (const auto& [reply, wanted] : cases) {
        printer->socket->sendTextMessage(reply);
        EXPECT_EQ(settledEvents(), wanted) << reply;
    }
    EXPECT_FALSE(log.text().contains("secret"));
}

TEST_F(ClientTest, KeyComesFromTheLastFourBytes) {
    const std::pair<const char*, const char*> cases[] = {{"aaaaaaaaaa78563412", "12345678"},
                                                         {"aaaaaaaa01000000", "1"},
                                                         {"aaaaaaaa00000080", "ffffffff80000000"},
                                                         {"aaaaaaaa0102", "201"},
                                                         {"", "0"}};
    for (const auto& [hex, key] : cases) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        announce(bytes);
        EXPECT_EQ(request, (QJsonObject{{"cmd", "START_FILE"},
                                        {"filename", "remote.zvdlp"},
                                        {"size", QString::number(bytes.size())},
                                        {"offset", "0"},
                                        {"key", key}}));
    }
    client->sendFile(QString::fromStdString(folder / "missing"), "x");
    EXPECT_THAT(settledEvents(), ElementsAre("error -1"));
    EXPECT_TRUE(printer->texts.isEmpty());
}

TEST_F(ClientTest, SendsOneCompressedChunkForEachAcknowledgement) {
    const QByteArray bytes = kit::randomBytes(3 * kMiB + 1);
    noteEveryReply();
    announce(bytes);
    accept(0, /*compress=*/true);
    for (int start = 0; start < bytes.size(); start += kMiB) {
        EXPECT_TRUE(inflated(printer->nextChunk()) == bytes.mid(start, kMiB));
        EXPECT_FALSE(settledEvents().contains("json START_FILE"));
        EXPECT_TRUE(printer->chunks.isEmpty());
        acknowledge(std::min(start + kMiB, bytes.size()));
    }
    EXPECT_THAT(settledEvents(), ElementsAre("a 3145729/3145729", "json START_DATA", "json START_FILE"));
    reportCheck();
    EXPECT_THAT(settledEvents(), ElementsAre("finish a 1", "json CHECK_DATA"));
    EXPECT_TRUE(printer->chunks.isEmpty());
}

TEST_F(ClientTest, ResumesAfterTheConnectionIsCut) {
    const QByteArray bytes = kit::randomBytes(3 * kMiB + 1);
    announce(bytes);
    accept();
    printer->nextChunk();
    acknowledge(kMiB);
    printer->nextChunk();
    printer->socket->abort();
    ASSERT_TRUE(waitFor("disconnected"));

    reconnect();
    announce(bytes);
    accept(2 * kMiB);
    EXPECT_TRUE(printer->nextChunk() == bytes.mid(2 * kMiB, kMiB));
    acknowledge(3 * kMiB);
    EXPECT_EQ(printer->nextChunk(), bytes.right(1));
    acknowledge(bytes.size());
    reportCheck();
    EXPECT_THAT(settledEvents(), ElementsAre("a 3145728/3145729", "a 3145729/3145729", "finish a 1"));
    EXPECT_TRUE(printer->chunks.isEmpty());
}

TEST_F(ClientTest, SendsOneEmptyChunkWhenNothingIsLeft) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("all there")}) {
        for (const bool compress : {true, false}) {
            announce(bytes);
            accept(bytes.size(), compress);
            EXPECT_EQ(printer->nextChunk(), QByteArray(compress ? 4 : 0, '\0'));
            acknowledge(bytes.size());
            reportCheck();
            EXPECT_EQ(settledEvents().count("finish a 1"), 1);
            EXPECT_TRUE(printer->chunks.isEmpty());
        }
    }
}

TEST_F(ClientTest, WrongAcknowledgementFailsTheUpload) {
    for (const auto& [received, code, error] : {std::tuple{7, 0, "error 3"}, {9, 0, "error 3"}, {8, 2, "error 2"}}) {
        announce("abcdefgh");
        accept();
        printer->nextChunk();
        acknowledge(received, code);
        reportCheck();
        expectFailure(error);
    }
}

TEST_F(ClientTest, OffsetOutsideTheFileFailsTheUpload) {
    for (const int offset : {-1, 9}) {
        announce("abcdefgh");
        accept(offset);
        expectFailure("error 3");
    }
}

TEST_F(ClientTest, FileThatVanishesOrShrinksFailsTheUpload) {
    QFile::remove(announce("abcdefgh"));
    accept();
    expectFailure("error -2");

    const QString path = announce(kit::randomBytes(2 * kMiB));
    accept();
    printer->nextChunk();
    QFile::resize(path, kMiB + 5);
    acknowledge(kMiB);
    expectFailure("error -2");
}

TEST_F(ClientTest, SendsNothingThatIsNotAnnouncedOnThisConnection) {
    expectUploadWorks();
    accept();
    EXPECT_THAT(settledEvents(), ElementsAre("error -2"));

    announce("abcdefgh");
    reconnect();
    accept();
    EXPECT_THAT(settledEvents(), ElementsAre("error -2"));
    EXPECT_TRUE(printer->chunks.isEmpty());
}

TEST_F(ClientTest, CancelStopsARunningUpload) {
    announce(kit::randomBytes(2 * kMiB));
    accept();
    printer->nextChunk();
    client->cancel();
    EXPECT_EQ(printer->next(), kCancel);
    acknowledge(kMiB);
    printer->send(kCancelDone);
    EXPECT_THAT(settledEvents(), ElementsAre("a 1048576/2097152", "cancelled"));
    expectUploadWorks();
}

TEST_F(ClientTest, CancelBeforeAcceptanceIsRepeatedInPlaceOfTheFirstChunk) {
    announce("abcdefgh");
    client->cancel();
    accept();
    settledEvents();
    EXPECT_THAT(printer->texts, ElementsAre(kCancel, kCancel));
    EXPECT_TRUE(printer->chunks.isEmpty());
}

TEST_F(ClientTest, CancelledFileNeitherFillsNorCancelsTheNextOne) {
    announce("cancelled file");
    const QJsonObject first = request;
    client->cancel();
    EXPECT_EQ(printer->next(), kCancel);
    announce("wanted one", "b");

    printer->send(first);
    printer->send(kCancelDone);
    accept();
    settledEvents();
    EXPECT_THAT(printer->chunks, ElementsAre("wanted one"));
    EXPECT_TRUE(printer->texts.isEmpty());
}

TEST_F(ClientTest, CloseAndCancelWhileUnconnectedLeaveNothingBehind) {
    client->close();
    ASSERT_TRUE(waitFor("paused"));
    EXPECT_THAT(events, ElementsAre("paused"));

    client->close();
    client->cancel();
    acceptConnection();
    expectUploadWorks();
    printer->socket->close();
    ASSERT_TRUE(waitFor("disconnected"));
    EXPECT_THAT(events, ElementsAre("disconnected"));
}

TEST_F(ClientTest, MayBeDeletedFromASlotDuringAnUpload) {
    QObject::connect(client.get(), &Client::fileTransProgress, [this] { client.reset(); });
    announce(kit::randomBytes(2 * kMiB));
    accept();
    printer->nextChunk();
    acknowledge(kMiB);
    reportCheck();
    EXPECT_TRUE(kit::runUntil([this] { return printer->socket->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_THAT(events, ElementsAre("a 1048576/2097152"));
}

TEST_F(ClientTest, OversizedReplyEndsTheConnection) {
    printer->socket->sendBinaryMessage(QByteArray(16 * kMiB + 1, 'x'));
    EXPECT_TRUE(waitFor("disconnected"));
}

TEST_F(ClientTest, HeartbeatGivesUpAtTheFourthTickWithoutAPong) {
    const auto tick = [this](int times) {
        while (times-- > 0) QMetaObject::invokeMethod(client.get(), "trying");
    };
    tick(3);
    EXPECT_TRUE(settledEvents().isEmpty());  // and the pong has come
    tick(3);
    EXPECT_TRUE(events.isEmpty());
    tick(1);
    EXPECT_THAT(events, ElementsAre("disconnected"));
}

}  // namespace
