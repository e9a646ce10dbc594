#pragma once

#include <QJsonObject>
#include <QObject>
#include <QSslError>
#include <chrono>
#include <functional>
#include <list>

#include "printer_link/websocket/print_status_para.h"

class QTimer;
class QWebSocket;
class QWebSocketServer;
class WifiFileState;
class ZvWebHandle;

/// The printer's end of the link: plain WebSocket on every local address, one transfer or print check at a time.
///
/// What only the printer's program can know is asked through signals with a reference parameter. Connect them directly
/// and answer before returning; an unanswered question counts as a refusal. A slot may run an event loop of its own,
/// but must not delete the server.
class ZvSslEchoServer : public QObject {
    Q_OBJECT

public:
    /// Answers to `getPrintState`, `getFilePrintState`, `sigDoPrintPause` and `sigDoPrintStop`.
    enum Answer { WrongToken = -1, No = 0, Yes = 1 };
    /// Answers to `checkFile`; any other means that the file is bad.
    enum FileAnswer { FileStarted = 1, FileBusy = 2 };
    /// Results of `getFileTransStatus` and `getFilePrintStatus`, and the "wifistate" of a refused upload.
    enum Admission { Admitted = 0, RefusedReceiving = 3, RefusedChecking = 4, RefusedByHost = 5, RefusedToken = 6 };

    /// Starts listening; port 0 takes a free one. The certificate and the key are not read, nor is `wifiFileState`.
    /// Every upload deletes the old print files in `saveDir`, and makes it the process's current directory.
    ZvSslEchoServer(quint16 port, const QString& certPath, const QString& keyPath, const QString& saveDir,
                    WifiFileState* wifiFileState, QObject* parent = nullptr);
    /// Writes no resume record for a transfer that is still running.
    ~ZvSslEchoServer() override;
    ZvSslEchoServer(const ZvSslEchoServer&) = delete;
    ZvSslEchoServer& operator=(const ZvSslEchoServer&) = delete;

    /// 0 when the server could not listen.
    quint16 serverPort() const;
    /// A connection that is silent for this long while it uploads is closed, and can resume. 60 s unless set.
    void setReceiveTimeout(std::chrono::milliseconds timeout) { m_receiveTimeout = timeout; }

    // For the handlers.
    int getFileTransStatus(const QString& token, bool needCheckToken);
    int getFilePrintStatus(const QString& token, bool needCheckToken);
    /// These two return a `PrintStatusPara::CommandResult`.
    int getPrintPauseStatus(const QString& token);
    int getPrintStopStatus(const QString& token);
    void getPrinterStatus(PrintStatusPara& para, const QString& token);
    void setPrintPara(PrintStatusPara& para, const QString& token);
    QString getVersionCheck();
    /// Sends on the connection whose message is being processed; with none, nowhere.
    void sendJsonMessage(const QJsonObject& obj);

    QString JsonToString(const QJsonObject& obj) const;
    QJsonObject messageToJson(const QString& message) const;

signals:
    /// A file has arrived; `checkState` goes to the desktop unchanged. Here and in `checkFile` the path is a bare
    /// name, and the save folder is the current directory.
    void finish(QString FilePath, int& checkState);
    /// Check this file and start printing it.
    void checkFile(QString FilePath, int& checkState);
    /// May an upload start? `needCheckToken` tells whether the request carried a token; our desktop sends none.
    void getPrintState(int& printState, QString token, bool needCheckToken);
    /// May a print start?
    void getFilePrintState(int& printState, QString token, bool needCheckToken);
    /// Some connection sent a cancel, though not always the one that is uploading.
    void cancle();
    void fileTranDisconnet();
    void fileTranStart();
    void sifGetVersionCheck(QString& version);
    void sigDoPrintPause(int& pauseState, QString token);
    void sigDoPrintStop(int& stopState, QString token);
    void sigGetPrinterStatus(PrintStatusPara& printStatusPara, QString token);
    /// Apply these parameters and answer in `cmdExeStatus`.
    void sigSetPrintPara(PrintStatusPara& printStatusPara, QString token);

public slots:
    void onNewConnection();
    void processTextMessage(QString message);
    void processBinaryMessage(QByteArray message);
    void binaryFrameReceived(const QByteArray& frame, bool isLastFrame);
    void socketDisconnected();
    void onSslErrors(const QList<QSslError>& errors);
    void onTextMessageReceived(QString message);
    void onFinish(const QString& filePath, int& checkState);

private:
    struct Connection {
        QWebSocket* socket = nullptr;
        ZvWebHandle* handle = nullptr;
        QTimer* silence = nullptr;
        int messagesInProgress = 0;  ///< more than one when a slot runs an event loop
        bool closed = false;
    };

    Connection* connectionOf(const QObject* socket);
    void watchForSilence(const Connection& connection);
    void route(const QObject* socket, const std::function<void(ZvWebHandle&)>& process);
    void retireIfClosed(Connection& connection);
    Admission busyReason() const;
    Admission admit(const std::function<void(int&)>& askHost) const;

    QWebSocketServer* m_webSocketServer;
    std::list<Connection> m_clients;  ///< in order of arrival
    QWebSocket* m_replySocket = nullptr;
    QString m_saveDir;
    WifiFileState* m_wifiFileState;
    std::chrono::milliseconds m_receiveTimeout = std::chrono::seconds(60);
};
