#include "printer_link/websocket/echo_server.h"

#include <QDebug>
#include <QDir>
#include <QScopedValueRollback>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>

#include "printer_link/websocket/file_trans_handle.h"
#include "printer_link/websocket/wire_format.h"

namespace {

PrintStatusPara::CommandResult commandResultOf(int answer) {
    if (answer == ZvSslEchoServer::Yes) return PrintStatusPara::CommandSuccess;
    return answer == ZvSslEchoServer::WrongToken ? PrintStatusPara::CommandTokenError : PrintStatusPara::CommandFail;
}

/// The TCP connection under `socket`, which only the listener's children lead to.
const QTcpSocket* streamOf(const QWebSocket& socket, const QWebSocketServer& listener) {
    for (const QTcpSocket* stream : listener.findChildren<QTcpSocket*>()) {
        if (stream->peerPort() == socket.peerPort() && stream->peerAddress() == socket.peerAddress()) return stream;
    }
    return nullptr;
}

}  // namespace

ZvSslEchoServer::ZvSslEchoServer(quint16 port, const QString& /*certPath*/, const QString& /*keyPath*/,
                                 const QString& saveDir, WifiFileState* wifiFileState, QObject* parent)
    : QObject(parent),
      m_webSocketServer(new QWebSocketServer("SSL Echo Server", QWebSocketServer::NonSecureMode, this)),
      // Absolute, because the first upload changes the current directory.
      m_saveDir(saveDir.isEmpty() ? saveDir : QDir(saveDir).absolutePath()),
      m_wifiFileState(wifiFileState) {
    if (m_webSocketServer->listen(QHostAddress::Any, port)) {
        qDebug() << "SSL Echo Server listening on port" << serverPort();
        connect(m_webSocketServer, &QWebSocketServer::newConnection, this, &ZvSslEchoServer::onNewConnection);
        connect(m_webSocketServer, &QWebSocketServer::sslErrors, this, &ZvSslEchoServer::onSslErrors);
    }
    qDebug() << "server start ";
}

ZvSslEchoServer::~ZvSslEchoServer() {
    m_webSocketServer->close();
    for (const Connection& connection : m_clients) delete connection.socket;
}

quint16 ZvSslEchoServer::serverPort() const { return m_webSocketServer->serverPort(); }

