#include <algorithm>
#include <cmath>

#include "slicing/raster/image_one_layer.h"

void ImageOneLayer::initGridInfo_(const BoundBox2D& box, int columns, int rows) {
    constexpr double kSampleStepInCells = 0.99f;  // short enough that no cell is jumped over
    mGrid = CellGrid(box, columns, rows);
    mSampleStepX = mGrid.cellWidth * kSampleStepInCells;
    mSampleStepY = mGrid.cellHeight * kSampleStepInCells;
    mFinalColors = GreyGrid(columns, rows);
    mTouchedBox = mSupportBox = {};
    mSupportSpans.clear();
    mCellTypes = ZeroedArray<SlicerJobCellType>(static_cast<std::size_t>(columns) * rows);
}

void ImageOneLayer::getIndex(const FVector2D& point, int& column, int& row) const {
    const PairInt cell = mGrid.cellOf(point);
    column = cell.x;
    row = cell.y;
}

void ImageOneLayer::getIndex(int index, int& column, int& row) const {
    row = index / mGrid.nx;
    column = index % mGrid.nx;
}

SlicePairDouble ImageOneLayer::getCellCenter(int index) const {
    return mGrid.centre(index % mGrid.nx, index / mGrid.nx);
}

void ImageOneLayer::getBound(int column, int row, double& x0, double& x1, double& y0, double& y1) const {
    const auto corners = mGrid.corners(column, row);
    x0 = corners.front().x;
    y0 = corners.front().y;
    x1 = corners.back().x;
    y1 = corners.back().y;
}

void ImageOneLayer::getCorners(int column, int row, SlicePairDouble* corners) const {
    std::ranges::copy(mGrid.corners(column, row), corners);
}

SlicerGridData* ImageOneLayer::getBoundCell_(int index) {
    return &mGridDatas.findOrCreate(index % mGrid.nx, index / mGrid.nx);
}

GridCellSide ImageOneLayer::getPntGCS_(const SlicePairDouble& point, double x0, double x1, double y0, double y1) {
    constexpr double kFarthest = 1e8;  // mm
    const double left = std::min(kFarthest, std::abs(point.x - x0));
    const double right = std::abs(point.x - x1);
    const double bottom = std::abs(point.y - y0);
    const double top = std::abs(point.y - y1);
    const GridCellSide inX = right < left ? GridCellSide::Right : GridCellSide::Left;
    const GridCellSide inY = top < bottom ? GridCellSide::Top : GridCellSide::Bottom;
    return std::min(bottom, top) < std::min(left, right) ? inY : inX;
}

double ImageOneLayer::area_(const std::vector<SlicePairDouble>& polygon) {
    if (polygon.empty()) return 0;
    double twiceArea = 0;
    for (std::size_t i = 1; i < polygon.size(); ++i)
        twiceArea += SlicePairDouble::crossProduct(polygon[i - 1], polygon[i]);
    return 0.5 * (twiceArea + SlicePairDouble::crossProduct(polygon.back(), polygon.front()));
}

void ImageOneLayer::initElGcsToCellCorners_() {
    using enum GridCellSide;
    constexpr GridCellSide kCounterClockwise[kCellPlaces] = {Corner0, Bottom, Corner2, Right,
                                                             Corner3, Top,    Corner1, Left};
    for (int exit = 0; exit < kCellPlaces; ++exit) {
        std::vector<int> passed;
        for (int step = 1; step <= kCellPlaces; ++step) {
            const GridCellSide place = kCounterClockwise[(exit + step) % kCellPlaces];
            mCornerTable[static_cast<int>(place)][static_cast<int>(kCounterClockwise[exit])] = passed;
            if (place >= Corner0) passed.push_back(static_cast<int>(place) - static_cast<int>(Corner0));
        }
    }
}
