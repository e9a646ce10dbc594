#include <sys/syscall.h>
#include <unistd.h>
#include <zlib.h>

#include <QDir>
#include <QStorageInfo>
#include <QTcpSocket>
#include <QtEndian>

#include "printer_link/websocket/echo_server.h"
#include "tests/kit/peak_memory.h"
#include "tests/printer_link/websocket/peer.h"

namespace {

/// While one lives, the syncs that the process asks of the system are noted by what they sync at that moment:
/// "file NAME of SIZE bytes" or "folder holding NAME...". While `failing`, they fail as a device may fail them.
struct NotedSyncs {
    NotedSyncs() { current = this; }
    ~NotedSyncs() { current = nullptr; }
    NotedSyncs(const NotedSyncs&) = delete;
    NotedSyncs& operator=(const NotedSyncs&) = delete;

    void note(int descriptor) {
        const QFileInfo synced(QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(descriptor)));
        const auto entries = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
        events << (synced.isDir() ? "folder holding " + QDir(synced.filePath()).entryList(entries).join(' ')
                                  : QString("file %1 of %2 bytes").arg(synced.fileName()).arg(synced.size()));
    }

    QStringList events;
    bool failing = false;
    static inline NotedSyncs* current = nullptr;
};

}  // namespace

/// In place of the system's, for all of the program.
extern "C" int fsync(int descriptor) {
    if (NotedSyncs* syncs = NotedSyncs::current) {
        syncs->note(descriptor);
        if (syncs->failing) return errno = EIO, -1;
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace {

using namespace std::chrono_literals;
using Server = ZvSslEchoServer;
using kit::kMiB;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kTemporary[] = "wifi_tranfer.tmp";
const QJsonObject kCancel{{"cmd", "CANCEL_FILE"}};
const QJsonObject kCannotStore{{"cmd", "START_FILE"}, {"errorcode", 2}, {"compress", true}};

QJsonObject announcement(const QString& name, const QString& size, const QString& key = "k") {
    return {{"cmd", "START_FILE"}, {"filename", name}, {"size", size}, {"offset", "0"}, {"key", key}};
}

QJsonObject refusal(int error, int reason) {
    return {{"cmd", "START_FILE"}, {"errorcode", error}, {"compress", true}, {"wifistate", reason}};
}

QJsonObject acknowledgement(int received, int size, int error = 0) {
    return {{"cmd", "START_DATA"},
            {"key", "k"},
            {"errorcode", error},
            {"size", QString::number(size)},
            {"received", QString::number(received)}};
}

QJsonObject printStart(const QString& name) { return {{"cmd", "START_PRINT"}, {"filename", name}, {"token", "t"}}; }

QString textOf(const QJsonObject& reply, const char* field) { return reply[field].toString(); }

template <typename Integer>
QByteArray bigEndian(Integer value) {
    QByteArray bytes(sizeof value, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray resumeRecord(qint64 total, qint64 received, const QByteArray& name, const QByteArray& key) {
    QByteArray record = bigEndian(total) + bigEndian(received);
    for (const QByteArray& text : {name, key}) {
        record += bigEndian<quint32>(2 * text.size());
        for (const char letter : text) record += bigEndian<quint16>(letter);
    }
    return record;
}

/// A sound zlib stream of `mebibytes` of zeros, made by repeating one self-contained block.
QByteArray deflatedZeros(int mebibytes) {
    std::vector<Bytef> zeros(kMiB);
    QByteArray block(kMiB, '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = zeros.data();
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_in = stream.avail_out = kMiB;
    deflate(&stream, Z_FULL_FLUSH);
    block.truncate(static_cast<int>(stream.total_out));
    deflateEnd(&stream);
    const quint32 adler = (static_cast<quint32>(mebibytes) * kMiB % 65521) << 16 | 1;
    return QByteArray::fromHex("789c") + block.repeated(mebibytes) + QByteArray::fromHex("0300") + bigEndian(adler);
}

/// The server with a program that admits everything, against scripted desktops.
class ServerTest : public testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { QDir::setCurrent(startFolder); }

    void start() {
        server = std::make_unique<Server>(0, "", "", QString::fromStdString(saved.path()), nullptr);
        const Server* s = server.get();
        QObject::connect(s, &Server::getPrintState, [this](int& state) { state = answer; });
        QObject::connect(s, &Server::getFilePrintState, [this](int& state) { state = answer; });
        QObject::connect(s, &Server::fileTranStart, [this] { events << "start"; });
        QObject::connect(s, &Server::fileTranDisconnet, [this] { events << "cut"; });
        QObject::connect(s, &Server::cancle, [this] { events << "cancel"; });
        QObject::connect(s, &Server::finish, [this](const QString& name, int& state) {
            events << "finish " + name;
            state = QFile::exists(name) ? 7 : 0;
        });
        desktop = connectDesktop();
    }

    std::unique_ptr<Peer> connectDesktop() {
        auto peer = std::make_unique<Peer>(new QWebSocket);
        peer->socket->open(loopbackUrl(server->serverPort()));
        EXPECT_TRUE(kit::runUntil([&] { return peer->socket->state() == QAbstractSocket::ConnectedState; }));
        return peer;
    }

    QJsonObject sendMessage(const QByteArray& message) {
        desktop->socket->sendBinaryMessage(message);
        return desktop->next();
    }

    QJsonObject sendChunk(const QByteArray& bytes) { return sendMessage(qCompress(bytes)); }

    void deliver(const QString& name, const QByteArray& bytes) {
        desktop->ask(announcement(name, QString::number(bytes.size())));
        sendChunk(bytes);
        EXPECT_EQ(textOf(desktop->next(), "cmd"), "CHECK_DATA");
    }

    void cutConnection() {
        events.clear();
        desktop->socket->abort();
        ASSERT_TRUE(kit::runUntil([this] { return events.contains("cut"); }));
        desktop = connectDesktop();
    }

    /// Replies come in order, so nothing is due when the version is the next one.
    static bool nothingDue(Peer& peer) { return peer.ask({{"cmd", "VERSION_CHECK"}}) == QJsonObject{{"version", ""}}; }

    const QString startFolder = QDir::currentPath();
    kit::TempFolder saved;
    int answer = 1;
    QStringList events;
    std::unique_ptr<Server> server;
    std::unique_ptr<Peer> desktop;
};

TEST_F(ServerTest, StoresAnUploadAndDeletesTheOldPrintFiles) {
    for (const char* name : {"a.zvdlp", "b.zvline", "c.bak", "D.ZVDLP", ".e.bak", "part"})
        kit::fileIn(saved, name, "x");
    QJsonObject acceptance = announcement("part", "6");
    acceptance["errorcode"] = 0;
    acceptance["compress"] = true;
    EXPECT_EQ(desktop->ask(announcement("../up\\part", "6")), acceptance);
    EXPECT_EQ(sendChunk("abcd"), acknowledgement(4, 6));
    EXPECT_TRUE(kit::holds(saved, "part", "x"));
    EXPECT_EQ(sendChunk("ef and surplus"), acknowledgement(18, 6));
    EXPECT_EQ(desktop->next(), (QJsonObject{{"cmd", "CHECK_DATA"}, {"key", "k"}, {"checkstate", 7}}));

    EXPECT_THAT(saved.entries(), ElementsAre(".e.bak", "D.ZVDLP", "part"));
    EXPECT_TRUE(kit::holds(saved, "part", "abcdef"));
    EXPECT_THAT(events, ElementsAre("start", "finish part"));

    deliver("empty", "");
    EXPECT_TRUE(kit::holds(saved, "empty", ""));
}

TEST_F(ServerTest, AnUploadIsSyncedBeforeItTakesItsNameAndItsFolderAfter) {
    kit::fileIn(saved, "old.zvdlp", "x");
    desktop->ask(announcement("part", "6"));
    {
        NotedSyncs syncs;
        syncs.failing = true;  // bytes that the device did not take are not put in place
        EXPECT_EQ(sendChunk("abcdef and surplus"), acknowledgement(18, 6, /*error=*/2));
        EXPECT_THAT(syncs.events, ElementsAre("file wifi_tranfer.tmp of 6 bytes"));
        EXPECT_THAT(saved.entries(), ElementsAre(kTemporary));
    }
    desktop->ask(kCancel);

    desktop->ask(announcement("part", "6"));
    NotedSyncs syncs;
    EXPECT_EQ(sendChunk("abcdef"), acknowledgement(6, 6));
    EXPECT_THAT(syncs.events, ElementsAre("file wifi_tranfer.tmp of 6 bytes", "folder holding part"));
    EXPECT_TRUE(kit::holds(saved, "part", "abcdef"));
}

TEST_F(ServerTest, RestartedServerResumesFromItsRecord) {
    desktop->ask(announcement("part", "6"));
    sendChunk("abcd");
    cutConnection();
    EXPECT_TRUE(kit::holds(saved, kTemporary, QByteArray("abcd\0\0", 6) + resumeRecord(6, 4, "part", "k")));

    start();
    QJsonObject acceptance = announcement("part", "6");
    acceptance["offset"] = "4";
    acceptance["compress"] = true;
    EXPECT_EQ(desktop->ask(announcement("part", "6")), acceptance);
    EXPECT_EQ(sendChunk("ef"), acknowledgement(6, 6));
    EXPECT_TRUE(kit::holds(saved, "part", "abcdef"));
}

TEST_F(ServerTest, ResumesOnlyFromARecordThatFitsTheAnnouncement) {
    const std::tuple<QByteArray, const char*, const char*> cases[] = {
        {resumeRecord(6, 6, "part", "k"), "k", "6"},
        {resumeRecord(6, 4, "part", "other"), "k", "0"},
        {resumeRecord(6, 4, "part", ""), "", "0"},
        {resumeRecord(6, 4, "../part", "k"), "k", "0"},
        {resumeRecord(5, 4, "part", "k"), "k", "0"},
        {resumeRecord(6, 7, "part", "k"), "k", "0"},
        {resumeRecord(6, -1, "part", "k"), "k", "0"},
        {resumeRecord(6, 4, "part", "kk").chopped(2), "k", "0"},
        {"", "", "0"},
    };
    for (const auto& [record, key, offset] : cases) {
        SCOPED_TRACE(record.toHex().constData());
        kit::fileIn(saved, kTemporary, "abcdef" + record);
        const QJsonObject reply = desktop->ask(announcement("part", "6", key));
        EXPECT_EQ(textOf(reply, "offset"), offset);
        EXPECT_EQ(textOf(reply, "filename"), "part");
        desktop->ask(kCancel);
        EXPECT_THAT(saved.entries(), IsEmpty());
    }
}

TEST_F(ServerTest, BadNamesAndSizesChangeNothing) {
    kit::fileIn(saved, "old.zvdlp", "x");
    QObject::connect(server.get(), &Server::checkFile, [](const QString&, int& state) { state = 1; });
    for (const QString& name :
         QStringList{"", "a/", ".", "x/..", kTemporary, "Wifi_Tranfer.TMP", QString("a") + QChar(0) + "b"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(desktop->ask(announcement(name, "6")), kCannotStore);
        EXPECT_EQ(textOf(desktop->ask(printStart(name)), "status"), "CHECKING");
        EXPECT_EQ(textOf(desktop->next(), "status"), "CHECK_FALSE");
    }

    // A sparse leftover holds no space to give back.
    const qint64 beyondTheDisk = 2 * QStorageInfo(QString::fromStdString(saved.path())).bytesTotal();
    QFile::resize(kit::fileIn(saved, kTemporary, ""), beyondTheDisk);
    for (const QString& size :
         QStringList{"", "six", "-1", "1.5", " 6", "99999999999999999999", QString::number(beyondTheDisk)}) {
        EXPECT_EQ(desktop->ask(announcement("part", size)), kCannotStore) << size.toStdString();
    }
    EXPECT_THAT(saved.entries(), ElementsAre("old.zvdlp", kTemporary));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ServerTest, MissingSaveFolderRefusesUploadsAndPrints) {
    QObject::connect(server.get(), &Server::checkFile, [](const QString&, int& state) { state = 1; });
    std::filesystem::remove(saved.path());
    EXPECT_EQ(desktop->ask(announcement("part", "6")), kCannotStore);
    desktop->ask(printStart("part"));
    EXPECT_EQ(textOf(desktop->next(), "status"), "CHECK_FALSE");
}

TEST_F(ServerTest, ChunksThatDoNotInflateAsDeclaredAddNothing) {
    desktop->ask(announcement("part", "6"));
    const QByteArray good = qCompress("abcdef");
    const QByteArray bomb = deflatedZeros(512);
    kit::resetPeakMemory();  // else an earlier test's peak could hide the growth
    const double memoryBefore = kit::peakMemoryMiB();
    for (const QByteArray& message : {QByteArray(), good.left(4), good.chopped(1), bigEndian<quint32>(5) + good.mid(4),
                                      bigEndian<quint32>(16 * kMiB + 1) + good.mid(4),
                                      bigEndian<quint32>(512 * kMiB) + bomb, bigEndian<quint32>(16 * kMiB) + bomb}) {
        EXPECT_EQ(sendMessage(message), acknowledgement(0, 6));
    }
    EXPECT_LT(kit::peakMemoryMiB() - memoryBefore, 64);
    EXPECT_EQ(sendMessage(bigEndian<quint32>(16 * kMiB) + deflatedZeros(16)), acknowledgement(16 * kMiB, 6));
}

TEST_F(ServerTest, OversizedMessageEndsTheConnection) {
    desktop->ask(announcement("part", "6"));
    desktop->socket->sendBinaryMessage(QByteArray(16 * kMiB + 1, 'x'));
    EXPECT_TRUE(kit::runUntil([this] { return events.contains("cut"); }));
}

TEST_F(ServerTest, FailedWriteOrRenameIsNoDelivery) {
    kit::writeFile(saved / "folder/keep", "x");
    desktop->ask(announcement("folder", "6"));
    {
        const kit::FullDisk full(2);
        EXPECT_EQ(sendChunk("abcdef"), acknowledgement(0, 6, /*error=*/2));
    }
    EXPECT_EQ(sendChunk("abcdef"), acknowledgement(6, 6, /*error=*/2));
    EXPECT_TRUE(nothingDue(*desktop));
    EXPECT_THAT(events, ElementsAre("start"));
}

TEST_F(ServerTest, SecondDesktopCannotHarmARunningUpload) {
    auto other = connectDesktop();
    other->ask(announcement("earlier", "6"));
    EXPECT_EQ(other->ask({{"cmd", "CANCEL_FILE"}, {"extra", 5}}),
              (QJsonObject{{"cmd", "CANCEL_FILE"}, {"extra", 5}, {"errorcode", 0}}));

    desktop->ask(announcement("part", "6"));
    sendChunk("abc");
    EXPECT_EQ(other->ask(announcement("part", "6")), refusal(1, 3));
    EXPECT_EQ(desktop->ask(announcement("again", "99")), refusal(1, 3));
    EXPECT_EQ(textOf(other->ask(printStart("part")), "status"), "BUSY");
    other->socket->sendBinaryMessage(qCompress("bad"));
    EXPECT_EQ(textOf(other->ask(kCancel), "cmd"), "CANCEL_FILE");
    other.reset();

    EXPECT_EQ(sendChunk("def"), acknowledgement(6, 6));
    EXPECT_TRUE(kit::holds(saved, "part", "abcdef"));
    EXPECT_THAT(events, ElementsAre("start", "cancel", "start", "cancel", "finish part"));
}

TEST_F(ServerTest, CancelTakesBackADeliveredFileUnlessAPrintHasNamedIt) {
    deliver("part", "abc");
    desktop->ask(kCancel);
    EXPECT_THAT(saved.entries(), IsEmpty());

    const auto other = connectDesktop();
    for (Peer* printing : {desktop.get(), other.get()}) {
        deliver("part", "abc");
        printing->ask(printStart("part"));
        printing->next();
        desktop->ask(kCancel);
        other->ask(kCancel);
        EXPECT_THAT(saved.entries(), ElementsAre("part"));
    }
}

TEST_F(ServerTest, SilentUploadIsClosedAndResumes) {
    const auto idle = connectDesktop();
    server->setReceiveTimeout(500ms);
    EXPECT_TRUE(nothingDue(*idle));
    desktop->ask(announcement("part", "6"));

    // A masked frame that trickles in over twice the timeout.
    const QByteArray chunk = qCompress("abcd");
    const QByteArray frame = QByteArray("\x82") + static_cast<char>(0x80 | chunk.size()) + QByteArray(4, '\0') + chunk;
    for (const char byte : frame) {
        desktop->socket->findChild<QTcpSocket*>()->putChar(byte);
        kit::runFor(1000ms / frame.size());
    }
    EXPECT_EQ(desktop->next(), acknowledgement(4, 6));

    ASSERT_TRUE(kit::runUntil([this] { return events.contains("cut"); }));
    server->setReceiveTimeout(60s);
    EXPECT_EQ(textOf(idle->ask(announcement("part", "6")), "offset"), "4");
}

TEST_F(ServerTest, ConnectionMayCloseWhileASlotRunsAnEventLoop) {
    const auto other = connectDesktop();
    bool checked = false;
    QObject::connect(server.get(), &Server::checkFile, [&](const QString&, int& state) {
        desktop->next();
        desktop->ask({{"cmd", "PRINT_STOP"}});
        desktop.reset();
        kit::runFor(50ms);
        EXPECT_EQ(other->ask(announcement("next", "6")), refusal(1, 4));
        state = 1;
        checked = true;
    });
    desktop->send(printStart("part"));
    ASSERT_TRUE(kit::runUntil([&] { return checked; }));
    EXPECT_TRUE(nothingDue(*other));
    EXPECT_EQ(textOf(other->ask(announcement("next", "6")), "offset"), "0");
}

TEST_F(ServerTest, UploadAdmittedDuringAnotherAdmissionKeepsThePrinter) {
    const auto other = connectDesktop();
    bool first = true;
    QObject::connect(server.get(), &Server::getPrintState, [&] {
        if (std::exchange(first, false)) other->ask(announcement("quick", "6"));
    });
    EXPECT_EQ(desktop->ask(announcement("slow", "6")), refusal(1, 3));
}

TEST_F(ServerTest, AnswersOfThePrintersProgramReachTheWire) {
    const auto giveAnswer = [this](int& state) { state = answer; };
    QObject::connect(server.get(), &Server::sigDoPrintPause, giveAnswer);
    QObject::connect(server.get(), &Server::sigDoPrintStop, giveAnswer);
    for (const auto& [given, text] : {std::pair{1, "CMD_SUCCES"}, {-1, "TOKEN_ERROR"}, {0, "CMD_FAIL"}}) {
        answer = given;
        for (const char* command : {"PRINT_PAUSE", "PRINT_STOP"}) {
            EXPECT_EQ(desktop->ask({{"cmd", command}}), (QJsonObject{{"cmd", command}, {"status", text}}));
        }
    }

    answer = 0;
    EXPECT_EQ(desktop->ask(announcement("part", "6")), refusal(1, 5));
    EXPECT_EQ(textOf(desktop->ask(printStart("part")), "status"), "BUSY");
    answer = -1;
    EXPECT_EQ(desktop->ask(announcement("part", "6")), refusal(4, 6));
    EXPECT_EQ(textOf(desktop->ask(printStart("part")), "status"), "PRINT_TOKEN_ERROR");

    answer = 1;
    int verdict = 0;
    QObject::connect(server.get(), &Server::checkFile, [&](const QString&, int& state) { state = verdict; });
    for (const char* text : {"CHECK_FALSE", "STARTED", "BUSY", "CHECK_FALSE"}) {
        EXPECT_EQ(textOf(desktop->ask(printStart("/a/part")), "status"), "CHECKING");
        EXPECT_EQ(desktop->next(), (QJsonObject{{"cmd", "START_PRINT"}, {"status", text}, {"filename", "part"}}));
        ++verdict;
    }
}

TEST_F(ServerTest, ParametersAndStatusKeepTheirNames) {
    QJsonObject fields;
    for (const char* name :
         {"filename", "sliceLayerCount", "curSliceLayer", "printRemainTime", "initExposure", "delayLight",
          "printExposure", "printHeight", "eleSpeed", "bottomExposureNum", "layerThickness", "resin"}) {
        fields[name] = QString::number(fields.size());
    }

    QStringList received;
    QObject::connect(server.get(), &Server::sigSetPrintPara, [&](PrintStatusPara& p) {
        received = QStringList{p.filename,    p.initExposure, p.delayLight,        p.printExposure,
                               p.printHeight, p.eleSpeed,     p.bottomExposureNum, p.resin};
    });
    fields["cmd"] = "PRINT_PARA_SET";
    EXPECT_EQ(desktop->ask(fields), (QJsonObject{{"cmd", "PRINT_PARA_SET"}, {"status", ""}}));
    EXPECT_THAT(received, ElementsAre("", "4", "5", "6", "7", "8", "9", ""));

    QObject::connect(server.get(), &Server::sigGetPrinterStatus,
                     [](PrintStatusPara& p) { p = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", 6}; });
    fields["cmd"] = "GET_PRINT_STATUS";
    fields["printStatus"] = "PRINT_STOPING";
    EXPECT_EQ(desktop->ask({{"cmd", "GET_PRINT_STATUS"}}), fields);
}

TEST_F(ServerTest, IgnoresWhatIsNoCommand) {
    for (const char* text : {"", "[]", "7", "{", R"({"cmd":1})", R"({"cmd":"print_stop"})",
                             R"({"cmd":"ZvFileTransHandle::PRINT_STOP"})", R"({"cmd":"PRINT_WORKING_LIFE"})"}) {
        desktop->socket->sendTextMessage(text);
    }
    desktop->socket->sendBinaryMessage(qCompress("abc"));
    EXPECT_TRUE(nothingDue(*desktop));
}

}  // namespace
