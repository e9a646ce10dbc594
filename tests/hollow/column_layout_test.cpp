#include <gmock/gmock.h>

#include <numbers>

#include "geometry/vexa_math_helper.h"
#include "hollow/lattice/column_prepro.h"
#include "hollow/lattice/fill_inner_cross.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"

namespace {

FillInnerCross::Grid gridOf(double dx, double dy, int count) {
    return {.dx = dx, .dy = dy, .dz = 1, .nx = count, .ny = count, .nz = count};
}

}  // namespace

TEST(ColumnLayout, NeighboursAreExactlyTheColumnsOnePitchAwayAndTheirSidesLeaveTheGap) {
    for (const int corners : {6, 4}) {
        SCOPED_TRACE(corners);
        auto grid = gridOf(2, corners == 6 ? std::numbers::sqrt3 : 2, 12);
        std::vector<HexColInfo> columns(3);
        (FillInnerCross().*(corners == 6 ? &FillInnerCross::hexPreview : &FillInnerCross::quadPreview))(&grid, 5, 5,
                                                                                                        0.25f, columns);
        EXPECT_EQ(columns.size(), 25u);
        EXPECT_EQ(columns[0].cellKey, VexaMathHelper::edgeKey2(5, 5));

        for (const HexColInfo& column : columns) {
            EXPECT_GT(VexaMathHelper::area(std::vector(column.pnts.begin(), column.pnts.begin() + corners)), 0);
            std::vector<int> near;
            for (int k = 0; k < std::ssize(columns); ++k) {
                if (std::abs(columns[k].centre(corners).distanceToPoint(column.centre(corners)) - 4) > 0.01) continue;
                near.push_back(k);
                int side = -1, facing = -1;
                DigEmptyBase::getMatchTwoMatchSideIdx_(column.pnts.data(), columns[k].pnts.data(), corners, side,
                                                       facing);
                EXPECT_NEAR(column.pnts[side].distanceToPoint(columns[k].pnts[(facing + 1) % corners]), 1, 1e-4);
                EXPECT_NEAR(column.pnts[(side + 1) % corners].distanceToPoint(columns[k].pnts[facing]), 1, 1e-4);
            }
            EXPECT_THAT(column.nbIdxs, testing::UnorderedElementsAreArray(near));
        }
    }
}

TEST(ColumnLayout, AHexagonSpansTheTallRunsThatAllItsCellsShare) {
    auto grid = gridOf(1, 1, 4);  // room for the one anchor (1, 1)
    FillInnerCross::IntervalTable table(4, {4, {{30, 4}, {1, 5}}});
    table[2][0] = {{1, 5}, {10, 4}, {12, 5}, {16, 4}, {19, 5}, {40, 4}, {50, 5}};
    std::vector<HexColInfo> columns;
    FillInnerCross().hexFill(&grid, table, columns);

    using testing::Field;
    const auto spans = [](float low, float high) {
        return testing::AllOf(Field(&HexColInfo::minZ, low), Field(&HexColInfo::maxZ, high));
    };
    ASSERT_THAT(columns, testing::ElementsAre(spans(2, 10), spans(20, 30)));
    EXPECT_NEAR(VexaMathHelper::area(std::vector(columns[0].pnts.begin(), columns[0].pnts.end())), -1, 1e-5);
}

