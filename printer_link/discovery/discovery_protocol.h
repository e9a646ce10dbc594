#pragma once

#include <cstdint>

/// Every datagram is UTF-8 text of TAB-separated fields, the first of which is its code.
namespace discovery {

inline constexpr std::uint16_t kPrinterUdpPort = 45454;
/// Where printers of the older protocol take files.
inline constexpr std::uint16_t kPrinterTcpPort = 40454;

inline constexpr char kSeparator = '\t';

enum Code {
    Query = 10001,  ///< Then the port to which the printer is to reply.
    ConnectRequest = 10010,
    Online = 20001,  ///< Then key and name, and optionally state, protocol and flag.
    ConnectAccepted = 20010,
};

/// The protocol field of a printer that is reached through `ZvSslEchoClient`.
inline constexpr char kWebSocketProtocol[] = "01";

}  // namespace discovery
