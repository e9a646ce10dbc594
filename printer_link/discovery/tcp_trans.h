#pragma once

#include <QFile>
#include <QHostAddress>
#include <QObject>
#include <memory>

class QTcpSocket;

class AbstractTcpTrans : public QObject {
    Q_OBJECT

public:
    explicit AbstractTcpTrans(QObject* parent = nullptr) : QObject(parent) {}
};

/// Sends files, one at a time, to printers of the older protocol: a header and the file's bytes on one TCP stream.
/// The printer acknowledges nothing, so 100 percent means sent, not stored.
class BasicTcpTrans : public AbstractTcpTrans {
    Q_OBJECT

public:
    explicit BasicTcpTrans(QObject* parent = nullptr);

    /// Starts sending `filePath`, to be stored as `fileName`, and blocks for up to 5 s while it connects.
    /// Returns 0, after which the transfer ends with 100 percent or with `signalTransFailed`; or -1 when the file will
    /// not open, the printer cannot be reached or a transfer is running.
    int transFile(const QHostAddress& address, const QString& filePath, const QString& fileName);

signals:
    /// From 1 to 100.
    void signalProgressValue(int percent);
    void signalTransFailed(QString reason);

public slots:
    void updateClientProgress(qint64 numBytes);

private:
    bool connectTo(const QHostAddress& address);
    bool queueChunk();
    void fail(const QString& reason);

    QTcpSocket* m_socket;
    std::unique_ptr<QFile> m_file;  ///< set while a transfer runs
    qint64 m_totalBytes = 0;        ///< header and file
    qint64 m_bytesWritten = 0;      ///< of those, reported as written
    qint64 m_bytesToWrite = 0;      ///< of the file, not yet handed to the socket
    const qint64 m_loadSize = 1 << 20;
    QByteArray m_outBlock;  ///< the chunk being handed over
};
