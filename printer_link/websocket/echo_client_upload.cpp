// The upload half of the client. One chunk is in flight at a time: whatever changes the upload's state schedules a
// step, which sends the next chunk or ends the upload.

#include <QDebug>
#include <QPointer>
#include <QtEndian>
#include <algorithm>

#include "printer_link/websocket/command_names.h"
#include "printer_link/websocket/echo_client.h"
#include "printer_link/websocket/wire_format.h"

using wire::Command;
using wire::Error;

QString ZvSslEchoClient::getFileKey(QFile& file) {
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The second half of the last eight bytes, which in a slice file is its checksum.
    constexpr int kTailBytes = 8;
    file.seek(std::max<qint64>(file.size() - kTailBytes, 0));
    const QByteArray tail = file.read(kTailBytes).leftJustified(kTailBytes, '\0');
    file.close();
    const qint64 value = qFromLittleEndian<qint32>(tail.constData() + kTailBytes / 2);
    return QString::number(static_cast<quint64>(value), 16);
}

void ZvSslEchoClient::sendFile(const QString& localPath, const QString& remoteName) {
    QFile file(localPath);
    if (!sendFileStart(file, remoteName)) emit transError(CannotAnnounce, {});
}

bool ZvSslEchoClient::sendFileStart(QFile& file, const QString& remoteName) {
    const QString key = getFileKey(file);
    if (key.isEmpty()) return false;

    const qint64 size = file.size();
    m_cancelRequested = false;
    m_fileKeyMap[key] = file.fileName();
    if (m_webSocket.state() == QAbstractSocket::ConnectedState) m_announcements.push_back({key, file.fileName(), size});
    sendJsonMessage(
        wire::message(Command::START_FILE,
                      {{"filename", remoteName}, {"size", QString::number(size)}, {"offset", "0"}, {"key", key}}));
    return true;
}

void ZvSslEchoClient::cancel() {
    m_cancelRequested = true;
    if (m_webSocket.state() == QAbstractSocket::UnconnectedState) return openWithUrl(m_url);
    sendCancel();
    stopSending();
}

std::optional<ZvSslEchoClient::Announcement> ZvSslEchoClient::takeAnnouncement(const QJsonObject& reply) {
    // A refusal names no key, but the printer answers in order.
    const bool refused = reply["errorcode"].toInt() != Error::NO_ERROR;
    const auto answered = refused ? m_announcements.begin()
                                  : std::ranges::find(m_announcements, reply["key"].toString(), &Announcement::key);
    if (answered == m_announcements.end()) return std::nullopt;
    Announcement announcement = std::move(*answered);
    m_announcements.erase(answered);
    return announcement;
}

void ZvSslEchoClient::onAnnouncementAnswered(const QJsonObject& reply) {
    const int error = reply["errorcode"].toInt();
    if (!m_upload && error == Error::NO_ERROR) return beginTransFile(reply);

    takeAnnouncement(reply);
    if (m_upload) return;
    const QPointer alive(this);
    emit transError(error, {});
    if (alive) emit jsonMessageReceived(reply);
}

void ZvSslEchoClient::beginTransFile(const QJsonObject& reply) {
    m_upload = std::make_unique<Upload>();
    m_upload->acceptance = reply;

    const auto announcement = takeAnnouncement(reply);
    if (!announcement) {
        qDebug() << "Can't open file for read" << QString() << reply["key"].toString();
        m_upload->error = CannotRead;
        return endUpload();
    }
    if (announcement->cancelled) {
        // Repeating the cancel would hit a file announced since.
        if (m_cancelRequested || m_announcements.empty()) sendCancel();
        return endUpload();
    }

    m_failedKey.reset();
    m_isSending = m_chunkAcked = true;
    m_upload->total = announcement->size;
    m_upload->sent = wire::byteCount(reply["offset"]);
    QFile& file = m_upload->file;
    file.setFileName(announcement->path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qDebug() << "Can't open file for read" << announcement->path << announcement->key;
        failUpload(CannotRead);
    } else if (m_upload->sent < 0 || m_upload->sent > m_upload->total) {
        failUpload(Error::UNKNOW_ERROR);
    } else if (file.size() < m_upload->total || !file.seek(m_upload->sent)) {
        failUpload(CannotRead);
    } else {
        qDebug() << "start send";
        qDebug() << "_totalBytes = " << m_upload->total;
    }
    stepUpload();
}

