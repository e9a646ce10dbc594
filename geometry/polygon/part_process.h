#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <vector>

/// A closed x interval.
template <std::integral T>
struct PartProcElementBase {
    T lowX;
    T highX;
};

template <std::integral T>
struct PartProcElementSort {
    int element;
    T value;

    bool operator<(const PartProcElementSort& other) const { return value < other.value; }
};

/// Cuts an x range into columns that each overlap about `maxCount` intervals at most, unless that would make them much
/// narrower than `minWidth`. The caller sets the range and the two limits, then calls `genColumns`.
template <std::integral T>
class PartProcess {
public:
    using Elements = std::vector<PartProcElementBase<T>*>;

    void genColumns(const Elements& elements) {
        byLowX_.clear();
        byHighX_.clear();
        for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
            if (elements[i]->lowX > elements[i]->highX) continue;
            byLowX_.push_back({i, elements[i]->lowX});
            byHighX_.push_back({i, elements[i]->highX});
        }
        std::stable_sort(byLowX_.begin(), byLowX_.end());
        std::stable_sort(byHighX_.begin(), byHighX_.end());
        genColumnBounds();
        classifyEles(elements);
    }

    void genColumnBounds() {
        const int64_t width = std::max<int64_t>(minWidth, 2);  // a finer bisection could stand still
        bounds.assign(1, int64_t{lowX} - 1);
        for (;;) {
            const int64_t closed = countUpTo(byHighX_, bounds.back());
            int64_t lower = bounds.back();
            int64_t upper = highX;
            int64_t cut = (upper + lower) / 2;
            while (cut - lower >= width) {
                (countUpTo(byLowX_, cut) - closed > maxCount ? upper : lower) = cut;
                cut = (upper + lower) / 2;
            }
            if (upper == highX) break;
            bounds.push_back(cut);
        }
        bounds.push_back(highX);
    }

    void classifyEles(const Elements& elements) {
        columns.assign(bounds.size() - 1, {});
        size_t first = 0;
        for (const auto& [index, low] : byLowX_) {
            while (first + 1 < columns.size() && bounds[first + 1] < low) ++first;
            for (size_t c = first; c < columns.size() && bounds[c] < elements[index]->highX; ++c) {
                columns[c].push_back(elements[index]);
            }
        }
    }

    /// Column c reaches from bounds[c], exclusive, to bounds[c + 1], inclusive.
    std::vector<int64_t> bounds;
    /// The elements that overlap each column, in order of low x.
    std::vector<Elements> columns;
    T lowX = 0;
    T highX = 0;
    T minWidth = 0;
    int maxCount = 0;

private:
    using Sorted = std::vector<PartProcElementSort<T>>;

    static int64_t countUpTo(const Sorted& sorted, int64_t x) {
        return std::ranges::upper_bound(sorted, x, {}, [](const auto& entry) { return int64_t{entry.value}; }) -
               sorted.begin();
    }

    Sorted byLowX_;
    Sorted byHighX_;
};
