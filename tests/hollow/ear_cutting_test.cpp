#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "geometry/vexa_math_helper.h"
#include "hollow/triangulate_path_3d_simple.h"

namespace {

using Points = std::vector<FVector3D>;
constexpr FVector3D kUp(0, 0, 1);

TriangulatePath3DSimple& cutter() { return TriangulatePath3DSimple::GetInstance(); }

double unsignedArea(const Points& corners) {
    double sum = 0;
    for (auto tri = corners.begin(); tri != corners.end(); tri += 3) {
        sum += VexaMathHelper::area(Points(tri, tri + 3)).length();
    }
    return sum;
}

}  // namespace

TEST(EarCutting, CoversARingOnceAndFacesTheReferenceInEveryPlane) {
    const std::vector<FVector2D> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}};
    for (const int axis : {0, 1, 2}) {
        for (const float sign : {1.f, -1.f}) {
            FVector3D reference;
            reference[axis] = sign;
            Points triangles(50), normals;
            cutter().triangulate(ell, 7, static_cast<tcpsLackCoord>(axis), reference, triangles, normals);
            ASSERT_EQ(triangles.size(), 12u);
            EXPECT_NEAR(unsignedArea(triangles), 3, 1e-5);
            EXPECT_EQ(normals, Points(12, reference));
            for (const FVector3D& corner : triangles) EXPECT_EQ(corner[axis], 7);
        }
    }
}

TEST(EarCutting, TiesGoToTheLastCornerAndThenShortEdgesWin) {
    Points square = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    std::vector<int> indices;
    bool reversed = false;
    cutter().triangulate(square, kUp, indices, reversed);
    EXPECT_TRUE(reversed);
    EXPECT_EQ(indices, (std::vector{2, 3, 0, 0, 1, 2}));

    Points normals(4, kUp);
    cutter().triangulate(square, {10, 11, 12, 13}, normals, indices);
    EXPECT_EQ(indices, (std::vector{12, 13, 10, 10, 11, 12}));
}

TEST(EarCutting, WithVertexNormalsAnEarIsDroppedOrItsNormalHandedOnToTheCornerBefore) {
    const Points square = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const std::vector<int> ids = {10, 11, 12, 13};
    const FVector3D down(0, 0, -1);
    std::vector<int> indices;

    // The first ear is corner 3; its normal opposes that of corner 2, so it is dropped and the cutting goes on.
    cutter().discardFlipped = true;
    Points normals = {kUp, kUp, kUp, down};
    cutter().triangulate(square, ids, normals, indices);
    cutter().discardFlipped = false;
    EXPECT_EQ(indices, (std::vector{10, 11, 12}));
    EXPECT_EQ(normals, (Points{kUp, kUp, kUp, down}));

    // Kept ears overwrite the normal of the corner before them with the unscaled cross product of their sides.
    normals = Points(4, kUp);
    cutter().triangulate(square, ids, normals, indices);
    EXPECT_EQ(indices, (std::vector{12, 13, 10, 10, 11, 12}));
    EXPECT_EQ(normals, (Points{{0, 0, 4}, kUp, {0, 0, 4}, kUp}));
}

TEST(EarCutting, UsesEveryCornerOfAFlatRingAndIgnoresATooShortOne) {
    Points line = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {2, 3, 0}};
    std::vector<int> indices;
    bool reversed = false;
    cutter().triangulate(line, kUp, indices, reversed);
    for (int corner = 0; corner < 6; ++corner) EXPECT_GT(std::ranges::count(indices, corner), 0);

    Points edge = {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    cutter().triangulate(edge, kUp, indices, reversed);
    EXPECT_EQ(indices.size(), 12u);
}

TEST(EarCutting, EveryThreadHasItsOwnScratch) {
    const auto* mine = &cutter();
    std::thread([mine] { EXPECT_NE(&cutter(), mine); }).join();
}
