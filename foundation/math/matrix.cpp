#include "foundation/math/matrix.h"

#include <algorithm>
#include <optional>

#include "foundation/math/quaternion.h"

namespace {

/// The three indices other than the given one.
constexpr int kOthers[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};

template <class T>
double minor2(const T (&m)[4][4], int c0, int c1, int r0, int r1) {
    return static_cast<double>(m[c0][r0]) * m[c1][r1] - static_cast<double>(m[c0][r1]) * m[c1][r0];
}

/// The determinant of what is left without one column and one row.
template <class T>
double minor3(const T (&m)[4][4], int column, int row) {
    const auto [c0, c1, c2] = kOthers[column];
    const auto [r0, r1, r2] = kOthers[row];
    return m[c0][r0] * minor2(m, c1, c2, r1, r2) - m[c0][r1] * minor2(m, c1, c2, r0, r2) +
           m[c0][r2] * minor2(m, c1, c2, r0, r1);
}

template <class T>
double blockDeterminant(const T (&m)[4][4]) {
    return minor3(m, 3, 3);
}

template <class T>
double blockCofactor(const T (&m)[4][4], int column, int row) {
    return minor2(m, (column + 1) % 3, (column + 2) % 3, (row + 1) % 3, (row + 2) % 3);
}

template <class T>
double cofactor(const T (&m)[4][4], int column, int row) {
    return (column + row) % 2 == 0 ? minor3(m, column, row) : -minor3(m, column, row);
}

template <class T>
double fullDeterminant(const T (&m)[4][4]) {
    double sum = 0;
    for (int row = 0; row < 4; ++row) sum += m[0][row] * cofactor(m, 0, row);
    return sum;
}

template <class T>
bool isRigid(const Matrix4x4<T>& matrix) {
    return (matrix.typeFlags & (Matrix4x4<T>::Scale | Matrix4x4<T>::Perspective)) == 0;
}

template <class T>
bool hasZeroOnDiagonal(const T (&m)[4][4]) {
    return m[0][0] == 0 || m[1][1] == 0 || m[2][2] == 0;
}

template <class T>
std::optional<Matrix4x4<T>> diagonalInverse(const T (&m)[4][4]) {
    if (hasZeroOnDiagonal(m)) return std::nullopt;
    Matrix4x4<T> inverse;
    for (int i = 0; i < 3; ++i) {
        inverse.m[i][i] = 1 / m[i][i];
        inverse.m[3][i] = -m[3][i] * inverse.m[i][i];
    }
    return inverse;
}

template <class T>
std::optional<Matrix4x4<T>> affineInverse(const T (&m)[4][4]) {
    const double determinant = blockDeterminant(m);
    if (determinant == 0) return std::nullopt;
    Matrix4x4<T> inverse;
    for (int row = 0; row < 3; ++row) {
        double shift = 0;
        for (int column = 0; column < 3; ++column) {
            // The inverse is the transposed cofactors over the determinant.
            // NOLINTNEXTLINE(readability-suspicious-call-argument)
            const double element = blockCofactor(m, row, column) / determinant;
            inverse.m[column][row] = static_cast<T>(element);
            shift -= element * m[3][column];
        }
        inverse.m[3][row] = static_cast<T>(shift);
    }
    return inverse;
}

template <class T>
std::optional<Matrix4x4<T>> fullInverse(const T (&m)[4][4]) {
    const double determinant = fullDeterminant(m);
    if (determinant == 0) return std::nullopt;
    Matrix4x4<T> inverse;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // The inverse is the transposed cofactors over the determinant.
            // NOLINTNEXTLINE(readability-suspicious-call-argument)
            inverse.m[column][row] = static_cast<T>(cofactor(m, row, column) / determinant);
        }
    }
    return inverse;
}

template <class T>
struct Turn {
    T sine;
    T cosine;

    /// The same turn seen along an axis whose only non-zero component is `direction`.
    Turn along(T direction) const { return {direction < 0 ? -sine : sine, cosine}; }
};

template <class T>
Turn<T> turnBy(T degrees) {
    if (degrees == 90 || degrees == -270) return {1, 0};
    if (degrees == -90 || degrees == 270) return {-1, 0};
    if (degrees == 180 || degrees == -180) return {0, -1};
    const T radians = qel::degreesToRadians(degrees);
    return {std::sin(radians), std::cos(radians)};
}

