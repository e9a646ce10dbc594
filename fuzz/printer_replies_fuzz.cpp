// The desktop's end of the link to a printer of the WebSocket protocol, fed what a printer may answer. The input plays
// the printer over loopback: replies put together from the link's own commands, fields and status texts, raw texts and
// dropped connections, in between the user's sends, cancels, pauses and print commands. Whatever the printer says, the
// device must stay in a state that fits its upload, every message it sends must be a command, every chunk must be the
// rest of a file announced on that connection, and no file may be held once the device is gone.

#include <fuzzer/FuzzedDataProvider.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QJsonArray>
#include <QMetaEnum>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fuzz/kit/input_file.h"
#include "fuzz/kit/qt_target.h"
#include "host/network/web_socket_printer.h"
#include "printer_link/websocket/command_names.h"
#include "printer_link/websocket/wire_format.h"

using namespace orbit_kernel;
using namespace orbit_kernel::device_state;

namespace {

constexpr int kMostFileBytes = 4096;  // so that every upload goes in one chunk
constexpr int kMostTextBytes = 64;
constexpr int kMostFields = 8;
constexpr int kMostSettlingRounds = 400;
// The link has settled after this many rounds of the event loop with nothing to do, each followed by a pause: loopback
// delivers at once, but a socket may be seen ready only in a later round.
constexpr int kQuietRounds = 3;
constexpr std::chrono::microseconds kQuietPause{50};

enum class Step {
    Reply,
    RawText,
    Hangup,
    Send,
    CancelUpload,
    PauseUpload,
    ResumeUpload,
    StartPrint,
    PausePrint,
    StopPrint,
    Poll,
    Refresh,
    SetToken,
    kMaxValue = SetToken
};

enum class Value {
    AnnouncedKey,
    AnnouncedSize,
    Offset,
    Received,
    Integer,
    Real,
    Count,
    Text,
    Flag,
    Word,
    Odd,
    kMaxValue = Odd
};

const QStringList kFields{"cmd",        "key",      "errorcode",     "offset",          "received",       "size",
                          "checkstate", "compress", "status",        "printStatus",     "filename",       "workingLife",
                          "version",    "token",    "curSliceLayer", "sliceLayerCount", "printRemainTime"};

/// The texts that printers put in "status" and "printStatus".
const QStringList kWords{
    "UN_START",    "BUSY",       "CHECKING",   "CHECK_FALSE",   "STARTED",          "PRINT_TOKEN_ERROR",
    "TOKEN_ERROR", "CMD_SUCCES", "CMD_FAIL",   "PRINT_GENERAL", "PRINT_PROCESSING", "PRINT_COMPLETE",
    "PRINT_FAIL",  "PRINT_END",  "PRINT_STOP", "PRINT_STOPING", "PRINT_COMPLETING"};

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "fuzz_printer_replies";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

/// Where the desktop connects to the printer. Nagle's algorithm is off on each connection, or a reply would wait for
/// the acknowledgement of the one before, which the desktop delays when it has nothing to answer.
struct Listener {
    Listener() {
        if (!streams.listen(QHostAddress::LocalHost)) std::abort();
        QObject::connect(&streams, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* stream = streams.nextPendingConnection()) {
                stream->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                server.handleConnection(stream);
            }
        });
    }

    QWebSocketServer server{"printer", QWebSocketServer::NonSecureMode};
    QTcpServer streams;
};

Listener& listener() {
    static Listener listening;
    return listening;
}

QString textOf(FuzzedDataProvider& input, std::size_t most) {
    return QString::fromStdString(input.ConsumeRandomLengthString(most));
}

bool endsWith(const QByteArray& whole, const QByteArray& tail) {
    return whole.size() >= tail.size() && whole.right(tail.size()) == tail;
}

/// The printer's end of the current connection, with what the desktop has announced on it.
class Printer {
public:
    /// `files` holds the bytes of each file the desktop was given, by its name on the printer.
    explicit Printer(const std::map<QString, QByteArray>& files) : m_files(files) {}

