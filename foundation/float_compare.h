#pragma once

#include <cmath>
#include <cstdint>

// Comparisons to a number of decimal digits. A difference of exactly 10^-digits, or a NaN, makes all of them false.

namespace qel {

inline bool isSameFloat(float a, float b, std::uint8_t digits) { return std::pow(10.0, -digits) > std::abs(a - b); }

inline bool less(float a, float b, std::uint8_t digits) { return b - a > std::pow(10.0, -digits); }

inline bool lessOrEqual(float a, float b, std::uint8_t digits) {
    return less(a, b, digits) || isSameFloat(a, b, digits);
}

}  // namespace qel
