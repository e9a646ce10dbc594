#include "geometry/spatial/quad_leaf_grid.h"

#include <algorithm>
#include <array>

namespace {

/// Most boxes touch a few leaves: those are put in the tree's order by a sort, not found by a walk from the root.
constexpr int kMostLeavesSorted = 16;

/// The tree's order of a leaf: its row's bits and its column's, interleaved, the row's first at each level.
uint32_t treeOrderOf(int row, int column) {
    const auto spread = [](uint32_t value) {
        value = (value | value << 8) & 0x00FF00FFu;
        value = (value | value << 4) & 0x0F0F0F0Fu;
        value = (value | value << 2) & 0x33333333u;
        return (value | value << 1) & 0x55555555u;
    };
    return spread(static_cast<uint32_t>(row)) << 1 | spread(static_cast<uint32_t>(column));
}

/// Splits each range in two as the tree splits its nodes, the lower half first; a single cell goes to both halves.
template <class Range>
std::vector<Range> halved(const std::vector<Range>& ranges) {
    std::vector<Range> halves;
    halves.reserve(2 * ranges.size());
    for (const Range& range : ranges) {
        const auto middle = static_cast<int>((int64_t{range.low} + range.high) >> 1);
        halves.push_back({range.low, middle});
        halves.push_back({middle < range.high ? middle + 1 : range.high, range.high});
    }
    return halves;
}

}  // namespace

void QuadLeafGrid::reset(const QuadTreeIntBox& bounds, int depth) {
    bounds_ = bounds;
    levels_ = std::max(depth - 1, 0);
    side_ = 1 << levels_;
    columns_.assign(1, {bounds.minX, bounds.maxX});
    rows_.assign(1, {bounds.minY, bounds.maxY});
    for (int level = 0; level < levels_; ++level) {
        columns_ = halved(columns_);
        rows_ = halved(rows_);
    }
    std::ranges::reverse(rows_);  // the upper half first
    // Halving makes the leaves along an axis nearly equally wide: a coordinate's leaf is guessed from its offset.
    // Bounds that hold no cell (an empty grid) count as one, so that the guess stays a number.
    const auto cells = [](int low, int high) { return std::max(static_cast<double>(high) - low + 1, 1.0); };
    leavesPerCell_ = {side_ / cells(bounds.minX, bounds.maxX), side_ / cells(bounds.minY, bounds.maxY)};
    leaves_.resize(static_cast<std::size_t>(side_) * side_);
    for (std::vector<int>& leaf : leaves_) leaf.clear();
}

auto QuadLeafGrid::columnsOver(int minX, int maxX) const -> Span {
    // Left to right, the columns' lows and highs only grow.
    const auto guess = [&](int x) { return (static_cast<double>(x) - bounds_.minX) * leavesPerCell_.x; };
    const int first = firstWhere(guess(minX), [&](int c) { return columns_[c].high >= minX; });
    const int end = firstWhere(guess(maxX) + 1, [&](int c) { return columns_[c].low > maxX; });
    return {first, end - 1};
}

auto QuadLeafGrid::rowsOver(int minY, int maxY) const -> Span {
    // Top to bottom, the rows' lows and highs only fall.
    const auto guess = [&](int y) { return (static_cast<double>(bounds_.maxY) - y) * leavesPerCell_.y; };
    const int first = firstWhere(guess(maxY), [&](int r) { return rows_[r].low <= maxY; });
    const int end = firstWhere(guess(minY) + 1, [&](int r) { return rows_[r].high < minY; });
    return {first, end - 1};
}

template <class Holds>
int QuadLeafGrid::firstWhere(double guess, Holds holds) const {
    int at = static_cast<int>(std::clamp(guess, 0.0, static_cast<double>(side_)));
    while (at > 0 && holds(at - 1)) --at;
    while (at < side_ && !holds(at)) ++at;
    return at;
}

bool QuadLeafGrid::insert(int item, const QuadTreeIntBox& box) {
    if (!bounds_.overlap(box)) return false;
    if (static_cast<std::size_t>(item) >= seenIn_.size()) seenIn_.resize(item + 1, 0);
    const Span rows = rowsOver(box.minY, box.maxY), columns = columnsOver(box.minX, box.maxX);
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            leaves_[static_cast<std::size_t>(row) * side_ + column].push_back(item);
        }
    }
    return true;
}

const std::vector<int>& QuadLeafGrid::search(const QuadTreeIntBox& box) {
    found_.clear();
    if (++search_ == 0) {  // the marks wrapped round: none may stand for this search
        std::ranges::fill(seenIn_, 0);
        search_ = 1;
    }
    if (!bounds_.overlap(box)) return found_;
    const Span rows = rowsOver(box.minY, box.maxY), columns = columnsOver(box.minX, box.maxX);
    const int rowCount = rows.last - rows.first + 1, columnCount = columns.last - columns.first + 1;
    if (rowCount <= 0 || columnCount <= 0) return found_;
    if (rowCount * columnCount > kMostLeavesSorted) {
        visit(0, 0, 0, rows, columns);
        return found_;
    }
    std::array<std::pair<uint32_t, int>, kMostLeavesSorted> leaves;
    int count = 0;
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            leaves[count++] = {treeOrderOf(row, column), row * side_ + column};
        }
    }
    std::sort(leaves.begin(), leaves.begin() + count);
    for (int k = 0; k < count; ++k) report(leaves[k].second);
    return found_;
}

void QuadLeafGrid::report(int leaf) {
    for (const int item : leaves_[static_cast<std::size_t>(leaf)]) {
        if (seenIn_[item] == search_) continue;
        seenIn_[item] = search_;
        found_.push_back(item);
    }
}

void QuadLeafGrid::visit(int level, int row, int column, const Span& rows, const Span& columns) {
    if (level == levels_) return report(row * side_ + column);
    // The quadrants in the tree's order, as far as they reach the leaves asked for.
    const int half = side_ >> (level + 1);
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const int top = row + (quadrant >> 1) * half, left = column + (quadrant & 1) * half;
        if (top > rows.last || top + half - 1 < rows.first) continue;
        if (left > columns.last || left + half - 1 < columns.first) continue;
        visit(level + 1, top, left, rows, columns);
    }
}
