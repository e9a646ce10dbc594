#include "printer_link/discovery/udp_scan.h"

#include <QDebug>
#include <QUdpSocket>

#include "printer_link/discovery/discovery_protocol.h"
#include "printer_link/discovery/interface_list.h"

namespace {

constexpr int kMaxDatagramBytes = 65536;

enum OnlineField { kKey = 1, kName, kState, kProtocol, kFlag };

/// A dual-stack socket reports an IPv4 sender as "::ffff:a.b.c.d".
QHostAddress plainAddress(const QHostAddress& address) {
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4) : address;
}

PrinterData printerOf(const QStringList& fields, const QHostAddress& sender) {
    PrinterData printer;
    printer.m_hostAddr = sender;
    printer.m_mac = fields[kKey];
    printer.m_name = fields[kName];
    printer.m_state = fields.value(kState, printer.m_state);
    printer.m_protocol = fields.value(kProtocol, printer.m_protocol);
    printer.m_extFlag = fields.value(kFlag) == "01";
    return printer;
}

}  // namespace

BasicUdpScan::BasicUdpScan(int port, QObject* parent)
    : AbstractUdpScan(parent),
      m_sendSocket(new QUdpSocket(this)),
      m_receiveSocket(new QUdpSocket(this)),
      m_port(port),
      m_printers(std::make_unique<QMap<QString, PrinterData>>()) {}

bool BasicUdpScan::socketBind() {
    qDebug() << "states =" << static_cast<int>(m_receiveSocket->state());
    if (m_receiveSocket->state() == QAbstractSocket::BoundState) return true;

    // Port 0 takes a port that no other socket holds. Probing for one and binding it after, with the address shared,
    // can give two applications one port, and then only one of them hears the printers.
    const bool bound = m_port == 0 ? m_receiveSocket->bind(QHostAddress::Any, 0, QUdpSocket::DontShareAddress)
                                   : m_receiveSocket->bind(QHostAddress::Any, static_cast<quint16>(m_port),
                                                           QUdpSocket::ReuseAddressHint);
    if (bound) m_port = m_receiveSocket->localPort();
    if (!bound) qDebug() << "UDP port not bound successfully:  " << m_receiveSocket->errorString();
    qDebug() << "socketBind() status =" << bound;
    return bound;
}

bool BasicUdpScan::socketClose() {
    m_receiveSocket->close();
    return true;
}

void BasicUdpScan::attachPrinterDatas(QMap<QString, PrinterData>* table) {
    if (table != m_printers.get()) m_printers.reset(table);
}

QStringList BasicUdpScan::GetBroadcastAddrs() { return allBroadcastAddresses(); }

void BasicUdpScan::scanPrinter() {
    connect(m_receiveSocket, &QUdpSocket::readyRead, this, &BasicUdpScan::slotFindPrinter, Qt::UniqueConnection);
    // A datagram that came before the first scan was left unread, and until it is read the socket reports no other.
    QMetaObject::invokeMethod(this, &BasicUdpScan::slotFindPrinter, Qt::QueuedConnection);
    for (const QString& address : GetBroadcastAddrs()) sendQuery(QHostAddress(address));
}

void BasicUdpScan::addPrinter(const QString& key, const PrinterData& data) {
    if (key.isEmpty() && m_printers) m_printers->insert(data.m_mac, data);
    sendQuery(data.m_hostAddr);
}

void BasicUdpScan::sendQuery(const QHostAddress& address) {
    const QByteArray query = QByteArray::number(discovery::Query) + discovery::kSeparator + QByteArray::number(m_port);
    m_sendSocket->writeDatagram(query, address, discovery::kPrinterUdpPort);
}

void BasicUdpScan::slotFindPrinter() {
    // Reads until a read fails, without asking what is pending: only a read makes the socket report data again.
    QByteArray buffer(kMaxDatagramBytes, Qt::Uninitialized);
    while (m_receiveSocket->state() == QAbstractSocket::BoundState) {
        QHostAddress sender;
        const qint64 length = m_receiveSocket->readDatagram(buffer.data(), buffer.size(), &sender);
        if (length < 0) return;
        qDebug() << "receive message";
        receiveMessage(buffer.left(static_cast<int>(length)), sender);
    }
}

void BasicUdpScan::receiveMessage(QByteArray message, QHostAddress sender) {
    sender = plainAddress(sender);
    const QStringList fields = QString::fromUtf8(message.constData()).split(discovery::kSeparator);
    const int code = fields.first().toInt();
    if (code == discovery::Online) {
        onPrinterOnline(fields, sender);
    } else if (code == discovery::ConnectAccepted && m_connectRequests.removeOne(sender)) {
        qDebug() << "hostIp =" << sender;
        emit signalConnectPrinter(sender);
    }
}

void BasicUdpScan::onPrinterOnline(const QStringList& fields, const QHostAddress& sender) {
    qDebug() << "CmdPrinterOnLine = " << fields;
    if (fields.size() <= kName) return;
    PrinterData printer = printerOf(fields, sender);
    if (!m_printers || printer.m_state == "01" || m_printers->contains(printer.m_mac)) return;

    m_printers->insert(printer.m_mac, printer);
    if (printer.m_state != "00" && printer.m_state != "10") return;
    qDebug() << printer.toString();
    emit signalPrinterMsg(printer);
}

void BasicUdpScan::connectPrinter(const PrinterData& printer) {
    if (printer.m_protocol == discovery::kWebSocketProtocol) return emit signalWebSocketConnect(printer.m_hostAddr);

    const QHostAddress address = plainAddress(printer.m_hostAddr);
    if (!m_connectRequests.contains(address)) m_connectRequests << address;
    m_sendSocket->writeDatagram(QByteArray::number(discovery::ConnectRequest), address, discovery::kPrinterUdpPort);
}

void BasicUdpScan::connectPrinterByMac(const QString& key) {
    if (!m_printers || !m_printers->contains(key)) return;
    const PrinterData printer = m_printers->value(key);
    qDebug() << "pd.m_hostAddr =" << printer.m_hostAddr;
    connectPrinter(printer);
}
