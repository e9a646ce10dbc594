#include <algorithm>
#include <tuple>

#include "slicing/raster/image_one_layer.h"

namespace {

using Grey = GreyGrid::Grey;

/// Maps coverage, from 0 to the edge grey, into an element's range of edge greys.
class EdgeGreyRange {
public:
    EdgeGreyRange(const SlicerElement& element, Grey edgeGrey)
        : remaps(element.edgeGreyMin != 0 || element.fillGrey != element.edgeGreyMax),
          scale(edgeGrey == 0 ? 0 : (static_cast<double>(element.edgeGreyMax) - element.edgeGreyMin) / edgeGrey),
          lowest(static_cast<std::int16_t>(element.edgeGreyMin)),
          highest(static_cast<std::int16_t>(element.edgeGreyMax)) {}

    bool changesNothing() const { return !remaps; }
    Grey operator()(Grey coverage) const {
        return remaps ? std::max(std::min(truncateTo(scale * coverage + lowest + 0.5), highest), lowest) : coverage;
    }

private:
    bool remaps;
    double scale;
    Grey lowest;
    Grey highest;
};

/// How far a blur window reaches from its pixel. One of even size is lopsided, and is mirrored with the image.
struct BlurWindow {
    BlurWindow(int size, const SliceMirror& mirror)
        : left(mirror.column(size / 2, size)),
          right(size - 1 - left),
          up(mirror.row(size / 2, size)),
          down(size - 1 - up) {}

    int left;
    int right;
    int up;
    int down;
};

}  // namespace

void ImageOneLayer::processBlur_() {
    if (mCurElementIndex < 0) return;
    mBlurCells.intervals.clear();
    mBlurCells.resultIntervals.clear();
    mBlurValues.clear();

    const SlicerElement& element = currentElement();
    if (!element.antiAliasing) {
        for (const BoundaryCell& cell : mElementBoundCells) {
            Grey& grey = mFinalColors.at(cell.column, cell.row);
            grey = grey > mEdgeGrey / 2 ? mEdgeGrey : 0;
        }
        return;
    }

    const EdgeGreyRange remap(element, mEdgeGrey);
    if (!element.blurEnabled && remap.changesNothing()) return;
    sortElementBoundCells();
    rebaseEdgesOnEdgeGrey();
    if (!element.blurEnabled) {
        for (const BoundaryCell& cell : mElementBoundCells) {
            Grey& grey = mFinalColors.at(cell.column, cell.row);
            grey = remap(grey);
        }
        return;
    }

    blurEdges(element.blurSize);
    auto value = mBlurValues.begin();
    for (const auto& [row, first, last] : mBlurCells.resultIntervals) {
        mTouchedBox.combine({first, last, row, row});
        for (int column = first; column <= last; ++column) mFinalColors.at(column, row) = remap(*value++);
    }
}

/// Row by row, and each cell once however many contours cross it.
void ImageOneLayer::sortElementBoundCells() {
    mBoundarySorter.sort(mElementBoundCells, &BoundaryCell::column);
    const auto repeats = std::ranges::unique(mElementBoundCells, {},
                                             [](const BoundaryCell& cell) { return PairInt(cell.column, cell.row); });
    mElementBoundCells.erase(repeats.begin(), repeats.end());
}

/// The edge of a hole lies on the fill grey of the contour around it, but its coverage is measured in the edge grey.
/// Exchanges the one for the other under all of the element's edges, so that equal coverage gives equal grey.
void ImageOneLayer::rebaseEdgesOnEdgeGrey() {
    const auto place = [](const BoundaryCell& cell) { return std::pair(cell.row, cell.column); };
    for (const InteriorRun& run : mElementRuns) {
        auto cell = std::ranges::lower_bound(mElementBoundCells, std::pair(run.row, run.first), {}, place);
        for (; cell != mElementBoundCells.end() && place(*cell) <= std::pair(run.row, run.last); ++cell) {
            mFinalColors.at(cell->column, cell->row) += run.sign * (mEdgeGrey - mFillGrey);
        }
    }
    mElementRuns.clear();
}

/// Finds the pixels whose window holds a boundary cell and lies in the image, and the mean of each one's window.
void ImageOneLayer::blurEdges(int size) {
    if (size < 1 || size > std::min(mGrid.nx, mGrid.ny)) return;
    const BlurWindow window(size, mMirror);
    const PixelBox blurrable =
        drawableBox().intersected({window.left, mGrid.nx - 1 - window.right, window.up, mGrid.ny - 1 - window.down});

    for (auto cell = mElementBoundCells.begin(); cell != mElementBoundCells.end();) {
        // Cells of a row that are close enough reach one box together.
        PixelBox reach{cell->column - window.right, 0, cell->row - window.down, cell->row + window.up};
        const int boundaryRow = cell->row;
        do {
            reach.maxCol = cell++->column + window.left;
        } while (cell != mElementBoundCells.end() && cell->row == boundaryRow &&
                 cell->column - window.right <= reach.maxCol + 1);
        reach = reach.intersected(blurrable);
        for (int row = reach.minRow; row <= reach.maxRow; ++row)
            mBlurCells.intervals.push_back({row, reach.minCol, reach.maxCol});
    }
    mBlurCells.genResultIntervals();

    const double windowArea = static_cast<double>(size) * size;
    std::vector<std::int64_t> sumsBefore;  // of the window's rows, over the columns left of each one
    for (const auto& [row, first, last] : mBlurCells.resultIntervals) {
        sumsBefore.assign(1, 0);
        for (int column = first - window.left; column <= last + window.right; ++column) {
            std::int64_t sum = sumsBefore.back();
            for (int y = row - window.up; y <= row + window.down; ++y) sum += mFinalColors.value(column, y);
            sumsBefore.push_back(sum);
        }
        for (int i = 0; i <= last - first; ++i) {
            const Grey mean = truncateTo(static_cast<double>(sumsBefore[i + size] - sumsBefore[i]) / windowArea + 0.5);
            mBlurValues.push_back(static_cast<std::int16_t>(std::max(std::min<Grey>(mean, mEdgeGrey), 0)));
        }
    }
}
