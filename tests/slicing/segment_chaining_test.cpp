#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#include "foundation/mesh/vertex_elements.h"
#include "geometry/vexa_math_helper.h"
#include "slicing/contour/eles_slice.h"
#include "slicing/contour/hori_seg_search.h"
#include "slicing/contour/xy_path.h"
#include "tests/kit/shapes.h"

namespace {

using Path = std::vector<FVector2D>;

/// The segments along `points`, tagged from `firstTag` on.
XYPath::Segments along(const Path& points, int firstTag = 0) {
    XYPath::Segments segments;
    for (std::size_t i = 1; i < points.size(); ++i) segments.push_back({points[i - 1], points[i], firstTag++});
    return segments;
}

XYPath::Paths cut(const kit::Triangles& triangles, float z, bool unite = false) {
    VertexElements mesh;
    kit::fill(mesh, triangles);
    ElesSlice slicer;
    slicer.slice(mesh, z, unite);
    return slicer.paths;
}

TEST(SegmentChaining, AnyOrderAndRepeatsGiveOneClosedPath) {
    // The last segment reaches the origin as -0.
    auto segments = along({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {-0.0f, 0}});
    const auto once = segments;
    segments.insert(segments.end(), once.begin(), once.end());
    for (unsigned seed = 0; seed < 10; ++seed) {
        std::ranges::shuffle(segments, std::mt19937(seed));
        XYPath::Paths paths;
        ASSERT_TRUE(XYPath::segsToPath(segments, paths, {10, 0}, /*joinOpen=*/false));
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0].size(), 5u);
        EXPECT_EQ(paths[0].front(), paths[0].back());
        EXPECT_EQ(BoundBox2D(paths[0]), BoundBox2D(10, 12, 0, 2));
        EXPECT_EQ(VexaMathHelper::area(paths[0]), 4);
    }
}