void ZvSslEchoServer::onNewConnection() {
    QWebSocket* socket = m_webSocketServer->nextPendingConnection();
    if (!socket) return;
    qDebug() << "Your new Client connected:" << socket->peerName() << socket->origin();
    wire::limitIncomingMessages(*socket);
    // Otherwise a reply sent right after another, as a check after a chunk's acknowledgement, waits for the desktop's
    // delayed acknowledgement of the first, some 40 ms for each chunk.
    for (QTcpSocket* stream : socket->findChildren<QTcpSocket*>()) {
        stream->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    // Queued, so that a slot's own event loop never runs inside the socket, which may lose its stream meanwhile.
    connect(socket, &QWebSocket::textMessageReceived, this, &ZvSslEchoServer::processTextMessage, Qt::QueuedConnection);
    connect(socket, &QWebSocket::binaryMessageReceived, this, &ZvSslEchoServer::processBinaryMessage,
            Qt::QueuedConnection);
    connect(socket, &QWebSocket::binaryFrameReceived, this, &ZvSslEchoServer::binaryFrameReceived);
    connect(socket, &QWebSocket::disconnected, this, &ZvSslEchoServer::socketDisconnected, Qt::QueuedConnection);

    auto* handle = new ZvFileTransHandle(this, socket);
    handle->setSaveDir(m_saveDir);
    connect(handle, &ZvFileTransHandle::finish, this, &ZvSslEchoServer::onFinish);
    connect(handle, &ZvFileTransHandle::checkFile, this, &ZvSslEchoServer::checkFile);
    connect(handle, &ZvFileTransHandle::cancle, this, &ZvSslEchoServer::cancle);
    connect(handle, &ZvFileTransHandle::fileTranStart, this, &ZvSslEchoServer::fileTranStart);

    watchForSilence(m_clients.emplace_back(Connection{socket, handle, new QTimer(socket)}));
}

void ZvSslEchoServer::watchForSilence(const Connection& connection) {
    QTimer* silence = connection.silence;
    silence->setSingleShot(true);
    // Any bytes are a sign of life: on a slow link a chunk may take longer than the timeout.
    if (const auto* stream = streamOf(*connection.socket, *m_webSocketServer)) {
        connect(stream, &QTcpSocket::readyRead, silence, [this, silence] { silence->start(m_receiveTimeout); });
    }
    connect(silence, &QTimer::timeout, this, [this, socket = connection.socket] {
        const Connection* silent = connectionOf(socket);
        if (silent && silent->messagesInProgress == 0 && silent->handle->status() == ZvWebHandle::ReceivingFile) {
            socket->abort();
        }
    });
}

ZvSslEchoServer::Connection* ZvSslEchoServer::connectionOf(const QObject* socket) {
    const auto found = std::ranges::find(m_clients, socket, &Connection::socket);
    return found == m_clients.end() ? nullptr : &*found;
}

void ZvSslEchoServer::processTextMessage(QString message) {
    route(sender(), [&](ZvWebHandle& handle) { handle.processJson(messageToJson(message)); });
}

void ZvSslEchoServer::processBinaryMessage(QByteArray message) {
    route(sender(), [&](ZvWebHandle& handle) { handle.processBinary(message); });
}

void ZvSslEchoServer::onTextMessageReceived(QString message) { processTextMessage(std::move(message)); }

void ZvSslEchoServer::binaryFrameReceived(const QByteArray&, bool) {}

void ZvSslEchoServer::onSslErrors(const QList<QSslError>&) { qDebug() << "Ssl errors occurred"; }

void ZvSslEchoServer::onFinish(const QString& filePath, int& checkState) { emit finish(filePath, checkState); }

void ZvSslEchoServer::route(const QObject* socket, const std::function<void(ZvWebHandle&)>& process) {
    Connection* connection = connectionOf(socket);
    if (!connection) return;
    {
        const QScopedValueRollback replyTo(m_replySocket, connection->socket);
        const QScopedValueRollback inProgress(connection->messagesInProgress, connection->messagesInProgress + 1);
        process(*connection->handle);
    }
    connection->silence->start(m_receiveTimeout);  // the peer was waiting for us, not silent
    retireIfClosed(*connection);
}

void ZvSslEchoServer::socketDisconnected() {
    qDebug() << "Client disconnected";
    Connection* connection = connectionOf(sender());
    if (!connection || connection->closed) return;
    connection->closed = true;
    retireIfClosed(*connection);
}

void ZvSslEchoServer::retireIfClosed(Connection& connection) {
    if (!connection.closed || connection.messagesInProgress > 0) return;
    if (connection.handle->status() == ZvWebHandle::ReceivingFile) emit fileTranDisconnet();
    connection.handle->onDisconnect();
    connection.handle->deleteLater();
    connection.socket->deleteLater();
    m_clients.remove_if([retired = &connection](const Connection& other) { return &other == retired; });
}

void ZvSslEchoServer::sendJsonMessage(const QJsonObject& obj) {
    if (m_replySocket) m_replySocket->sendTextMessage(JsonToString(obj));
}

QString ZvSslEchoServer::JsonToString(const QJsonObject& obj) const { return wire::toText(obj); }

QJsonObject ZvSslEchoServer::messageToJson(const QString& message) const { return wire::fromText(message); }

ZvSslEchoServer::Admission ZvSslEchoServer::busyReason() const {
    for (const Connection& connection : m_clients) {
        const int status = connection.handle->status();
        if (status == ZvWebHandle::ReceivingFile) return RefusedReceiving;
        if (status == ZvWebHandle::CheckingPrint) return RefusedChecking;
    }
    return Admitted;
}

ZvSslEchoServer::Admission ZvSslEchoServer::admit(const std::function<void(int&)>& askHost) const {
    if (const Admission reason = busyReason(); reason != Admitted) return reason;
    int answer = No;
    askHost(answer);
    if (answer != Yes) return answer == WrongToken ? RefusedToken : RefusedByHost;
    return busyReason();  // a slot that ran an event loop may have let another request in
}

int ZvSslEchoServer::getFileTransStatus(const QString& token, bool needCheckToken) {
    return admit([&](int& answer) { emit getPrintState(answer, token, needCheckToken); });
}

int ZvSslEchoServer::getFilePrintStatus(const QString& token, bool needCheckToken) {
    return admit([&](int& answer) { emit getFilePrintState(answer, token, needCheckToken); });
}

int ZvSslEchoServer::getPrintPauseStatus(const QString& token) {
    int answer = No;
    emit sigDoPrintPause(answer, token);
    return commandResultOf(answer);
}

int ZvSslEchoServer::getPrintStopStatus(const QString& token) {
    int answer = No;
    emit sigDoPrintStop(answer, token);
    return commandResultOf(answer);
}

void ZvSslEchoServer::getPrinterStatus(PrintStatusPara& para, const QString& token) {
    PrintStatusPara fresh;
    emit sigGetPrinterStatus(fresh, token);
    para = fresh;
}

void ZvSslEchoServer::setPrintPara(PrintStatusPara& para, const QString& token) { emit sigSetPrintPara(para, token); }

QString ZvSslEchoServer::getVersionCheck() {
    QString version;
    emit sifGetVersionCheck(version);
    return version;
}
