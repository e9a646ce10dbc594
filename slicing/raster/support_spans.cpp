#include <algorithm>

#include "slicing/raster/image_one_layer.h"

void ImageOneLayer::genOneNonRaftSupPathIntervals_(const Contour& contour) {
    mCalConvexArea.addOutline(contour, {mGrid.origin, mGrid.cellWidth, mGrid.cellHeight, mGrid.nx, mGrid.ny},
                              mSampleStepX, mSampleStepY);
}

void ImageOneLayer::mergeNonRaftSupPaths2_() {
    calNonRaftFinalIntervals_();
    mSupportSpans.clear();
    mSupportGrey = static_cast<unsigned char>(std::clamp<int>(mEdgeGrey, 0, kFullGrey));
    for (const auto& [spanRow, spanFirst, spanLast] : mCalConvexArea.resultIntervals) {
        const PixelBox span = drawableBox().intersected({spanFirst, spanLast, spanRow, spanRow});
        if (span.isEmpty()) continue;
        const int row = mMirror.row(spanRow, mGrid.ny);
        const auto [first, last] =
            std::minmax({mMirror.column(span.minCol, mGrid.nx), mMirror.column(span.maxCol, mGrid.nx)});
        mSupportSpans.push_back({row, first, last});
        mSupportBox.combine({first, last, row, row});
    }
    if (mMirror.flipsRows) std::ranges::reverse(mSupportSpans);
}
