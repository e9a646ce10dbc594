#include <gtest/gtest.h>

#include <cmath>

#include "foundation/math/bound_box.h"
#include "tests/kit/vector_checks.h"

namespace {

TEST(Vectors, EachTypeHasItsOwnBoundForNull) {
    EXPECT_EQ(FVector2D(0.003f, 0).normalized(), FVector2D());
    EXPECT_EQ(DVector2D(0.003, 0).normalized(), DVector2D(1, 0));
    EXPECT_EQ(FVector3D(0.003f, 0, 0).normalized(), FVector3D(1, 0, 0));
    EXPECT_EQ(FVector4D(0, 3, 0, 4).normalized(), FVector4D(0, 0.6f, 0, 0.8f));

    FVector3D tiny(1e-7f, 0, 0);
    EXPECT_EQ(tiny.normalized(), FVector3D());
    tiny.normalize();
    EXPECT_EQ(tiny.x, 1e-7f);
    const DVector3D nearlyUnit(1 + 1e-13, 0, 0);
    EXPECT_EQ(nearlyUnit.normalized().x, nearlyUnit.x);
}

TEST(Vectors, SpatialLengthsAreTakenInDouble) {
    EXPECT_FLOAT_EQ(FVector3D(3e30f, 4e30f, 0).length(), 5e30f);
    EXPECT_TRUE(std::isinf(FVector2D(3e30f, 4e30f).length()));
}

TEST(Vectors, DistancesNormalsAndProjections) {
    EXPECT_EQ(FVector3D(7, 3, 4).distanceToLine({1, 0, 0}, {1, 0, 0}), 5);
    EXPECT_EQ(FVector2D(4, 4).distanceToLine({1, 0}, {}), 5);
    EXPECT_EQ(FVector3D::normal({1, 1, 1}, {3, 1, 1}, {1, 4, 1}), FVector3D(0, 0, 1));
    EXPECT_EQ(FVector4D(2, 4, 6, 2).toVector3DAffine(), FVector3D(1, 2, 3));
    EXPECT_EQ(FVector4D(2, 4, 6, -0.0f).toVector3DAffine(), FVector3D());

    float scale[4][4];
    FVector3D(2, 3, 4).toMat4x4(scale);
    EXPECT_EQ(FVector4D(scale[1][1], scale[2][2], scale[3][3], scale[0][3]), FVector4D(3, 4, 1, 0));
}

TEST(Scalars, FuzzyComparisonIsRelative) {
    EXPECT_TRUE(qel::fuzzyCompare(0.0, 0.0));
    EXPECT_FALSE(qel::fuzzyCompare(0.0, 1e-300));
    EXPECT_TRUE(qel::fuzzyCompare(1e6, 1e6 + 1e-7));
    EXPECT_TRUE(qel::fuzzyCompare(1.0f, 1.000005f));
    EXPECT_FALSE(qel::fuzzyCompare(1.0f, 1.00002f));
    EXPECT_FALSE(qel::fuzzyCompare(NAN, NAN));
}

TEST(IntPoints, NarrowingKeepsTheLowBits) {
    QelTripleInt point;
    point = TripleInt64{(1LL << 32) + 5, -1, 1LL << 31};
    EXPECT_EQ(point, QelTripleInt(5, -1, INT32_MIN));
}

TEST(BoundBox, TheEmptyBoxIsNeutral) {
    const BoundBox unit({1, 0, 1}, {0, 1, 0});
    BoundBox box;
    EXPECT_FALSE(box.overlap(unit));
    EXPECT_TRUE(unit.contain(box));
    EXPECT_TRUE(box.offsetCpy(1).isEmpty());
    box.combine(unit);
    box.combine(BoundBox());
    box.combine(FVector3D(NAN, 2, NAN));
    EXPECT_EQ(box, BoundBox({0, 0, 0}, {1, 2, 1}, /*ordered=*/true));
}

TEST(BoundBox, TouchingBoxesOverlapOnEveryAxis) {
    const BoundBox unit({0, 0, 0}, {1, 1, 1});
    for (int axis = 0; axis < 3; ++axis) {
        for (const float step : {-1.0f, 1.0f}) {
            FVector3D shift;
            shift[axis] = step;
            BoundBox other = unit;
            other.translate(shift);
            BoundBox face;
            ASSERT_TRUE(unit.overlap(other, face));
            EXPECT_EQ(face.size()[axis], 0);
            EXPECT_TRUE(unit.contain(face));
            EXPECT_FALSE(unit.contain(other));

            other.translate(shift * 0.001f);
            EXPECT_FALSE(unit.overlap(other, face));
            EXPECT_FALSE(face.isEmpty());
            EXPECT_EQ(BoundBox2D(unit).overlap(BoundBox2D(other)), axis == 2);
        }
    }
}

TEST(BoundBox, FourFloatsAreTwoRanges) {
    EXPECT_EQ(BoundBox2D(0, 10, 5, 7).offsetCpy(1), BoundBox2D(FVector2D(11, 4), FVector2D(-1, 8)));
}

}  // namespace
