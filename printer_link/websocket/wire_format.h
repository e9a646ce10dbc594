#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class QWebSocket;

/// How messages look on the wire, for both ends. A text message is one compact JSON object, a binary message one chunk
/// of the file being uploaded.
namespace wire {

inline constexpr qint64 kChunkBytes = 1 << 20;
/// Bounds an incoming message, and what a chunk may inflate to.
inline constexpr qint64 kMaxMessageBytes = 16 << 20;

void limitIncomingMessages(QWebSocket& socket);

QString toText(const QJsonObject& message);
/// An empty object when `text` holds anything but a JSON object.
QJsonObject fromText(const QString& text);

/// Sizes and offsets travel as decimal texts; anything else reads as 0.
inline qint64 byteCount(const QJsonValue& field) { return field.toString().toLongLong(); }

/// The length of `chunk` in 32 bits, big-endian, then its zlib stream; only the length for an empty chunk.
QByteArray packChunk(const QByteArray& chunk);
/// Empty when the message is damaged, declares more than `kMaxMessageBytes`, or inflates to more than it declares.
QByteArray unpackChunk(const QByteArray& message);

}  // namespace wire
