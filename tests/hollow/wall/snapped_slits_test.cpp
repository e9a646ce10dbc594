#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "hollow/wall/hollow.h"
#include "hollow/wall/snapped_slits.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"

namespace {

using Segments = std::vector<Segement<FVector2D>>;

/// The sides of the square from (x, 0) to (x + side, side), counter-clockwise.
void addSquare(Segments& segments, float x, float side) {
    const FVector2D corners[] = {{x, 0}, {x + side, 0}, {x + side, side}, {x, side}};
    for (int k = 0; k < 4; ++k) segments.push_back({corners[k], corners[(k + 1) % 4], -1});
}

TEST(SnappedSlits, AStripRunsWhereOneShellRunsALineBothWays) {
    struct Case {
        std::string name;
        float gap;       // mm between the two squares, as snapped
        bool twoShells;  // the squares bound two shells
        int strips;
    };
    const Case cases[] = {
        {"sides of one shell on one line", 0, false, 1},
        {"sides of two shells on one line", 0, true, 0},
        {"sides a step of the snapping apart", 0.005f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Segments segments;
        addSquare(segments, 0, 1);
        addSquare(segments, 1 + c.gap, 1);
        std::vector<int> shells(segments.size(), 0);
        if (c.twoShells) std::fill(shells.begin() + 4, shells.end(), 1);
        const ClipperLib::Paths strips = snappedSlits(segments, shells, Hollow::kScale, 2);
        ASSERT_EQ(std::ssize(strips), c.strips);
        if (strips.empty()) continue;
        // Along the whole shared side, and no more than a few grid units either side of it.
        const auto unit = [](double mm) { return static_cast<ClipperLib::cInt>(std::lround(mm * Hollow::kScale)); };
        for (const double y : {0.0, 0.5, 1.0}) {
            EXPECT_NE(ClipperLib::PointInPolygon({unit(1), unit(y)}, strips[0]), 0) << y;
        }
        EXPECT_EQ(ClipperLib::PointInPolygon({unit(1) + 5, unit(0.5)}, strips[0]), 0);
        EXPECT_EQ(ClipperLib::PointInPolygon({unit(1) - 5, unit(0.5)}, strips[0]), 0);
    }
}

TEST(SnappedSlits, NoStripWhereNoSolidOfTheLinesOwnShellLiesBeside) {
    // The cut of a ball's tip, narrower than a step of the snapping, laid onto one line both ways: a body of no area.
    // Sunk in a block of another shell, the block's solid fills it; alone, it is a fin.
    const Segments needle = {{{5.0f, 5.0f}, {5.012f, 5.0f}, -1}, {{5.012f, 5.0f}, {5.0f, 5.0f}, -1}};
    for (const bool inBlock : {true, false}) {
        SCOPED_TRACE(inBlock ? "in a block" : "alone");
        Segments segments;
        if (inBlock) addSquare(segments, 0, 10);
        std::vector<int> shells(segments.size(), 0);
        segments.insert(segments.end(), needle.begin(), needle.end());
        shells.resize(segments.size(), 1);
        EXPECT_TRUE(snappedSlits(segments, shells, Hollow::kScale, 2).empty());
    }
}

/// A block from x0 to x1, 10 mm deep (y) and 10 mm high, with a slit from a to b (x) open at the base and through
/// from front to back, 7 mm high; closed, faces outward.
kit::Triangles blockWithSlit(float x0, float x1, float a, float b) {
    constexpr float kDepth = 10, kHeight = 10, kSlitTop = 7;
    // The profile in the x-z plane, counter-clockwise, with every corner that the ends' faces have.
    const std::vector<std::pair<float, float>> profile = {{x0, 0},      {a, 0},       {a, kSlitTop}, {b, kSlitTop},
                                                          {b, 0},       {x1, 0},      {x1, kHeight}, {b, kHeight},
                                                          {a, kHeight}, {x0, kHeight}};
    const auto at = [](std::pair<float, float> p, float y) { return FVector3D(p.first, y, p.second); };
    kit::Triangles faces;
    for (std::size_t k = 0; k < profile.size(); ++k) {
        const auto p = profile[k], q = profile[(k + 1) % profile.size()];
        faces.push_back({at(p, 0), at(p, kDepth), at(q, kDepth)});
        faces.push_back({at(p, 0), at(q, kDepth), at(q, 0)});
    }
    // The ends: the two sides of the slit and the bridge over it, as fans counter-clockwise in x-z.
    const std::vector<std::vector<int>> pieces = {{0, 1, 2, 8, 9}, {3, 4, 5, 6, 7}, {2, 3, 7, 8}};
    for (const std::vector<int>& piece : pieces) {
        for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
            const auto p = profile[piece[0]], q = profile[piece[k]], r = profile[piece[k + 1]];
            faces.push_back({at(p, 0), at(q, 0), at(r, 0)});
            faces.push_back({at(p, kDepth), at(r, kDepth), at(q, kDepth)});
        }
    }
    return faces;
}

TEST(SnappedSlits, TheCavityKeepsAWallFromASlitWhoseSidesSnapToOneLine) {
    // Slits 0.003 and 0.009 mm wide: snapping truncates both sides to one line, the second because truncation goes
    // toward zero from either side of it. The union of the section then closed the slit, and the cavity ran through
    // its faces.
    struct Case {
        std::string name;
        float x0, x1, a, b;
    };
    const Case cases[] = {
        {"sides within one step of the snapping", 0, 10, 5.0011f, 5.0041f},
        {"sides on either side of zero", -5, 5, -0.0045f, 0.0045f},
    };
    constexpr float kWall = 2, kSlitTop = 7;
    for (const Case& c : cases) {
        for (const bool openBottom : {false, true}) {
            SCOPED_TRACE(c.name + (openBottom ? ", open bottom" : ", closed bottom"));
            const kit::Triangles solid = blockWithSlit(c.x0, c.x1, c.a, c.b);
            ASSERT_TRUE(kit::isClosed(solid));
            ASSERT_GT(kit::volume(solid), 0);
            TaskProbe task;
            task.add(solid);
            task.wallThickness = kWall;
            if (openBottom) task.bottomMode = BottomMode::Open;
            task.run();
            const TaskProbe::Result& result = task.results.at(0);
            ASSERT_FALSE(result.wall.empty());
            EXPECT_TRUE(result.wallClosed || openBottom);
            EXPECT_EQ(result.seamsAsBuilt, 0u);
            const float slit = (c.a + c.b) / 2;
            int near = 0;
            for (const kit::Triangle& face : result.wall) {
                for (const FVector3D& corner : face)
                    near += corner.z < kSlitTop && std::abs(corner.x - slit) < 0.9f * kWall;
            }
            EXPECT_EQ(near, 0);
        }
    }
}

}  // namespace
