#include "geometry/cal_convex_area.h"

#include <climits>
#include <cstdint>

#include "foundation/numeric_cast.h"
#include "geometry/confined_ring.h"
#include "geometry/vexa_math_helper.h"

namespace qel {

namespace {

constexpr double kStepInCells = 0.99;  // short enough that no cell is jumped over

using Interval = CalConvexAreaIntervalSort;

std::int64_t lengthOf(const Interval& interval) { return std::int64_t{interval.lastColumn} - interval.firstColumn + 1; }

}  // namespace

template <class Finish>
void CalConvexArea::mergeIntervals(Finish finish) {
    if (intervals.empty()) return;
    intervalSorter.sort(intervals, &Interval::firstColumn);
    Interval current = intervals.front();
    for (const Interval& next : intervals) {
        if (next.row == current.row && next.firstColumn <= std::int64_t{current.lastColumn} + 1) {
            current.lastColumn = std::max(current.lastColumn, next.lastColumn);
        } else {
            finish(current);
            current = next;
        }
    }
    finish(current);
}

double CalConvexArea::calculate(const Outlines& paths, double cell) {
    beginSquareCells(cell);
    for (const auto& path : paths) {
        VexaMathHelper::samplePath(path, sampleStep, samples);
        addSamplesOnSquareCells();
    }
    std::int64_t count = 0;
    mergeIntervals([&](const Interval& interval) { count += lengthOf(interval); });
    return cell * (cell * static_cast<double>(count));
}

double CalConvexArea::calculate2(const Outlines& paths, double cell) {
    beginSquareCells(cell);
    std::vector<FVector2D> segmentSamples;
    for (const auto& ends : paths) {
        samples.clear();
        for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
            VexaMathHelper::sampleSeg(ends[i], ends[i + 1], sampleStep, segmentSamples);
            samples.insert(samples.end(), segmentSamples.begin(), segmentSamples.end());
        }
        addSamplesOnSquareCells();
    }
    std::int64_t count = 0;
    mergeIntervals([&](const Interval& interval) { count += lengthOf(interval) - 1; });
    return cell * (cell * static_cast<double>(count));
}

double CalConvexArea::calculate_slice(const Outlines& paths, const FVector2D& origin, double cellW, double cellH,
                                      int cols, int rows) {
    intervals.clear();
    for (const auto& path : paths)
        addOutline(path, {origin, cellW, cellH, cols, rows}, kStepInCells * cellW, kStepInCells * cellH);
    std::int64_t count = 0;
    mergeIntervals([&](const Interval& interval) {
        if (interval.row < 1 || interval.row > rows - 2) return;
        count += std::max<std::int64_t>(
            0, lengthOf({interval.row, std::max(interval.firstColumn, 1), std::min(interval.lastColumn, cols - 2)}));
    });
    return static_cast<double>(count) * cellW * cellH;
}

void CalConvexArea::genResultIntervals_slice(const Outlines& paths, const FVector2D& origin, double cellW,
                                             double cellH) {
    intervals.clear();
    for (const auto& path : paths) {
        VexaMathHelper::samplePath(path, kStepInCells * cellW, kStepInCells * cellH, samples);
        addSamplesInImage({origin, cellW, cellH});
    }
    genResultIntervals();
}

void CalConvexArea::genResultIntervals() {
    resultIntervals.clear();
    mergeIntervals([this](const Interval& interval) {
        resultIntervals.emplace_back(interval.row, interval.firstColumn, interval.lastColumn);
    });
}

void CalConvexArea::addOutline(const std::vector<FVector2D>& path, const ImageGrid& image, double stepX, double stepY) {
    const FVector2D diagonal(DVector2D(image.cellWidth * image.columns, -image.cellHeight * image.rows));
    const double limit = INT_MAX * std::min(image.cellWidth, image.cellHeight);
    VexaMathHelper::samplePath(confinedRing(path, BoundBox2D(image.origin, image.origin + diagonal), limit, confined),
                               stepX, stepY, samples);
    addSamplesInImage(image);
}

void CalConvexArea::beginSquareCells(double cell) {
    cellSize = cell;
    sampleStep = kStepInCells * cell;
    intervals.clear();
}

void CalConvexArea::addSamplesOnSquareCells() {
    cells.clear();
    for (const FVector2D& sample : samples)
        cells.push_back({truncateTo(sample.x / cellSize), truncateTo(sample.y / cellSize)});
    addIntervalsOfCells();
}

void CalConvexArea::addSamplesInImage(const ImageGrid& image) {
    cells.resize(samples.size());
    std::ranges::transform(samples, cells.begin(), [image](const FVector2D& sample) {
        return CalConvexAreaCellSort{truncateTo((sample.x - image.origin.x) / image.cellWidth),
                                     truncateTo((image.origin.y - sample.y) / image.cellHeight)};
    });
    addIntervalsOfCells();
}

/// The cells of one outline nearly always leave out no row between the first and the last, and then need no sorting.
bool CalConvexArea::addIntervalsOfConnectedCells() {
    int top = INT_MAX;
    int bottom = INT_MIN;
    for (const CalConvexAreaCellSort& cell : cells) {
        top = std::min(top, cell.row);
        bottom = std::max(bottom, cell.row);
    }
    if (cells.empty() || std::int64_t{bottom} - top >= std::ssize(cells)) return false;

    const std::size_t first = intervals.size();
    for (int row = 0; row <= bottom - top; ++row) intervals.push_back({top + row, INT_MAX, INT_MIN});
    for (const CalConvexAreaCellSort& cell : cells) {
        Interval& interval = intervals[first + (cell.row - top)];
        interval.firstColumn = std::min(interval.firstColumn, cell.column);
        interval.lastColumn = std::max(interval.lastColumn, cell.column);
    }
    const auto isUnmet = [](const Interval& interval) { return interval.firstColumn > interval.lastColumn; };
    intervals.erase(std::remove_if(intervals.begin() + static_cast<std::ptrdiff_t>(first), intervals.end(), isUnmet),
                    intervals.end());
    return true;
}

void CalConvexArea::addIntervalsOfCells() {
    if (addIntervalsOfConnectedCells()) return;
    std::ranges::sort(cells, {}, &CalConvexAreaCellSort::row);
    for (std::size_t i = 0; i < cells.size();) {
        Interval interval{cells[i].row, cells[i].column, cells[i].column};
        for (; i < cells.size() && cells[i].row == interval.row; ++i) {
            interval.firstColumn = std::min(interval.firstColumn, cells[i].column);
            interval.lastColumn = std::max(interval.lastColumn, cells[i].column);
        }
        intervals.push_back(interval);
    }
}

}  // namespace qel
