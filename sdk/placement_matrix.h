#pragma once

// What a caller needs to build the matrices that place its models.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/math/matrix.h"
#include "foundation/math/scalars.h"

namespace qel {

/// A transform for callers of the SDK, laid out as its type word and then 16 floats column after column, the
/// translation in 12 to 14: `m[0]` is what `OpModelVec::loadModels` takes. Each operation multiplies from the right,
/// so that the transform it adds acts on points first. Angles are in degrees; quarter and half turns are exact.
struct Matrix4x4 {
    /// 0 for the identity; bits 1 translation, 2 scale, 4 rotation about z, 8 any other rotation. A clear bit promises
    /// that the matrix has no such part.
    std::int32_t flag = FMatrix4x4::Identity;
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    void setToIdentity() { *this = Matrix4x4(); }
    void translate(float x, float y, float z) {
        change([&](FMatrix4x4& matrix) { matrix.translate(x, y, z); });
    }
    void scale(float x, float y, float z) {
        change([&](FMatrix4x4& matrix) { matrix.scale(x, y, z); });
    }
    void rotate(float angle, float x, float y, float z) {
        change([&](FMatrix4x4& matrix) { matrix.rotate(angle, x, y, z); });
    }
    friend Matrix4x4 operator*(const Matrix4x4& left, const Matrix4x4& right) {
        return from(left.toFMatrix() * right.toFMatrix());
    }

    FMatrix4x4 toFMatrix() const {
        FMatrix4x4 matrix;
        std::copy(&m[0][0], &m[0][0] + 16, &matrix.m[0][0]);
        matrix.typeFlags = flag;
        return matrix;
    }
    static Matrix4x4 from(const FMatrix4x4& matrix) {
        Matrix4x4 result;
        std::copy(&matrix.m[0][0], &matrix.m[0][0] + 16, &result.m[0][0]);
        result.flag = matrix.typeFlags;
        return result;
    }

private:
    template <class Step>
    void change(Step step) {
        FMatrix4x4 matrix = toFMatrix();
        step(matrix);
        *this = from(matrix);
    }
};
static_assert(offsetof(Matrix4x4, flag) == 0 && offsetof(Matrix4x4, m) == 4 && sizeof(Matrix4x4) == 68);

/// From 16 floats, row after row; with `transpose`, column after column.
inline FMatrix4x4 getMat(const float* m, bool transpose) {
    return transpose ? FMatrix4x4(m).transposed() : FMatrix4x4(m);
}

/// Places for a debugger to stop at; they print nothing.
inline void printerFvector(const std::string& /*label*/, const FVector3D&) {}
inline void printerFvector1(const std::string& /*label*/, const FVector3D&) {}

}  // namespace qel

using qel::degreesToRadians;
using qel::fuzzyCompare;
using qel::fuzzyIsNull;