/// Turns column `from` toward column `toward`.
template <class T>
void turnColumns(T (&from)[4], T (&toward)[4], Turn<T> turn) {
    for (int row = 0; row < 4; ++row) {
        const T old = from[row];
        from[row] = old * turn.cosine + toward[row] * turn.sine;
        toward[row] = toward[row] * turn.cosine - old * turn.sine;
    }
}

template <class T>
Matrix4x4<T> rotationAbout(Vector3<T> axis, Turn<T> turn) {
    const double squared = DVector3D(axis).lengthSquared();
    if (!qel::fuzzyCompare(squared, 1.0) && !qel::fuzzyIsNull(squared))
        axis = Vector3<T>(DVector3D(axis) / std::sqrt(squared));
    const auto [x, y, z] = axis;
    const auto [s, c] = turn;
    const T ic = 1 - c;
    const T rows[4][4] = {{x * x * ic + c, x * y * ic - z * s, x * z * ic + y * s, 0},
                          {y * x * ic + z * s, y * y * ic + c, y * z * ic - x * s, 0},
                          {x * z * ic - y * s, y * z * ic + x * s, z * z * ic + c, 0},
                          {0, 0, 0, 1}};
    return Matrix4x4<T>(&rows[0][0], Matrix4x4<T>::Rotation);
}

/// The part of a perspective projection that does not depend on the field of view.
template <class T>
Matrix4x4<T> depthProjection(T nearPlane, T farPlane) {
    Matrix4x4<T> projection;
    projection(2, 2) = -(nearPlane + farPlane) / (farPlane - nearPlane);
    projection(2, 3) = -2 * nearPlane * farPlane / (farPlane - nearPlane);
    projection(3, 2) = -1;
    projection(3, 3) = 0;
    return projection;
}

bool allFuzzilyOne(std::initializer_list<double> values) {
    return std::ranges::all_of(values, [](double value) { return qel::fuzzyCompare(value, 1.0); });
}

}  // namespace

template <class T>
Matrix4x4<T>::Matrix4x4(const T* values, int32_t flags) : typeFlags(flags) {
    for (int i = 0; i < 16; ++i) m[i % 4][i / 4] = values[i];
}

template <class T>
void Matrix4x4<T>::copyDataTo(T* values) const {
    for (int i = 0; i < 16; ++i) values[i] = m[i % 4][i / 4];
}

template <class T>
double Matrix4x4<T>::determinant() const {
    if (isRigid(*this)) return 1;
    if (typeFlags < Rotation2D) return static_cast<double>(m[0][0]) * m[1][1] * m[2][2];
    return typeFlags < Perspective ? blockDeterminant(m) : fullDeterminant(m);
}

template <class T>
Matrix4x4<T> Matrix4x4<T>::inverted(bool* ok) const {
    std::optional<Matrix4x4> inverse;
    if (typeFlags == Identity) {
        inverse.emplace();
    } else if (typeFlags < Rotation2D) {
        inverse = diagonalInverse(m);
    } else if (isRigid(*this)) {
        inverse = orthonormalInverse();
    } else {
        inverse = typeFlags < Perspective ? affineInverse(m) : fullInverse(m);
    }
    if (ok) *ok = inverse.has_value();
    if (!inverse) return {};
    inverse->typeFlags = typeFlags;
    return *inverse;
}

template <class T>
Matrix4x4<T> Matrix4x4<T>::orthonormalInverse() const {
    Matrix4x4 inverse;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) inverse.m[column][row] = m[row][column];
        inverse.m[3][row] = -(m[row][0] * m[3][0] + m[row][1] * m[3][1] + m[row][2] * m[3][2]);
    }
    inverse.typeFlags = typeFlags;
    return inverse;
}

template <class T>
Matrix4x4<T> Matrix4x4<T>::transposed() const {
    // Our columns are read as its rows; a translation lands in the projective row.
    return Matrix4x4(&m[0][0], (typeFlags & Translation) ? int32_t{General} : typeFlags);
}

template <class T>
Matrix4x4<float> Matrix4x4<T>::toFMatrix4x4() const {
    FMatrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        // The float matrix is the transpose.
        // NOLINTNEXTLINE(readability-suspicious-call-argument)
        for (int row = 0; row < 4; ++row) result(column, row) = static_cast<float>(m[column][row]);
    }
    return result;
}