    bool isConnected() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }

    /// Takes the desktop's newest connection; an older one is dropped.
    void takeConnections() {
        while (listener().server.hasPendingConnections()) {
            m_socket.reset(listener().server.nextPendingConnection());
            m_socket->setParent(nullptr);
            m_announced.clear();
            m_received = 0;
            QObject::connect(m_socket.get(), &QWebSocket::textMessageReceived,
                             [this](const QString& text) { onText(text); });
            QObject::connect(m_socket.get(), &QWebSocket::binaryMessageReceived,
                             [this](const QByteArray& chunk) { onChunk(chunk); });
        }
    }

    void hangUp() {
        if (m_socket) m_socket->close();
    }

    void send(const QString& text) {
        if (isConnected()) m_socket->sendTextMessage(text);
    }

    void reply(FuzzedDataProvider& input) {
        QJsonObject message;
        const QMetaEnum commands = QMetaEnum::fromType<wire::Command>();
        const int command = input.ConsumeIntegralInRange(0, commands.keyCount());
        message["cmd"] = command < commands.keyCount() ? QString(commands.key(command)) : textOf(input, kMostTextBytes);
        for (int fields = input.ConsumeIntegralInRange(0, kMostFields); fields > 0; --fields) {
            const int field = input.ConsumeIntegralInRange<int>(0, kFields.size());
            const QString name = field < kFields.size() ? kFields[field] : textOf(input, kMostTextBytes);
            message[name] = valueOf(input);
            if (name == "offset") m_received = message[name].toString().toLongLong();
        }
        send(wire::toText(message));
    }

private:
    struct Announcement {
        QString key;
        QString size;
        QByteArray bytes;
    };

    QJsonValue valueOf(FuzzedDataProvider& input) {
        const Announcement* announced = nullptr;
        if (!m_announced.empty()) {
            announced = &m_announced[input.ConsumeIntegralInRange<std::size_t>(0, m_announced.size() - 1)];
        }
        switch (input.ConsumeEnum<Value>()) {
            case Value::AnnouncedKey:
                return announced ? announced->key : textOf(input, kMostTextBytes);
            case Value::AnnouncedSize:
                return announced ? announced->size : QString::number(input.ConsumeIntegral<qint64>());
            case Value::Offset: {
                const int size = announced ? announced->bytes.size() : 0;
                return QString::number(input.ConsumeIntegralInRange(0, size));
            }
            case Value::Received:
                return QString::number(m_received);
            case Value::Integer:
                return input.ConsumeIntegralInRange(-2, 8);
            case Value::Real:
                return input.ConsumeFloatingPoint<double>();
            case Value::Count:
                return QString::number(input.ConsumeIntegral<qint64>());
            case Value::Text:
                return textOf(input, kMostTextBytes);
            case Value::Flag:
                return input.ConsumeBool();
            case Value::Word:
                return kWords[input.ConsumeIntegralInRange<int>(0, kWords.size() - 1)];
            case Value::Odd:
                switch (input.ConsumeIntegralInRange(0, 2)) {
                    case 0:
                        return QJsonValue::Null;
                    case 1:
                        return QJsonArray{input.ConsumeIntegral<int>()};
                    default:
                        return QJsonObject{{"cmd", textOf(input, kMostTextBytes)}};
                }
        }
        return {};
    }

    /// Whatever the desktop says is one of the link's commands.
    void onText(const QString& text) {
        const QJsonObject message = wire::fromText(text);
        if (wire::commandOf(message) == wire::Command::TRANSCMD_NULL) std::abort();
        if (wire::commandOf(message) != wire::Command::START_FILE) return;
        const auto file = m_files.find(message["filename"].toString());
        if (file == m_files.end()) std::abort();  // a file it was never given
        m_announced.push_back({message["key"].toString(), message["size"].toString(), file->second});
    }

    /// A chunk, packed or not, is what is left of a file from some offset on, since each file fits in one.
    void onChunk(const QByteArray& chunk) {
        const QByteArray unpacked = wire::unpackChunk(chunk);
        for (const Announcement& announced : m_announced) {
            if (endsWith(announced.bytes, chunk) || endsWith(announced.bytes, unpacked)) {
                m_received += endsWith(announced.bytes, chunk) ? chunk.size() : unpacked.size();
                return;
            }
        }
        std::abort();
    }

    const std::map<QString, QByteArray>& m_files;
    std::unique_ptr<QWebSocket> m_socket;
    std::vector<Announcement> m_announced;  ///< on this connection
    qint64 m_received = 0;                  ///< by the printer's count: the last offset and the chunks since
};

