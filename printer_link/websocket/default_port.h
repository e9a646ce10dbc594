#pragma once

#include <cstdint>

/// Where the application looks for a printer's WebSocket server, and where the stand-in printer listens, unless the
/// user sets another port. Discovery does not carry the port.
inline constexpr std::uint16_t kDefaultPrinterPort = 18455;
