#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include "foundation/math/matrix.h"
#include "geometry/cal_convex_area.h"
#include "slicing/layer/single_slice_image.h"
#include "slicing/layer/slice_mirror.h"
#include "slicing/layer/slicer_element.h"
#include "slicing/layer/slicer_layer.h"
#include "slicing/platform_info.h"
#include "slicing/raster/cell_grid.h"
#include "slicing/raster/cell_records.h"
#include "slicing/raster/grey_grid.h"
#include "slicing/raster/row_crossings.h"

class PathBoolOp;

enum class SlicerJobCellType : std::uint8_t {
    CellNone,
    CellBound,
    CellNear,
    CellInside,
    CellOutside,
    CellTouch,
    CellBlur
};

/// One write of a contour to the working grid. A `CellBound` adds its colour to its own cell; a `CellInside` adds it
/// along the row, up to the next job.
struct SlicerJobCellInfo {
    std::int32_t cellIndex = 0;
    SlicerJobCellType type = SlicerJobCellType::CellNone;
    std::int16_t colour = 0;
    bool outer = false;

    bool operator<(const SlicerJobCellInfo& other) const {
        return cellIndex != other.cellIndex ? cellIndex < other.cellIndex : colour < other.colour;
    }
};

/// An entry of the padded map of `ImageOneLayer::getImageContour`.
enum class ImageContourCellType : std::uint8_t { Empty, KnownEmpty, InSet, Traced };

/// Turns the contours of a layer into its grey image. One object serves one platform, for one layer after another and
/// one thread at a time: set `mElements` and the mirror, then `initSliceImage`, `genLayerImage`, `setImageDat`.
///
/// Each contour adds signed greys to a working grid: the covered share of every cell that it crosses, and the full
/// grey to the runs between them, which a hole takes away again. An edge pass then finishes each element, the sums are
/// clamped, and supports are written over the result. The outermost rows and columns stay dark.
/// Time and memory go with the length of the contours and the size of their box, not with the size of the screen.
class ImageOneLayer {
public:
    /// In mm; closed, with the last point equal to the first.
    using Contour = std::vector<FVector2D>;
    using Piece = std::pair<FVector2D, FVector2D>;

    /// On a platform that is not usable every layer fails.
    explicit ImageOneLayer(const PlatformInfo& info);

    void setMirrorParams(const std::vector<SliceMirrorTypeParam>& params);
    /// Wipes the last layer, also one that ended in an exception. `op` is borrowed for the layer, to cut contours to
    /// the platform's outline; without one it throws `std::runtime_error`.
    void initSliceImage(PathBoolOp* op, SlicerImageRows* rows);
    /// Draws the model, support and raft contours, projected by `matrix` if there is one. False without a layer or a
    /// usable platform. Throws `std::range_error` for a point that is not finite or absurdly far away.
    bool genLayerImage(const SlicerLayer* layer, const FMatrix4x4* matrix);
    /// Writes all width x height pixels.
    bool setImageDat(unsigned char* buffer);
    /// The same into a layer's sized image, but touching only what is or was lit; sets its `litBox()`.
    /// False when the image has too few pixels.
    bool setImageDat(SingleSliceImage& image);
    /// Releases the working memory for good.
    void clear();

    /// The layer's models. A contour takes the greys of the one at its `elementIndex`, or of the last; 255 without any.
    std::list<SlicerElement> mElements;
    /// Where `adjustPathByAdjustRect_` puts the unit square.
    struct {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    } mAdjustRect;

    // Cells (cell_geometry.cpp). A cell's index is column + width * row; bounds are left, right, bottom, top.

    void initGridInfo_(const BoundBox2D& box, int columns, int rows);
    void getIndex(const FVector2D& point, int& column, int& row) const;
    void getIndex(const FVector3D& point, int& column, int& row) const { getIndex(FVector2D(point), column, row); }
    void getIndex(int index, int& column, int& row) const;
    int getIndex(int column, int row) const { return column + mGrid.nx * row; }
    SlicePairDouble getCellCenter(int index) const;
    SlicePairDouble getCellCenter(int column, int row) const { return mGrid.centre(column, row); }
    void getBound(int column, int row, double& x0, double& x1, double& y0, double& y1) const;
    /// Writes four points, by corner number.
    void getCorners(int column, int row, SlicePairDouble* corners) const;
    /// Made on first request; valid until the next record is made.
    SlicerGridData* getBoundCell_(int index);

    /// The side nearest to `point`; of equally near ones the first.
    static GridCellSide getPntGCS_(const SlicePairDouble& point, double x0, double x1, double y0, double y1);
    /// Positive for a counter-clockwise polygon.
    static double area_(const std::vector<SlicePairDouble>& polygon);

