#include <gtest/gtest.h>

#include <array>
#include <random>

#include "geometry/vexa_math_helper.h"
#include "tests/kit/vector_checks.h"

namespace {

using Helper = VexaMathHelper;
using kit::closeTo;
using std::numbers::pi;

constexpr FVector3D kUp(0, 0, 1);
constexpr FVector3D kCorner[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

template <size_t N>
std::array<FVector3D, N> randomPoints(std::mt19937& random) {
    std::uniform_real_distribution<float> coordinate(-1, 1);
    std::array<FVector3D, N> points;
    for (FVector3D& point : points) point = {coordinate(random), coordinate(random), coordinate(random)};
    return points;
}

/// The minimum of a convex function on [0, 1], by ternary search.
template <class Function>
double convexMinimum(Function f) {
    double low = 0, high = 1;
    while (high - low > 1e-6) {
        const double third = (high - low) / 3;
        if (f(low + third) < f(high - third)) {
            high -= third;
        } else {
            low += third;
        }
    }
    return f(low);
}

DVector3D mix(const FVector3D& a, const FVector3D& b, double t) { return DVector3D(a) * (1 - t) + DVector3D(b) * t; }

double searchSegment(const DVector3D& p, const FVector3D& a, const FVector3D& b) {
    return convexMinimum([&](double t) { return mix(a, b, t).distanceToPoint(p); });
}

TEST(Distances, EqualANumericalSearch) {
    std::mt19937 random(2);
    for (int round = 0; round < 60; ++round) {
        const auto points = randomPoints<4>(random);
        const FVector3D a = points[0], b = points[1], c = points[2], p = points[3];
        FVector3D near, other;

        const double toSegment = searchSegment(DVector3D(p), a, b);
        EXPECT_NEAR(Helper::pntDistSeg(p, a, b, near), toSegment, 1e-4);
        Helper::nearestPntOnSeg(p, a, b, other);
        EXPECT_TRUE(closeTo(near, other));
        FVector2D flat;
        EXPECT_NEAR(Helper::pntDistSeg(FVector2D(p), FVector2D(a), FVector2D(b), flat),
                    searchSegment({p.x, p.y, 0}, {a.x, a.y, 0}, {b.x, b.y, 0}), 1e-4);

        EXPECT_NEAR(Helper::pntDistLine(p, a, b, near),
                    FVector3D::crossProduct(p - a, b - a).length() / (b - a).length(), 1e-4);
        EXPECT_TRUE(closeTo(near, Helper::getProjPnt(a, b, p)));

        const double toTriangle = convexMinimum(
            [&](double t) { return searchSegment(DVector3D(p), FVector3D(mix(a, b, t)), FVector3D(mix(a, c, t))); });
        EXPECT_NEAR(Helper::pntDistTri(p, points.data(), FVector3D::normal(a, b, c), near), toTriangle, 1e-4);
        EXPECT_NEAR(p.distanceToPoint(near), toTriangle, 1e-4);

        int kind = -1;
        const double between = convexMinimum([&](double t) { return searchSegment(mix(a, b, t), c, p); });
        EXPECT_NEAR(Helper::segDistSeg(a, b, c, p, near, other, kind), between, 1e-4);
        EXPECT_NEAR(near.distanceToPoint(other), between, 1e-4);
        EXPECT_LT(searchSegment(DVector3D(near), a, b), 1e-4);
        EXPECT_EQ(kind, near == a || near == b || other == c || other == p);
    }
}

TEST(Distances, BetweenSkewAndParallelLines) {
    DVector3D onP, onQ;
    bool parallel = true;
    EXPECT_NEAR(Helper::lineDistLine({0, 0, 0}, {1, 0, 0}, {5, 7, 2}, {6, 8, 2}, onP, onQ, parallel), 2, 1e-12);
    EXPECT_FALSE(parallel);
    EXPECT_TRUE(closeTo(onP, {-2, 0, 0}));
    EXPECT_TRUE(closeTo(onQ, {-2, 0, 2}));
    EXPECT_NEAR(Helper::lineDistLine({0, 0, 0}, {1, 0, 0}, {5, 3, 4}, {2, 3, 4}, onP, onQ, parallel), 5, 1e-12);
    EXPECT_TRUE(parallel);
    EXPECT_TRUE(closeTo(onQ - onP, {0, 3, 4}));
}

TEST(Triangles, CrossingsAgreeWithSignedVolumes) {
    const auto volume = [](FVector3D o, FVector3D a, FVector3D b, FVector3D c) {
        return DVector3D::dotProduct(DVector3D::crossProduct(DVector3D(a - o), DVector3D(b - o)), DVector3D(c - o));
    };
    std::mt19937 random(3);
    int hits = 0;
    for (int round = 0; round < 2000; ++round) {
        const auto points = randomPoints<5>(random);
        auto [a, b, c, p, q] = points;
        const bool vertical = round % 2 == 0;
        if (vertical) q = {p.x, p.y, p.z + 1};
        const bool side = volume(p, q, a, b) > 0;
        const bool crosses = volume(a, b, c, p) * volume(a, b, c, q) < 0 && side == (volume(p, q, b, c) > 0) &&
                             side == (volume(p, q, c, a) > 0);
        const FVector3D n = FVector3D::normal(a, b, c);
        FVector3D at, above;
        ASSERT_EQ(Helper::checkSegInterTri(p, q, points.data(), n, 0), crosses);
        ASSERT_EQ(Helper::checkSegInterTriStrict(p, q, points.data(), n, at, /*bbox=*/false), crosses);
        ASSERT_EQ(Helper::intersect(p, q, points.data(), n, at, 0), crosses);
        if (!crosses) continue;
        ++hits;
        EXPECT_NEAR(volume(a, b, c, at), 0, 1e-5);
        if (vertical) {
            ASSERT_TRUE(Helper::vertSegInterTri(FVector2D(p), p.z, q.z, points.data(), n, above));
            EXPECT_TRUE(closeTo(above, at, 1e-4));
        }
    }
    EXPECT_GT(hits, 50);
}

TEST(Triangles, BoundaryRules) {
    EXPECT_TRUE(Helper::checkPntInTri({0.2f, 0.2f, 5}, kCorner, kUp, 0));
    EXPECT_FALSE(Helper::checkPntInTri({0.2f, 0.2f, 0}, kCorner, -kUp, 0));
    EXPECT_TRUE(Helper::checkPntInTri({0.5f, -0.0005f, 0}, kCorner, kUp, 0.001));
    EXPECT_TRUE(Helper::checkPntInTri({0.5f, 0, 0}, kCorner, kUp, 0));
    EXPECT_FALSE(Helper::checkPntInTriStrict({0.5f, 0, 0}, kCorner, kUp));

    // A point on the plane is below it.
    FVector3D at;
    EXPECT_TRUE(Helper::intersect({0.2f, 0.2f, 0}, {0.2f, 0.2f, 1}, kCorner, kUp, at, 0));
    EXPECT_FALSE(Helper::intersect({0.2f, 0.2f, 0}, {0.2f, 0.2f, -1}, kCorner, kUp, at, 0));
    EXPECT_FALSE(Helper::lineInterPlane({0, 0, 1}, {1, 0, 1}, {}, kUp, at, 1e-5f));
}

TEST(Triangles, OneWithoutANormalIsOnlyItsEdges) {
    const FVector3D sliver[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    FVector3D nearest;
    EXPECT_EQ(Helper::pntDistTri({1.5f, 3, 4}, sliver, {}, nearest), 5);
    EXPECT_EQ(nearest, FVector3D(1.5f, 0, 0));
    for (const FVector3D& n : {FVector3D(), kUp, FVector3D(0, 1, 0)}) {
        EXPECT_FALSE(Helper::checkPntInTri({1, 1, 0}, sliver, n, 0.01));
        EXPECT_FALSE(Helper::checkPntInTri({5, 0, 0}, sliver, n, 0.01));  // on its line, beyond its corners
        EXPECT_FALSE(Helper::checkPntInTri({1, 0, 3}, sliver, n, 0.01));
        EXPECT_TRUE(Helper::checkPntInTri({1.5f, 0.005f, 0}, sliver, n, 0.01));
    }
}

TEST(Angles, GoAllTheWayRoundAndAreNeverNaN) {
    EXPECT_NEAR(Helper::radianBetweenSimple({1, 0, 0}, {0, 2, 0}, kUp), pi / 2, 1e-6);
    EXPECT_NEAR(Helper::radianBetweenSimple({1, 0, 0}, {0, 2, 0}, -kUp), 3 * pi / 2, 1e-6);
    EXPECT_EQ(Helper::radianBetweenSimple({}, {0, 2, 0}, kUp), 0);
    std::mt19937 random(4);
    for (const FVector3D& v : randomPoints<200>(random)) {
        EXPECT_NEAR(Helper::radianBetweenSimple(v, v, kUp), 0, 1e-3);
        EXPECT_NEAR(Helper::radianBetweenSimple(v, -v, kUp), pi, 1e-3);
    }
    EXPECT_TRUE(closeTo(Helper::rotateAround({3, 1}, {1, 1}, pi / 2), {1, 3}));
    EXPECT_TRUE(closeTo(Helper::getPerpDirection({0, 0, 5}, {3, 4, 9}), {0.6f, 0.8f, 0}));
}

TEST(PlainMatrices, ComposeAndConvertRowByRow) {
    double cycle[3][3], quarter[3][3], both[3][3];
    Helper::rotateAroundAxis(DVector3D(1, 1, 1).normalized(), 2 * pi / 3, cycle);
    Helper::rotateAroundAxis({0, 0, 1}, pi / 2, quarter);
    Helper::mat3x3Product(cycle, quarter, both);
    const FVector3D p(1, 2, 3), image(3, -2, 1);
    EXPECT_TRUE(closeTo(Helper::mat3x3Product(both, p), DVector3D(image)));

    FMatrix4x4 first, second;
    Helper::mat3x3ToMat4x4(quarter, first);
    second.translate(10, 0, 0);
    Helper::mat3x3ToMat4x4(cycle, second);
    EXPECT_TRUE(closeTo(second.map(p), {13, 1, 2}));
    Helper::FMatrix3x3 product;
    Helper::mat3x3Product(second.normalMatrix(), first.normalMatrix(), product);
    EXPECT_TRUE(closeTo(Helper::mat3x3Product(product, p), image));

    double shift[4][4], turn[4][4];
    Helper::transToMat4x4({10, 0, 0}, shift);
    Helper::mat3x3ToMat4x4(both, turn);
    Helper::mat4x4Product(shift, turn, turn);
    Helper::mat4x4ToMat4x4(turn, first);
    EXPECT_TRUE(closeTo(first.map(p), image + FVector3D(10, 0, 0)));
}

}  // namespace
