#pragma once

// Elements hold no links to each other: they are connected where their end points meet.

#include "geometry/vexa_math_helper.h"
#include "support/structure/support.h"

namespace touching {

inline constexpr double kTolerance = 0.004;  // mm, on each axis

inline bool same(const FVector3D& a, const FVector3D& b, double tolerance = kTolerance) {
    return VexaMathHelper::isSamePnt(a, b, tolerance);
}

inline bool sameXY(const FVector3D& a, const FVector3D& b, double tolerance = kTolerance) {
    return VexaMathHelper::isSamePnt(FVector2D(a), FVector2D(b), tolerance);
}

/// A column, as opposed to a connector.
inline bool isVertMain(const Support& s) { return s.type == SupportType::Main && sameXY(s.topPnt, s.bottomPnt); }
inline bool isConnMain(const Support& s) { return s.type == SupportType::Main && !sameXY(s.topPnt, s.bottomPnt); }

/// `bottomPnt` counts as the higher one of two level ends.
inline const FVector3D& higherEnd(const Support& s) { return s.topPnt.z > s.bottomPnt.z ? s.topPnt : s.bottomPnt; }
inline const FVector3D& lowerEnd(const Support& s) { return s.topPnt.z > s.bottomPnt.z ? s.bottomPnt : s.topPnt; }

/// Whether `p` is on the axis of `column`, its two ends included.
inline bool alongColumn(const FVector3D& p, const Support& column) {
    return sameXY(p, column.topPnt) && p.z > column.bottomPnt.z - kTolerance && p.z < column.topPnt.z + kTolerance;
}

/// Whether `p` is on the axis of `column` and at neither end.
inline bool withinColumn(const FVector3D& p, const Support& column) {
    return sameXY(p, column.topPnt) && p.z > column.bottomPnt.z + kTolerance && p.z < column.topPnt.z - kTolerance;
}

/// A main without length inside `column`.
inline bool isStubIn(const Support& s, const Support& column) {
    return same(s.topPnt, s.bottomPnt) && withinColumn(s.topPnt, column) && withinColumn(s.bottomPnt, column);
}

inline bool hasEndAt(const Support& s, const FVector3D& p) { return same(s.topPnt, p) || same(s.bottomPnt, p); }
inline bool hasEndOver(const Support& s, const FVector3D& p) { return sameXY(s.topPnt, p) || sameXY(s.bottomPnt, p); }

/// Tests for searches.
inline auto topAt(const FVector3D& p) {
    return [p](const Support& s) { return same(s.topPnt, p); };
}
inline auto bottomAt(const FVector3D& p) {
    return [p](const Support& s) { return same(s.bottomPnt, p); };
}

inline bool isJointAt(const Support& s, const FVector3D& p, double tolerance = kTolerance) {
    return s.type == SupportType::Joint && same(s.midPnt(), p, tolerance);
}

}  // namespace touching
