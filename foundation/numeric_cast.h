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
    if (value != value) return 0;  // NOLINT(misc-redundant-expression): only NaN differs from itself
    return value > 0 ? kHighest : kLowest;
}

/// The same, but rounds half away from zero. Adding 0.5 first would round 0.49999997f, and odd integers beyond 2^23
/// in float or 2^52 in double, up as well.
template <std::integral Int = std::int32_t, std::floating_point Real>
constexpr Int roundTo(Real value) {
    const Int truncated = truncateTo<Int>(value);
    const Real fraction = value - static_cast<Real>(truncated);  // exact while no saturation took place
    if (fraction >= Real{0.5} && truncated < std::numeric_limits<Int>::max()) return truncated + 1;
    if (fraction <= Real{-0.5} && truncated > std::numeric_limits<Int>::min()) return truncated - 1;
    return truncated;
}
