#pragma once

#include <gmock/gmock.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>
#include <memory>

#include "tests/kit/qt/bytes.h"
#include "tests/kit/qt/event_loop.h"

inline void PrintTo(const QJsonObject& object, std::ostream* out) {
    *out << QJsonDocument(object).toJson(QJsonDocument::Compact).constData();
}

inline QUrl loopbackUrl(quint16 port) { return QString("ws://127.0.0.1:%1").arg(port); }

/// The other end of a connection, played by the test.
class Peer {
public:
    explicit Peer(QWebSocket* owned) : socket(owned) {
        socket->setParent(nullptr);
        QObject::connect(owned, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { texts << QJsonDocument::fromJson(text.toUtf8()).object(); });
        QObject::connect(owned, &QWebSocket::binaryMessageReceived, [this](const QByteArray& data) { chunks << data; });
    }

    void send(const QJsonObject& message) { socket->sendTextMessage(QJsonDocument(message).toJson()); }
    QJsonObject next() { return take(texts); }
    QByteArray nextChunk() { return take(chunks); }

    QJsonObject ask(const QJsonObject& message) {
        send(message);
        return next();
    }

    QList<QJsonObject> texts;
    QList<QByteArray> chunks;
    std::unique_ptr<QWebSocket> socket;

private:
    template <typename Message>
    static Message take(QList<Message>& inbox) {
        if (kit::runUntil([&] { return !inbox.isEmpty(); })) return inbox.takeFirst();
        ADD_FAILURE() << "No message came";
        return {};
    }
};
