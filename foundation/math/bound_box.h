#pragma once

// Axis-aligned boxes. They are closed: touching boxes overlap, and a box contains its boundary. A new box is empty
// (min = +FLT_MAX, max = -FLT_MAX) and is built up with `combine`, which ignores NaN coordinates.

#include <algorithm>
#include <cfloat>
#include <vector>

#include "foundation/math/vectors.h"

/// Per axis; on a tie or a NaN the value of `a` stays.
constexpr FVector2D componentMin(const FVector2D& a, const FVector2D& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
constexpr FVector2D componentMax(const FVector2D& a, const FVector2D& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
constexpr FVector3D componentMin(const FVector3D& a, const FVector3D& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr FVector3D componentMax(const FVector3D& a, const FVector3D& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

struct BoundBox {
    FVector3D min{FLT_MAX, FLT_MAX, FLT_MAX};
    FVector3D max{-FLT_MAX, -FLT_MAX, -FLT_MAX};

    constexpr BoundBox() = default;
    constexpr explicit BoundBox(const FVector3D& point) : min(point), max(point) {}
    /// `ordered` takes the corners as min and max unchecked; otherwise they are sorted per axis.
    constexpr BoundBox(const FVector3D& a, const FVector3D& b, bool ordered = false)
        : min(ordered ? a : componentMin(a, b)), max(ordered ? b : componentMax(a, b)) {}

    constexpr void reset() { *this = BoundBox(); }
    constexpr void set(const FVector3D& point) { *this = BoundBox(point); }
    constexpr void set(const FVector3D& a, const FVector3D& b, bool ordered = false) {
        *this = BoundBox(a, b, ordered);
    }
    constexpr bool operator==(const BoundBox&) const = default;

    constexpr bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    constexpr FVector3D size() const { return max - min; }
    constexpr FVector3D center() const { return (min + max) * 0.5f; }

    constexpr void combine(const FVector3D& point) { combine(BoundBox(point)); }
    constexpr void combine(const BoundBox& box) {
        min = componentMin(min, box.min);
        max = componentMax(max, box.max);
    }

    constexpr bool overlap(const BoundBox& box) const {
        return !(min.x > box.max.x || max.x < box.min.x || min.y > box.max.y || max.y < box.min.y ||
                 min.z > box.max.z || max.z < box.min.z);
    }
    /// `common` is written only when the boxes overlap.
    constexpr bool overlap(const BoundBox& box, BoundBox& common) const {
        if (!overlap(box)) return false;
        common.set(componentMax(min, box.min), componentMin(max, box.max), /*ordered=*/true);
        return true;
    }
    constexpr bool contain(const FVector3D& point) const { return contain(BoundBox(point)); }
    constexpr bool contain(const BoundBox& box) const {
        return min.x <= box.min.x && max.x >= box.max.x && min.y <= box.min.y && max.y >= box.max.y &&
               min.z <= box.min.z && max.z >= box.max.z;
    }

    constexpr void translate(const FVector3D& shift) { set(min + shift, max + shift, /*ordered=*/true); }
    /// Grows every side, in double. A negative distance shrinks the box, possibly until it is empty.
    constexpr void offset(double distance) { *this = offsetCpy(distance); }
    [[nodiscard]] constexpr BoundBox offsetCpy(double distance) const {
        const DVector3D margin(distance, distance, distance);
        return {FVector3D(DVector3D(min) - margin), FVector3D(DVector3D(max) + margin), /*ordered=*/true};
    }
};

/// The planar twin of `BoundBox`. Of 3D points and boxes it takes x and y.
struct BoundBox2D {
    FVector2D min{FLT_MAX, FLT_MAX};
    FVector2D max{-FLT_MAX, -FLT_MAX};

    constexpr BoundBox2D() = default;
    /// Two ranges, not two corners.
    constexpr BoundBox2D(float minX, float maxX, float minY, float maxY) : min(minX, minY), max(maxX, maxY) {}
    constexpr explicit BoundBox2D(const BoundBox& box) : min(box.min), max(box.max) {}
    constexpr explicit BoundBox2D(const FVector2D& point) : min(point), max(point) {}
    constexpr explicit BoundBox2D(const FVector3D& point) : min(point), max(point) {}
    constexpr BoundBox2D(const FVector2D& a, const FVector2D& b, bool ordered = false)
        : min(ordered ? a : componentMin(a, b)), max(ordered ? b : componentMax(a, b)) {}
    constexpr BoundBox2D(const FVector3D& a, const FVector3D& b, bool ordered = false)
        : BoundBox2D(FVector2D(a), FVector2D(b), ordered) {}
    explicit BoundBox2D(const std::vector<FVector2D>& path) { combine(path); }

    constexpr void reset() { *this = BoundBox2D(); }
    constexpr void set(float minX, float maxX, float minY, float maxY) { *this = BoundBox2D(minX, maxX, minY, maxY); }
    constexpr void set(const BoundBox& box) { *this = BoundBox2D(box); }
    constexpr void set(const FVector2D& point) { *this = BoundBox2D(point); }
    constexpr void set(const FVector3D& point) { *this = BoundBox2D(point); }
    constexpr void set(const FVector2D& a, const FVector2D& b, bool ordered = false) {
        *this = BoundBox2D(a, b, ordered);
    }
    constexpr void set(const FVector3D& a, const FVector3D& b, bool ordered = false) {
        *this = BoundBox2D(a, b, ordered);
    }
    void set(const std::vector<FVector2D>& path) { *this = BoundBox2D(path); }
    constexpr bool operator==(const BoundBox2D&) const = default;

    constexpr bool isEmpty() const { return min.x > max.x || min.y > max.y; }
    constexpr FVector2D size() const { return max - min; }
    constexpr FVector2D center() const { return (min + max) * 0.5f; }

    constexpr void combine(const BoundBox2D& box) {
        min = componentMin(min, box.min);
        max = componentMax(max, box.max);
    }
    constexpr void combine(const BoundBox& box) { combine(BoundBox2D(box)); }
    constexpr void combine(const FVector2D& point) { combine(BoundBox2D(point)); }
    constexpr void combine(const FVector3D& point) { combine(BoundBox2D(point)); }
    void combine(const std::vector<FVector2D>& path) {
        for (const FVector2D& point : path) combine(point);
    }

    constexpr bool overlap(const BoundBox2D& box) const {
        return !(min.x > box.max.x || max.x < box.min.x || min.y > box.max.y || max.y < box.min.y);
    }
    constexpr bool overlap(const BoundBox2D& box, BoundBox2D& common) const {
        if (!overlap(box)) return false;
        common.set(componentMax(min, box.min), componentMin(max, box.max), /*ordered=*/true);
        return true;
    }
    constexpr bool contain(const FVector2D& point) const { return contain(BoundBox2D(point)); }
    constexpr bool contain(const BoundBox2D& box) const {
        return min.x <= box.min.x && max.x >= box.max.x && min.y <= box.min.y && max.y >= box.max.y;
    }

    constexpr void translate(const FVector2D& shift) { set(min + shift, max + shift, /*ordered=*/true); }
    constexpr void offset(double distance) { *this = offsetCpy(distance); }
    [[nodiscard]] constexpr BoundBox2D offsetCpy(double distance) const {
        const DVector2D margin(distance, distance);
        return {FVector2D(DVector2D(min) - margin), FVector2D(DVector2D(max) + margin), /*ordered=*/true};
    }
};
