#pragma once

#include <cstdint>
#include <vector>

#include "geometry/spatial/quad_tree.h"

/// The leaves of a `QuadTreeIntBase` of the same bounds and depth, laid out as one grid: an item goes into the same
/// leaves, and a search reports the same items in the same order, but an item goes straight to its leaves, a leaf
/// holds its items side by side, and a search marks them in an array of its own rather than on the items. Items are
/// numbers, at least 0. For one thread at a time; the memory stays for the next `reset`.
class QuadLeafGrid {
public:
    /// Empty, over `bounds`, with `depth` levels counted as the tree counts them (the root's included).
    void reset(const QuadTreeIntBox& bounds, int depth);
    /// False if `box` misses the bounds: the item is then stored nowhere.
    bool insert(int item, const QuadTreeIntBox& box);
    /// Each item of the leaves that `box` touches, once, valid until the next search: leaves in the tree's order (upper
    /// left, upper right, lower left, lower right, quadrant within quadrant), a leaf's items in their order of
    /// insertion.
    const std::vector<int>& search(const QuadTreeIntBox& box);

private:
    /// A closed range of grid cells along one axis.
    struct Range {
        int low = 0;
        int high = 0;
    };
    /// A closed range of leaves along one axis, by their place in the tree's order.
    struct Span {
        int first = 0;
        int last = -1;
    };
    Span columnsOver(int minX, int maxX) const;
    Span rowsOver(int minY, int maxY) const;
    /// The first place along an axis, 0 to `side_`, where `holds` does, given that it holds from there on: looked for
    /// from `guess` outwards.
    template <class Holds>
    int firstWhere(double guess, Holds holds) const;
    void visit(int level, int row, int column, const Span& rows, const Span& columns);
    /// The items of the leaf, by its place row by row, that this search has not reported yet.
    void report(int leaf);

    QuadTreeIntBox bounds_;
    int levels_ = 0;  // below the root
    int side_ = 1;    // leaves along each axis
    // The range of each column of leaves, left to right, and of each row, top to bottom: where the tree's ranges are a
    // single cell, both halves of it are that cell, as the tree's are.
    std::vector<Range> columns_, rows_;
    struct {
        double x = 1, y = 1;
    } leavesPerCell_;
    std::vector<std::vector<int>> leaves_;  // row by row
    std::vector<std::uint32_t> seenIn_;     // by item: the search that reported it last
    std::uint32_t search_ = 0;
    std::vector<int> found_;
};