    void initElGcsToCellCorners_();
    /// The corners passed on the way counter-clockwise round a cell from `exit` to `entry`; a full turn if they agree.
    const std::vector<int>& cornersBetween(GridCellSide entry, GridCellSide exit) const {
        return mCornerTable[static_cast<int>(entry)][static_cast<int>(exit)];
    }

    // Segments in a cell (cell_clipping.cpp). `piece` runs the way from `a` to `b`, and is written only on success.

    /// The part of the segment in the closed cell; a single point where it only touches a corner.
    static bool cellInterSeg_(double x0, double x1, double y0, double y1, const FVector2D& a, const FVector2D& b,
                              Piece& piece);
    /// For a segment that runs along a side, just outside the cell: the stretch of that side.
    static bool checkHoriVertSegOutCell(double x0, double x1, double y0, double y1, const FVector2D& a,
                                        const FVector2D& b, Piece& piece);

    // The steps of a layer (image_one_layer.cpp).

    void clearFinalColors_();
    void genLayerImageCommon_(const SlicerPaths& paths, Contour& scratch, const FMatrix4x4* matrix);
    void clampFinalColor_();
    void initModelImage_();
    void clearModelImage_();
    void beforeProcessOnePath_();
    void processOnePath2_(bool outer, const Contour& contour);
    void afterProcessOnePath_();

    // The cells that a contour crosses (boundary_cells.cpp).

    /// The closed pieces of `contour` within the platform's outline; true when it had to be cut.
    bool preprocessPath_(bool outer, const Contour& contour, std::vector<Contour>& pieces);
    void adjustPathByAdjustRect_(const Contour& in, const FMatrix4x4* matrix, Contour& out) const;
    /// Records the cells along the contour with the segments that pass them, and its crossings of each row.
    void sampleClosedPath_(const Contour& contour, bool);
    /// Gives each of those cells its colour: its solid share of the edge grey, less the whole edge grey for a hole.
    void processPathCellCandi_(bool outer, const Contour& contour);
    /// Marks as `Crossing` the cells where distant parts of the contour come next to each other.
    void processTouchPart_();

    // The inside of a contour (contour_fill.cpp). From here on cells are mirrored.

    /// Lists the contour's jobs: its boundary cells, and the first cell of every gap between them that lies inside.
    void determineNearBoundCellsType_(bool outer, const Contour& contour);
    /// Grows `cells` through the `CellNear` cells of `mCellTypes`, by the first four `offsets`, giving them `type`.
    void searchCurNears_(std::vector<int>& cells, const int* offsets, SlicerJobCellType type);
    void setFinalColors_();

    /// One for each pixel, all `CellNone` unless a caller of `searchCurNears_` marks them.
    ZeroedArray<SlicerJobCellType> mCellTypes;

    // The edges of an element (edge_greys.cpp).

    /// Without anti-aliasing turns each edge pixel on or off; with it blurs the edge if the element says so, and maps
    /// its greys into the element's range.
    void processBlur_();

    // Supports (support_spans.cpp): full grey from the leftmost to the rightmost pixel touched in each row.

    void genOneNonRaftSupPathIntervals_(const Contour& contour);
    void calNonRaftFinalIntervals_() { mCalConvexArea.genResultIntervals(); }
    void mergeNonRaftSupPaths2_();

    // Sets and rows of pixels (pixel_sets.cpp).

    /// Traces the outlines of `cells` along the pixel edges, with the set on the left; pixels that share a corner
    /// belong together. `types` is an empty map of the image with a margin of one pixel, and comes back empty.
    void getImageContour(std::vector<ImageContourCellType>& types, const std::vector<PairInt>& cells, int width,
                         int height, std::vector<Contour>& contours) const;
    /// Replaces `out` by the length and the grey of every segment.
    static void GenerateColorLenByRow(const SlicerImageRows& rows, std::vector<unsigned int>& out, unsigned long width,
                                      unsigned long height, double, double);
    /// Leaves the image as it is.
    static bool GenerateImageDataByRow(const SlicerImageRows&, unsigned char*, unsigned long, unsigned long, double,
                                       double) {
        return true;
    }
    /// The position of the one of the sorted `segments` that holds `column`, or -1.
    static int biGetIdxSeg_(const std::vector<SlicerImageSeg>& segments, int column);

    // The subdivision of one cell (mini_grid.cpp). Drawing a layer releases it; it is built again when needed.

