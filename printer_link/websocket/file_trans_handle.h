#pragma once

#include <QFile>

#include "printer_link/websocket/web_handle.h"

/// Carries out the commands of one connection on the printer: receives files, with resume, and passes the print
/// commands on to the printer's program through the server. The names of its enumerators are the texts on the wire.
class ZvFileTransHandle : public ZvWebHandle {
    Q_OBJECT

public:
    /// "cmd" of every message but the version reply.
    enum TRANSCMD {
        TRANSCMD_NULL,
        START_FILE,  ///< Announces an upload; answered with the offset from which the data are wanted.
        CANCEL_FILE,
        START_DATA,   ///< The printer's acknowledgement of a chunk.
        CHECK_DATA,   ///< The printer's verdict on a complete file.
        START_PRINT,  ///< Answered with a refusal, or with `CHECKING` and then the verdict.
        PRINT_PAUSE,
        PRINT_STOP,
        GET_PRINT_STATUS,
        VERSION_CHECK,
        PRINT_PARA_SET,
        PRINT_WORKING_LIFE,  ///< Our printer side does not answer it.
    };
    Q_ENUM(TRANSCMD)

    /// "errorcode" of the upload's replies.
    enum TRANS_ERROR {
        NO_ERROR,
        SERVER_BUSY,
        FILE_BUSY,     ///< The printer cannot store the file.
        UNKNOW_ERROR,  ///< Never sent; the client reports it for a reply that cannot be right.
        TOKEN_ERROR,
    };
    Q_ENUM(TRANS_ERROR)

    /// "status" of the replies to `START_PRINT`.
    enum STAET_PRINT_STATUS { UN_START, BUSY, CHECKING, CHECK_FALSE, STARTED, PRINT_TOKEN_ERROR };
    Q_ENUM(STAET_PRINT_STATUS)

    ZvFileTransHandle(QObject* parent, QWebSocket* socket);

    void setSaveDir(const QString& saveDir) { m_saveDir = saveDir; }

    void processJson(QJsonObject obj) override;
    void processBinary(QByteArray data) override;
    void onDisconnect() override;
    int status() override;

    /// The texts of a `PrintStatusPara::CommandResult` and a `PrintStatusPara::Status`; empty for other codes.
    static QString getCmdExeStatusKey(int code);
    static QString getPrintStatusKey(int code);

signals:
    void finish(QString FilePath, int& checkState);
    void checkFile(QString FilePath, int& checkState);
    void cancle();
    void fileTranStart();

private:
    void startPrint(const QJsonObject& request);
    STAET_PRINT_STATUS checkFileToPrint(const QString& name);
    void printPause(const QJsonObject& request);
    void printStop(const QJsonObject& request);
    void getPrintStatus(const QJsonObject& request);
    void setPrintPara(const QJsonObject& request);
    void verSionCheck(const QJsonObject& request);

    // Receiving a file, in file_trans_handle_upload.cpp.
    void startFile(const QJsonObject& request);
    bool resumes(const QJsonObject& record) const;
    bool createTemporaryFile();
    bool writeChunk(const QByteArray& chunk);
    bool putFileInPlace();
    void reportDelivery();
    void cancelFile(const QJsonObject& request);
    void protectFromCancel(const QString& name);
    QJsonObject getKeyInfo();
    void saveKeyInfo();
    static void removePcModelFile(const QString& dir);

    QString m_saveDir;
    QFile m_file;  ///< the temporary file, open from the first chunk to the last
    QString m_key;
    QString m_fileName;  ///< of the transfer, reduced
    qint64 m_transFileSize = 0;
    qint64 m_received = 0;
    bool m_receiving = false;
    bool m_tellingHost = false;  ///< of a transfer's start or end: no chunk is taken, but the printer is not free
    bool m_compress = true;
    QString m_deliveredName;  ///< the file that a cancel still takes back
    STAET_PRINT_STATUS m_printState = UN_START;
};
