#include <algorithm>
#include <climits>
#include <cmath>

#include "geometry/confined_ring.h"
#include "geometry/vexa_math_helper.h"
#include "slicing/outline_clip.h"
#include "slicing/raster/image_one_layer.h"

namespace {

using State = SlicerGridData::State;

/// Whether the way counter-clockwise from `exit` back to `entry`, both on `side`, leads round the whole cell.
bool closesAroundCell(GridCellSide side, const SlicePairDouble& entry, const SlicePairDouble& exit) {
    switch (side) {
        case GridCellSide::Left:
            return entry.y > exit.y;
        case GridCellSide::Right:
            return entry.y < exit.y;
        case GridCellSide::Bottom:
            return entry.x < exit.x;
        case GridCellSide::Top:
            return entry.x > exit.x;
        default:
            return false;
    }
}

/// How far, in cells, rounding to float can move a contour on this grid.
double roundingInCells(const CellGrid& grid) {
    constexpr double kRelativeError = 4e-7;
    return kRelativeError * std::max(grid.nx, grid.ny);
}

}  // namespace

const ImageOneLayer::Contour& ImageOneLayer::confinedToPlatform(const Contour& contour) {
    const double limit = INT_MAX * std::min(mGrid.cellWidth, mGrid.cellHeight);
    return confinedRing(contour, BoundBox2D(mGrid.origin, -mGrid.origin), limit, mConfined);
}

bool ImageOneLayer::preprocessPath_(bool outer, const Contour& contour, std::vector<Contour>& pieces) {
    // The cut must not move an edge by a visible share of a pixel. Confined contours stay within one and a half sizes
    // of the platform from its centre, and fit on the grid with room to spare.
    constexpr double kGridUnitsPerCell = 256;
    constexpr double kMostGridUnits = 1 << 29;
    const double platformSize = std::max(mGrid.cellWidth * mGrid.nx, mGrid.cellHeight * mGrid.ny);
    const double gridUnit =
        std::max(std::min(mGrid.cellWidth, mGrid.cellHeight) / kGridUnitsPerCell, 1.5 * platformSize / kMostGridUnits);
    return clipToOutline(mPlatformInfo, *mPathBoolOp, outer, confinedToPlatform(contour), pieces, gridUnit);
}

void ImageOneLayer::adjustPathByAdjustRect_(const Contour& in, const FMatrix4x4* matrix, Contour& out) const {
    out.resize(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const auto rowTimesPoint = [&](int row) {
            return (*matrix)(row, 0) * in[i].x + (*matrix)(row, 1) * in[i].y + (*matrix)(row, 3);
        };
        const DVector2D unit(FVector2D(rowTimesPoint(0), rowTimesPoint(1)) / rowTimesPoint(3));
        out[i] = FVector2D(
            DVector2D(mAdjustRect.x + unit.x * mAdjustRect.width, mAdjustRect.y + (1 - unit.y) * mAdjustRect.height));
    }
}

SlicerGridData& ImageOneLayer::enterCell(int column, int row) {
    SlicerGridData& cell = mGridDatas.findOrCreate(column, row);
    if (cell.listed) {
        cell.state = State::Crossing;
    } else {
        cell.listed = true;
        cell.order = mVisitCounter;
        mPathCells.push_back(mGridDatas.positionOf(cell));
    }
    return cell;
}

void ImageOneLayer::sampleClosedPath_(const Contour& contour, bool) {
    if (contour.size() < 2) return;
    mRowCrossings.assign(contour, mGrid);

    const PixelBox drawable = drawableBox();
    const int visitsBefore = mVisitCounter;
    PairInt previous;  // never a drawable cell
    int position = 0;  // of the record of `previous`
    int previousSegment = -1;
    // The segments that close the contour go in front of those that leave its first cell, in their own order.
    std::int32_t lastClosingLink = SlicerGridData::kNone;

    for (int segment = 0; segment + 1 < std::ssize(contour); ++segment) {
        VexaMathHelper::sampleSeg(contour[segment], contour[segment + 1], mSampleStepX, mSampleStepY, mSamples);
        for (const FVector2D& sample : mSamples) {
            const PairInt exact = mGrid.cellOf(sample);
            const PairInt current(std::clamp(exact.x, drawable.minCol, drawable.maxCol),
                                  std::clamp(exact.y, drawable.minRow, drawable.maxRow));
            const bool moved = current != previous;
            if (!moved && segment == previousSegment) continue;

            if (moved) {
                ++mVisitCounter;
                position = mGridDatas.positionOf(enterCell(current.x, current.y));
            }
            SlicerGridData& cell = mGridDatas[position];
            const bool isFirstSample = previousSegment < 0;
            const bool cameBack = moved && cell.state == State::Crossing;
            if (current != exact && !cameBack) cell.state = State::Border;
            cell.hasSample = true;
            cell.isStart |= isFirstSample;
            if (cell.isStart && mVisitCounter > visitsBefore + 1) {
                lastClosingLink = mGridDatas.insertSegment(cell, lastClosingLink, segment);
            } else {
                mGridDatas.appendSegment(cell, segment);
            }

            // A diagonal step cuts through one of the two cells beside it.
            if (!isFirstSample && current.x != previous.x && current.y != previous.y) {
                mGridDatas.appendSegment(enterCell(current.x, previous.y), segment);
                mGridDatas.appendSegment(enterCell(previous.x, current.y), segment);
            }
            previous = current;
            previousSegment = segment;
        }
    }

    if (mVisitCounter == visitsBefore + 1) {
        SlicerGridData& cell = mGridDatas[position];
        cell.state = State::WholeContour;
        cell.colour = truncateTo<std::int16_t>(VexaMathHelper::area(contour) * mEdgeGrey / mGrid.cellArea + 0.5);
    }
}

