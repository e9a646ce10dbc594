#include "foundation/math/quaternion.h"

#include <algorithm>
#include <numbers>

template <class T>
Quaternion<T> Quaternion<T>::fromAxisAndAngle(const Vector3<T>& axis, T degrees) {
    const T half = qel::degreesToRadians(degrees / 2);
    return Quaternion(std::cos(half), axis.normalized() * std::sin(half)).normalized();
}

template <class T>
Quaternion<T> Quaternion<T>::fromEulerAngles(T pitch, T yaw, T roll) {
    return fromRadians(qel::degreesToRadians(pitch), qel::degreesToRadians(yaw), qel::degreesToRadians(roll));
}

template <class T>
Quaternion<T> Quaternion<T>::fromRadians(T pitch, T yaw, T roll) {
    const T c1 = std::cos(yaw / 2), s1 = std::sin(yaw / 2);
    const T c2 = std::cos(roll / 2), s2 = std::sin(roll / 2);
    const T c3 = std::cos(pitch / 2), s3 = std::sin(pitch / 2);
    return {c1 * c2 * c3 + s1 * s2 * s3, c1 * c2 * s3 + s1 * s2 * c3, s1 * c2 * c3 - c1 * s2 * s3,
            c1 * s2 * c3 - s1 * c2 * s3};
}

template <class T>
Quaternion<T> Quaternion<T>::rotationTo(const Vector3<T>& from, const Vector3<T>& to) {
    using Vector = Vector3<T>;
    const Vector a = from.normalized();
    const Vector b = to.normalized();
    const T cosinePlusOne = Vector::dotProduct(a, b) + 1;
    if (qel::fuzzyIsNull(cosinePlusOne)) {
        Vector axis = Vector::crossProduct({1, 0, 0}, a);
        if (qel::fuzzyIsNull(axis.lengthSquared())) axis = Vector::crossProduct({0, 1, 0}, a);
        axis.normalize();
        return {0, axis};
    }
    const auto k = static_cast<T>(std::sqrt(2.0 * cosinePlusOne));
    return Quaternion(k / 2, Vector::crossProduct(a, b) / k).normalized();
}

template <class T>
Quaternion<T> Quaternion<T>::normalized() const {
    const T squared = x * x + y * y + z * z + w * w;
    if (qel::fuzzyIsNull(static_cast<double>(squared) - 1.0)) return *this;
    if (qel::fuzzyIsNull(squared)) return {0, 0, 0, 0};
    const T norm = std::sqrt(squared);
    return {w / norm, x / norm, y / norm, z / norm};
}

template <class T>
Quaternion<T> Quaternion<T>::operator*(const Quaternion& first) const {
    // The Hamilton product in eight multiplications.
    const Quaternion& o = first;
    const T a = (w - y) * (o.w + o.z);
    const T b = (w + y) * (o.w - o.z);
    const T c = (z + x) * (o.x + o.y);
    const T d = a + b + c;
    const T q = (d + (z - x) * (o.x - o.y)) / 2;
    return {q - c + (z - y) * (o.y - o.z), q - d + (x + w) * (o.x + o.w), q - a + (w - x) * (o.y + o.z),
            q - b + (z + y) * (o.w - o.x)};
}

template <class T>
Vector3<T> Quaternion<T>::rotatedVector(const Vector3<T>& v) const {
    const Quaternion image = *this * Quaternion(0, v) * Quaternion(w, -x, -y, -z);
    return {image.x, image.y, image.z};
}

template <class T>
void Quaternion<T>::toMat3x3(T (&matrix)[3][3]) const {
    matrix[0][0] = 1 - 2 * (y * y + z * z);
    matrix[0][1] = 2 * (x * y - z * w);
    matrix[0][2] = 2 * (x * z + y * w);
    matrix[1][0] = 2 * (x * y + z * w);
    matrix[1][1] = 1 - 2 * (x * x + z * z);
    matrix[1][2] = 2 * (y * z - x * w);
    matrix[2][0] = 2 * (x * z - y * w);
    matrix[2][1] = 2 * (y * z + x * w);
    matrix[2][2] = 1 - 2 * (x * x + y * y);
}

template <class T>
void Quaternion<T>::toMat4x4(T (&matrix)[4][4]) const {
    toMat4x4().copyDataTo(&matrix[0][0]);
}

template <class T>
Matrix4x4<T> Quaternion<T>::toMat4x4() const {
    T block[3][3];
    toMat3x3(block);
    Matrix4x4<T> matrix;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) matrix(row, column) = block[row][column];
    }
    return matrix;
}

template <class T>
void Quaternion<T>::getEulerAngles(T& pitch, T& yaw, T& roll) const {
    // The products are taken in double, and always of the unit quaternion: near the poles yaw and roll are ratios of
    // numbers as small as the cosine of the pitch, which float rounding, or a length off by 1e-5, would swamp.
    const double dw = w, dx = x, dy = y, dz = z;
    double xx = dx * dx, xy = dx * dy, xz = dx * dz, xw = dx * dw;
    double yy = dy * dy, yz = dy * dz, yw = dy * dw, zz = dz * dz, zw = dz * dw;
    const double lengthSquared = xx + yy + zz + dw * dw;
    if (!qel::fuzzyIsNull(lengthSquared - 1.0) && !qel::fuzzyIsNull(lengthSquared)) {
        for (double* product : {&xx, &xy, &xz, &xw, &yy, &yz, &yw, &zz, &zw}) *product /= lengthSquared;
    }

    // Within this of +-1 the sine of the pitch is a pole: the cosine, about 1.4e-6, is all that is left of yaw and
    // roll apart, while rounding noise in the products is near 1e-16.
    constexpr double kPoleGap = 1e-12;
    const double sine = std::clamp(-2 * (yz - xw), -1.0, 1.0);
    double pitchRadians = std::asin(sine);
    double yawRadians = 0;
    double rollRadians = 0;
    if (std::abs(sine) < 1 - kPoleGap) {
        yawRadians = std::atan2(2 * (xz + yw), 1 - 2 * (xx + yy));
        rollRadians = std::atan2(2 * (xy + zw), 1 - 2 * (xx + zz));
    } else {
        // Yaw and roll turn about one axis here; roll 0 leaves yaw to carry both.
        const double side = sine > 0 ? 1 : -1;
        pitchRadians = side * std::numbers::pi / 2;
        yawRadians = std::atan2(side * 2 * (xy - zw), 1 - 2 * (yy + zz));
    }
    pitch = static_cast<T>(qel::radiansToDegrees(pitchRadians));
    yaw = static_cast<T>(qel::radiansToDegrees(yawRadians));
    roll = static_cast<T>(qel::radiansToDegrees(rollRadians));
}

template struct Quaternion<float>;
template struct Quaternion<double>;
