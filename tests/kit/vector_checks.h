#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "foundation/math/vectors.h"

// GoogleTest finds these printers by the argument's namespace.
template <class T>
void PrintTo(const Vector2<T>& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}
template <class T>
void PrintTo(const Vector3<T>& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

namespace kit {

/// For `EXPECT_TRUE(closeTo(a, b))`: two points are at most `tolerance` apart, and neither is NaN.
template <class Vector>
testing::AssertionResult closeTo(const Vector& a, const Vector& b, double tolerance = 1e-5) {
    if (a.distanceToPoint(b) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(a) << " is not " << testing::PrintToString(b);
}

}  // namespace kit