template <class T>
GenericMatrix<3, 3, T> Matrix4x4<T>::normalMatrix() const {
    GenericMatrix<3, 3, T> result;
    if (typeFlags < Rotation2D) {
        if (hasZeroOnDiagonal(m)) return result;
        for (int i = 0; i < 3; ++i) result(i, i) = 1 / m[i][i];
        return result;
    }
    const bool rigid = isRigid(*this);
    const double determinant = rigid ? 1 : blockDeterminant(m);
    if (determinant == 0) return result;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            result(row, column) = rigid ? m[column][row] : static_cast<T>(blockCofactor(m, column, row) / determinant);
        }
    }
    return result;
}

template <class T>
Matrix4x4<T>& Matrix4x4<T>::operator/=(T divisor) {
    for (auto& column : m) {
        for (T& element : column) element /= divisor;
    }
    typeFlags = General;
    return *this;
}

template <class T>
Matrix4x4<T>& Matrix4x4<T>::operator*=(const Matrix4x4& other) {
    Matrix4x4 product = *this;  // `other` may be this matrix
    product.typeFlags |= other.typeFlags;
    if (product.typeFlags < Rotation2D) {
        for (int i = 0; i < 3; ++i) {
            product.m[3][i] += m[i][i] * other.m[3][i];
            product.m[i][i] *= other.m[i][i];
        }
        return *this = product;
    }
    for (int column = 0; column < 4; ++column) {
        const T* o = other.m[column];
        for (int row = 0; row < 4; ++row)
            product.m[column][row] = m[0][row] * o[0] + m[1][row] * o[1] + m[2][row] * o[2] + m[3][row] * o[3];
    }
    return *this = product;
}

template <class T>
void Matrix4x4<T>::scale(T x, T y, T z) {
    if (typeFlags < Rotation) {
        m[0][0] *= x;
        m[1][1] *= y;
        m[2][2] *= z;
        if (typeFlags & Rotation2D) {
            m[0][1] *= x;
            m[1][0] *= y;
        }
    } else {
        for (int row = 0; row < 4; ++row) {
            m[0][row] *= x;
            m[1][row] *= y;
            m[2][row] *= z;
        }
    }
    typeFlags |= Scale;
}

template <class T>
void Matrix4x4<T>::translate(T x, T y, T z) {
    if (typeFlags < Rotation2D) {
        m[3][0] += m[0][0] * x;
        m[3][1] += m[1][1] * y;
        m[3][2] += m[2][2] * z;
    } else if (typeFlags < Rotation) {
        m[3][0] += m[0][0] * x + m[1][0] * y;
        m[3][1] += m[0][1] * x + m[1][1] * y;
        m[3][2] += m[2][2] * z;
    } else {
        for (int row = 0; row < 4; ++row) m[3][row] += m[0][row] * x + m[1][row] * y + m[2][row] * z;
    }
    typeFlags |= Translation;
}

template <class T>
void Matrix4x4<T>::rotate(T angle, T x, T y, T z) {
    if (angle == 0) return;
    const Turn<T> turn = turnBy(angle);
    if (x == 0 && y == 0 && z != 0) {
        turnColumns(m[0], m[1], turn.along(z));
        typeFlags |= Rotation2D;
    } else if (x == 0 && y != 0 && z == 0) {
        turnColumns(m[2], m[0], turn.along(y));
        typeFlags |= Rotation;
    } else if (x != 0 && y == 0 && z == 0) {
        turnColumns(m[1], m[2], turn.along(x));
        typeFlags |= Rotation;
    } else {
        *this *= rotationAbout({x, y, z}, turn);
    }
}

template <class T>
void Matrix4x4<T>::rotate(const Quaternion<T>& rotation) {
    Matrix4x4 turn = rotation.toMat4x4();
    turn.typeFlags = Rotation;
    *this *= turn;
}

template <class T>
void Matrix4x4<T>::projectedRotate(T angle, T x, T y, T z) {
    constexpr T kInverseDistance = T{1} / 1024;
    if (angle == 0 || (x == 0 && y == 0 && z != 0)) return rotate(angle, x, y, z);

    const Turn<T> turn = turnBy(angle);
    const auto tilt = [&](T(&column)[4], T direction) {
        const auto [sine, cosine] = turn.along(direction);
        for (int row = 0; row < 4; ++row) column[row] = column[row] * cosine + m[3][row] * sine * kInverseDistance;
        typeFlags = General;
    };
    if (x == 0 && y != 0 && z == 0) return tilt(m[0], y);
    if (x != 0 && y == 0 && z == 0) return tilt(m[1], -x);

    const Matrix4x4 rotation = rotationAbout({x, y, z}, turn);
    Matrix4x4 projected;
    for (int column = 0; column < 2; ++column) {
        projected(0, column) = rotation(0, column);
        projected(1, column) = rotation(1, column);
        projected(3, column) = rotation(2, column) * -kInverseDistance;
    }
    *this *= projected;
}

