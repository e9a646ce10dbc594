#include "foundation/mesh/level_grid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <utility>

#include "driver/parallel_for.h"
#include "foundation/huge_pages.h"
#include "foundation/numeric_cast.h"

namespace {

constexpr int kTopLevel = LevelGrid::kLevels - 1;  // One single cell, for what fits nowhere else.
constexpr int kMaxIndex = (1 << 28) - 1;  // Cells further out merge, so that level, column and row fit 64 bits.

constexpr int kDigitBits = 11;
constexpr std::size_t kDigitValues = 1 << kDigitBits;
constexpr std::size_t kLeastForRadixSort = 256;
constexpr std::size_t kKeysPerTask = 65536;

struct SortKeys {
    std::vector<std::uint64_t> keys;
    int bits = 0;
};

/// Packs each cell into as few bits as the cells at hand need, which is what the radix sort pays for.
SortKeys packCells(std::span<const GridCell> cells) {
    GridCell low = cells.front();
    GridCell high = low;
    for (const GridCell& cell : cells) {
        low = {std::min(low.level, cell.level), std::min(low.column, cell.column), std::min(low.row, cell.row)};
        high = {std::max(high.level, cell.level), std::max(high.column, cell.column), std::max(high.row, cell.row)};
    }
    const auto bitsFor = [](int span) { return static_cast<int>(std::bit_width(static_cast<unsigned>(span))); };
    const int columnBits = bitsFor(high.column - low.column);
    const int rowBits = bitsFor(high.row - low.row);

    SortKeys packed{largeVector<std::uint64_t>(cells.size()), bitsFor(high.level - low.level) + columnBits + rowBits};
    std::ranges::transform(cells, packed.keys.begin(), [=](const GridCell& cell) {
        const std::uint64_t level = cell.level - low.level;
        const std::uint64_t column = cell.column - low.column;
        const std::uint64_t row = cell.row - low.row;
        return (level << columnBits | column) << rowBits | row;
    });
    return packed;
}

void radixSort(const SortKeys& packed, std::vector<int>& order) {
    // Each task counts and then moves the digits of its own stretch of `order`; the stretches before it place their
    // keys of a digit first, so that equal digits keep their order, as in one pass.
    const std::size_t tasks = (order.size() - 1) / kKeysPerTask + 1;
    const auto stretch = [&order](std::size_t task) {
        return std::span(order).subspan(task * kKeysPerTask,
                                        std::min(kKeysPerTask, order.size() - task * kKeysPerTask));
    };
    auto sorted = largeVector<int>(order.size());
    std::vector<std::array<int, kDigitValues>> next(tasks);
    for (int shift = 0; shift < packed.bits; shift += kDigitBits) {
        const auto digitOf = [shift, &packed](int position) { return (packed.keys[position] >> shift) % kDigitValues; };
        qel::parallelFor(tasks, [&](std::size_t task) {
            next[task].fill(0);
            for (const int position : stretch(task)) ++next[task][digitOf(position)];
        });
        int start = 0;
        for (std::size_t digit = 0; digit < kDigitValues; ++digit) {
            for (std::size_t task = 0; task < tasks; ++task) start += std::exchange(next[task][digit], start);
        }
        qel::parallelFor(tasks, [&](std::size_t task) {
            for (const int position : stretch(task)) sorted[next[task][digitOf(position)]++] = position;
        });
        order.swap(sorted);
    }
}

}  // namespace

LevelGrid::LevelGrid(double cellSize) : mCellSize(static_cast<float>(cellSize)) {
    if (!std::isfinite(mCellSize) || mCellSize <= 0) mCellSize = 1;
}

int LevelGrid::indexOf(float x, int level) const {
    if (level == kTopLevel) return 0;
    return std::clamp(truncateTo(x / (mCellSize * static_cast<float>(1 << level))), -kMaxIndex, kMaxIndex);
}

int LevelGrid::levelFor(float extent) const {
    return static_cast<int>(std::bit_width(truncateTo<std::uint32_t>(extent / mCellSize) | 1u)) - 1;
}

// The level of an interval's extent fits it in exact arithmetic. In float an end can land two cells from the midpoint,
// so the ends are tested with the very function that queries use; such an interval goes up a level.
bool LevelGrid::fits(float low, float high, int level, int& index) const {
    index = indexOf((low + high) * 0.5f, level);
    return indexOf(low, level) >= index - 1 && indexOf(high, level) <= index + 1;
}

GridCell LevelGrid::cellOf(float low, float high) const {
    GridCell cell{.level = levelFor(high - low)};
    while (!fits(low, high, cell.level, cell.column)) ++cell.level;
    return cell;
}

GridCell LevelGrid::cellOf(float lowX, float highX, float lowY, float highY) const {
    GridCell cell{.level = levelFor(std::max(highX - lowX, highY - lowY))};
    while (!fits(lowX, highX, cell.level, cell.column) || !fits(lowY, highY, cell.level, cell.row)) ++cell.level;
    return cell;
}

std::vector<int> orderByCell(std::span<const GridCell> cells) {
    auto order = largeVector<int>(cells.size());
    if (cells.empty()) return order;
    std::iota(order.begin(), order.end(), 0);
    const SortKeys packed = packCells(cells);
    if (cells.size() < kLeastForRadixSort) {
        std::ranges::stable_sort(order, {}, [&packed](int position) { return packed.keys[position]; });
    } else {
        radixSort(packed, order);
    }
    return order;
}
