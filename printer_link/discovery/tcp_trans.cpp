#include "printer_link/discovery/tcp_trans.h"

#include <QDataStream>
#include <QDebug>
#include <QTcpSocket>
#include <algorithm>

#include "printer_link/discovery/discovery_protocol.h"

namespace {

constexpr int kConnectTimeoutMs = 5000;
constexpr QDataStream::Version kHeaderVersion = QDataStream::Qt_5_6;
static_assert(kHeaderVersion == 17);

/// The size of the whole stream, the size of the name block, and that block: a length word and the name in UTF-8.
QByteArray headerOf(const QString& fileName, qint64 fileSize) {
    const QByteArray name = fileName.toUtf8();
    const qint64 nameBlockSize = qint64{sizeof(quint32)} + name.size();
    const qint64 headerSize = 2 * qint64{sizeof(qint64)} + nameBlockSize;

    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    stream.setVersion(kHeaderVersion);
    stream << headerSize + fileSize << nameBlockSize << name;
    return header;
}

}  // namespace

BasicTcpTrans::BasicTcpTrans(QObject* parent) : AbstractTcpTrans(parent), m_socket(new QTcpSocket(this)) {
    connect(m_socket, &QTcpSocket::bytesWritten, this, &BasicTcpTrans::updateClientProgress);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { fail(m_socket->errorString()); });
}

int BasicTcpTrans::transFile(const QHostAddress& address, const QString& filePath, const QString& fileName) {
    qDebug() << "pd.m_hostAddr =" << address << "state1:" << m_socket->state();
    if (m_file) return -1;

    auto file = std::make_unique<QFile>(filePath);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qDebug() << "client：open file error!";
        return -1;
    }
    const bool connected = connectTo(address);
    qDebug() << "state2:" << m_socket->state();
    if (!connected) return -1;

    m_file = std::move(file);
    m_bytesToWrite = m_file->size();
    const QByteArray header = headerOf(fileName, m_bytesToWrite);
    m_totalBytes = header.size() + m_bytesToWrite;
    m_bytesWritten = 0;
    m_socket->write(header);
    return 0;
}

bool BasicTcpTrans::connectTo(const QHostAddress& address) {
    // Every transfer ends by closing its connection, so there is never one to reuse.
    m_socket->connectToHost(address, discovery::kPrinterTcpPort);
    if (m_socket->waitForConnected(kConnectTimeoutMs)) return true;
    qDebug() << "old Protocol connect timeout";
    m_socket->abort();
    return false;
}

void BasicTcpTrans::updateClientProgress(qint64 numBytes) {
    if (!m_file) return;
    m_bytesWritten += numBytes;
    if (m_bytesToWrite > 0 && m_socket->bytesToWrite() < m_loadSize && !queueChunk()) {
        return fail(tr("The file could not be read to its end"));
    }
    // Idle before the last report, so that its slot can start the next file.
    if (m_bytesWritten == m_totalBytes) {
        m_file.reset();
        m_socket->close();
    }
    emit signalProgressValue(std::max(1, static_cast<int>(m_bytesWritten * 100 / m_totalBytes)));
}

bool BasicTcpTrans::queueChunk() {
    const qint64 length = std::min(m_bytesToWrite, m_loadSize);
    m_outBlock.resize(static_cast<int>(length));
    if (m_file->read(m_outBlock.data(), length) != length) return false;
    m_socket->write(m_outBlock);
    m_bytesToWrite -= length;
    return true;
}

void BasicTcpTrans::fail(const QString& reason) {
    if (!m_file) return;
    m_file.reset();
    m_socket->abort();
    // Queued, because a socket that is reporting its error cannot be connected anew.
    QMetaObject::invokeMethod(
        this, [this, reason] { emit signalTransFailed(reason); }, Qt::QueuedConnection);
}
