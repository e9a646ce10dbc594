#include "printer_link/websocket/echo_client.h"

#include <QDebug>
#include <QPointer>
#include <QTcpSocket>
#include <utility>

#include "printer_link/websocket/command_names.h"
#include "printer_link/websocket/wire_format.h"

using wire::Command;
using wire::StartState;

namespace {

constexpr int kHeartbeatMs = 3000;
constexpr int kSilentTicksAllowed = 3;

/// A printer may echo the request in its reply.
QJsonObject withoutToken(QJsonObject reply) {
    reply.remove("token");
    return reply;
}

}  // namespace

ZvSslEchoClient::ZvSslEchoClient(const QUrl& url, QObject* parent)
    : QObject(parent), m_webSocket(QString(), QWebSocketProtocol::Version13) {
    wire::limitIncomingMessages(m_webSocket);
    connect(&m_webSocket, &QWebSocket::connected, this, &ZvSslEchoClient::onConnected);
    openWithUrl(url);

    m_heartbeatTimer.setInterval(kHeartbeatMs);
    connect(&m_heartbeatTimer, &QTimer::timeout, this, &ZvSslEchoClient::trying);
    connect(&m_webSocket, &QWebSocket::pong, this, &ZvSslEchoClient::onPong);
    connect(&m_webSocket, &QWebSocket::stateChanged, this, &ZvSslEchoClient::onStateChanged);
}

ZvSslEchoClient::~ZvSslEchoClient() {
    m_webSocket.disconnect(this);
    m_webSocket.close();
}

void ZvSslEchoClient::openWithUrl(const QUrl& url) {
    forgetConnection();  // opening drops an earlier connection without a signal
    m_userClosed = false;
    m_url = url;
    m_webSocket.open(url);
}

void ZvSslEchoClient::close() {
    stopSending();
    m_userClosed = true;
    m_webSocket.close();
}

QAbstractSocket::SocketState ZvSslEchoClient::socketConnectStatus() const { return m_webSocket.state(); }

// The caller's slots run from the event loop, never from inside the socket, which could not survive being deleted
// there. Queueing keeps the order of connection, replies and disconnection.

