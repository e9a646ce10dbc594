// Receiving a file. It grows in the save folder's temporary file, which has the full size from the start. When the
// connection drops, the resume record is written behind those bytes: total, received, name and key.

#include <QDataStream>
#include <QDebug>
#include <QScopedValueRollback>
#include <algorithm>
#include <optional>

#include "printer_link/websocket/command_names.h"
#include "printer_link/websocket/echo_server.h"
#include "printer_link/websocket/file_trans_handle.h"
#include "printer_link/websocket/save_folder.h"
#include "printer_link/websocket/wire_format.h"

namespace {

constexpr QDataStream::Version kRecordVersion = QDataStream::Qt_5_12;
static_assert(kRecordVersion == 18);

/// The peer names the place of the record, so its length words may be any bytes of an earlier upload.
constexpr qint64 kMaxRecordBytes = 64 * 1024;

std::optional<qint64> parseSize(const QString& text) {
    bool fits = false;
    const qint64 size = text.toLongLong(&fits);
    const bool digitsOnly = std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
    return fits && digitsOnly ? std::optional(size) : std::nullopt;
}

}  // namespace

void ZvFileTransHandle::startFile(const QJsonObject& request) {
    const auto reply = [this](TRANS_ERROR error, QJsonObject fields = {}) {
        fields["errorcode"] = error;
        fields["compress"] = m_compress;
        sendMessage(wire::message(START_FILE, fields));
    };

    const int admission = m_server->getFileTransStatus(request["token"].toString(), request.contains("token"));
    if (admission != ZvSslEchoServer::Admitted) {
        return reply(admission == ZvSslEchoServer::RefusedToken ? TOKEN_ERROR : SERVER_BUSY,
                     {{"wifistate", admission}});
    }

    const SaveFolder folder(m_saveDir);
    const QString name = SaveFolder::reducedName(request["filename"].toString());
    const auto size = parseSize(request["size"].toString());
    if (!SaveFolder::isUsableName(name) || !size || !folder.enter() || *size > folder.roomForUpload()) {
        return reply(FILE_BUSY);
    }

    m_deliveredName.clear();
    {
        const QScopedValueRollback telling(m_tellingHost, true);
        emit fileTranStart();
    }
    m_file.setFileName(folder.pathOf(SaveFolder::kTemporaryName));
    m_transFileSize = *size;
    m_fileName = name;
    m_key = request["key"].toString();

    if (QJsonObject record = getKeyInfo(); resumes(record)) {
        m_received = wire::byteCount(record["offset"]);
        m_receiving = true;
        removePcModelFile(m_saveDir);
        record["compress"] = m_compress;
        return sendMessage(record);
    }

    if (!createTemporaryFile()) return reply(FILE_BUSY);
    m_received = 0;
    m_receiving = true;
    removePcModelFile(m_saveDir);
    reply(NO_ERROR, {{"filename", m_fileName}, {"size", request["size"]}, {"offset", "0"}, {"key", m_key}});
}

/// The record may have been planted in uploaded bytes, so all of it must agree with the announcement.
bool ZvFileTransHandle::resumes(const QJsonObject& record) const {
    const qint64 received = wire::byteCount(record["offset"]);
    return !m_key.isEmpty() && record["key"] == m_key && record["filename"] == m_fileName &&
           wire::byteCount(record["size"]) == m_transFileSize && received >= 0 && received <= m_transFileSize;
}

bool ZvFileTransHandle::createTemporaryFile() {
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    m_file.close();
    return m_file.resize(m_transFileSize);
}

void ZvFileTransHandle::processBinary(QByteArray data) {
    if (!m_receiving) return;

    bool stored = writeChunk(m_compress ? wire::unpackChunk(data) : data);
    const bool complete = m_received >= m_transFileSize;
    if (stored && complete) stored = putFileInPlace();
    sendMessage(wire::message(START_DATA, {{"key", m_key},
                                           {"errorcode", stored ? NO_ERROR : FILE_BUSY},
                                           {"size", QString::number(m_transFileSize)},
                                           {"received", QString::number(m_received)}}));
    if (stored && complete) reportDelivery();
}

bool ZvFileTransHandle::writeChunk(const QByteArray& chunk) {
    // Unbuffered, so that a chunk is acknowledged only once the system has taken it.
    const auto mode = QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered;
    if (!m_file.isOpen() && !m_file.open(mode)) return false;
    if (!m_file.seek(m_received) || m_file.write(chunk) != chunk.size()) return false;
    m_received += chunk.size();
    return true;
}

bool ZvFileTransHandle::putFileInPlace() {
    m_file.unsetError();
    m_file.close();
    const SaveFolder folder(m_saveDir);
    // Cutting drops surplus bytes and an earlier resume record.
    return m_file.error() == QFile::NoError && m_file.resize(m_transFileSize) && folder.enter() &&
           folder.publishAs(m_fileName);
}

void ZvFileTransHandle::reportDelivery() {
    m_receiving = false;
    protectFromCancel(m_fileName);
    m_deliveredName = m_fileName;

    const QScopedValueRollback telling(m_tellingHost, true);
    int checkState = 0;
    emit finish(m_fileName, checkState);
    sendMessage(wire::message(CHECK_DATA, {{"key", m_key}, {"checkstate", checkState}}));
}

void ZvFileTransHandle::cancelFile(const QJsonObject& request) {
    if (m_receiving) {
        m_receiving = false;
        m_transFileSize = m_received = 0;
        m_file.remove();
    } else if (!m_deliveredName.isEmpty()) {
        QFile::remove(SaveFolder(m_saveDir).pathOf(m_deliveredName));
        m_deliveredName.clear();
    }
    QJsonObject reply = request;
    reply["errorcode"] = NO_ERROR;
    sendMessage(reply);
    emit cancle();
}

/// Once a file is being printed, or has been replaced, the connection that delivered it may no longer delete it.
void ZvFileTransHandle::protectFromCancel(const QString& name) {
    for (ZvFileTransHandle* handle : m_server->findChildren<ZvFileTransHandle*>()) {
        if (handle->m_deliveredName == name) handle->m_deliveredName.clear();
    }
}

void ZvFileTransHandle::onDisconnect() {
    m_file.close();
    if (m_receiving) saveKeyInfo();
    m_receiving = false;
}

/// The resume record as the acceptance that it would give; empty unless it reads completely.
QJsonObject ZvFileTransHandle::getKeyInfo() {
    if (!m_file.open(QIODevice::ReadOnly)) return {};
    QDataStream record(m_file.seek(m_transFileSize) ? m_file.read(kMaxRecordBytes) : QByteArray());
    m_file.close();

    record.setVersion(kRecordVersion);
    qint64 total = 0;
    qint64 received = 0;
    QString name;
    QString key;
    record >> total >> received >> name >> key;
    qDebug() << "m_transFileSize" << received << key;
    if (record.status() != QDataStream::Ok) return {};
    return wire::message(
        START_FILE,
        {{"key", key}, {"filename", name}, {"size", QString::number(total)}, {"offset", QString::number(received)}});
}

void ZvFileTransHandle::saveKeyInfo() {
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return;
    if (m_file.seek(m_transFileSize)) {
        QDataStream record(&m_file);
        record.setVersion(kRecordVersion);
        record << m_transFileSize << m_received << m_fileName << m_key;
    }
    m_file.close();
}

void ZvFileTransHandle::removePcModelFile(const QString& dir) {
    for (const QFileInfo& file : SaveFolder(dir).oldPrintFiles()) {
        qDebug() << file.filePath();
        if (QFile::remove(file.filePath())) qDebug() << "wifi remove file: " << file.filePath();
    }
}
