#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>
#include <memory>

#include "printer_link/discovery/printer_data.h"

class QUdpSocket;

class AbstractUdpScan : public QObject {
    Q_OBJECT

public:
    explicit AbstractUdpScan(QObject* parent = nullptr) : QObject(parent) {}

    virtual void scanPrinter() = 0;
    virtual void receiveMessage(QByteArray message, QHostAddress sender) = 0;
};

/// Finds the printers of the local network by broadcast, and keeps a table of those that answered.
///
/// Call `socketBind`, then `scanPrinter` as often as wanted; no reply is read before the first scan. A stored printer
/// is never updated: clear the table to refresh it. IPv4 senders are reported in their plain form.
class BasicUdpScan : public AbstractUdpScan {
    Q_OBJECT

public:
    /// Printers are asked to reply to `port`; with 0, to a free port that `socketBind` takes.
    explicit BasicUdpScan(int port, QObject* parent = nullptr);

    bool socketBind();
    bool socketClose();

    /// Takes ownership of `table`, whose keys are `PrinterData::m_mac`. With null, nothing is stored or announced.
    void attachPrinterDatas(QMap<QString, PrinterData>* table);
    QMap<QString, PrinterData>* getPrinterDataMap() const { return m_printers.get(); }

    static QStringList GetBroadcastAddrs();
    void scanPrinter() override;
    /// Queries one printer by its address. With an empty `key` the record is stored first, under its `m_mac`.
    void addPrinter(const QString& key, const PrinterData& data);
    void receiveMessage(QByteArray message, QHostAddress sender) override;

    /// Emits `signalWebSocketConnect` at once, or `signalConnectPrinter` when an older printer has accepted.
    void connectPrinter(const PrinterData& printer);
    /// Does nothing for a key that is not in the table.
    void connectPrinterByMac(const QString& key);

signals:
    /// A new printer; the record lives only during the emission.
    void signalPrinterMsg(PrinterData& printer);
    /// Send files to this printer with `BasicTcpTrans`. Emitted at most once for each connect request.
    void signalConnectPrinter(QHostAddress targetaddr);
    /// Reach this printer with `ZvSslEchoClient`.
    void signalWebSocketConnect(QHostAddress targetaddr);

public slots:
    void slotFindPrinter();

private:
    void sendQuery(const QHostAddress& address);
    void onPrinterOnline(const QStringList& fields, const QHostAddress& sender);

    QUdpSocket* m_sendSocket;
    QUdpSocket* m_receiveSocket;
    int m_port;
    std::unique_ptr<QMap<QString, PrinterData>> m_printers;
    QList<QHostAddress> m_connectRequests;  ///< still unanswered
};
