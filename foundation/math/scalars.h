#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qel {

/// Relative comparisons: zero equals only zero, and NaN equals nothing.
inline bool fuzzyCompare(double a, double b) { return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b)); }
inline bool fuzzyCompare(float a, float b) { return std::abs(a - b) * 100000.0f <= std::min(std::abs(a), std::abs(b)); }

inline bool fuzzyIsNull(double value) { return std::abs(value) <= 1e-12; }
inline bool fuzzyIsNull(float value) { return std::abs(value) <= 1e-5f; }

constexpr bool isNull(double value) { return value == 0.0; }
constexpr bool isNull(float value) { return value == 0.0f; }

constexpr double degreesToRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }
constexpr float degreesToRadians(float degrees) {
    return static_cast<float>(degreesToRadians(static_cast<double>(degrees)));
}
constexpr double radiansToDegrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace qel
