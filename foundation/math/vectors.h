#pragma once

// Points and directions. Results all over the library depend bit for bit on the precision in which each operation
// here is carried out: it is the vector's own, unless a comment says otherwise.

#include <cmath>
#include <concepts>

#include "foundation/math/int_points.h"
#include "foundation/math/scalars.h"

template <class T>
struct Vector3;
struct FVector4D;

template <class T>
struct Vector2 {
    using Scalar = T;

    T x = 0;
    T y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(T px, T py) : x(px), y(py) {}
    template <class U>
    constexpr explicit Vector2(const Vector2<U>& v) : x(static_cast<T>(v.x)), y(static_cast<T>(v.y)) {}
    /// Drops z.
    template <class U>
    constexpr explicit Vector2(const Vector3<U>& v) : x(static_cast<T>(v.x)), y(static_cast<T>(v.y)) {}

    constexpr T& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr T operator[](int axis) const { return axis == 0 ? x : y; }

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(const Vector2& v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(const Vector2& v, T factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vector2 operator*(T factor, const Vector2& v) { return v * factor; }
    friend constexpr Vector2 operator/(const Vector2& v, T divisor) { return {v.x / divisor, v.y / divisor}; }
    constexpr Vector2& operator+=(const Vector2& v) { return *this = *this + v; }
    constexpr Vector2& operator-=(const Vector2& v) { return *this = *this - v; }
    constexpr Vector2& operator*=(T factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(T divisor) { return *this = *this / divisor; }
    /// Exact; 0 equals -0.
    constexpr bool operator==(const Vector2&) const = default;

    static constexpr T dotProduct(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    /// Positive when `b` points to the left of `a`.
    static constexpr T crossProduct(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

    constexpr T lengthSquared() const { return x * x + y * y; }
    T length() const { return std::sqrt(lengthSquared()); }
    T distanceToPoint(const Vector2& point) const { return (*this - point).length(); }
    /// `direction` is a unit vector, or zero for the distance to `point`.
    T distanceToLine(const Vector2& point, const Vector2& direction) const {
        if (direction == Vector2()) return distanceToPoint(point);
        return distanceToPoint(point + direction * dotProduct(direction, *this - point));
    }

    /// Zero up to a squared length of 1e-5 in float (about 0.003 long!) and of 1e-12 in double.
    [[nodiscard]] Vector2 normalized() const {
        const T squared = lengthSquared();
        if (qel::fuzzyIsNull(static_cast<double>(squared) - 1.0)) return *this;
        if (qel::fuzzyIsNull(squared)) return {};
        return *this / std::sqrt(squared);
    }
    /// Leaves alone a vector that `normalized` would turn into zero.
    void normalize() {
        if (!qel::fuzzyIsNull(lengthSquared())) *this = normalized();
    }
};

template <class T>
struct Vector3 {
    using Scalar = T;

    T x = 0;
    T y = 0;
    T z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(T px, T py, T pz) : x(px), y(py), z(pz) {}
    constexpr Vector3(const Vector2<T>& v, T pz) : x(v.x), y(v.y), z(pz) {}
    template <class U>
    constexpr explicit Vector3(const Vector3<U>& v)
        : x(static_cast<T>(v.x)), y(static_cast<T>(v.y)), z(static_cast<T>(v.z)) {}
    /// Drops w.
    template <std::same_as<FVector4D> Homogeneous>
    constexpr explicit Vector3(const Homogeneous& v) : x(v.x), y(v.y), z(v.z) {}
    template <class Triple>
    requires std::same_as<Triple, QelTripleInt> || std::same_as<Triple, TripleInt64>
    constexpr explicit Vector3(const Triple& v)
        : x(static_cast<T>(v.x)), y(static_cast<T>(v.y)), z(static_cast<T>(v.z)) {}

    /// Widening is exact, so it needs no cast.
    template <class U>
    requires(sizeof(U) < sizeof(T)) constexpr Vector3& operator=(const Vector3<U>& v) {
        *this = Vector3(v);
        return *this;
    }
    constexpr Vector3<float> toFVector3D() const { return Vector3<float>(*this); }

    constexpr T& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr T operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(const Vector3& v, T factor) {
        return {v.x * factor, v.y * factor, v.z * factor};
    }
    friend constexpr Vector3 operator*(T factor, const Vector3& v) { return v * factor; }
    friend constexpr Vector3 operator/(const Vector3& v, T divisor) {
        return {v.x / divisor, v.y / divisor, v.z / divisor};
    }
    constexpr Vector3& operator+=(const Vector3& v) { return *this = *this + v; }
    constexpr Vector3& operator-=(const Vector3& v) { return *this = *this - v; }
    constexpr Vector3& operator*=(T factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(T divisor) { return *this = *this / divisor; }
    /// Exact; 0 equals -0.
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr T dotProduct(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 crossProduct(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 normal(const Vector3& a, const Vector3& b) { return crossProduct(a, b).normalized(); }
    /// The unit normal of a counter-clockwise triangle; zero for a degenerate or very small one.
    static Vector3 normal(const Vector3& a, const Vector3& b, const Vector3& c) { return normal(b - a, c - a); }

    constexpr T lengthSquared() const { return x * x + y * y + z * z; }
    /// Squares, sum and root are taken in double.
    T length() const { return static_cast<T>(std::sqrt(wideLengthSquared())); }
    T distanceToPoint(const Vector3& point) const { return (*this - point).length(); }
    /// `direction` is a unit vector, or zero for the distance to `point`.
    T distanceToLine(const Vector3& point, const Vector3& direction) const {
        if (direction == Vector3()) return distanceToPoint(point);
        return distanceToPoint(point + direction * dotProduct(direction, *this - point));
    }

    /// Worked out in double; zero up to a squared length of 1e-12.
    [[nodiscard]] Vector3 normalized() const {
        const double squared = wideLengthSquared();
        if (qel::fuzzyIsNull(squared - 1.0)) return *this;
        if (qel::fuzzyIsNull(squared)) return {};
        return Vector3(Vector3<double>(*this) / std::sqrt(squared));
    }
    /// Leaves alone a vector that `normalized` would turn into zero.
    void normalize() {
        if (!qel::fuzzyIsNull(wideLengthSquared())) *this = normalized();
    }

    /// The matrices that scale by this vector.
    constexpr void toMat3x3(T (&matrix)[3][3]) const { writeDiagonal(matrix); }
    constexpr void toMat4x4(T (&matrix)[4][4]) const { writeDiagonal(matrix); }

private:
    constexpr double wideLengthSquared() const { return Vector3<double>(*this).lengthSquared(); }

    template <int N>
    constexpr void writeDiagonal(T (&matrix)[N][N]) const {
        const T diagonal[] = {x, y, z, 1};
        for (int row = 0; row < N; ++row) {
            for (int column = 0; column < N; ++column) matrix[row][column] = row == column ? diagonal[row] : 0;
        }
    }
};

using FVector2D = Vector2<float>;
using DVector2D = Vector2<double>;
using FVector3D = Vector3<float>;
using DVector3D = Vector3<double>;

static_assert(sizeof(FVector3D) == 3 * sizeof(float), "welding hashes and compares the raw bits");

/// A homogeneous point.
struct FVector4D {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr FVector4D() = default;
    constexpr FVector4D(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}
    constexpr explicit FVector4D(const FVector2D& v) : x(v.x), y(v.y) {}
    constexpr FVector4D(const FVector2D& v, float pz, float pw) : x(v.x), y(v.y), z(pz), w(pw) {}
    constexpr explicit FVector4D(const FVector3D& v, float pw = 0) : x(v.x), y(v.y), z(v.z), w(pw) {}

    friend constexpr FVector4D operator+(const FVector4D& a, const FVector4D& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr FVector4D operator-(const FVector4D& a, const FVector4D& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr FVector4D operator-(const FVector4D& v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr FVector4D operator*(const FVector4D& v, float factor) {
        return {v.x * factor, v.y * factor, v.z * factor, v.w * factor};
    }
    constexpr bool operator==(const FVector4D&) const = default;

    constexpr FVector2D toVector2D() const { return {x, y}; }
    constexpr FVector3D toVector3D() const { return {x, y, z}; }
    /// Divided by w; zero for a point at infinity.
    constexpr FVector2D toVector2DAffine() const { return qel::isNull(w) ? FVector2D() : toVector2D() / w; }
    constexpr FVector3D toVector3DAffine() const { return qel::isNull(w) ? FVector3D() : toVector3D() / w; }

    constexpr float lengthSquared() const { return x * x + y * y + z * z + w * w; }
    /// Precision and bounds of these three are those of `FVector3D`.
    float length() const { return static_cast<float>(std::sqrt(wideLengthSquared())); }
    [[nodiscard]] FVector4D normalized() const {
        const double squared = wideLengthSquared();
        if (qel::fuzzyIsNull(squared - 1.0)) return *this;
        if (qel::fuzzyIsNull(squared)) return {};
        const double norm = std::sqrt(squared);
        return FVector4D(FVector3D(DVector3D(x, y, z) / norm), static_cast<float>(w / norm));
    }
    void normalize() {
        if (!qel::fuzzyIsNull(wideLengthSquared())) *this = normalized();
    }

private:
    constexpr double wideLengthSquared() const {
        return DVector3D(x, y, z).lengthSquared() + static_cast<double>(w) * w;
    }
};
