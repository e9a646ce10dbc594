#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/vexa_math_helper.h"

namespace {

template <class T>
Vector2<T> rotated(const Vector2<T>& v, T angle) {
    const T sine = std::sin(angle);
    const T cosine = std::cos(angle);
    return {cosine * v.x - sine * v.y, sine * v.x + cosine * v.y};
}

}  // namespace

FVector2D VexaMathHelper::rotate(const FVector2D& v, float angle) { return rotated(v, angle); }

DVector2D VexaMathHelper::rotate(const DVector2D& v, double angle) { return rotated(v, angle); }

FVector2D VexaMathHelper::rotateAround(const FVector2D& p, const FVector2D& center, float angle) {
    return center + rotated(p - center, angle);
}

void VexaMathHelper::rotateAroundAxis(const DVector3D& axis, double angle, double m[3][3]) {
    const auto [x, y, z] = axis;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double k = 1 - c;
    const double rows[3][3] = {{c + x * x * k, x * y * k - z * s, x * z * k + y * s},
                               {x * y * k + z * s, c + y * y * k, y * z * k - x * s},
                               {x * z * k - y * s, y * z * k + x * s, c + z * z * k}};
    for (int row = 0; row < 3; ++row) std::ranges::copy(rows[row], m[row]);
}

double VexaMathHelper::radianBetweenSimple(const FVector3D& u, const FVector3D& v, const FVector3D& ref) {
    const float lengths = u.length() * v.length();
    if (lengths == 0) return 0;
    const double angle = std::acos(std::clamp(FVector3D::dotProduct(u, v) / lengths, -1.0f, 1.0f));
    return FVector3D::dotProduct(FVector3D::crossProduct(u, v), ref) >= 0 ? angle : 2 * std::numbers::pi - angle;
}

FVector3D VexaMathHelper::getPerpDirection(const FVector3D& v, const FVector3D& w) {
    return getPerpDirection1(v.normalized(), w);
}

FVector3D VexaMathHelper::getPerpDirection1(const FVector3D& v, const FVector3D& w) {
    return (w - v * FVector3D::dotProduct(v, w)).normalized();
}
