#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

/// The one way from floating point to integer: truncates toward zero, saturates, and gives 0 for NaN.
template <std::integral Int = std::int32_t, std::floating_point Real>
constexpr Int truncateTo(Real value) {
    constexpr Int kLowest = std::numeric_limits<Int>::min();
    constexpr Int kHighest = std::numeric_limits<Int>::max();
    if (value > static_cast<Real>(kLowest) && value < static_cast<Real>(kHighest)) [[likely]] {
        return static_cast<Int>(value);
    }
    if (value != value) return 0;
    return value > 0 ? kHighest : kLowest;
}

/// The same, but rounds half away from zero.
template <std::integral Int = std::int32_t, std::floating_point Real>
constexpr Int roundTo(Real value) {
    return truncateTo<Int>(value > 0 ? value + Real{0.5} : value - Real{0.5});
}
