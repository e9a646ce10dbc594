#include "host/scene/placement.h"

#include <QtMath>
#include <cmath>

namespace orbit_kernel {
namespace {

constexpr double kAngleSteps = 1000;  // per degree; rounding to them keeps right angles exact
constexpr float kUpright = 1e-5f;     // below this cosine of the y angle, x and z turn about the same line

QMatrix4x4 rotationOf(const QVector3D& angles) {
    QMatrix4x4 matrix;
    matrix.rotate(angles.z(), 0, 0, 1);
    matrix.rotate(angles.y(), 0, 1, 0);
    matrix.rotate(angles.x(), 1, 0, 0);
    return matrix;
}

float degreesOf(double sine, double cosine) {
    return static_cast<float>(std::round(qRadiansToDegrees(std::atan2(sine, cosine)) * kAngleSteps) / kAngleSteps);
}

QVector3D anglesOf(const QMatrix4x4& m) {
    const float cosY = std::hypot(m(0, 0), m(1, 0));
    const float y = degreesOf(-m(2, 0), cosY);
    const float x = cosY < kUpright ? 0 : degreesOf(m(2, 1), m(2, 2));

    // z is taken from what x leaves, so that the three agree even where x alone is uncertain.
    const double sinX = std::sin(qDegreesToRadians(double{x}));
    const double cosX = std::cos(qDegreesToRadians(double{x}));
    return {x, y, degreesOf(sinX * m(0, 2) - cosX * m(0, 1), cosX * m(1, 1) - sinX * m(1, 2))};
}

}  // namespace

QMatrix4x4 Placement::linearPart() const {
    QMatrix4x4 matrix = rotationOf(angles);
    matrix.scale(scale);
    return matrix;
}

QMatrix4x4 Placement::matrix() const {
    QMatrix4x4 matrix = linearPart();
    matrix.setColumn(3, QVector4D(position, 1));
    return matrix;
}

Placement Placement::turned(const QQuaternion& rotation) const {
    return {position, anglesOf(QMatrix4x4(rotation.toRotationMatrix()) * rotationOf(angles)), scale};
}

Placement Placement::mirrored(int axis) const {
    // A mirror reverses the turns about the two axes that lie in it.
    Placement result{position, -angles, scale};
    result.angles[axis] = angles[axis];
    result.scale[axis] = -scale[axis];
    return result;
}

}  // namespace orbit_kernel
