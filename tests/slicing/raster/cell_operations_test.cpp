#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "slicing/raster/image_one_layer.h"

namespace {

using Piece = ImageOneLayer::Piece;
using testing::Each;
using testing::ElementsAre;

/// Cells of 1 x 1 mm; cell (0, 0) has its top left corner at (-10, 10).
class CellOperations : public testing::Test {
protected:
    ImageOneLayer rasteriser{
        PlatformInfo(PlatformGeometry{.width = 20, .depth = 20, .pixelWidth = 20, .pixelHeight = 20})};
};

TEST_F(CellOperations, SegmentsAreClippedToACellAndKeepTheirDirection) {
    const struct {
        decltype(&ImageOneLayer::cellInterSeg_) clip;
        Piece segment;
        std::optional<Piece> expected;
    } cases[] = {
        {ImageOneLayer::cellInterSeg_, {{-1, 0.5}, {2, 0.5}}, Piece{{0, 0.5}, {1, 0.5}}},
        {ImageOneLayer::cellInterSeg_, {{0.5, 0.5}, {0.5, 2}}, Piece{{0.5, 0.5}, {0.5, 1}}},
        {ImageOneLayer::cellInterSeg_, {{-1, 0}, {1, 2}}, Piece{{0, 1}, {0, 1}}},
        {ImageOneLayer::cellInterSeg_, {{-1, -1}, {2, 2}}, Piece{{0, 0}, {1, 1}}},
        {ImageOneLayer::cellInterSeg_, {{-1, 0.5}, {0.5, -1}}, std::nullopt},
        {ImageOneLayer::checkHoriVertSegOutCell, {{-0.0004f, -0.5}, {-0.0004f, 0.5}}, Piece{{0, 0}, {0, 0.5}}},
        {ImageOneLayer::checkHoriVertSegOutCell, {{0.25, 1.0004f}, {3, 1.0004f}}, Piece{{0.25, 1}, {1, 1}}},
        {ImageOneLayer::checkHoriVertSegOutCell, {{-0.002f, 0.25}, {-0.002f, 0.75}}, std::nullopt},
        {ImageOneLayer::checkHoriVertSegOutCell, {{0, 0.25}, {0, 0.75}}, std::nullopt},
        {ImageOneLayer::checkHoriVertSegOutCell, {{-0.0004f, 1.25}, {-0.0004f, 1.5}}, std::nullopt},
    };
    for (const auto& [clip, segment, expected] : cases) {
        Piece there, back;
        EXPECT_EQ(clip(0, 1, 0, 1, segment.first, segment.second, there), expected.has_value());
        EXPECT_EQ(clip(0, 1, 0, 1, segment.second, segment.first, back), expected.has_value());
        EXPECT_EQ(there, expected.value_or(Piece()));
        EXPECT_EQ(back, Piece(there.second, there.first));
    }

    // Along a small cell the tolerance shrinks with it: 0.0008 for 0.04.
    Piece piece;
    EXPECT_TRUE(ImageOneLayer::checkHoriVertSegOutCell(0, 0.04, 0, 0.04, {-0.0007f, 0.01f}, {-0.0007f, 0.03f}, piece));
    EXPECT_FALSE(ImageOneLayer::checkHoriVertSegOutCell(0, 0.04, 0, 0.04, {-0.0009f, 0.01f}, {-0.0009f, 0.03f}, piece));
}

TEST_F(CellOperations, CornersArePassedCounterClockwiseFromExitToEntry) {
    // By entry place (rows) and exit place (columns): left, right, bottom, top side, then corners 0 to 3.
    const char* const kPassed[8][8] = {
        {"0231", "31", "231", "1", "231", "", "31", "1"}, {"02", "3102", "2", "102", "2", "02", "", "102"},
        {"0", "310", "2310", "10", "", "0", "310", "10"}, {"023", "3", "23", "1023", "23", "023", "3", ""},
        {"", "31", "231", "1", "231", "", "31", "1"},     {"023", "3", "23", "", "23", "023", "3", ""},
        {"0", "310", "", "10", "", "0", "310", "10"},     {"02", "", "2", "102", "2", "02", "", "102"},
    };
    for (int entry = 0; entry < 8; ++entry) {
        for (int exit = 0; exit < 8; ++exit) {
            std::string passed;
            for (const int corner : rasteriser.cornersBetween(GridCellSide(entry), GridCellSide(exit)))
                passed += static_cast<char>('0' + corner);
            EXPECT_EQ(passed, kPassed[entry][exit]) << entry << ' ' << exit;
        }
    }
}

TEST_F(CellOperations, CellsAreFoundNumberedAndMeasuredOnTheGrid) {
    ImageOneLayer wide(
        PlatformInfo(PlatformGeometry{.width = 100, .depth = 50, .pixelWidth = 1000, .pixelHeight = 500}));
    const struct {
        FVector2D point;
        int column = 0, row = 0;
    } points[] = {
        {{0, 0}, 500, 250},        {{-49.95f, 24.95f}, 0, 0}, {{-25, 12.5f}, 250, 125},
        {{-50.05f, 25.05f}, 0, 0}, {{-50.15f, 0}, -1, 250},   {{49.99f, -24.99f}, 999, 499},
    };
    for (const auto& [point, column, row] : points) {
        int i = 0, j = 0;
        wide.getIndex(point, i, j);
        EXPECT_EQ(PairInt(i, j), PairInt(column, row)) << point.x << ' ' << point.y;
    }
    int i = 0, j = 0;
    wide.getIndex(wide.getIndex(3, 2), i, j);
    EXPECT_EQ(wide.getIndex(3, 2), 2003);
    EXPECT_EQ(PairInt(i, j), PairInt(3, 2));
    EXPECT_NEAR(wide.getCellCenter(0).x, -49.95, 1e-9);
    EXPECT_NEAR(wide.getCellCenter(0).y, 24.95, 1e-9);

    SlicePairDouble corners[4];
    wide.getCorners(500, 250, corners);
    const SlicePairDouble expected[] = {{0, -0.1}, {0, 0}, {0.1, -0.1}, {0.1, 0}};
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_NEAR(corners[corner].x, expected[corner].x, 1e-9) << corner;
        EXPECT_NEAR(corners[corner].y, expected[corner].y, 1e-9) << corner;
    }

