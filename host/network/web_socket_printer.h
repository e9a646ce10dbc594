#pragma once

#include "host/network/printer_device.h"

class ZvSslEchoClient;

namespace orbit_kernel {

/// A printer of the WebSocket protocol. Polling connects to it and follows its status. An upload that loses its
/// connection goes on by itself when the printer is back.
class WebSocketPrinter : public PrinterDevice {
    Q_OBJECT

public:
    /// `port` is read at every attempt to connect, and must outlive the device.
    WebSocketPrinter(const PrinterData& data, const Patience& patience, const int& port);
    ~WebSocketPrinter() override;
    WebSocketPrinter(const WebSocketPrinter&) = delete;
    WebSocketPrinter& operator=(const WebSocketPrinter&) = delete;

    void setToken(const QString& token) override;
    void poll() override;

    bool takesCommands() const override { return true; }
    void cancelUpload() override;
    void pauseUpload() override;
    void resumeUpload() override;
    void startPrint() override;
    void pausePrint() override;
    void stopPrint() override;

private:
    void beginUpload() override;
    void giveUp() override;

    void open();
    void close();
    void onConnected();
    void onReply(const QJsonObject& reply);
    void onStatus(const QJsonObject& status);
    void onCommandResult(const QString& result);
    void onPrintStart(int code);
    void onUploadError(int code);
    void onUploadChecked(int verdict);
    void stopResuming();
    void awaitOutcome(TransAndPrintState state);
    bool isWorking() const;

    const int& m_port;
    std::unique_ptr<ZvSslEchoClient> m_client;
    bool m_connected = false;
    bool m_statusAsked = false;
    bool m_statusOutdated = false;  ///< the awaited status was asked for before a command or a new password
    bool m_resuming = false;        ///< the upload has lost a connection, and has not got going again
    int m_busyAnswers = 0;
};

}  // namespace orbit_kernel
