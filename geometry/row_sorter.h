#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

/// Sorts items that have an int member `row`, in linear time where the rows lie close together, as those of a
/// contour on a pixel grid do. Keeps its scratch memory between calls.
template <class Item>
class RowSorter {
public:
    /// By ascending row; the items of one row are in no particular order.
    void sort(std::vector<Item>& items) {
        if (!distribute(items)) std::ranges::sort(items, {}, &Item::row);
    }

    /// By ascending row, then by the member `key`.
    template <class Key>
    void sort(std::vector<Item>& items, Key key) {
        sort(items);
        for (auto first = items.begin(); first != items.end();) {
            const auto last =
                std::find_if(first, items.end(), [row = first->row](const Item& item) { return item.row != row; });
            std::ranges::sort(first, last, {}, key);
            first = last;
        }
    }

private:
    static constexpr std::int64_t kMaxRowsPerItem = 8;

    /// A counting sort; false when the rows are too sparse for it.
    bool distribute(std::vector<Item>& items) {
        if (items.empty()) return true;
        const auto [top, bottom] = std::ranges::minmax(items, {}, &Item::row);
        const std::int64_t rowCount = std::int64_t{bottom.row} - top.row + 1;
        if (rowCount > kMaxRowsPerItem * std::ssize(items)) return false;

        rowStarts.assign(rowCount + 1, 0);
        for (const Item& item : items) ++rowStarts[item.row - top.row + 1];
        std::partial_sum(rowStarts.begin(), rowStarts.end(), rowStarts.begin());
        sorted.resize(items.size());
        for (const Item& item : items) sorted[rowStarts[item.row - top.row]++] = item;
        items.swap(sorted);
        return true;
    }

    std::vector<std::uint32_t> rowStarts;
    std::vector<Item> sorted;
};
