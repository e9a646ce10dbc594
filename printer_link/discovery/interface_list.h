#pragma once

#include <QStringList>

struct ifaddrs;

/// The directed broadcast address of every IPv4 entry of a `getifaddrs` list, in dotted form.
QStringList broadcastAddressesOf(const ifaddrs* entries);

/// The same for this computer, loopback and interfaces that are down included; empty when they cannot be listed.
QStringList allBroadcastAddresses();

/// The IPv4 broadcast addresses of the running interfaces that can broadcast, loopback left out. Logs each interface.
QStringList GetIpListOfComputer();
