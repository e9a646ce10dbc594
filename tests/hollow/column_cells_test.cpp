#include <gmock/gmock.h>

#include <numbers>

#include "geometry/vexa_math_helper.h"
#include "hollow/columns/outline_strip.h"
#include "hollow/lattice/column_prepro.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"

namespace {

using Outline = std::vector<FVector2D>;

Outline circle(float radius, int count, const FVector2D& centre = {}) {
    Outline outline;
    VexaMathHelper::genCircle(radius, count, outline);
    for (FVector2D& point : outline) point += centre;
    return outline;
}

/// Closed at both ends by fans; an outline of the lower end is turned round.
kit::Triangles withLids(kit::Triangles faces, const Outline& lower, const Outline& upper) {
    for (std::size_t k = 2; k < lower.size(); ++k) faces.push_back({{{lower[0], 0}, {lower[k - 1], 0}, {lower[k], 0}}});
    for (std::size_t k = 2; k < upper.size(); ++k) faces.push_back({{{upper[0], 1}, {upper[k], 1}, {upper[k - 1], 1}}});
    return faces;
}

TaskProbe::Result runColumns(TaskProbe& task, float size = 8, float gap = 1.2f) {
    task.columnPrepass()->init(task.models, size, gap);
    task.run();
    task.columnPrepass()->clear();
    return task.results.at(0);
}

}  // namespace

TEST(OutlineStrip, JoinsAnyTwoOutlinesWithoutAGap) {
    const std::pair<Outline, Outline> cases[] = {{circle(2, 4), circle(2, 4)},
                                                 {circle(2, 3), circle(3, 12)},
                                                 {circle(3, 12), circle(2, 3)},
                                                 {circle(0.1f, 5, {1, 0}), circle(9, 3)},
                                                 {circle(0.1f, 9), circle(50, 3, {1, 1})},
                                                 {circle(50, 3, {1, 1}), circle(0.1f, 9)}};
    for (const auto& [lower, upper] : cases) {
        std::vector<DigEmptyTri> tris;
        OutlineStrip(lower, 0, upper, 1).appendTo(tris);
        EXPECT_EQ(tris.size(), lower.size() + upper.size());
        EXPECT_TRUE(kit::isClosed(withLids(trianglesOf(tris), lower, upper)));
    }
}

TEST(OutlineStrip, GivesUpOnlyAWholeFace) {
    const Outline square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    OutlineStrip strip(square, 0, square, 1);
    EXPECT_FALSE(strip.removeFace(1, 2));
    EXPECT_TRUE(strip.removeFace(1, 1));
    std::vector<DigEmptyTri> tris;
    strip.appendTo(tris);
    EXPECT_NEAR(kit::surfaceArea(trianglesOf(tris)), 6, 1e-6);
}

TEST(SideHoles, BandsOfAnyHeightAddUpToOneRoundBore) {
    const std::vector<float> bandings[] = {
        {0, 9}, {0, 6, 9}, {0, 5.5f, 6.5f, 9}, {0, 5.7f, 5.71f, 6.2f, 6.49f, 9}, {5.8f, 6.1f, 6.3f}};
    TaskProbe task;
    task.sideHoleOffset = 1;
    std::vector<DVector2D> ring;
    task.genCirclePath_(0.5, 4, ring);
    for (const std::vector<float>& levels : bandings) {
        SCOPED_TRACE(testing::PrintToString(levels));
        // The wall's two faces and the bore; with the other four faces of its box, that is a closed solid.
        kit::Triangles wall;
        for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
            const HollowHexSidePart near{{0, 1}, {4, 1}, levels[k], levels[k + 1], k > 0, k + 2 < levels.size()};
            const HollowHexSidePart far{{4, 0}, {0, 0}, near.z0, near.z1, near.openBelow, near.openAbove};
            DigEmptyBase::SideHole hole;
            task.genLayerSideHolePnts_(near.p0, near.p1, near.z0, near.z1, ring, 0.5, 6, 6, hole);
            std::vector<DigEmptyTri> tris;
            if (!hole.empty()) task.triSidePartWithHole_(near, far, hole, tris);
            kit::Triangles slab = kit::box({0, 0, near.z0}, {4, 1, near.z1});
            if (!hole.empty())
                std::erase_if(slab, [](const auto& face) { return face[0].y == face[1].y && face[1].y == face[2].y; });
            wall = kit::joined(kit::joined(wall, slab), trianglesOf(tris));
        }
        const auto discBelow = [](double z) {
            const double t = std::clamp((z - 6) / 0.5, -1.0, 1.0);
            return 0.25 * (std::asin(t) + t * std::sqrt(1 - t * t));
        };
        const double bore = discBelow(levels.back()) - discBelow(levels.front());
        EXPECT_NEAR(kit::volume(wall), 4 * (levels.back() - levels.front()) - bore, 0.003);
        EXPECT_NEAR(kit::windingNumber(wall, {2, 0.5f, 6.05f}), 0, 1e-4);
        EXPECT_NEAR(kit::windingNumber(wall, {2.6f, 0.5f, 6.05f}), 1, 1e-4);
    }

    DigEmptyBase::SideHole hole;
    task.genLayerSideHolePnts_({0, 0}, {1, 0}, 0, 9, ring, 0.5, 6, 6, hole);
    EXPECT_TRUE(hole.empty()) << "as wide as its side";
}

