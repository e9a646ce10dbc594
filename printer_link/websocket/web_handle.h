#pragma once

#include <QJsonObject>
#include <QObject>

class QWebSocket;
class ZvSslEchoServer;

/// Serves one connection of a `ZvSslEchoServer`, which is its parent and owns the socket.
class ZvWebHandle : public QObject {
public:
    /// Results of `status`.
    enum Status { Idle = 0, ReceivingFile = 2, CheckingPrint = 3 };

    ZvWebHandle(QObject* parent, QWebSocket* socket);

    virtual void processJson(QJsonObject obj) = 0;
    virtual void processBinary(QByteArray data) = 0;
    /// Never called while a message is being processed.
    virtual void onDisconnect() = 0;
    virtual int status() = 0;

    /// Replies on the connection whose message is being processed.
    void sendMessage(const QJsonObject& obj);
    QWebSocket* socket() const { return m_socket; }

protected:
    ZvSslEchoServer* m_server;
    QWebSocket* m_socket;
};
