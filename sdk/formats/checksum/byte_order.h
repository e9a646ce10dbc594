#pragma once

#include <algorithm>
#include <bit>

namespace zvdlp {

/// 1 on a big-endian host, 0 on a little-endian one.
constexpr int byteOrderJudge() { return std::endian::native == std::endian::big ? 1 : 0; }

/// Reverses the bytes in place; a length below 2 changes nothing.
inline void changeByteOrder(char* buffer, int length) {
    if (length >= 2) std::reverse(buffer, buffer + length);
}

/// `value` with its bytes reversed, whatever the host.
template <typename T>
T reversedBytes(T value) {
    changeByteOrder(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

/// Reverses the bytes of each field in place.
template <typename... Fields>
void reverseEach(Fields&... fields) {
    ((fields = reversedBytes(fields)), ...);
}

/// Converts from host order to big-endian, and back.
template <typename T>
T bigEndian(T value) {
    return byteOrderJudge() ? value : reversedBytes(value);
}

}  // namespace zvdlp