TEST(ColumnCells, AnOutlineMayHavePocketsButNotFoldedOnes) {
    TaskProbe task;
    EXPECT_TRUE(task.checkHexPathValid_({{0, 0}, {0, 0}, {300, 0}, {300, 300}, {150, 100}, {0, 300}}));
    EXPECT_FALSE(task.checkHexPathValid_({{0, 0},
                                          {0, 0},
                                          {300, 0},
                                          {300, 300},
                                          {250, 300},
                                          {250, 50},
                                          {150, 40},
                                          {50, 50},
                                          {50, 200},
                                          {200, 200},
                                          {200, 300},
                                          {0, 300}}));
}

TEST(ColumnCells, AreClosedAndKeepTheWallWhereColumnsEndSplitAndStartAgain) {
    for (const InfillKind kind : {InfillKind::HexColumns, InfillKind::SquareColumns}) {
        TaskProbe task;
        task.add(kit::rotated(kit::torus({}, 12, 5, 32), {1, 0, 0}, 80));
        task.infillKind = kind;
        task.columnCapHeight = 100;
        const kit::Triangles cells = trianglesOf(runColumns(task, 6, 0.6f).lattice);
        EXPECT_TRUE(kit::isClosed(cells));

        const double cavity = 2 * std::numbers::pi * 12 * std::numbers::pi * 3.8 * 3.8;
        EXPECT_THAT(-kit::volume(cells) / cavity, testing::AllOf(testing::Gt(0.55), testing::Lt(0.8)));
        for (const kit::Triangle& face : kit::rotated(cells, {1, 0, 0}, -80)) {
            ASSERT_LT(std::hypot(std::hypot(face[0].x, face[0].y) - 12, face[0].z), 3.9);
        }
    }
}

TEST(ColumnCells, EndAtTheCapHeight) {
    for (const BottomMode bottom : {BottomMode::Closed, BottomMode::Open}) {
        for (const float cap : {7.f, 0.1f}) {
            TaskProbe task;
            task.add(kit::box({0, 0, 3}, {12, 12, 15}));
            task.infillKind = InfillKind::HexColumns;
            task.bottomMode = bottom;
            task.columnCapHeight = cap;
            const TaskProbe::Result result = runColumns(task);
            EXPECT_EQ(result.code, cap > 1 ? DigEmptyBase::kHollowed : DigEmptyBase::kNotHollowed);
            EXPECT_EQ(kit::bounds(trianglesOf(result.lattice)).max.z, cap > 1 ? 10 : -FLT_MAX);
        }
    }
}

TEST(ColumnCells, BadSettingsAreRefusedWithAReason) {
    const std::tuple<float, float, float, const char*> cases[] = {
        {0, 1, 6, "column size"},       {8, 0, 6, "gap"},      {8, 5.7f, 6, "gap"}, {8, NAN, 6, "gap"},
        {1e-3f, 1e-4f, 6, "too small"}, {8, 1, 0, "side hole"}};
    for (const auto& [size, gap, holeSize, reason] : cases) {
        TaskProbe task;
        task.add(kit::box({0, 0, 0}, {12, 12, 12}));
        task.infillKind = InfillKind::SquareColumns;
        task.sideHolesEnabled = true;
        task.sideHoleSize = holeSize;
        EXPECT_THAT(runColumns(task, size, gap).message, testing::HasSubstr(reason));

        task.run();  // the pre-pass no longer lists the model
        EXPECT_THAT(task.results.at(1).message, testing::HasSubstr("No columns"));
    }
}