void ZvSslEchoClient::onConnected() {
    // Otherwise the tail of a chunk may wait 40 ms for the peer's delayed TCP acknowledgement.
    for (QTcpSocket* stream : m_webSocket.findChildren<QTcpSocket*>()) {
        stream->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }
    connect(&m_webSocket, &QWebSocket::textMessageReceived, this, &ZvSslEchoClient::onTextMessageReceived,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(&m_webSocket, &QWebSocket::disconnected, this, &ZvSslEchoClient::onDisConnected, Qt::UniqueConnection);
    QMetaObject::invokeMethod(this, &ZvSslEchoClient::connected, Qt::QueuedConnection);
}

void ZvSslEchoClient::onDisConnected() {
    const auto report = [this, userClosed = std::exchange(m_userClosed, false)] {
        forgetConnection();
        emit userClosed ? pauseSuccess() : disconnected();
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

void ZvSslEchoClient::onStateChanged(QAbstractSocket::SocketState state) {
    qDebug() << "onStateChanged(QAbstractSocket::SocketState state) =" << state;
    if (state == QAbstractSocket::ClosingState && !m_userClosed) m_webSocket.close();
}

void ZvSslEchoClient::onSslErrors(const QList<QSslError>&) { qDebug() << "ssl Error!"; }

void ZvSslEchoClient::trying() {
    const int silentTicks = m_heartbeatTicks++;
    if (!m_pingPending) {
        m_webSocket.ping("ping");
        m_pingPending = true;
    } else if (!m_userClosed && silentTicks >= kSilentTicksAllowed) {
        m_heartbeatTimer.stop();
        emit disconnected();
    }
}

void ZvSslEchoClient::onPong(quint64, const QByteArray&) {
    m_pingPending = false;
    m_heartbeatTicks = 0;
}

void ZvSslEchoClient::versionCheckCmd() { sendJsonMessage(wire::message(Command::VERSION_CHECK)); }

void ZvSslEchoClient::printStartCmd(const QString& filename, const QString& token) {
    sendJsonMessage(wire::message(Command::START_PRINT, {{"filename", filename}, {"token", token}}));
}

void ZvSslEchoClient::printPauseCmd(const QString& token) {
    sendJsonMessage(wire::message(Command::PRINT_PAUSE, {{"token", token}}));
}

void ZvSslEchoClient::printStopCmd(const QString& token) {
    sendJsonMessage(wire::message(Command::PRINT_STOP, {{"token", token}}));
}

void ZvSslEchoClient::setPrintParaCmd(QJsonObject para, const QString& token) {
    para["token"] = token;
    sendJsonMessage(wire::message(Command::PRINT_PARA_SET, para));
}

void ZvSslEchoClient::getPrintStatusCmd(const QString& token) {
    sendJsonMessage(wire::message(Command::GET_PRINT_STATUS, {{"token", token}}));
}

void ZvSslEchoClient::getPrintworkingLife(const QString& token) {
    sendJsonMessage(wire::message(Command::PRINT_WORKING_LIFE, {{"token", token}}));
}

void ZvSslEchoClient::sendJsonMessage(const QJsonObject& message) {
    // While connecting, the socket would write the message into its handshake.
    if (m_webSocket.state() == QAbstractSocket::ConnectedState) m_webSocket.sendTextMessage(wire::toText(message));
}

QJsonObject ZvSslEchoClient::messageToJson(const QString& message) const { return wire::fromText(message); }

void ZvSslEchoClient::onTextMessageReceived(const QString& message) {
    const QPointer alive(this);
    const QJsonObject reply = messageToJson(message);
    if (reply["version"].toString().toInt() == 1) emit checkVersion();
    if (!alive) return;

    if (wire::commandOf(reply) == Command::START_FILE) return onAnnouncementAnswered(reply);
    dispatch(reply);
    if (alive) emit jsonMessageReceived(reply);
}

void ZvSslEchoClient::dispatch(const QJsonObject& reply) {
    switch (wire::commandOf(reply)) {
        case Command::START_DATA:
            return onChunkAcknowledged(reply);
        case Command::CHECK_DATA:
            return onFileChecked(reply);
        case Command::CANCEL_FILE:
            if (reply["errorcode"].toInt() != wire::Error::NO_ERROR) return;
            m_cancelRequested = false;
            return emit cancelFinished();
        case Command::START_PRINT:
            return onPrintStartReply(reply);
        case Command::PRINT_PAUSE:
            qDebug() << "PRINT_PAUSE received status=" << reply["status"].toString();
            return;
        case Command::PRINT_STOP:
            qDebug() << "PRINT_STOP received status=" << reply["status"].toString();
            return;
        case Command::GET_PRINT_STATUS:
            return emit getPrinterStatusInfo(reply);
        case Command::PRINT_PARA_SET:
            qDebug() << "PRINT_PARA_SET status=" << withoutToken(reply);
            return;
        case Command::PRINT_WORKING_LIFE:
            return emit slotGetPrinterWorkingLife(reply);
        default:
            return;
    }
}

void ZvSslEchoClient::onPrintStartReply(const QJsonObject& reply) {
    qDebug() << "print start cmd =" << reply["status"].toString();
    const QString filename = reply["filename"].toString();
    switch (wire::named<StartState>(reply["status"]).value_or(StartState::UN_START)) {
        case StartState::UN_START:
            return;
        case StartState::BUSY:
            return emit printErrorCode(PrintBusy, filename);
        case StartState::CHECKING:
            return emit printErrorCode(PrintChecking, filename);
        case StartState::CHECK_FALSE:
            return emit printErrorCode(PrintCheckFailed, filename);
        case StartState::STARTED:
            return emit printErrorCode(PrintStarted, filename);
        case StartState::PRINT_TOKEN_ERROR:
            return emit printErrorCode(PrintTokenError, filename);
    }
}
