#pragma once

#include <gtest/gtest.h>

#include "foundation/math/vectors.h"

namespace kit {

/// For `EXPECT_TRUE(kit::near(actual, expected))`, which prints both points on failure.
inline testing::AssertionResult near(const FVector3D& actual, const FVector3D& expected, float tolerance = 1e-4f) {
    if (actual.distanceToPoint(expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace kit
