#pragma once

#include "hollow/dig_empty_tri.h"

/// Whether an edge of either face passes through the inside of the other. Edges that end at a corner of the other face
/// meet it there and are left out, as are edges that lie in its plane or only touch its rim, up to rounding: two faces
/// that share a corner cross only where an edge facing it passes through.
bool facesCross(const DigEmptyTri& first, const DigEmptyTri& second);

/// A face's extent seen from above. Faces whose extents lie apart cannot cross, which spares most pairs the test.
struct PlanBox {
    float minX, minY, maxX, maxY;

    static PlanBox of(const DigEmptyTri& face);
    bool meets(const PlanBox& other) const {
        return !(maxX < other.minX || other.maxX < minX || maxY < other.minY || other.maxY < minY);
    }
};
