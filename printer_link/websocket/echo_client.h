#pragma once

#include <QFile>
#include <QJsonObject>
#include <QMap>
#include <QSslError>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <deque>
#include <memory>
#include <optional>

/// The desktop's connection to one printer: sends commands, uploads files and turns the replies into signals.
///
/// To print: wait for `connected`, `sendFile`, wait for `finish`, `printStartCmd`, read `printErrorCode`. Nothing
/// blocks. A command given while unconnected is lost without a report, and a first attempt to connect that fails emits
/// nothing. The client lives on one thread, and a slot may delete it.
class ZvSslEchoClient : public QObject {
    Q_OBJECT

public:
    /// The client's own codes of `transError`; positive ones are `ZvFileTransHandle::TRANS_ERROR` values.
    enum UploadError { CannotAnnounce = -1, CannotRead = -2 };
    /// The codes of `printErrorCode`. `PrintChecking` is followed by a second one.
    enum PrintStart { PrintStarted, PrintBusy, PrintChecking, PrintCheckFailed, PrintTokenError };

    /// Starts connecting at once.
    explicit ZvSslEchoClient(const QUrl& url, QObject* parent = nullptr);
    ~ZvSslEchoClient() override;
    ZvSslEchoClient(const ZvSslEchoClient&) = delete;
    ZvSslEchoClient& operator=(const ZvSslEchoClient&) = delete;

    void openWithUrl(const QUrl& url);
    /// Interrupts an upload so that it can be resumed. Ends with `pauseSuccess` in place of `disconnected`.
    void close();
    /// Makes the printer drop the upload; ends with `cancelFinished`. While unconnected it only reconnects.
    void cancel();
    QAbstractSocket::SocketState socketConnectStatus() const;

    void versionCheckCmd();
    void printStartCmd(const QString& filename, const QString& token);
    /// Pausing, stopping and setting parameters are answered only through `jsonMessageReceived`.
    void printPauseCmd(const QString& token);
    void printStopCmd(const QString& token);
    void setPrintParaCmd(QJsonObject para, const QString& token);
    void getPrintStatusCmd(const QString& token);
    void getPrintworkingLife(const QString& token);

    /// Announces a file, whose data follow from the offset that the printer names: to resume, send it again.
    /// Ends with `finish`, `transError`, `cancelFinished` or the end of the connection. One upload runs at a time;
    /// the answer to an announcement is dropped while another runs.
    void sendFile(const QString& localPath, const QString& remoteName);

signals:
    void disconnected();
    void connected();
    /// Every reply, after its own signal. The acceptance of an upload comes when that upload has ended.
    void jsonMessageReceived(QJsonObject message);
    void fileTransProgress(QString filePath, qint64 total, qint64 received);
    /// The printer has the whole file; the meaning of `checkstate` is the printer's.
    void finish(QString filePath, int checkstate);
    /// An upload was refused or has failed. In the second case the client cancels it, so `cancelFinished` may follow.
    void transError(int code, QString message);
    void cancelFinished();
    void pauseSuccess();
    void printErrorCode(int errorcode, QString filename);
    // These four are never emitted: `printErrorCode` tells the same.
    void printBusy(QString filename);
    void printFileChecking(QString filename);
    void printFileCheckFailed(QString filename);
    void startPrintSuccess(QString filename);
    /// The printer reported version 1.
    void checkVersion();
    void getPrinterStatusInfo(QJsonObject infoJsn);
    void slotGetPrinterWorkingLife(QJsonObject infoJsn);

private slots:
    void onConnected();
    void onDisConnected();
    void onTextMessageReceived(const QString& message);
    void onSslErrors(const QList<QSslError>& errors);
    void trying();
    void onPong(quint64 elapsedTime, const QByteArray& payload);
    void onStateChanged(QAbstractSocket::SocketState state);

private:  // NOLINT(readability-redundant-access-specifiers): moc tells the slots above from these by it
    struct Announcement {
        QString key;
        QString path;
        qint64 size = 0;
        bool cancelled = false;
    };

    struct Upload {
        QJsonObject acceptance;
        QFile file;
        QByteArray chunk;
        qint64 total = 0;
        qint64 sent = 0;
        bool lastChunkSent = false;
        int error = 0;  ///< for `transError`, once the upload has failed
    };

    void sendJsonMessage(const QJsonObject& message);
    QJsonObject messageToJson(const QString& message) const;
    void dispatch(const QJsonObject& reply);
    void onPrintStartReply(const QJsonObject& reply);

    // The upload, in echo_client_upload.cpp.
    static QString getFileKey(QFile& file);
    bool sendFileStart(QFile& file, const QString& remoteName);
    std::optional<Announcement> takeAnnouncement(const QJsonObject& reply);
    void onAnnouncementAnswered(const QJsonObject& reply);
    void beginTransFile(const QJsonObject& reply);
    void onChunkAcknowledged(const QJsonObject& reply);
    void onFileChecked(const QJsonObject& reply);
    void scheduleUploadStep();
    void stepUpload();
    void sendNextChunk();
    void sendCancel();
    void failUpload(int error);
    void stopSending();
    void endUpload();
    void forgetConnection();

    QWebSocket m_webSocket;
    QUrl m_url;
    bool m_userClosed = false;

    QMap<QString, QString> m_fileKeyMap;       ///< file key to local path
    std::deque<Announcement> m_announcements;  ///< unanswered on this connection, oldest first
    std::unique_ptr<Upload> m_upload;          ///< set while an upload runs
    std::optional<QString> m_failedKey;        ///< of the last upload, when that failed
    bool m_isSending = false;
    bool m_chunkAcked = false;
    bool m_cancelRequested = false;

    QTimer m_heartbeatTimer;  ///< wired to `trying`; nothing starts it
    bool m_pingPending = false;
    int m_heartbeatTicks = 0;
};
