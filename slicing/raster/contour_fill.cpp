#include <algorithm>

#include "slicing/raster/image_one_layer.h"

using enum SlicerJobCellType;

void ImageOneLayer::determineNearBoundCellsType_(bool outer, const Contour& /*contour*/) {
    mBoundary.clear();
    for (const int position : mCandiCells) {
        const SlicerGridData& cell = mGridDatas[position];
        mBoundary.push_back({mMirror.column(cell.column, mGrid.nx), mMirror.row(cell.row, mGrid.ny), cell.colour});
    }
    mBoundarySorter.sort(mBoundary, &BoundaryCell::column);
    if (mCurElementIndex >= 0) mElementBoundCells.insert(mElementBoundCells.end(), mBoundary.begin(), mBoundary.end());

    // The contour does not enter the gap between two boundary cells of a row, so the gap's first cell speaks for all.
    const auto fill = static_cast<std::int16_t>(outer ? mFillGrey : -mFillGrey);
    for (std::size_t i = 0; i < mBoundary.size(); ++i) {
        const auto [column, row, colour] = mBoundary[i];
        mJobCells.push_back({getIndex(column, row), CellBound, colour, outer});
        const bool gapFollows =
            i + 1 < mBoundary.size() && mBoundary[i + 1].row == row && mBoundary[i + 1].column > column + 1;
        if (gapFollows &&
            mRowCrossings.enclosesCentre(mMirror.column(column + 1, mGrid.nx), mMirror.row(row, mGrid.ny))) {
            mJobCells.push_back({getIndex(column + 1, row), CellInside, fill, outer});
        }
    }
}

void ImageOneLayer::searchCurNears_(std::vector<int>& cells, const int* offsets, SlicerJobCellType type) {
    constexpr int kSideNeighbours = 4;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (int side = 0; side < kSideNeighbours; ++side) {
            const int neighbour = cells[i] + offsets[side];
            if (neighbour < 0 || std::cmp_greater_equal(neighbour, mCellTypes.size()) ||
                mCellTypes[neighbour] != CellNear)
                continue;
            mCellTypes[neighbour] = type;
            cells.push_back(neighbour);
        }
    }
}

void ImageOneLayer::setFinalColors_() {
    if (mCurElementIndex == SlicerPath::kSupportIndex) return;
    if (!std::is_sorted(mJobCells.begin(), mJobCells.end())) std::sort(mJobCells.begin(), mJobCells.end());

    const bool keepsRuns = mFillGrey != mEdgeGrey;
    for (auto job = mJobCells.begin(); job != mJobCells.end();) {
        // Of several jobs for one cell only the first counts.
        const auto next = std::find_if(job + 1, mJobCells.end(), [&](const SlicerJobCellInfo& other) {
            return other.cellIndex != job->cellIndex;
        });
        const int row = job->cellIndex / mGrid.nx;
        const int column = job->cellIndex % mGrid.nx;
        if (job->type == CellBound) {
            mTouchedBox.combine(column, row);
            mFinalColors.at(column, row) += job->colour;
        } else if (job->type == CellInside && next != mJobCells.end()) {
            const int last = column + (next->cellIndex - job->cellIndex) - 1;
            mTouchedBox.combine(last, row);
            mFinalColors.addToRun(row, column, last, job->colour);
            if (keepsRuns) mElementRuns.push_back({row, column, last, job->outer ? 1 : -1});
        }
        job = next;
    }
}