void ImageOneLayer::processPathCellCandi_(bool outer, const Contour& contour) {
    for (const int position : mPathCells) {
        SlicerGridData& cell = mGridDatas[position];
        if (cell.state == State::Border || cell.state == State::WholeContour) {
            if (cell.state == State::Border) cell.colour = static_cast<std::int16_t>(outer ? mEdgeGrey : -mEdgeGrey);
            cell.state = State::Settled;
        } else if (!colourByCoverage(cell, outer, contour)) {
            cell = {.column = cell.column, .row = cell.row};
            continue;
        }
        mCandiCells.push_back(position);
    }
}

/// False for a cell that the contour only stepped past.
bool ImageOneLayer::colourByCoverage(SlicerGridData& cell, bool outer, const Contour& contour) {
    const auto corners = mGrid.corners(cell.column, cell.row);
    const SlicePairDouble& low = corners.front();
    const SlicePairDouble& high = corners.back();

    // A pass is an unbroken stretch of the contour from one point of the cell's boundary to another.
    double area = 0;
    mPass.clear();
    mGridDatas.forEachSegment(cell, [&](int segment) {
        const FVector2D& a = contour[segment];
        const FVector2D& b = contour[segment + 1];
        Piece piece;
        if (!checkHoriVertSegOutCell(low.x, high.x, low.y, high.y, a, b, piece) &&
            !(cellInterSeg_(low.x, high.x, low.y, high.y, a, b, piece) && piece.first != piece.second))
            return;
        if (!mPass.empty() && mPass.back() != SlicePairDouble(piece.first)) area += areaLeftOfPass(corners);
        if (mPass.empty()) mPass.emplace_back(piece.first);
        mPass.emplace_back(piece.second);
    });
    if (mPass.empty() && !cell.hasSample) return false;
    if (!mPass.empty()) area += areaLeftOfPass(corners);

    // The areas left of the passes add up to the solid share, give or take whole cells. When nothing but whole cells
    // is left, the contour only touches the cell, and its centre tells whether it is full or empty.
    const double cells = area / mGrid.cellArea;
    const double fraction = cells - truncateTo(cells + (cells < 0 ? -0.5 : 0.5));
    const bool onlyTouched = std::abs(fraction) <= roundingInCells(mGrid);
    const bool almostFull = onlyTouched ? mRowCrossings.enclosesCentre(cell.column, cell.row) == outer : fraction < 0;
    const int grey = truncateTo(mEdgeGrey * (almostFull ? 1 + fraction : fraction) + 0.5);
    cell.colour = static_cast<std::int16_t>(std::max(std::min<int>(grey, mEdgeGrey), 0) - (outer ? 0 : mEdgeGrey));
    return true;
}

/// Closes `mPass` counter-clockwise along the cell's boundary, measures it and empties it.
double ImageOneLayer::areaLeftOfPass(const std::array<SlicePairDouble, 4>& corners) {
    const auto sideOf = [&](const SlicePairDouble& point) {
        return getPntGCS_(point, corners.front().x, corners.back().x, corners.front().y, corners.back().y);
    };
    const GridCellSide entry = sideOf(mPass.front());
    const GridCellSide exit = sideOf(mPass.back());
    if (entry != exit || closesAroundCell(entry, mPass.front(), mPass.back())) {
        for (const int corner : cornersBetween(entry, exit)) mPass.push_back(corners[corner]);
    }
    const double area = area_(mPass);
    mPass.clear();
    return area;
}

void ImageOneLayer::processTouchPart_() {
    constexpr int kDistantVisits = 6;  // neighbours along the contour are fewer cell changes apart
    for (const int position : mCandiCells) {
        const SlicerGridData& cell = mGridDatas[position];
        for (int row = cell.row - 1; row <= cell.row + 1; ++row) {
            for (int column = cell.column - 1; column <= cell.column + 1; ++column) {
                SlicerGridData* neighbour = mGridDatas.find(column, row);
                if (neighbour && std::abs(neighbour->order - cell.order) >= kDistantVisits)
                    neighbour->state = State::Crossing;
            }
        }
    }
}
