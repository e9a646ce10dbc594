#pragma once

#include <QRectF>
#include <optional>
#include <vector>

// Finds room for rectangles on the platform, which is centred on the origin. Lengths are in mm.
namespace orbit_kernel {

/// The centre nearest to the middle of the platform at which `size` keeps `gap` from all of `taken`. On a full
/// platform it lies outside.
QPointF findFreeSpot(const QSizeF& size, const std::vector<QRectF>& taken, const QSizeF& platform, qreal gap);

struct PackedSpot {
    QPointF centre;
    bool turned = false;  ///< by a right angle
    bool inside = false;
};

/// A spot for each size, `gap` apart, gathered in the middle. What finds no room is lined up behind the platform.
std::vector<PackedSpot> packRectangles(const std::vector<QSizeF>& sizes, const QSizeF& platform, qreal gap,
                                       bool mayTurn);

}  // namespace orbit_kernel