    // The nearest side; of equally near ones the first of left, right, bottom, top.
    using enum GridCellSide;
    const std::pair<SlicePairDouble, GridCellSide> sides[] = {
        {{0.5, 0.5}, Left},   {{1, 0}, Right},    {{0, 1}, Left},
        {{0.5, 0.1}, Bottom}, {{0.5, 0.95}, Top}, {{0.9, 0.5}, Right},
    };
    for (const auto& [point, side] : sides) EXPECT_EQ(ImageOneLayer::getPntGCS_(point, 0, 1, 0, 1), side);

    EXPECT_EQ(ImageOneLayer::area_({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1);
    EXPECT_EQ(ImageOneLayer::area_({{0, 1}, {1, 1}, {1, 0}, {0, 0}}), -1);
    EXPECT_EQ(ImageOneLayer::area_({{0, 0}, {1, 0}}), 0);
    EXPECT_EQ(ImageOneLayer::area_({}), 0);

    // Mini-cells are as near to square as whole numbers allow.
    ImageOneLayer flat(PlatformInfo(PlatformGeometry{.width = 20, .depth = 10, .pixelWidth = 200, .pixelHeight = 200}));
    flat.initMiniGrid_();
    EXPECT_EQ(flat.mMiniGrid.size(), 11u);
    EXPECT_EQ(flat.mMiniGrid.front().size(), 6u);

    SlicerGridData* record = wide.getBoundCell_(2003);
    EXPECT_EQ(record->order, -1);
    record->order = 4;
    EXPECT_EQ(wide.getBoundCell_(2003)->order, 4);
}

TEST_F(CellOperations, TheArmsOfAThinLoopAreMarkedAsTouching) {
    rasteriser.processOnePath2_(
        /*outer=*/true, {{-8.5, 0.5}, {8.5, 0.5}, {8.5, 5.5}, {3.5, 5.5}, {3.5, 1.5}, {-8.5, 1.5}, {-8.5, 0.5}});
    EXPECT_EQ(rasteriser.getBoundCell_(rasteriser.getIndex(8, 9))->state, SlicerGridData::State::Crossing);
    EXPECT_EQ(rasteriser.getBoundCell_(rasteriser.getIndex(16, 9))->state, SlicerGridData::State::Plain);
}

TEST_F(CellOperations, NearRegionsGrowAcrossSidesOnly) {
    for (const int cell : {1, 21, 22, 43}) rasteriser.mCellTypes[cell] = SlicerJobCellType::CellNear;
    const int offsets[] = {-20, 20, -1, 1, -21, 19, -19, 21};
    std::vector<int> region = {0};
    rasteriser.searchCurNears_(region, offsets, SlicerJobCellType::CellOutside);
    EXPECT_THAT(region, ElementsAre(0, 1, 21, 22));
}

TEST_F(CellOperations, PixelSetsAreTracedIntoClosedOutlines) {
    const std::pair<std::vector<std::string>, std::vector<double>> cases[] = {
        {{"#"}, {1}},
        {{"#.", ".#"}, {2}},
        {{"#.#"}, {1, 1}},
        {{"###", "#.#", "###"}, {9}},
        {{"#####", "#####", "##.##", "#####", "#####"}, {25, -1}},
    };
    std::vector<ImageContourCellType> map(22 * 22);
    for (const auto& [picture, areas] : cases) {
        std::vector<PairInt> pixels;
        for (int row = 0; row < std::ssize(picture); ++row) {
            for (int column = 0; column < std::ssize(picture[row]); ++column) {
                if (picture[row][column] == '#') pixels.emplace_back(column, row);
            }
        }
        std::vector<ImageOneLayer::Contour> outlines;
        rasteriser.getImageContour(map, pixels, 20, 20, outlines);
        std::vector<double> traced;
        traced.reserve(outlines.size());
        for (const auto& outline : outlines)
            traced.push_back(ImageOneLayer::area_(std::vector<DVector2D>(outline.begin(), outline.end())));
        EXPECT_EQ(traced, areas);
        EXPECT_EQ(outlines.at(0).at(1), FVector2D(-10, 9));
        EXPECT_THAT(map, Each(ImageContourCellType::Empty));
    }
}

TEST_F(CellOperations, RowSegmentsAreFoundAndListed) {
    const SlicerImageRows rows = {{{0, 4, 0}, {5, 9, 255}, {12, 19, 3}}, {}};
    std::vector<unsigned int> runs = {99};
    ImageOneLayer::GenerateColorLenByRow(rows, runs, 0, 0, 0, 0);
    EXPECT_THAT(runs, ElementsAre(5, 0, 5, 255, 8, 3));
    for (const auto& [column, position] : {std::pair(0, 0), {9, 1}, {12, 2}, {10, -1}, {-1, -1}, {20, -1}}) {
        EXPECT_EQ(ImageOneLayer::biGetIdxSeg_(rows[0], column), position) << column;
    }
}

TEST_F(CellOperations, MiniGridComesBackAfterALayerAndFloodsUpToAWall) {
    const SlicerLayer empty;
    ASSERT_TRUE(rasteriser.genLayerImage(&empty, nullptr));
    rasteriser.initMiniGrid_();
    ASSERT_EQ(rasteriser.mMiniGrid.size(), 8u);
    std::ranges::fill(rasteriser.mMiniGrid[2], 5);
    rasteriser.miniGridSolidBfs_(1, 7);
    EXPECT_THAT(rasteriser.mMiniGrid[0], Each(1));
    EXPECT_THAT(rasteriser.mMiniGrid[3], Each(0));
}

}  // namespace
