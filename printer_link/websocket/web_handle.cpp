#include "printer_link/websocket/web_handle.h"

#include "printer_link/websocket/echo_server.h"

ZvWebHandle::ZvWebHandle(QObject* parent, QWebSocket* socket)
    : QObject(parent), m_server(qobject_cast<ZvSslEchoServer*>(parent)), m_socket(socket) {}

void ZvWebHandle::sendMessage(const QJsonObject& obj) {
    if (m_server) m_server->sendJsonMessage(obj);
}
