#include "foundation/math/matrix.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

#include "foundation/math/quaternion.h"
#include "tests/kit/vector_checks.h"

namespace {

using kit::closeTo;

/// Rodrigues' formula.
DVector3D turned(const DVector3D& p, DVector3D axis, double degrees) {
    axis = axis / axis.length();
    const double angle = degrees * std::numbers::pi / 180;
    return p * std::cos(angle) + DVector3D::crossProduct(axis, p) * std::sin(angle) +
           axis * DVector3D::dotProduct(axis, p) * (1 - std::cos(angle));
}

/// One operation on a matrix, with what it does to a point and to a volume.
template <class T>
struct Step {
    std::function<void(Matrix4x4<T>&)> apply;
    std::function<DVector3D(DVector3D)> image;
    double determinant = 1;
};

template <class T>
std::vector<Step<T>> affineSteps() {
    std::vector<Step<T>> steps = {
        {[](auto&) {}, [](DVector3D p) { return p; }},
        {[](auto& m) { m.translate(1, -2, 3); }, [](DVector3D p) { return p + DVector3D(1, -2, 3); }},
        {[](auto& m) { m.scale(2, -0.5, 1.5); }, [](DVector3D p) { return DVector3D(2 * p.x, -0.5 * p.y, 1.5 * p.z); },
         -1.5},
        {[](auto& m) { m.flipCoordinates(); }, [](DVector3D p) { return DVector3D(p.x, -p.y, -p.z); }},
        {[](auto& m) {
             m.rotate(Quaternion<T>::fromAxisAndAngle({2, 1, -1}, 50));
         },
         [](DVector3D p) {
             return turned(p, {2, 1, -1}, 50);
         }},
    };
    const std::pair<double, DVector3D> turns[] = {
        {30, {0, 0, -2}}, {270, {0, 3, 0}}, {-40, {-1, 0, 0}}, {90, {1, 2, 3}}};
    for (const auto& turn : turns) {
        steps.push_back({[turn](auto& m) { m.rotate(static_cast<T>(turn.first), Vector3<T>(turn.second)); },
                         [turn](DVector3D p) { return turned(p, turn.second, turn.first); }});
    }
    return steps;
}

template <class T>
class Transforms : public testing::Test {
protected:
    static constexpr double kTolerance = sizeof(T) == sizeof(float) ? 1e-4 : 1e-11;
};
using Scalars = testing::Types<float, double>;
TYPED_TEST_SUITE(Transforms, Scalars);

// Three steps reach every short cut from every type word.
TYPED_TEST(Transforms, EveryChainOfStepsMapsInvertsAndMeasuresRightly) {
    using Matrix = Matrix4x4<TypeParam>;
    using Vector = Vector3<TypeParam>;
    const double tolerance = this->kTolerance;
    const Vector p(0.5, -1.25, 2);
    const auto steps = affineSteps<TypeParam>();
    const size_t n = steps.size();
    for (size_t code = 0; code < n * n * n; ++code) {
        SCOPED_TRACE(code);
        const auto &a = steps[code % n], &b = steps[code / n % n], &c = steps[code / n / n];
        Matrix head, tail;
        a.apply(head);
        Matrix chain = head;
        for (Matrix* matrix : {&chain, &tail}) {
            b.apply(*matrix);
            c.apply(*matrix);
        }
        Matrix general = chain;
        general.typeFlags = Matrix::General;
        Matrix optimized = general;
        optimized.optimize();

        const Vector expected(a.image(b.image(c.image(DVector3D(p)))));
        for (const Matrix& matrix : {chain, head * tail, general, optimized}) {
            ASSERT_TRUE(closeTo(matrix.map(p), expected, tolerance));
            const Matrix inverse = matrix.inverted();
            ASSERT_TRUE(closeTo(inverse.map(expected), p, tolerance));
            ASSERT_NEAR(matrix.determinant(), a.determinant * b.determinant * c.determinant, tolerance);
            const auto normals = matrix.normalMatrix();
            for (int i = 0; i < 9; ++i) ASSERT_NEAR(normals(i / 3, i % 3), inverse(i % 3, i / 3), tolerance);
        }
    }
}

TYPED_TEST(Transforms, EulerAnglesGiveTheSameRotationAlsoAtThePoles) {
    using Rotation = Quaternion<TypeParam>;
    const Vector3<TypeParam> p(0.5, -1.25, 2);
    for (const TypeParam pitch : {-90.0, -89.999, -89.9, -20.0, 0.0, 65.0, 89.99, 89.99999, 90.0}) {
        for (const TypeParam yaw : {-170, 0, 30, 100}) {
            for (const TypeParam roll : {-45, 0, 120}) {
                const Rotation rotation = Rotation::fromEulerAngles(pitch, yaw, roll);
                const Vector3<TypeParam> expected(
                    turned(turned(turned(DVector3D(p), {0, 0, 1}, roll), {1, 0, 0}, pitch), {0, 1, 0}, yaw));
                ASSERT_TRUE(closeTo(rotation.rotatedVector(p), expected, this->kTolerance));
                // A length a little off 1, within the float bound of a unit, must not matter either.
                const TypeParam longer = 1 + 4e-6;
                for (const Rotation& given : {rotation, Rotation(rotation.w * longer, rotation.x * longer,
                                                                 rotation.y * longer, rotation.z * longer)}) {
                    TypeParam back[3];
                    given.getEulerAngles(back[0], back[1], back[2]);
                    ASSERT_TRUE(
                        closeTo(Rotation::fromEulerAngles(back[0], back[1], back[2]).rotatedVector(p), expected, 1e-5))
                        << pitch << ' ' << yaw << ' ' << roll;
                    if (roll == 0 && std::abs(pitch) == 90) {
                        EXPECT_NEAR(back[1], yaw, 1e-3);
                    }
                }
            }
        }
    }
}

TYPED_TEST(Transforms, RotationToTurnsOneDirectionIntoAnother) {
    using Vector = Vector3<TypeParam>;
    const Vector directions[] = {{1, 0, 0}, {-2, 0, 0}, {0, 0, 3}, {0, 0, -1}, {1, 2, 3}, {-1, -2, -3}};
    for (const Vector& from : directions) {
        for (const Vector& to : directions) {
            EXPECT_TRUE(
                closeTo(Quaternion<TypeParam>::rotationTo(from, to).rotatedVector(from.normalized()), to.normalized()));
        }
    }
}

TEST(Matrix, SingularOnesInvertToTheIdentity) {
    FMatrix4x4 flat;
    flat.scale(1, 0, 1);
    for (const int32_t flags : {2, 15, 31}) {
        flat.typeFlags = flags;
        bool ok = true;
        EXPECT_EQ(flat.inverted(&ok).typeFlags, FMatrix4x4::Identity);
        EXPECT_FALSE(ok);
    }
}

TEST(Matrix, ValuesComeAndGoRowByRow) {
    std::vector<double> values(16), copy(16);
    std::iota(values.begin(), values.end(), 1);
    const DMatrix4x4 matrix(values.data());
    matrix.copyDataTo(copy.data());
    EXPECT_EQ(copy, values);
    EXPECT_EQ(matrix.m[1][0], 2);
    EXPECT_EQ(matrix.transposed().m[1][0], 5);
    EXPECT_EQ(matrix.toFMatrix4x4().m[1][0], 5);
}

TEST(Matrix, QuarterTurnsAreExactAndOptimizeFindsThem) {
    FMatrix4x4 matrix;
    matrix.rotate(90, 0, 0, 1);
    EXPECT_EQ(matrix.map({1, 2, 3}), FVector3D(-2, 1, 3));
    matrix /= 1;
    matrix.optimize();
    EXPECT_EQ(matrix.typeFlags, FMatrix4x4::Rotation2D);
}

TEST(Matrix, CamerasMapTheirViewVolumeToTheUnitCube) {
    DMatrix4x4 ortho, frustum, perspective, view, window;
    ortho.ortho(1, 3, 2, 6, 1, 9);
    EXPECT_TRUE(closeTo(ortho.map({1, 6, -9}), {-1, 1, 1}));
    frustum.frustum(1, 3, 2, 6, 1, 9);
    EXPECT_TRUE(closeTo(frustum.map({9, 54, -9}), {-1, 1, 1}));
    EXPECT_TRUE(closeTo(frustum.inverted().map({1, -1, -1}), {3, 2, -1}));
    perspective.perspective(90, 2, 1, 9);
    EXPECT_TRUE(closeTo(perspective.map({-18, 9, -9}), {-1, 1, 1}));
    window.viewport(10, 20, 200, 100, 0, 1);
    EXPECT_TRUE(closeTo(window.map({1, -1, 1}), {210, 20, 1}));
    view.lookAt({1, 1, 1}, {1, 1, 1}, {0, 0, 1});
    view.lookAt({0, -5, 0}, {0, 0, 0}, {0, 0, 1});
    EXPECT_TRUE(closeTo(view.map({1, 0, 2}), {1, 2, -5}));
}

TEST(Matrix, ProjectedRotationShrinksWhatTurnsAway) {
    const DVector3D p(300, 200, 0);
    for (const DVector3D axis : {DVector3D(1, 0, 0), DVector3D(0, -1, 0), DVector3D(0, 0, 1), DVector3D(1, 2, 3)}) {
        DMatrix4x4 matrix;
        matrix.projectedRotate(35, axis.x, axis.y, axis.z);
        const DVector3D image = turned(p, axis, 35);
        EXPECT_TRUE(closeTo(DVector2D(matrix.map(p)), DVector2D(image) / (1 - image.z / 1024)));
    }
}

}  // namespace
