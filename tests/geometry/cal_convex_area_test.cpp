#include "geometry/cal_convex_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using Ring = std::vector<FVector2D>;
using Intervals = std::vector<QelTripleInt>;

const FVector2D kOrigin(0, 0);

/// From the centre of one cell of a unit image grid to that of another.
Ring cellRectangle(float firstColumn, float lastColumn, float firstRow, float lastRow) {
    const float left = firstColumn + 0.5f, right = lastColumn + 0.5f, top = -firstRow - 0.5f, bottom = -lastRow - 0.5f;
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

TEST(CalConvexArea, CountsEachCoveredPixelInsideTheImageOnce) {
    const struct {
        const char* name;
        std::vector<Ring> outlines;
        double pixels;
    } cases[] = {
        {"nothing", {Ring()}, 0},
        {"square", {cellRectangle(2, 5, 2, 5)}, 16},
        {"overlapping", {cellRectangle(2, 5, 2, 5), cellRectangle(4, 7, 4, 5)}, 20},
        {"notch is filled", {{{2.5, -5.5}, {6.5, -5.5}, {6.5, -2.5}, {4.5, -4.5}, {2.5, -2.5}}}, 20},
        {"over the left edge, beside another", {cellRectangle(-5, 3, 2, 2), cellRectangle(6, 7, 2, 2)}, 5},
        {"far beyond all edges", {cellRectangle(-1e9, 1e9, -1e9, 1e9)}, 64},
        {"far tip", {{{4.5, -2.5}, {-1e9, -3.5}, {4.5, -4.5}}}, 12},
    };
    qel::CalConvexArea calculator;
    for (const auto& [name, outlines, pixels] : cases)
        EXPECT_EQ(calculator.calculate_slice(outlines, kOrigin, 1, 1, 10, 10), pixels) << name;
    for (const float bad : {NAN, INFINITY, 1e20f}) {
        EXPECT_THROW(calculator.calculate_slice({Ring{{1, 1}, {bad, 2}}}, kOrigin, 1, 1, 10, 10), std::range_error);
    }
}

TEST(CalConvexArea, MergesIntervalsThatOverlapOrTouch) {
    qel::CalConvexArea calculator;
    calculator.intervals = {{1, 20, 30}, {1, -5, 3}, {-1000, 0, 1}, {1, 31, 33}, {1, 22, 23}, {1, 35, 35}};
    calculator.genResultIntervals();
    EXPECT_EQ(calculator.resultIntervals, (Intervals{{-1000, 0, 1}, {1, -5, 3}, {1, 20, 33}, {1, 35, 35}}));

    calculator.genResultIntervals_slice({cellRectangle(2, 5, 2, 3)}, kOrigin, 1, 1);
    EXPECT_EQ(calculator.resultIntervals, (Intervals{{2, 2, 5}, {3, 2, 5}}));
}

TEST(CalConvexArea, MeasuresRingsAndSegmentPairsOnSquareCells) {
    qel::CalConvexArea calculator;
    EXPECT_EQ(calculator.calculate({{{1, 1}, {7, 1}, {7, 5}, {1, 5}}}, 2), 4 * 3 * 4);
    // Two upright segments, and a last point without a partner.
    EXPECT_EQ(calculator.calculate2({{{1, 1}, {1, 5}, {7, 1}, {7, 5}, {99, 3}}}, 2), 3 * 3 * 4);
}

}  // namespace
