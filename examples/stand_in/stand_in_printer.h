#pragma once

#include <QTimer>
#include <QUdpSocket>

#include "printer_link/websocket/default_port.h"
#include "printer_link/websocket/echo_server.h"

/// A printer without the hardware, on the real server: it takes uploads, checks them and counts through their layers.
///
/// Its status is "PRINT_GENERAL" at first, "PRINT_PROCESSING" while it prints, "PRINT_STOP" while paused (a second
/// pause continues), "PRINT_END" after a stop and "PRINT_COMPLETE" after the last layer. While a print is running or
/// paused it refuses uploads and other prints. Uploads change the process's current directory.
class StandInPrinter : public QObject {
public:
    struct Options {
        quint16 port = kDefaultPrinterPort;  ///< 0 takes a free one
        QString saveDir;
        QString password = {};  ///< empty: every token is right
        QString name = "T406";  ///< announced to scans; the application takes it for the model
        std::chrono::milliseconds layerTime{500};
    };

    /// The "checkstate" of an upload.
    enum Verdict { GoodFile = 1, BadFile = 3 };

    explicit StandInPrinter(const Options& options, QObject* parent = nullptr);

    /// 0 when the port could not be had.
    quint16 port() const { return m_server.serverPort(); }
    /// Starts answering scans on the fixed discovery port; false when that cannot be bound.
    bool answerDiscovery();

    const PrintStatusPara& status() const { return m_status; }
    ZvSslEchoServer& server() { return m_server; }

private:
    bool accepts(const QString& token) const;
    bool isPrinting() const;
    ZvSslEchoServer::Answer admit(const QString& token, bool needCheckToken) const;
    bool startPrint(const QString& name);
    void showLayer(int layer);
    ZvSslEchoServer::Answer togglePause(const QString& token);
    ZvSslEchoServer::Answer stop(const QString& token);
    PrintStatusPara statusFor(const QString& token) const;
    PrintStatusPara::CommandResult apply(const PrintStatusPara& para, const QString& token);
    void answerQueries();

    Options m_options;
    ZvSslEchoServer m_server;
    QUdpSocket m_discovery;
    QTimer m_layerTimer;
    PrintStatusPara m_status;
    int m_layer = 0;  ///< from 1
    int m_layerCount = 0;
};
