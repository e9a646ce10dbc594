#pragma once

#include <climits>
#include <cstdint>
#include <string_view>

namespace zvdlp {

/// Both versions have the same magic; the big-endian word after it tells them apart.
constexpr std::string_view kMagic = "ZVSW3DV2";
constexpr std::uint16_t kVersion3 = 3;
constexpr std::uint16_t kVersion4 = 4;

// What both codecs answer, besides 0 and the codes of `CheckSum` for a checksum that cannot be appended.
constexpr int kNoCallback = -1;
constexpr int kUnreadable = -1;
constexpr int kFileNotOpen = -3;
constexpr int kOtherFailure = INT_MIN;

}  // namespace zvdlp
