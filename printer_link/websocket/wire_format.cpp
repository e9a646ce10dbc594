#include "printer_link/websocket/wire_format.h"

#include <zlib.h>

#include <QJsonDocument>
#include <QWebSocket>
#include <QtEndian>

namespace wire {

void limitIncomingMessages(QWebSocket& socket) {
    socket.setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
    socket.setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
}

QString toText(const QJsonObject& message) {
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

QJsonObject fromText(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

QByteArray packChunk(const QByteArray& chunk) { return qCompress(chunk, Z_DEFAULT_COMPRESSION); }

QByteArray unpackChunk(const QByteArray& message) {
    // Not qUncompress, which keeps growing its buffer whatever the length word says.
    constexpr int kLengthBytes = sizeof(quint32);
    if (message.size() <= kLengthBytes) return {};
    uLongf length = qFromBigEndian<quint32>(message.constData());
    if (length > kMaxMessageBytes) return {};

    QByteArray chunk(static_cast<int>(length), Qt::Uninitialized);
    const auto* stream = reinterpret_cast<const Bytef*>(message.constData() + kLengthBytes);
    if (uncompress(reinterpret_cast<Bytef*>(chunk.data()), &length, stream, message.size() - kLengthBytes) != Z_OK) {
        return {};
    }
    chunk.truncate(static_cast<int>(length));
    return chunk;
}

}  // namespace wire
