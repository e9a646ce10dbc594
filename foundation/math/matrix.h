#pragma once

#include <algorithm>
#include <cstdint>

#include "foundation/math/generic_matrix.h"
#include "foundation/math/vectors.h"

template <class T>
struct Quaternion;

/// A transform of column vectors, with a type word that lets the operations take short cuts. A new one is the identity.
/// Every operation that adds a transform multiplies from the right, so that the new one acts on points first.
/// Angles are in degrees.
template <class T>
struct Matrix4x4 {
    /// A clear bit promises that the matrix has no such part; a set bit promises nothing.
    enum TypeFlag : int32_t {
        Identity = 0,
        Translation = 1,
        Scale = 2,
        Rotation2D = 4,  ///< about z
        Rotation = 8,
        Perspective = 16,
        General = 31,
    };

    /// m[column][row]. Whoever writes here must keep `typeFlags` true.
    T m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    int32_t typeFlags = Identity;

    Matrix4x4() = default;
    /// From 16 values, row by row.
    explicit Matrix4x4(const T* values, int32_t flags = General);

    void setToIdentity() { *this = Matrix4x4(); }
    /// By the type word, or else by the elements.
    bool isIdentity() const {
        return typeFlags == Identity || std::ranges::equal(m, Matrix4x4().m, std::ranges::equal);
    }
    /// Writes 16 values, row by row.
    void copyDataTo(T* values) const;

    T operator()(int row, int column) const { return m[column][row]; }
    /// Writable access makes the matrix `General`.
    T& operator()(int row, int column) {
        typeFlags = General;
        return m[column][row];
    }

    double determinant() const;
    /// A singular matrix gives the identity and `*ok = false`.
    [[nodiscard]] Matrix4x4 inverted(bool* ok = nullptr) const;
    /// The inverse of a rotation plus translation; nothing checks that the matrix is one.
    [[nodiscard]] Matrix4x4 orthonormalInverse() const;
    [[nodiscard]] Matrix4x4 transposed() const;
    /// The inverse transpose of the upper-left block, which maps normals; the identity if the block is singular.
    GenericMatrix<3, 3, T> normalMatrix() const;

    Matrix4x4& operator/=(T divisor);
    Matrix4x4& operator*=(const Matrix4x4& other);
    friend Matrix4x4 operator*(Matrix4x4 left, const Matrix4x4& right) { return left *= right; }

    void scale(T x, T y, T z = 1);
    void scale(const Vector3<T>& factors) { scale(factors.x, factors.y, factors.z); }
    void scale(T factor) { scale(factor, factor, factor); }
    void translate(T x, T y, T z = 0);
    void translate(const Vector3<T>& shift) { translate(shift.x, shift.y, shift.z); }
    /// Right-handed. Quarter and half turns about a coordinate axis are exact.
    void rotate(T angle, T x, T y, T z);
    void rotate(T angle, const Vector3<T>& axis) { rotate(angle, axis.x, axis.y, axis.z); }
    void rotate(const Quaternion<T>& rotation);
    /// A rotation, then a projection onto the plane at distance 1024.
    void projectedRotate(T angle, T x, T y, T z);
    /// Negates the y and z axes.
    void flipCoordinates();

    /// Cameras. A view volume or line of sight of zero size changes nothing.
    void ortho(T left, T right, T bottom, T top, T nearPlane, T farPlane);
    void frustum(T left, T right, T bottom, T top, T nearPlane, T farPlane);
    void perspective(T verticalAngle, T aspect, T nearPlane, T farPlane);
    void lookAt(const Vector3<T>& eye, const Vector3<T>& center, const Vector3<T>& up);
    void viewport(T left, T bottom, T width, T height, T nearPlane = 0, T farPlane = 1);

    /// Works the type word out again from the elements.
    void optimize();

    /// The image of a point, after the perspective divide.
    Vector3<T> map(const Vector3<T>& p) const {
        if (typeFlags == Identity) return p;
        if (typeFlags < Rotation2D) return {p.x * m[0][0] + m[3][0], p.y * m[1][1] + m[3][1], p.z * m[2][2] + m[3][2]};
        if (typeFlags < Rotation) {
            return {p.x * m[0][0] + p.y * m[1][0] + m[3][0], p.x * m[0][1] + p.y * m[1][1] + m[3][1],
                    p.z * m[2][2] + m[3][2]};
        }
        const auto row = [&](int r) { return p.x * m[0][r] + p.y * m[1][r] + p.z * m[2][r] + m[3][r]; };
        const Vector3<T> image(row(0), row(1), row(2));
        const T w = row(3);
        return w == 1 ? image : image / w;
    }

    /// The TRANSPOSE of this matrix, in float.
    Matrix4x4<float> toFMatrix4x4() const;
};

using FMatrix4x4 = Matrix4x4<float>;
using DMatrix4x4 = Matrix4x4<double>;

extern template struct Matrix4x4<float>;
extern template struct Matrix4x4<double>;