    void initMiniCellData_();
    void clearMiniGrid_();
    /// Clears every flag.
    void initMiniGrid_();
    /// Sets the flag at (x, y), and those of the clear mini-cells that can be reached from there across sides.
    void miniGridSolidBfs_(int x, int y);

    /// A flag for each mini-cell, by column and then row.
    std::vector<std::vector<std::int16_t>> mMiniGrid;

    // Steps that this way of drawing has no work for.

    void processModelBound_() {}
    void processSomeSpecialSolidCell_() {}
    void mergeOnePathFinalColor_(bool) {}
    void genOnePathPublicColor_(bool) {}
    void startSearchPeripCommon_(int, int, int) {}
    void fillPeriphery_(int) {}
    void fillInner_(int, bool, bool, int) {}
    void genPublicImageSegs_() {}
    void genBlurCellsImageSegs_() {}
    void processBlurCellsImageSegs_() {}
    void clearModelsBlurCells_() {}
    void genImageSegsCommon_(bool, int, int, int, int, SlicerImageRows&) {}
    void mergeOnePathPublicImageSegs_() {}
    void putNonRaftFinalIntervalsToSort() {}
    void genOnePathImageSegs_(bool, std::vector<int>&) {}
    void fillPeriphery_imageSeg_() {}
    void fillInner_imageSeg_(PairInt&, bool, bool, int) {}
    void mergeNonRaftSupPaths_() {}

private:
    static constexpr std::int16_t kFullGrey = 255;
    static constexpr int kCellPlaces = 8;

    struct BoundaryCell {
        int column;
        int row;
        std::int16_t colour;
    };

    /// A run that a contour has filled (`sign` 1) or emptied (-1).
    struct InteriorRun {
        int row;
        int first;
        int last;
        int sign;
    };

    const SlicerElement& currentElement();
    void drawContour(bool outer, const Contour& contour);
    PixelBox writePixels(unsigned char* buffer, const PixelBox& stale) const;
    const Contour& confinedToPlatform(const Contour& contour);
    /// All but the outermost rows and columns.
    PixelBox drawableBox() const { return {1, mGrid.nx - 2, 1, mGrid.ny - 2}; }

    SlicerGridData& enterCell(int column, int row);
    bool colourByCoverage(SlicerGridData& cell, bool outer, const Contour& contour);
    double areaLeftOfPass(const std::array<SlicePairDouble, 4>& corners);

    void sortElementBoundCells();
    void rebaseEdgesOnEdgeGrey();
    void blurEdges(int size);

    CellGrid mGrid;
    PlatformInfo mPlatformInfo;
    PathBoolOp* mPathBoolOp = nullptr;
    SliceMirror mMirror;
    double mSampleStepX = 0;
    double mSampleStepY = 0;
    std::array<std::array<std::vector<int>, kCellPlaces>, kCellPlaces> mCornerTable;
    std::vector<PairInt> mMiniQueue;

    // The layer.
    GreyGrid mFinalColors;
    /// Holds every cell written since the grid was cleared.
    PixelBox mTouchedBox;
    qel::CalConvexArea mCalConvexArea;
    /// Mirrored, by ascending row. They replace whatever is under them, so they bypass the grid: thousands of narrow
    /// spans would break up its strips.
    std::vector<qel::CalConvexAreaIntervalSort> mSupportSpans;
    PixelBox mSupportBox;
    unsigned char mSupportGrey = 0;

    // The element.
    int mCurElementIndex = 0;
    /// The greys of a fully covered boundary cell and of an interior cell.
    std::int16_t mEdgeGrey = kFullGrey;
    std::int16_t mFillGrey = kFullGrey;
    std::vector<BoundaryCell> mElementBoundCells;
    /// Kept only when the two greys differ.
    std::vector<InteriorRun> mElementRuns;
    /// The pixels whose blur window holds a boundary cell, as row intervals, and their new values.
    qel::CalConvexArea mBlurCells;
    std::vector<std::int16_t> mBlurValues;

    // The contour. `mPathCells` and `mCandiCells` hold positions in `mGridDatas`.
    CellRecords mGridDatas;
    std::vector<int> mPathCells;
    std::vector<int> mCandiCells;
    int mVisitCounter = 0;
    RowCrossings mRowCrossings;
    std::vector<SlicerJobCellInfo> mJobCells;

    // Scratch memory.
    std::vector<Contour> mPieces;
    Contour mConfined;
    Contour mSamples;
    std::vector<SlicePairDouble> mPass;
    std::vector<BoundaryCell> mBoundary;
    RowSorter<BoundaryCell> mBoundarySorter;
};