void ZvSslEchoClient::onChunkAcknowledged(const QJsonObject& reply) {
    const qint64 received = wire::byteCount(reply["received"]);
    m_chunkAcked = true;
    if (m_isSending) {
        if (const int error = reply["errorcode"].toInt()) {
            failUpload(error);
        } else if (received != m_upload->sent) {
            failUpload(Error::UNKNOW_ERROR);
        }
        scheduleUploadStep();
    }
    emit fileTransProgress(m_fileKeyMap.value(reply["key"].toString()), wire::byteCount(reply["size"]), received);
}

void ZvSslEchoClient::onFileChecked(const QJsonObject& reply) {
    const QString key = reply["key"].toString();
    const int checkState = reply["checkstate"].toInt();
    qDebug() << "check_data key =" << key;
    qDebug() << "check_data checkstate =" << checkState;
    if (key != m_failedKey) emit finish(m_fileKeyMap.value(key), checkState);
}

void ZvSslEchoClient::scheduleUploadStep() {
    QMetaObject::invokeMethod(this, &ZvSslEchoClient::stepUpload, Qt::QueuedConnection);
}

void ZvSslEchoClient::stepUpload() {
    if (!m_upload) return;
    if (m_isSending && m_chunkAcked) {
        if (m_upload->lastChunkSent) {
            m_isSending = false;
        } else {
            sendNextChunk();
        }
    }
    if (!m_isSending) endUpload();
}

void ZvSslEchoClient::sendNextChunk() {
    // With nothing left to send this is an empty chunk, since only a chunk makes the printer complete the file.
    Upload& upload = *m_upload;
    const qint64 length = std::min(upload.total - upload.sent, wire::kChunkBytes);
    upload.chunk.resize(static_cast<int>(length));
    if (upload.file.read(upload.chunk.data(), length) != length) return failUpload(CannotRead);

    upload.sent += length;
    upload.lastChunkSent = upload.sent == upload.total;
    m_chunkAcked = false;
    qDebug() << "sendBytes=" << upload.sent << " _totalBytes=" << upload.total;
    const bool compress = upload.acceptance.value("compress").toBool();
    m_webSocket.sendBinaryMessage(compress ? wire::packChunk(upload.chunk) : upload.chunk);
}

void ZvSslEchoClient::sendCancel() {
    // A cancel names no file: it hits whatever was announced before it.
    for (Announcement& announcement : m_announcements) announcement.cancelled = true;
    sendJsonMessage(wire::message(Command::CANCEL_FILE));
}

void ZvSslEchoClient::failUpload(int error) {
    m_upload->error = error;
    m_failedKey = m_upload->acceptance.value("key").toString();
    m_isSending = false;
    sendCancel();
}

void ZvSslEchoClient::stopSending() {
    if (!m_isSending) return;
    m_isSending = false;
    scheduleUploadStep();
}

void ZvSslEchoClient::forgetConnection() {
    m_announcements.clear();
    stopSending();
}

void ZvSslEchoClient::endUpload() {
    if (m_upload->file.isOpen()) qDebug() << "send end";
    const QJsonObject acceptance = m_upload->acceptance;
    const int error = m_upload->error;
    m_upload.reset();
    m_isSending = m_cancelRequested = false;

    const QPointer alive(this);
    if (error != Error::NO_ERROR) emit transError(error, {});
    if (alive) emit jsonMessageReceived(acceptance);
}
