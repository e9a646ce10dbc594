#include "host/network/printer_network.h"

#include <QSettings>

#include "host/network/tcp_printer.h"
#include "host/network/web_socket_printer.h"
#include "host/settings/durable_settings.h"
#include "host/ui/kernel_ui.h"
#include "printer_link/discovery/discovery_protocol.h"
#include "printer_link/discovery/udp_scan.h"
#include "printer_link/websocket/default_port.h"

namespace orbit_kernel {
namespace {

constexpr char kPortKey[] = "Network/printerPort";
constexpr std::chrono::seconds kPollInterval{1};
constexpr int kPollsPerScan = 5;

}  // namespace

PrinterNetwork::PrinterNetwork() : m_port(QSettings().value(kPortKey, kDefaultPrinterPort).toInt()) {
    if (m_port < 1 || m_port > UINT16_MAX) m_port = kDefaultPrinterPort;
    connect(&m_timer, &QTimer::timeout, this, &PrinterNetwork::tick);
    m_timer.start(kPollInterval);
}

PrinterNetwork::~PrinterNetwork() = default;

void PrinterNetwork::setPort(int port) {
    m_port = std::clamp<int>(port, 1, UINT16_MAX);
    DurableSettings().setValue(kPortKey, m_port);
    emit portChanged();
}

QList<PrinterDevice*> PrinterNetwork::devices() const {
    QList<PrinterDevice*> list;
    for (const auto& device : m_devices) list << device.get();
    return list;
}

PrinterDevice* PrinterNetwork::device(const QString& number) const {
    const auto found =
        std::ranges::find(m_devices, number, [](const auto& held) { return held->announcement().m_mac; });
    return found != m_devices.end() ? found->get() : nullptr;
}

void PrinterNetwork::admit(const PrinterData& data) {
    if (PrinterDevice* known = device(data.m_mac)) {
        known->setAnnouncement(data);
        return emit changed();
    }
    if (data.m_protocol == discovery::kWebSocketProtocol) {
        m_devices.push_back(std::make_unique<WebSocketPrinter>(data, m_patience, m_port));
    } else {
        m_devices.push_back(std::make_unique<TcpPrinter>(data, m_patience, scanner()));
    }
    PrinterDevice* added = m_devices.back().get();
    connect(added, &PrinterDevice::changed, this, &PrinterNetwork::changed);
    connect(added, &PrinterDevice::failed, this, showMessage);
    added->poll();
    emit changed();
}

void PrinterNetwork::setWatching(const QObject* watcher, bool watching) {
    if (watching) {
        m_watchers.insert(watcher);
    } else {
        m_watchers.remove(watcher);
    }
}

void PrinterNetwork::refresh() {
    scan();
    for (const auto& device : m_devices) device->refresh();
}

void PrinterNetwork::query(const QHostAddress& address) {
    PrinterData unknown;
    unknown.m_hostAddr = address;
    scanner().addPrinter(address.toString(), unknown);
}

BasicUdpScan& PrinterNetwork::scanner() {
    if (!m_scanner) {
        // Printers reply to the port that the query names, so each running application has a port of its own.
        m_scanner = std::make_unique<BasicUdpScan>(0);
        m_scanner->socketBind();
        connect(m_scanner.get(), &BasicUdpScan::signalPrinterMsg, this, &PrinterNetwork::admit);
    }
    return *m_scanner;
}

void PrinterNetwork::scan() {
    scanner().getPrinterDataMap()->clear();  // or a printer's new address would go unnoticed
    scanner().scanPrinter();
}

void PrinterNetwork::tick() {
    const bool watched = !m_watchers.isEmpty();
    if (watched && ++m_ticks % kPollsPerScan == 0) scan();
    for (const auto& device : m_devices) {
        if (watched || device->hasUpload()) device->poll();
    }
}

}  // namespace orbit_kernel
