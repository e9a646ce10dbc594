#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "foundation/math/bound_box.h"

/// A hash grid of points that finds those near a point or a segment. Searches hand out candidates: every point within
/// the reach, some beyond it, and perhaps one twice.
class CutEndGrid {
public:
    /// Empties the grid and keeps its memory. All later points and searches lie within `bounds`; lengths are in mm.
    void reset(const BoundBox2D& bounds, double cellSize, double reach, std::size_t expectedPoints) {
        mOrigin = DVector2D(bounds.min) - DVector2D(cellSize + reach, cellSize + reach);
        mCellsPerMm = 1 / cellSize;
        mReach = reach * mCellsPerMm;
        mPoints.clear();
        mBuckets.assign(std::bit_ceil(2 * expectedPoints + 1), kNone);
    }

    void insert(const FVector2D& point) {
        const DVector2D at = inCells(point);
        int& head = mBuckets[bucketOf(cellOf(at.x), cellOf(at.y))];
        mPoints.push_back({point, head});
        head = static_cast<int>(mPoints.size()) - 1;
    }

    /// Calls `visit(point)` for the candidates along a-b; the two may be one point.
    template <class Visit>
    void search(const FVector2D& a, const FVector2D& b, Visit visit) const {
        const DVector2D left = inCells(a.x <= b.x ? a : b);
        const DVector2D right = inCells(a.x <= b.x ? b : a);
        const Cell firstColumn = cellOf(left.x - mReach);
        const Cell lastColumn = cellOf(right.x + mReach);
        // A long segment visits only the cells that it passes, not all of its box.
        const bool followSlope = lastColumn - firstColumn > 1;
        const auto heightAt = [&](double x) {
            return left.y + (right.y - left.y) * std::clamp((x - left.x) / (right.x - left.x), 0.0, 1.0);
        };

        for (Cell column = firstColumn; column <= lastColumn; ++column) {
            const double entry = followSlope ? heightAt(static_cast<double>(column) - mReach) : left.y;
            const double exit = followSlope ? heightAt(static_cast<double>(column + 1) + mReach) : right.y;
            const Cell lastRow = cellOf(std::max(entry, exit) + mReach);
            for (Cell row = cellOf(std::min(entry, exit) - mReach); row <= lastRow; ++row) {
                for (int i = mBuckets[bucketOf(column, row)]; i != kNone; i = mPoints[i].next) visit(mPoints[i].point);
            }
        }
    }

private:
    using Cell = std::int64_t;
    static constexpr int kNone = -1;

    struct TriSegPnt {
        FVector2D point;
        int next;  // in the same bucket
    };

    DVector2D inCells(const FVector2D& point) const { return (DVector2D(point) - mOrigin) * mCellsPerMm; }
    static Cell cellOf(double coordinate) { return static_cast<Cell>(coordinate); }  // never negative
    std::size_t bucketOf(Cell column, Cell row) const {
        const auto mixed = (static_cast<std::uint64_t>(column) * 0x9E3779B97F4A7C15) ^
                           (static_cast<std::uint64_t>(row) * 0xC2B2AE3D27D4EB4F);
        return (mixed >> 32) & (mBuckets.size() - 1);
    }

    DVector2D mOrigin;
    double mCellsPerMm = 1;
    double mReach = 0;  // cells
    std::vector<TriSegPnt> mPoints;
    std::vector<int> mBuckets;
};
