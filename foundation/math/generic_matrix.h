#pragma once

#include <algorithm>

/// A small plain matrix, stored column by column. A new one is the identity.
template <int Columns, int Rows, class T>
struct GenericMatrix {
    T m[Columns][Rows] = {};

    constexpr GenericMatrix() {
        constexpr int kDiagonal = std::min(Columns, Rows);
        for (int i = 0; i < kDiagonal; ++i) m[i][i] = 1;
    }

    constexpr T& operator()(int row, int column) { return m[column][row]; }
    constexpr T operator()(int row, int column) const { return m[column][row]; }
    constexpr T* data() { return &m[0][0]; }
    constexpr const T* data() const { return &m[0][0]; }
    constexpr bool operator==(const GenericMatrix&) const = default;
};
