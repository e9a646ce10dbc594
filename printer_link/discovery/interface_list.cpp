#include "printer_link/discovery/interface_list.h"

#include <ifaddrs.h>
#include <netinet/in.h>

#include <QDebug>
#include <QNetworkInterface>
#include <cstdio>
#include <cstring>

namespace {

/// Whatever family it claims: some systems leave that of a netmask unset.
quint32 ipv4Of(const sockaddr* address) {
    in_addr_t bits = 0;
    std::memcpy(&bits, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, sizeof bits);
    return ntohl(bits);
}

void logInterface(const QNetworkInterface& adapter, const QNetworkAddressEntry& entry) {
    qDebug().noquote() << QString(60, '-');
    qDebug() << "Adapter Name:" << adapter.name();
    qDebug() << "Adapter Address:" << adapter.hardwareAddress();
    qDebug() << "IP Address:" << entry.ip().toString();
    qDebug() << "IP Mask:" << entry.netmask().toString();
    qDebug() << adapter.humanReadableName();
    qDebug() << "broadcast address:" << entry.broadcast().toString();
}

}  // namespace

QStringList broadcastAddressesOf(const ifaddrs* entries) {
    QStringList addresses;
    for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || !entry->ifa_netmask || entry->ifa_addr->sa_family != AF_INET) continue;
        addresses << QHostAddress(ipv4Of(entry->ifa_addr) | ~ipv4Of(entry->ifa_netmask)).toString();
    }
    return addresses;
}

QStringList allBroadcastAddresses() {
    ifaddrs* entries = nullptr;
    if (getifaddrs(&entries) != 0) {
        std::perror("getifaddrs");
        return {};
    }
    QStringList addresses = broadcastAddressesOf(entries);
    freeifaddrs(entries);
    return addresses;
}

QStringList GetIpListOfComputer() {
    const auto wanted = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanBroadcast |
                        QNetworkInterface::CanMulticast;
    QStringList addresses;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if ((adapter.flags() & (wanted | QNetworkInterface::IsLoopBack)) != wanted) continue;
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) continue;
            logInterface(adapter, entry);
            addresses << entry.broadcast().toString();
        }
    }
    return addresses;
}
