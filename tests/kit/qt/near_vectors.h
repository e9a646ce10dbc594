#pragma once

#include <gmock/gmock.h>

#include <QVector3D>

inline void PrintTo(const QVector3D& v, std::ostream* out) {
    *out << '(' << v.x() << ", " << v.y() << ", " << v.z() << ')';
}

namespace kit {

MATCHER_P2(IsNear, expected, tolerance, "") { return (arg - expected).length() <= tolerance; }

}  // namespace kit
