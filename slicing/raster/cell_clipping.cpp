#include <algorithm>
#include <cmath>

#include "geometry/vexa_math_helper.h"
#include "slicing/raster/image_one_layer.h"

namespace {

/// The points where a segment crosses the sides of a cell. One that passes through a corner may have it twice.
class SideCrossings {
public:
    /// Adds the crossing, if there is one, of the side that lies at `side` on `Axis` and reaches from `from` to `to`.
    /// Of the segment's ends, `outer` lies strictly beyond that side and `inner` does not.
    template <int Axis>
    void add(const FVector2D& outer, const FVector2D& inner, double side, double from, double to) {
        // Rounding must not let a segment slip through a corner, between its two sides.
        constexpr double kSlack = 1e-11;  // mm
        const DVector2D start(outer);
        const DVector2D direction = DVector2D(inner) - start;
        const double along = start[1 - Axis] + (side - start[Axis]) / direction[Axis] * direction[1 - Axis];
        if (!(along >= from - kSlack && along <= to + kSlack)) return;
        FVector2D& point = points[count++];
        point[Axis] = static_cast<float>(side);
        point[1 - Axis] = static_cast<float>(along);
    }

    int size() const { return count; }

    /// Of equally distant points the first.
    FVector2D farthestFrom(const FVector2D& end) const {
        return *std::ranges::max_element(points, points + count, {}, [&](const FVector2D& point) {
            return VexaMathHelper::manhattanDistance(point, end);
        });
    }

private:
    FVector2D points[4];
    int count = 0;
};

}  // namespace

bool ImageOneLayer::cellInterSeg_(double x0, double x1, double y0, double y1, const FVector2D& a, const FVector2D& b,
                                  Piece& piece) {
    const auto isInside = [&](const FVector2D& p) { return (p.x >= x0) & (p.x <= x1) & (p.y >= y0) & (p.y <= y1); };
    const bool aInside = isInside(a);
    const bool bInside = isInside(b);
    if (aInside && bInside) {
        piece = {a, b};
        return true;
    }

    const FVector2D& left = a.x < b.x ? a : b;
    const FVector2D& right = a.x < b.x ? b : a;
    const FVector2D& down = a.y < b.y ? a : b;
    const FVector2D& up = a.y < b.y ? b : a;
    SideCrossings crossings;
    if (left.x < x0 && right.x >= x0) crossings.add<0>(left, right, x0, y0, y1);
    if (right.x > x1 && left.x <= x1) crossings.add<0>(right, left, x1, y0, y1);
    if (down.y < y0 && up.y >= y0) crossings.add<1>(down, up, y0, x0, x1);
    if (up.y > y1 && down.y <= y1) crossings.add<1>(up, down, y1, x0, x1);

    if (crossings.size() < (aInside || bInside ? 1 : 2)) return false;
    piece = {aInside ? a : crossings.farthestFrom(b), bInside ? b : crossings.farthestFrom(a)};
    return true;
}

bool ImageOneLayer::checkHoriVertSegOutCell(double x0, double x1, double y0, double y1, const FVector2D& a,
                                            const FVector2D& b, Piece& piece) {
    constexpr double kToleranceInCells = 0.02;
    constexpr double kMaxTolerance = 0.001;  // mm

    const BoundBox2D box(a, b);
    if (box.min.x <= x1 && box.max.x >= x0 && box.min.y <= y1 && box.max.y >= y0) return false;

    const double tolerance = std::min({kToleranceInCells * (x1 - x0), kToleranceInCells * (y1 - y0), kMaxTolerance});
    const DVector2D low(x0, y0);
    const DVector2D high(x1, y1);
    for (const int axis : {0, 1}) {
        for (const double side : {low[axis], high[axis]}) {
            if (!(std::abs(a[axis] - side) < tolerance && std::abs(b[axis] - side) < tolerance)) continue;

            const int along = 1 - axis;
            const auto onSide = [&](float position) {
                FVector2D point;
                point[axis] = static_cast<float>(side);
                point[along] = std::clamp(position, static_cast<float>(low[along]), static_cast<float>(high[along]));
                return point;
            };
            const FVector2D p = onSide(box.min[along]);
            const FVector2D q = onSide(box.max[along]);
            if (q[along] <= p[along]) return false;
            piece = VexaMathHelper::manhattanDistance(p, b) > VexaMathHelper::manhattanDistance(q, b) ? Piece(p, q)
                                                                                                      : Piece(q, p);
            return true;
        }
    }
    return false;
}