TEST(SegmentChaining, ForksAreCrossedStraightOrEndTheChain) {
    // Seeded in the middle of a line that has a side road at each end of the seed.
    const XYPath::Segments segments{
        {{1, 0}, {2, 0}, 1}, {{2, 0}, {2, 5}, 7}, {{2, 0}, {3, 0}, 2}, {{1, 5}, {1, 0}, 8}, {{0, 0}, {1, 0}, 0}};
    XYPath::Paths paths;
    std::vector<std::vector<int>> tags;

    XYPath::segsToPath(/*stopAtForks=*/false, segments, paths, /*joinOpen=*/false, &tags);
    EXPECT_EQ(paths[0], (Path{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(tags, (std::vector<std::vector<int>>{{0, 1, 2}, {7}, {8}}));

    XYPath::segsToPath(/*stopAtForks=*/true, segments, paths, /*joinOpen=*/false, &tags);
    EXPECT_EQ(paths.size(), segments.size());
}

TEST(SegmentChaining, OpenChainsAreJoinedBehindTheClosedOnes) {
    XYPath::Segments segments = along({{0, 0}, {4, 0}, {4, 4}});
    for (const auto& more : {along({{3.95f, 4}, {0, 4}, {0, 0.05f}}, 2), along({{9, 0}, {10, 0}, {9, 1}, {9, 0}}, 4)}) {
        segments.insert(segments.end(), more.begin(), more.end());
    }
    XYPath::Paths paths;
    std::vector<std::vector<int>> tags;
    XYPath::segsToPath(/*stopAtForks=*/false, segments, paths, /*joinOpen=*/true, &tags);

    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(tags[0], (std::vector{4, 5, 6}));
    EXPECT_NEAR(VexaMathHelper::area(paths[1]), 16, 1e-4);
    EXPECT_TRUE(std::ranges::is_permutation(tags[1], std::vector{0, 1, -1, 2, 3}));
}

TEST(PlaneCut, SnapsTowardZeroAndRefusesLevelEdges) {
    XYPath::Segments segments;
    const FVector2D tooShort[] = {{0.0049f, 1}, {-0.0049f, 1}};
    const FVector2D kept[] = {{0.01f, 2.5f}, {-0.0149f, 0}};
    EXPECT_FALSE(XYPath::appendSnapped(tooShort, segments));
    ASSERT_TRUE(XYPath::appendSnapped(kept, segments));
    EXPECT_EQ(segments[0].start, FVector2D(0.005f, 2.5f));
    EXPECT_EQ(segments[0].end, FVector2D(-0.01f, 0));

    FVector2D point;
    EXPECT_THROW(XYPath::segSlice({0, 0, 1}, {1, 0, 1}, 1, point), std::runtime_error);
}

TEST(MeshSlicer, APlaneThroughAFaceBelongsToTheSolidBelow) {
    const auto box = kit::box({0, 0, 0}, {4, 2, 3});
    EXPECT_TRUE(cut(box, 0).empty());
    EXPECT_TRUE(cut(box, 3.1f).empty());
    for (float z : {1.0f, 3.0f}) {
        const auto paths = cut(box, z);
        ASSERT_EQ(paths.size(), 1u) << z;
        EXPECT_EQ(paths[0].front(), paths[0].back());
        EXPECT_NEAR(VexaMathHelper::area(paths[0]), 8, 1e-5);
    }
}

TEST(MeshSlicer, UnitingKeepsTheCornersOfTheInputs) {
    const auto boxes = kit::joined(kit::box({0.0051f, 0, 0}, {4, 4, 2}), kit::box({2, 2, 0}, {6, 6, 2}));
    EXPECT_EQ(cut(boxes, 1).size(), 2u);

    const auto united = cut(boxes, 1, /*unite=*/true);
    ASSERT_EQ(united.size(), 1u);
    EXPECT_NEAR(VexaMathHelper::area(united[0]), 28 - 4 * 0.005, 0.005);
    EXPECT_EQ(BoundBox2D(united[0]).min.x, 0.005f);  // not a point of the union's grid
}

TEST(MeshSlicer, ThreadsShareOneMeshAndSkipItsDeletedFaces) {
    const auto sphere = kit::sphere({0, 0, 0}, 5, 24);
    const auto box = kit::box({10, 0, -5}, {12, 2, 5});
    VertexElements mesh;
    kit::fill(mesh, kit::joined(box, sphere));
    for (int face = 0; face < std::ssize(box); ++face) mesh.setFIdxStatus({0, face}, VertexElement::IdxStatus{1});

    constexpr int kThreads = 4;
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&] {
            ElesSlice slicer;
            for (float z = -4; z < 4; z += 0.7f) {
                slicer.slice(mesh, z, /*unite=*/false);
                ASSERT_EQ(slicer.paths.size(), 1u);
                EXPECT_NEAR(VexaMathHelper::area(slicer.paths[0]), std::numbers::pi * (25 - z * z), 2.5);
            }
        });
    }
}

TEST(RowRunSearch, FindsExactlyTheOverlappingRunsOfItsRow) {
    const std::vector<qel::SlicerJobHoriSeg> runs{{0, 0, 30},  {1, 2, 4},   {1, 8, 8},
                                                  {1, 10, 15}, {1, 20, 22}, {2, 0, 30}};
    for (int x0 = 0; x0 < 25; ++x0) {
        for (int x1 = x0; x1 < 25; ++x1) {
            std::vector<int> hits;
            for (int i = 1; i <= 4; ++i) {
                if (runs[i].startX <= x1 && runs[i].endX >= x0) hits.push_back(i);
            }
            int first = -1;
            int last = -1;
            ASSERT_EQ(qel::ImageParse::BiFindOverlapHoriSegStartEnd(runs, 1, 4, x0, x1, first, last), !hits.empty());
            EXPECT_EQ(first, hits.empty() ? -1 : hits.front());
            EXPECT_EQ(last, hits.empty() ? -1 : hits.back());
        }
    }
}

}  // namespace
