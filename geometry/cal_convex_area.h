#pragma once

#include <vector>

#include "foundation/math/bound_box.h"
#include "foundation/math/int_points.h"
#include "geometry/row_sorter.h"

namespace qel {

struct CalConvexAreaCellSort {
    int column = 0;
    int row = 0;

    /// Larger rows first.
    bool operator<(const CalConvexAreaCellSort& other) const { return row > other.row; }
};

/// The cells from `firstColumn` to `lastColumn` of one row.
struct CalConvexAreaIntervalSort {
    int row = 0;
    int firstColumn = 0;
    int lastColumn = 0;

    bool operator<(const CalConvexAreaIntervalSort& other) const {
        return row != other.row ? row < other.row : firstColumn < other.firstColumn;
    }
};

/// Finds the grid cells that a set of outlines covers. In each row an outline covers everything between its leftmost
/// and its rightmost cell, so concavities are filled. Cell numbers are truncated toward zero.
class CalConvexArea {
public:
    using Outlines = std::vector<std::vector<FVector2D>>;

    /// The pixels of an image: `origin` is its top left corner, and rows count downward.
    struct ImageGrid {
        FVector2D origin;
        double cellWidth = 0;
        double cellHeight = 0;
        int columns = 0;
        int rows = 0;
    };

    /// The area covered on a grid of square cells, with rows counting upward from y = 0.
    double calculate(const Outlines& paths, double cell);
    /// The same for outlines given as pairs of segment ends, counting one cell less for each interval.
    double calculate2(const Outlines& paths, double cell);
    /// The area covered in an image, leaving out its outermost rows and columns. Throws as `addOutline` does.
    double calculate_slice(const Outlines& paths, const FVector2D& origin, double cellW, double cellH, int cols,
                           int rows);

    /// Fills `resultIntervals` with the covered pixels of an unbounded image.
    void genResultIntervals_slice(const Outlines& paths, const FVector2D& origin, double cellW, double cellH);
    /// Sorts `intervals`, and merges those that overlap or touch into `resultIntervals`.
    void genResultIntervals();

    /// Adds one outline to `intervals`, sampled at the given steps; far outside the image it is not followed.
    /// Throws `std::range_error` for a point that is not finite, or too far away for a 32-bit cell number.
    void addOutline(const std::vector<FVector2D>& path, const ImageGrid& image, double stepX, double stepY);

    /// Also gives the memory back.
    void clear() { *this = CalConvexArea(); }

    double cellSize = 0;
    double sampleStep = 0;
    /// The cells of the last outline.
    std::vector<CalConvexAreaCellSort> cells;
    /// One for each outline and row.
    std::vector<CalConvexAreaIntervalSort> intervals;
    /// (row, first column, last column), by row and then by column.
    std::vector<QelTripleInt> resultIntervals;

private:
    void beginSquareCells(double cell);
    void addSamplesOnSquareCells();
    void addSamplesInImage(const ImageGrid& image);
    bool addIntervalsOfConnectedCells();
    void addIntervalsOfCells();
    template <class Finish>
    void mergeIntervals(Finish finish);

    std::vector<FVector2D> samples;
    std::vector<FVector2D> confined;
    RowSorter<CalConvexAreaIntervalSort> intervalSorter;
};

}  // namespace qel