TEST(ColumnPrepass, ThePatternDependsOnTheOffsetModuloItsPeriodAndThePreviewSpansTheModel) {
    const auto model = modelOf(kit::box({0, 0, 0}, {20, 20, 10}));
    const auto hex = HexPreproOp::GetInstance();
    const auto quad = QuadPreproOp::GetInstance();
    hex->init({model.get()}, 8, 1);
    quad->init({model.get()}, 8, 1);
    HexPreproJob().run();
    QuadPreproJob().run();
    EXPECT_EQ(hex->startCells[0], PairInt(5, 5));
    EXPECT_EQ(quad->startCells[0], PairInt(3, 2));
    EXPECT_EQ(quad->baseSize, 2.8284273f) << "half the side of a square 8 across its corners";
    EXPECT_NEAR(hex->origins[0].x, -5 * hex->cellX, 1e-4);
    EXPECT_NEAR(quad->origins[0].y, -2 * quad->cellY, 1e-4);

    const auto expectPrisms = [](const ColumnPreproOp& store, int trianglesEach, double area) {
        const kit::Triangles preview = trianglesOf(store.previewTris[0]);
        EXPECT_GE(std::ssize(preview), 6 * trianglesEach);
        EXPECT_TRUE(kit::isClosed(preview));
        const auto prisms = std::ssize(preview) / trianglesEach;
        EXPECT_NEAR(std::abs(kit::volume(preview)) / static_cast<double>(prisms), area * 14, 0.01);
    };
    expectPrisms(*hex, 24, std::numbers::sqrt3 / 2 * std::pow(4 * std::numbers::sqrt3 - 1, 2));
    expectPrisms(*quad, 16, std::pow(4 * std::numbers::sqrt2 - 1, 2));

    // A hollowing run refreshes the entry with zero offset, preview and all: this model has no offset, so the entry
    // comes back as the whole pass left it.
    for (ColumnPreproOp* store : {static_cast<ColumnPreproOp*>(hex.get()), static_cast<ColumnPreproOp*>(quad.get())}) {
        const PairInt start = store->startCells[0];
        const FVector2D origin = store->origins[0];
        const std::vector<FVector3D> preview = store->previewTris[0];
        store->previewTris[0].clear();
        store->tmpInit(model.get());
        EXPECT_EQ(store->startCells[0], start);
        EXPECT_EQ(store->origins[0], origin);
        EXPECT_GT(store->colBase[0], 0);
        EXPECT_EQ(store->previewTris[0], preview);
    }

    for (const double cells : {1, -1, 5}) {
        HexPreproJob(*hex).genHexInfoByOffset(model.get(), {static_cast<float>(cells * hex->cellX), 0}, hex->origins[0],
                                              hex->startCells[0], hex->bounds[0]);
        EXPECT_EQ(hex->startCells[0], PairInt(6, 5));
    }

    // Clearing forgets the models and their layouts but not the base sizes, which the next models keep by place until
    // a pass sets them again.
    const float base = hex->colBase[0];
    hex->clear();
    EXPECT_TRUE(hex->models.empty() && hex->startCells.empty() && hex->previewTris.empty());
    hex->init({model.get(), model.get()}, 8, 1);
    EXPECT_THAT(hex->colBase, testing::ElementsAre(base, 0));
    hex->clear();
    quad->clear();
}

TEST(BentColumnCells, FollowASlopeUpToTwoCellsDeep) {
    for (const auto& [degrees, depth] : {std::pair(0., 0.), {10, 4 * std::tan(std::numbers::pi / 18)}, {40, 2}}) {
        SCOPED_TRACE(degrees);
        TaskProbe task;
        task.workModel = &task.add(kit::rotated(kit::box({-30, -30, -5}, {30, 30, 5}), {0, 1, 0}, degrees));
        task.grid = std::make_unique<FillInnerCross::Grid>(gridOf(1, 1, 1));
        const HexColInfo column{.pnts = {{{-2, -1}, {-2, 1}, {0, 2}, {2, 1}, {2, -1}, {0, -2}}}, .minZ = -5, .maxZ = 5};
        std::vector<DigEmptyTri> tris;
        task.genHexTris_({column}, tris);

        const kit::Triangles cell = trianglesOf(tris);
        ASSERT_EQ(cell.size(), 24u);
        EXPECT_TRUE(kit::isClosed(cell));
        EXPECT_LT(kit::volume(cell), 0);
        EXPECT_EQ(kit::bounds(cell), BoundBox({-2, -2, -5}, {2, 2, 5}));
        EXPECT_NEAR(tris[0].pnt1.z - tris[3].pnt1.z, depth, 1e-3);
        EXPECT_NEAR(tris[6].pnt2.z - tris[9].pnt2.z, depth, 1e-3);
    }
}
