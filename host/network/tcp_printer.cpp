#include "host/network/tcp_printer.h"

#include "printer_link/discovery/tcp_trans.h"
#include "printer_link/discovery/udp_scan.h"

namespace orbit_kernel {

using namespace device_state;

TcpPrinter::TcpPrinter(const PrinterData& data, const Patience& patience, BasicUdpScan& scan)
    : PrinterDevice(data, patience), m_scan(scan) {
    connect(&scan, &BasicUdpScan::signalConnectPrinter, this, [this](const QHostAddress& address) {
        if (m_upload && !m_session && address == announcement().m_hostAddr) transfer();
    });
}

TcpPrinter::~TcpPrinter() {
    m_session.reset();
    m_thread.quit();
    m_thread.wait();
}

void TcpPrinter::beginUpload() {
    m_deadline.start(m_patience.forReply);
    m_scan.connectPrinter(announcement());
}

void TcpPrinter::transfer() {
    m_deadline.start(m_patience.forWork);
    m_session = std::make_unique<QObject>();
    auto* sender = new BasicTcpTrans;
    sender->moveToThread(&m_thread);
    connect(m_session.get(), &QObject::destroyed, this, [sender] { sender->deleteLater(); });
    connect(sender, &BasicTcpTrans::signalProgressValue, m_session.get(), [this](int percent) { onProgress(percent); });
    connect(sender, &BasicTcpTrans::signalTransFailed, m_session.get(), [this] { giveUp(); });

    m_thread.start();
    QMetaObject::invokeMethod(sender, [sender, address = announcement().m_hostAddr, upload = *m_upload] {
        if (sender->transFile(address, upload.path, upload.name) != 0) emit sender->signalTransFailed({});
    });
}

void TcpPrinter::onProgress(int percent) {
    if (percent >= 100) return finish(TRANS_FINISHED_STATE);
    m_deadline.start(m_patience.forWork);
    setProgress(percent);
}

void TcpPrinter::cancelUpload() {
    if (m_upload) finish(TRANS_STOP_STATE);
}

void TcpPrinter::giveUp() {
    const QString file = m_upload->name;
    finish(TRANS_ERROR_3);
    emit failed(tr("\"%1\" could not be sent to \"%2\".").arg(file, name()));
}

void TcpPrinter::finish(TransAndPrintState outcome) {
    m_session.reset();
    endUpload(outcome);
}

}  // namespace orbit_kernel
