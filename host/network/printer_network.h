#pragma once

#include <QSet>

#include "host/kernel/service.h"
#include "host/network/printer_device.h"

class BasicUdpScan;

namespace orbit_kernel {

/// "PrinterNetwork": the printers that have answered a scan. One that falls silent stays, as disconnected.
/// Nothing is sent until someone watches. The devices' failures are shown to the user.
class PrinterNetwork : public QObject, public zvkernel::Service<PrinterNetwork> {
    Q_OBJECT
    /// Where the printers' WebSocket servers listen; a stored setting.
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)

public:
    PrinterNetwork();
    ~PrinterNetwork() override;
    PrinterNetwork(const PrinterNetwork&) = delete;
    PrinterNetwork& operator=(const PrinterNetwork&) = delete;

    int port() const { return m_port; }
    void setPort(int port);
    void setPatience(const Patience& patience) { m_patience = patience; }

    /// In the order found.
    QList<PrinterDevice*> devices() const;
    /// By its number; null when there is none.
    PrinterDevice* device(const QString& number) const;
    /// Takes in a printer's answer to a scan.
    void admit(const PrinterData& data);

    /// While any watcher is left, the network is scanned and the printers are polled.
    void setWatching(const QObject* watcher, bool watching);
    /// Scans and refreshes now.
    void refresh();
    /// Asks one address, which a broadcast may not reach.
    void query(const QHostAddress& address);

signals:
    /// A device has come or changed.
    void changed();
    void portChanged();

private:
    BasicUdpScan& scanner();
    void scan();
    void tick();

    int m_port;
    Patience m_patience;
    std::unique_ptr<BasicUdpScan> m_scanner;
    std::vector<std::unique_ptr<PrinterDevice>> m_devices;
    QSet<const QObject*> m_watchers;
    QTimer m_timer;
    int m_ticks = 0;
};

}  // namespace orbit_kernel
