#pragma once

#include <QThread>

#include "host/network/printer_device.h"

class BasicUdpScan;

namespace orbit_kernel {

/// A printer of the older protocol, which takes files and tells nothing.
class TcpPrinter : public PrinterDevice {
    Q_OBJECT

public:
    /// `scan` carries the request to connect, and must outlive the device.
    TcpPrinter(const PrinterData& data, const Patience& patience, BasicUdpScan& scan);
    ~TcpPrinter() override;
    TcpPrinter(const TcpPrinter&) = delete;
    TcpPrinter& operator=(const TcpPrinter&) = delete;

    void cancelUpload() override;

private:
    void beginUpload() override;
    void giveUp() override;
    void transfer();
    void onProgress(int percent);
    void finish(TransAndPrintState outcome);

    BasicUdpScan& m_scan;
    QThread m_thread;                    ///< for the transfer, which blocks while it connects
    std::unique_ptr<QObject> m_session;  ///< receives the reports of one transfer, which ends with it
};

}  // namespace orbit_kernel
