#include "slicing/raster/image_one_layer.h"

#include <algorithm>
#include <stdexcept>

#include "slicing/raster/list_at_ref.h"

ImageOneLayer::ImageOneLayer(const PlatformInfo& info) : mPlatformInfo(info) {
    initElGcsToCellCorners_();
    const PlatformGeometry& platform = info.geometry;
    if (!platform.isUsable()) return;

    const BoundBox2D box(-platform.width / 2, platform.width / 2, -platform.depth / 2, platform.depth / 2);
    initGridInfo_(box, static_cast<int>(platform.pixelWidth), static_cast<int>(platform.pixelHeight));
    initMiniCellData_();
}

void ImageOneLayer::clear() {
    mFinalColors = {};
    mTouchedBox = {};
    mSupportSpans.clear();
    mBlurValues.clear();
    mCalConvexArea.clear();
    clearMiniGrid_();
}

void ImageOneLayer::setMirrorParams(const std::vector<SliceMirrorTypeParam>& params) { mMirror = SliceMirror(params); }

void ImageOneLayer::initSliceImage(PathBoolOp* op, SlicerImageRows* /*rows*/) {
    mPathBoolOp = op;
    if (!op) throw std::runtime_error("[initSliceImage] mPathBoolOp is null");
    clearFinalColors_();
    mTouchedBox = {};
    mSupportSpans.clear();
    mSupportBox = {};
}

void ImageOneLayer::clearFinalColors_() { mFinalColors.clear(mTouchedBox); }

void ImageOneLayer::clampFinalColor_() { mFinalColors.clamp(mTouchedBox, 0, kFullGrey); }

bool ImageOneLayer::genLayerImage(const SlicerLayer* layer, const FMatrix4x4* matrix) {
    if (!layer || mFinalColors.empty()) return false;
    mCalConvexArea.intervals.clear();
    clearMiniGrid_();
    afterProcessOnePath_();

    Contour scratch;
    for (const SlicerPaths* paths : {&layer->modelPaths, &layer->supportPaths, &layer->raftPaths})
        genLayerImageCommon_(*paths, scratch, matrix);
    mergeNonRaftSupPaths2_();
    clampFinalColor_();
    return true;
}

void ImageOneLayer::genLayerImageCommon_(const SlicerPaths& paths, Contour& scratch, const FMatrix4x4* matrix) {
    bool inElement = false;
    const auto finishElement = [&] {
        if (inElement) processBlur_();
        clearModelImage_();
    };

    for (const auto& path : paths) {
        if (!path) continue;
        if (!inElement || path->elementIndex != mCurElementIndex) {
            finishElement();
            mCurElementIndex = path->elementIndex;
            initModelImage_();
            inElement = true;
        }
        if (mCurElementIndex == SlicerPath::kSupportIndex) {
            genOneNonRaftSupPathIntervals_(path->points);
            continue;
        }
        preprocessPath_(path->outer, path->points, mPieces);
        for (const Contour& piece : mPieces) {
            if (matrix) adjustPathByAdjustRect_(piece, matrix, scratch);
            drawContour(path->outer, matrix ? confinedToPlatform(scratch) : piece);
        }
    }
    finishElement();
}

// The marks of `processTouchPart_` change no pixel, since the row crossings tell inside from outside also where a
// contour touches itself. Layers are drawn without them.
void ImageOneLayer::drawContour(bool outer, const Contour& contour) {
    beforeProcessOnePath_();
    sampleClosedPath_(contour, false);
    processPathCellCandi_(outer, contour);
    determineNearBoundCellsType_(outer, contour);
    setFinalColors_();
    afterProcessOnePath_();
}

void ImageOneLayer::processOnePath2_(bool outer, const Contour& contour) {
    sampleClosedPath_(contour, false);
    processPathCellCandi_(outer, contour);
    processTouchPart_();
    determineNearBoundCellsType_(outer, contour);
    setFinalColors_();
}

void ImageOneLayer::beforeProcessOnePath_() {
    mPathCells.clear();
    mCandiCells.clear();
    mVisitCounter = 0;
}

void ImageOneLayer::afterProcessOnePath_() {
    mPathCells.clear();
    mCandiCells.clear();
    mGridDatas.clear();
    mJobCells.clear();
}

const SlicerElement& ImageOneLayer::currentElement() {
    static constexpr SlicerElement kFullyLit;
    return mCurElementIndex < 0 || mElements.empty() ? kFullyLit : qel::listAtRefAlway(mElements, mCurElementIndex);
}

void ImageOneLayer::initModelImage_() {
    mElementBoundCells.clear();
    mElementRuns.clear();
    const SlicerElement& element = currentElement();
    mFillGrey = static_cast<std::int16_t>(element.fillGrey);
    mEdgeGrey = element.antiAliasing ? static_cast<std::int16_t>(element.edgeGreyMax) : mFillGrey;
}

void ImageOneLayer::clearModelImage_() {
    mElementBoundCells.clear();
    mElementRuns.clear();
    mBlurCells.intervals.clear();
}

bool ImageOneLayer::setImageDat(unsigned char* buffer) {
    if (!buffer || mFinalColors.empty()) return false;
    writePixels(buffer, PixelBox::wholeImage(mGrid.nx, mGrid.ny));
    return true;
}

bool ImageOneLayer::setImageDat(SingleSliceImage& image) {
    const PixelBox whole = PixelBox::wholeImage(mGrid.nx, mGrid.ny);
    if (mFinalColors.empty() || image.imageBox() != whole || image.rgbDataSize() < mGrid.nx * mGrid.ny) return false;
    unsigned char* buffer = image.rgbImageData();
    if (!buffer) return false;
    image.setLitBox(writePixels(buffer, image.litBox()));
    return true;
}

/// Makes a buffer that is 0 outside `stale` the layer's image, and returns the box outside which it is now 0.
PixelBox ImageOneLayer::writePixels(unsigned char* buffer, const PixelBox& stale) const {
    PixelBox lit = mTouchedBox;
    lit.combine(mSupportBox);
    PixelBox affected = lit;
    affected.combine(stale);

    auto span = mSupportSpans.begin();
    for (int row = affected.minRow; row <= affected.maxRow; ++row) {
        unsigned char* pixels = buffer + static_cast<std::size_t>(row) * mGrid.nx;
        mFinalColors.copyRowTo(pixels, row, mTouchedBox, stale);
        for (; span != mSupportSpans.end() && span->row == row; ++span)
            std::fill(pixels + span->firstColumn, pixels + span->lastColumn + 1, mSupportGrey);
    }
    return lit;
}
