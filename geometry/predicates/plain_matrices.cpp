#include "geometry/vexa_math_helper.h"

namespace {

template <class T>
Vector3<T> timesVector(const T m[3][3], const Vector3<T>& v) {
    const auto row = [&](int r) { return m[r][0] * v.x + m[r][1] * v.y + m[r][2] * v.z; };
    return {row(0), row(1), row(2)};
}

template <class T, int N>
void copyRows(const T (*from)[N], T (*to)[N]) {
    for (int row = 0; row < N; ++row) {
        for (int column = 0; column < N; ++column) to[row][column] = from[row][column];
    }
}

template <class T, int N>
void multiply(const T (*a)[N], const T (*b)[N], T (*product)[N]) {
    T sums[N][N] = {};
    for (int row = 0; row < N; ++row) {
        for (int column = 0; column < N; ++column) {
            for (int k = 0; k < N; ++k) sums[row][column] += a[row][k] * b[k][column];
        }
    }
    copyRows(sums, product);
}

template <class T, int N>
void writeUpperLeft(const double (*from)[N], Matrix4x4<T>& to) {
    for (int row = 0; row < N; ++row) {
        for (int column = 0; column < N; ++column) to(row, column) = static_cast<T>(from[row][column]);
    }
}

template <class T>
void readElements(Matrix4x4<T>& from, double to[4][4]) {
    for (int i = 0; i < 16; ++i) to[i / 4][i % 4] = from(i / 4, i % 4);
}

}  // namespace

DVector3D VexaMathHelper::mat3x3Product(const double m[3][3], const DVector3D& v) { return timesVector(m, v); }

DVector3D VexaMathHelper::mat3x3Product(const double m[3][3], const FVector3D& v) {
    return timesVector(m, DVector3D(v));
}

FVector3D VexaMathHelper::mat3x3Product(const float m[3][3], const FVector3D& v) { return timesVector(m, v); }

FVector3D VexaMathHelper::mat3x3Product(const FMatrix3x3& m, const FVector3D& v) {
    const auto column = [&](int c) { return FVector3D(m(0, c), m(1, c), m(2, c)); };
    return column(0) * v.x + column(1) * v.y + column(2) * v.z;
}

void VexaMathHelper::mat3x3Product(const double a[3][3], const double b[3][3], double product[3][3]) {
    multiply(a, b, product);
}

void VexaMathHelper::mat3x3Product(const FMatrix3x3& a, const FMatrix3x3& b, FMatrix3x3& product) {
    // Read as rows, the stored columns are the transposes, and those multiply in the opposite order.
    multiply(b.m, a.m, product.m);
}

void VexaMathHelper::mat4x4Product(const double a[4][4], const double b[4][4], double product[4][4]) {
    multiply(a, b, product);
}

void VexaMathHelper::transToMat4x4(const DVector3D& shift, double m[4][4]) {
    DMatrix4x4 translation;
    translation.translate(shift);
    readElements(translation, m);
}

void VexaMathHelper::mat3x3ToMat4x4(const double from[3][3], double to[4][4]) {
    DMatrix4x4 embedded;
    writeUpperLeft(from, embedded);
    readElements(embedded, to);
}

void VexaMathHelper::mat3x3ToMat4x4(const double from[3][3], FMatrix4x4& to) { writeUpperLeft(from, to); }

void VexaMathHelper::mat4x4ToMat4x4(const double from[4][4], double to[4][4]) { copyRows(from, to); }

void VexaMathHelper::mat4x4ToMat4x4(const double from[4][4], FMatrix4x4& to) { writeUpperLeft(from, to); }

void VexaMathHelper::mat4x4ToMat4x4(const double from[4][4], DMatrix4x4& to) { writeUpperLeft(from, to); }

void VexaMathHelper::mat4x4ToMat4x4(FMatrix4x4& from, double to[4][4]) { readElements(from, to); }

void VexaMathHelper::mat4x4ToMat4x4(DMatrix4x4& from, double to[4][4]) { readElements(from, to); }
