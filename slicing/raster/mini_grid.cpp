#include <algorithm>
#include <cmath>

#include "slicing/raster/image_one_layer.h"

void ImageOneLayer::initMiniCellData_() {
    constexpr double kMiniCellsWanted = 50.1;
    const double side = std::sqrt(mGrid.cellArea / kMiniCellsWanted);
    const int columns = truncateTo(mGrid.cellWidth / side) + 1;
    const int rows = truncateTo(mGrid.cellHeight / side) + 1;
    mMiniGrid.assign(columns, std::vector<std::int16_t>(rows));
    mMiniQueue.clear();
    mMiniQueue.reserve(static_cast<std::size_t>(columns) * rows);
}

void ImageOneLayer::clearMiniGrid_() {
    mMiniGrid = std::vector<std::vector<std::int16_t>>();
    mMiniQueue = std::vector<PairInt>();
}

void ImageOneLayer::initMiniGrid_() {
    if (mMiniGrid.empty()) initMiniCellData_();
    for (auto& column : mMiniGrid) std::ranges::fill(column, 0);
}

void ImageOneLayer::miniGridSolidBfs_(int x, int y) {
    if (mMiniGrid.empty()) initMiniCellData_();
    const auto isInGrid = [this](const PairInt& cell) {
        return cell.x >= 0 && cell.x < std::ssize(mMiniGrid) && cell.y >= 0 && cell.y < std::ssize(mMiniGrid.front());
    };
    if (!isInGrid({x, y})) return;

    mMiniGrid[x][y] = 1;
    mMiniQueue.assign(1, {x, y});
    for (std::size_t i = 0; i < mMiniQueue.size(); ++i) {
        for (const PairInt& step : {PairInt(0, -1), PairInt(0, 1), PairInt(-1, 0), PairInt(1, 0)}) {
            const PairInt next = mMiniQueue[i] + step;
            if (!isInGrid(next) || mMiniGrid[next.x][next.y] != 0) continue;
            mMiniGrid[next.x][next.y] = 1;
            mMiniQueue.push_back(next);
        }
    }
}
