#pragma once

#include "foundation/math/matrix.h"
#include "foundation/math/vectors.h"

/// A rotation; a new one is the identity. Whatever rotates assumes unit length.
/// Euler angles turn by roll about z, then by pitch about x, then by yaw about y.
template <class T>
struct Quaternion {
    T w = 1;
    T x = 0;
    T y = 0;
    T z = 0;

    constexpr Quaternion() = default;
    constexpr Quaternion(T scalar, T px, T py, T pz) : w(scalar), x(px), y(py), z(pz) {}
    constexpr Quaternion(T scalar, const Vector3<T>& v) : w(scalar), x(v.x), y(v.y), z(v.z) {}

    static Quaternion fromAxisAndAngle(const Vector3<T>& axis, T degrees);
    /// In degrees.
    static Quaternion fromEulerAngles(T pitch, T yaw, T roll);
    static Quaternion fromRadians(T pitch, T yaw, T roll);
    /// The shortest turn from one direction to another; some half turn if they are opposite.
    static Quaternion rotationTo(const Vector3<T>& from, const Vector3<T>& to);

    constexpr void setToIdentity() { *this = Quaternion(); }
    constexpr bool operator==(const Quaternion&) const = default;

    /// All zero for a fuzzily null quaternion.
    [[nodiscard]] Quaternion normalized() const;
    /// `first` acts first.
    Quaternion operator*(const Quaternion& first) const;
    Vector3<T> rotatedVector(const Vector3<T>& v) const;

    /// The rotation matrix, as `matrix[row][column]`.
    void toMat3x3(T (&matrix)[3][3]) const;
    void toMat4x4(T (&matrix)[4][4]) const;
    Matrix4x4<T> toMat4x4() const;

    /// In degrees. At a pitch of +-90, where yaw and roll share an axis, roll is 0.
    void getEulerAngles(T& pitch, T& yaw, T& roll) const;
};

using FQuaternion = Quaternion<float>;
using DQuaternion = Quaternion<double>;

extern template struct Quaternion<float>;
extern template struct Quaternion<double>;
