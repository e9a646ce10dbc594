#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

/// A point of an integer path. Arithmetic is unchecked: whoever picks the grid keeps the coordinates small enough.
struct PairInt {
    int32_t x = 0;
    int32_t y = 0;

    constexpr PairInt() = default;
    constexpr PairInt(int32_t px, int32_t py) : x(px), y(py) {}

    constexpr int32_t x_() const { return x; }
    constexpr int32_t y_() const { return y; }
    constexpr void setX(int32_t value) { x = value; }
    constexpr void setY(int32_t value) { y = value; }

    constexpr PairInt operator+(const PairInt& other) const { return {x + other.x, y + other.y}; }
    constexpr PairInt operator-(const PairInt& other) const { return {x - other.x, y - other.y}; }
    constexpr PairInt operator*(int32_t factor) const { return {x * factor, y * factor}; }
    constexpr PairInt& operator+=(const PairInt& other) { return *this = *this + other; }
    constexpr PairInt& operator-=(const PairInt& other) { return *this = *this - other; }
    constexpr bool operator==(const PairInt&) const = default;

    /// Manhattan length.
    constexpr int32_t manLen() const { return (x < 0 ? -x : x) + (y < 0 ? -y : y); }
    /// Exchanges x and y.
    constexpr void swap() { std::swap(x, y); }
};

struct TripleInt64 {
    int64_t x = 0;
    int64_t y = 0;
    int64_t z = 0;

    constexpr bool operator==(const TripleInt64&) const = default;
};

struct QelTripleInt {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr QelTripleInt() = default;
    constexpr QelTripleInt(int32_t px, int32_t py, int32_t pz) : x(px), y(py), z(pz) {}

    /// Keeps the low 32 bits of each coordinate. (A template, so that `point = {1, 2, 3}` is not ambiguous.)
    template <std::same_as<TripleInt64> Wide>
    constexpr QelTripleInt& operator=(const Wide& wide) {
        x = static_cast<int32_t>(wide.x);
        y = static_cast<int32_t>(wide.y);
        z = static_cast<int32_t>(wide.z);
        return *this;
    }

    constexpr int32_t x_() const { return x; }
    constexpr int32_t y_() const { return y; }
    constexpr int32_t z_() const { return z; }
    constexpr void setX(int32_t value) { x = value; }
    constexpr void setY(int32_t value) { y = value; }
    constexpr void setZ(int32_t value) { z = value; }

    constexpr bool operator==(const QelTripleInt&) const = default;
};
