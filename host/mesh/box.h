#pragma once

#include <QVector3D>
#include <algorithm>
#include <cfloat>

namespace hostmesh {

/// An axis-aligned box, in mm. It starts empty; an empty box has its centre at the origin and no size.
struct Box {
    QVector3D min{FLT_MAX, FLT_MAX, FLT_MAX};
    QVector3D max{-FLT_MAX, -FLT_MAX, -FLT_MAX};

    bool valid() const { return min.x() <= max.x(); }
    QVector3D center() const { return valid() ? (min + max) / 2 : QVector3D(); }
    QVector3D size() const { return valid() ? max - min : QVector3D(); }
    Box translated(const QVector3D& offset) const { return valid() ? Box{min + offset, max + offset} : Box{}; }

    /// Bits 0, 1 and 2 of `index` choose the upper x, y and z.
    QVector3D corner(int index) const {
        return {(index & 1 ? max : min).x(), (index & 2 ? max : min).y(), (index & 4 ? max : min).z()};
    }

    void add(const Box& other) {
        min = {std::min(min.x(), other.min.x()), std::min(min.y(), other.min.y()), std::min(min.z(), other.min.z())};
        max = {std::max(max.x(), other.max.x()), std::max(max.y(), other.max.y()), std::max(max.z(), other.max.z())};
    }
    void add(const QVector3D& point) { add(Box{point, point}); }
};

}  // namespace hostmesh