void settle(Printer& printer) {
    QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
    for (int round = 0, quiet = 0; round < kMostSettlingRounds && quiet < kQuietRounds; ++round) {
        printer.takeConnections();
        if (events->processEvents(QEventLoop::AllEvents)) {
            quiet = 0;
        } else {
            ++quiet;
            std::this_thread::sleep_for(kQuietPause);
        }
    }
    printer.takeConnections();
}

/// A device holds a file exactly while it sends it or waits to go on sending it.
void checkDevice(const WebSocketPrinter& device, const std::map<QString, QByteArray>& files) {
    const TransAndPrintState state = device.state();
    if (!QMetaEnum::fromType<TransAndPrintState>().valueToKey(state)) std::abort();
    if (device.progress() < 0 || device.progress() > 100) std::abort();
    if (state == TRANSING_STATE && !device.hasUpload()) std::abort();
    const bool mayHold = state == TRANSING_STATE || state == TRANS_PAUSE_STATE || state == UNCONNECT_STATE;
    if (device.hasUpload() && !mayHold) std::abort();
    if (!device.deliveredFile().isEmpty() && !files.contains(device.deliveredFile())) std::abort();
}

void setUp() {
    static const bool done = [] {
        fuzz::silenceQt();
        application();
        // A device reads its name from the settings, which are to be the fuzzer's own.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(fuzz::scratchPath("settings")));
        listener();
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUp();
    FuzzedDataProvider input(data, size);
    static const Patience patience;  // far longer than an input takes, so that no deadline passes
    static int port;
    port = listener().streams.serverPort();

    std::map<QString, QByteArray> files;
    std::vector<std::weak_ptr<const void>> holds;
    {
        Printer printer(files);
        settle(printer);  // drops what an earlier input left
        WebSocketPrinter device(PrinterData{QHostAddress::LocalHost, "unit", "printer", "00", "01"}, patience, port);
        device.poll();
        settle(printer);

        while (input.remaining_bytes() > 0) {
            switch (input.ConsumeEnum<Step>()) {
                case Step::Reply:
                    printer.reply(input);
                    break;
                case Step::RawText:
                    printer.send(textOf(input, 1 << 12));
                    break;
                case Step::Hangup:
                    printer.hangUp();
                    break;
                case Step::Send: {
                    const std::string bytes = input.ConsumeRandomLengthString(kMostFileBytes);
                    const QString name = QString("job%1.zvdlp").arg(files.size());
                    files[name] = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
                    const QString path = QString::fromStdString(fuzz::inputFile(
                        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, name.toStdString()));
                    auto hold = std::make_shared<int>();
                    holds.push_back(hold);
                    device.send({path, name, hold});
                    break;
                }
                case Step::CancelUpload:
                    device.cancelUpload();
                    break;
                case Step::PauseUpload:
                    device.pauseUpload();
                    break;
                case Step::ResumeUpload:
                    device.resumeUpload();
                    break;
                case Step::StartPrint:
                    device.startPrint();
                    break;
                case Step::PausePrint:
                    device.pausePrint();
                    break;
                case Step::StopPrint:
                    device.stopPrint();
                    break;
                case Step::Poll:
                    device.poll();
                    break;
                case Step::Refresh:
                    device.refresh();
                    break;
                case Step::SetToken:
                    device.setToken(textOf(input, kMostTextBytes));
                    break;
            }
            settle(printer);
            checkDevice(device, files);
        }
    }
    for (const auto& hold : holds) {
        if (!hold.expired()) std::abort();
    }
    return 0;
}
