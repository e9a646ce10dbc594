#include "geometry/confined_ring.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

/// Where, from 0 to 1 and in order, the edge crosses the lines through the sides of `window`.
std::vector<double> sideCrossings(const DVector2D& from, const DVector2D& to, const BoundBox2D& window) {
    std::vector<double> crossings;
    for (const int axis : {0, 1}) {
        for (const double side : {window.min[axis], window.max[axis]}) {
            if ((from[axis] < side) != (to[axis] < side))
                crossings.push_back((side - from[axis]) / (to[axis] - from[axis]));
        }
    }
    std::ranges::sort(crossings);
    return crossings;
}

}  // namespace

const std::vector<FVector2D>& confinedRing(const std::vector<FVector2D>& ring, const BoundBox2D& area, double limit,
                                           std::vector<FVector2D>& scratch) {
    const BoundBox2D window(area.min - area.size(), area.max + area.size());
    bool strays = false;
    for (const FVector2D& point : ring) {
        if (!(std::abs(point.x) <= limit && std::abs(point.y) <= limit))
            throw std::range_error("contour point out of range");
        strays |= !window.contain(point);
    }
    if (!strays) return ring;

    scratch.clear();
    const auto append = [&](const DVector2D& point) {
        scratch.push_back(componentMin(componentMax(FVector2D(point), window.min), window.max));
    };
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const DVector2D from(ring[i]);
        const DVector2D to(ring[(i + 1) % ring.size()]);
        append(from);
        for (const double t : sideCrossings(from, to, window)) append(from + (to - from) * t);
    }
    return scratch;
}
