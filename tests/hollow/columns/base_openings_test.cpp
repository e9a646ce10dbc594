#include <gtest/gtest.h>

#include "hollow/columns/base_openings.h"
#include "tests/kit/mesh_oracles.h"

namespace {

using Outline = std::vector<FVector3D>;

/// A 10 mm square of two triangles, counter-clockwise from above.
const std::vector<FVector3D> kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
const std::vector<BaseOpenings::Triangle> kHalves = {{0, 1, 2}, {0, 2, 3}};

/// Cuts the openings out of the square; false where a step refuses.
bool cut(const std::vector<Outline>& openings, kit::Triangles& result) {
    std::vector<std::array<FVector3D, 3>> laid;
    if (!BaseOpenings::cut(kSquare, kHalves, openings, laid)) return false;
    for (const auto& [a, b, c] : laid) result.push_back({a, b, c});
    return true;
}

}  // namespace

TEST(BaseOpenings, CutsOpeningsOnTheSurfacesOwnPointsWhereverTheirCornersAndSidesFall) {
    // One with two corners on the square's diagonal, one beside it sharing a side and two corners with it, one within
    // a half, one clear of the diagonal, and one whose side runs through a corner of the second.
    const std::vector<Outline> openings = {{{4, 4, 0}, {6, 4, 0}, {6, 6, 0}, {4, 6, 0}},
                                           {{6, 4, 0}, {8, 4, 0}, {8, 6, 0}, {6, 6, 0}},
                                           {{1, 7, 0}, {3, 7, 0}, {1, 9, 0}},
                                           {{2, 1, 0}, {4, 1, 0}, {4, 3, 0}, {2, 3, 0}},
                                           {{9, 8, 0}, {7, 7, 0}, {9, 5, 0}},
                                           {{5, 0.5f, 0}, {7, 2.5f, 0}, {3.5f, 2.5f, 0}}};
    const std::vector<Outline> apart(openings.begin(), openings.end() - 1);
    kit::Triangles result;
    ASSERT_TRUE(cut(apart, result));
    // Closed by the openings, filled facing down, and the square facing up: the result runs the square's own rim. The
    // side through a corner of another runs through that point.
    std::vector<Outline> filled = apart;
    filled[4].insert(filled[4].begin() + 2, {8, 6, 0});
    kit::Triangles whole = result;
    for (const Outline& opening : filled) {
        for (std::size_t k = 1; k + 1 < opening.size(); ++k) whole.push_back({opening[0], opening[k + 1], opening[k]});
    }
    for (const auto& [a, b, c] : kHalves) whole.push_back({kSquare[a], kSquare[b], kSquare[c]});
    EXPECT_EQ(kit::openEdgeCount(whole), 0);
    double area = 0;
    for (const kit::Triangle& face : result) {
        const float up = FVector3D::crossProduct(face[1] - face[0], face[2] - face[0]).z;
        EXPECT_LT(up, 0);
        area -= up / 2;
    }
    EXPECT_NEAR(area, 100 - 4 - 4 - 2 - 4 - 3, 1e-4);

    // The last crosses the fourth: no surface comes of it. Nor of an opening past the rim, or on it.
    kit::Triangles refused;
    EXPECT_FALSE(cut(openings, refused));
    EXPECT_FALSE(cut({{{8, 8, 0}, {12, 8, 0}, {12, 9, 0}, {8, 9, 0}}}, refused));
    EXPECT_FALSE(cut({{{8, 0, 0}, {9, 1, 0}, {8, 1, 0}}}, refused));
}