template <class T>
void Matrix4x4<T>::flipCoordinates() {
    scale(1, -1, -1);
}

template <class T>
void Matrix4x4<T>::ortho(T left, T right, T bottom, T top, T nearPlane, T farPlane) {
    if (left == right || bottom == top || nearPlane == farPlane) return;
    Matrix4x4 projection;
    projection.translate(-(left + right) / (right - left), -(top + bottom) / (top - bottom),
                         -(nearPlane + farPlane) / (farPlane - nearPlane));
    projection.scale(2 / (right - left), 2 / (top - bottom), -2 / (farPlane - nearPlane));
    *this *= projection;
}

template <class T>
void Matrix4x4<T>::frustum(T left, T right, T bottom, T top, T nearPlane, T farPlane) {
    if (left == right || bottom == top || nearPlane == farPlane) return;
    Matrix4x4 projection = depthProjection(nearPlane, farPlane);
    projection(0, 0) = 2 * nearPlane / (right - left);
    projection(0, 2) = (left + right) / (right - left);
    projection(1, 1) = 2 * nearPlane / (top - bottom);
    projection(1, 2) = (top + bottom) / (top - bottom);
    *this *= projection;
}

template <class T>
void Matrix4x4<T>::perspective(T verticalAngle, T aspect, T nearPlane, T farPlane) {
    const T halfAngle = qel::degreesToRadians(verticalAngle / 2);
    const T sine = std::sin(halfAngle);
    if (nearPlane == farPlane || aspect == 0 || sine == 0) return;
    const T cotangent = std::cos(halfAngle) / sine;
    Matrix4x4 projection = depthProjection(nearPlane, farPlane);
    projection(0, 0) = cotangent / aspect;
    projection(1, 1) = cotangent;
    *this *= projection;
}

template <class T>
void Matrix4x4<T>::lookAt(const Vector3<T>& eye, const Vector3<T>& center, const Vector3<T>& up) {
    Vector3<T> forward = center - eye;
    if (qel::fuzzyIsNull(forward.x) && qel::fuzzyIsNull(forward.y) && qel::fuzzyIsNull(forward.z)) return;
    forward.normalize();
    const Vector3<T> side = Vector3<T>::normal(forward, up);
    const Vector3<T> upward = Vector3<T>::crossProduct(side, forward);
    Matrix4x4 view;
    for (int column = 0; column < 3; ++column) {
        view(0, column) = side[column];
        view(1, column) = upward[column];
        view(2, column) = -forward[column];
    }
    view.typeFlags = Rotation;
    *this *= view;
    translate(-eye);
}

template <class T>
void Matrix4x4<T>::viewport(T left, T bottom, T width, T height, T nearPlane, T farPlane) {
    Matrix4x4 window;
    window.translate(left + width / 2, bottom + height / 2, (nearPlane + farPlane) / 2);
    window.scale(width / 2, height / 2, (farPlane - nearPlane) / 2);
    window.typeFlags = General;
    *this *= window;
}

template <class T>
void Matrix4x4<T>::optimize() {
    typeFlags = General;
    if (m[0][3] != 0 || m[1][3] != 0 || m[2][3] != 0 || m[3][3] != 1) return;
    typeFlags &= ~Perspective;
    if (m[3][0] == 0 && m[3][1] == 0 && m[3][2] == 0) typeFlags &= ~Translation;

    const auto squaredLength = [this](int column) {
        return DVector3D(m[column][0], m[column][1], m[column][2]).lengthSquared();
    };
    bool unscaled = false;
    if (m[0][2] != 0 || m[1][2] != 0 || m[2][0] != 0 || m[2][1] != 0) {
        unscaled = allFuzzilyOne({blockDeterminant(m), squaredLength(0), squaredLength(1), squaredLength(2)});
    } else if (m[0][1] != 0 || m[1][0] != 0) {
        typeFlags &= ~Rotation;
        unscaled = allFuzzilyOne({minor2(m, 0, 1, 0, 1), squaredLength(0), squaredLength(1), m[2][2]});
    } else {
        typeFlags &= ~(Rotation | Rotation2D);
        unscaled = m[0][0] == 1 && m[1][1] == 1 && m[2][2] == 1;
    }
    if (unscaled) typeFlags &= ~Scale;
}

template struct Matrix4x4<float>;
template struct Matrix4x4<double>;
