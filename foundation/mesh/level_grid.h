#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

/// A cell of a `LevelGrid`. A grid along one axis uses only the column.
struct GridCell {
    int level = 0;
    int column = 0;
    int row = 0;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

/// Grids whose cell size doubles from level to level. An interval is filed once, by its midpoint, on a level where
/// it reaches no further than the two neighbouring cells. So whatever covers x lies within one cell of `indexOf(x)`.
class LevelGrid {
public:
    static constexpr int kLevels = 32;

    /// The size decides only the speed of queries; one that is not positive and finite is replaced.
    explicit LevelGrid(double cellSize = 1.0);

    /// Never decreases as `x` grows, and leaves room to add or subtract 1.
    int indexOf(float x, int level) const;

    GridCell cellOf(float low, float high) const;
    GridCell cellOf(float lowX, float highX, float lowY, float highY) const;

private:
    int levelFor(float extent) const;
    bool fits(float low, float high, int level, int& index) const;

    float mCellSize;
};

/// The faces of one cell: the positions `first` to `last`, inclusive, of a table's face array.
struct FaceList {
    int first = 0;
    int last = -1;

    bool empty() const { return first > last; }
};

/// Faces that one thread files at a time while a table is built.
constexpr std::size_t kFacesPerTask = 32768;

/// The positions of `cells` in the order of level, column and row; equal cells keep their order.
std::vector<int> orderByCell(std::span<const GridCell> cells);

/// Narrows the positions [`first`, `end`) of `items`, which are sorted by `index`, to the indices `low` to `high`.
template <class Item>
std::pair<int, int> positionsBetween(const std::vector<Item>& items, int first, int end, int low, int high) {
    const auto from = std::ranges::lower_bound(items.begin() + first, items.begin() + end, low, {}, &Item::index);
    const auto to =
        std::ranges::find_if(from, items.begin() + end, [high](const Item& item) { return item.index > high; });
    return {static_cast<int>(from - items.begin()), static_cast<int>(to - items.begin())};
}
