#pragma once

#include <algorithm>
#include <climits>

/// A rectangle of pixels, both ends included. A new box is empty, so loops over its rows or columns do not run.
struct PixelBox {
    int minCol = INT_MAX;
    int maxCol = INT_MIN;
    int minRow = INT_MAX;
    int maxRow = INT_MIN;

    static constexpr PixelBox wholeImage(int width, int height) {
        return width > 0 && height > 0 ? PixelBox{0, width - 1, 0, height - 1} : PixelBox();
    }
    /// Holds any image.
    static constexpr PixelBox everything() { return {0, INT_MAX, 0, INT_MAX}; }

    constexpr bool operator==(const PixelBox&) const = default;
    constexpr bool isEmpty() const { return minCol > maxCol || minRow > maxRow; }
    constexpr bool contains(int column, int row) const {
        return column >= minCol && column <= maxCol && row >= minRow && row <= maxRow;
    }

    constexpr void combine(const PixelBox& box) {
        *this = {std::min(minCol, box.minCol), std::max(maxCol, box.maxCol), std::min(minRow, box.minRow),
                 std::max(maxRow, box.maxRow)};
    }
    constexpr void combine(int column, int row) { combine({column, column, row, row}); }

    [[nodiscard]] constexpr PixelBox intersected(const PixelBox& box) const {
        const PixelBox common{std::max(minCol, box.minCol), std::min(maxCol, box.maxCol), std::max(minRow, box.minRow),
                              std::min(maxRow, box.maxRow)};
        return common.isEmpty() ? PixelBox() : common;
    }
};
