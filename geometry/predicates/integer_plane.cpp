#include <algorithm>
#include <cmath>

#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"

namespace {

PairInt between(const VexaMathHelper::IntPair& from, const VexaMathHelper::IntPair& to) {
    return {to.first - from.first, to.second - from.second};
}

bool boxesOverlap(const PairInt* s1, const PairInt* s2) {
    const auto meet = [&](int32_t PairInt::*axis) {
        return std::min(s1[0].*axis, s1[1].*axis) <= std::max(s2[0].*axis, s2[1].*axis) &&
               std::min(s2[0].*axis, s2[1].*axis) <= std::max(s1[0].*axis, s1[1].*axis);
    };
    return meet(&PairInt::x) && meet(&PairInt::y);
}

/// (b - a) x (p - a), exact for any coordinates, so that no difference wraps around.
__int128_t leftOf(const PairInt& a, const PairInt& b, const PairInt& p) {
    return __int128_t{int64_t{b.x} - a.x} * (int64_t{p.y} - a.y) -
           __int128_t{int64_t{b.y} - a.y} * (int64_t{p.x} - a.x);
}

/// How far the ends of a segment are to the left of a line, times the line's length.
struct EndSides {
    __int128_t start;
    __int128_t end;

    EndSides(const PairInt* segment, const PairInt* line)
        : start(leftOf(line[0], line[1], segment[0])), end(leftOf(line[0], line[1], segment[1])) {}

    bool reachLine() const { return !(start > 0 && end > 0) && !(start < 0 && end < 0); }
};

PairInt contactPoint(const PairInt* s1, const PairInt* s2) {
    const EndSides second(s2, s1);
    if (second.start == 0) return s2[0];
    if (second.end == 0) return s2[1];
    const EndSides first(s1, s2);
    if (first.start == 0) return s1[0];
    if (first.end == 0) return s1[1];
    const double before = std::abs(static_cast<double>(first.start));
    const double t = before / (before + std::abs(static_cast<double>(first.end)));
    const double spanX = static_cast<double>(int64_t{s1[1].x} - s1[0].x);
    const double spanY = static_cast<double>(int64_t{s1[1].y} - s1[0].y);
    return {roundTo(s1[0].x + t * spanX), roundTo(s1[0].y + t * spanY)};
}

}  // namespace

int64_t VexaMathHelper::dotProduct(const IntPair& origin, const IntPair& a, const IntPair& b) {
    return dotProduct(between(origin, a), between(origin, b));
}

int64_t VexaMathHelper::crossProduct(const IntPair& origin, const IntPair& a, const IntPair& b) {
    return crossProduct(between(origin, a), between(origin, b));
}

bool VexaMathHelper::boxOverlap(const PairInt& p, const PairInt& c1, const PairInt& c2, bool ordered) {
    const auto within = [ordered](int value, int low, int high) {
        return (low <= value && value <= high) || (!ordered && high <= value && value <= low);
    };
    return within(p.x, c1.x, c2.x) && within(p.y, c1.y, c2.y);
}

bool VexaMathHelper::pntOnSeg(const PairInt& p, const PairInt& a, const PairInt& b, bool bbox) {
    if (bbox && !boxOverlap(p, a, b, /*ordered=*/false)) return false;
    return leftOf(a, b, p) == 0;
}

bool VexaMathHelper::segInterSeg(const PairInt* s1, const PairInt* s2, bool bbox) {
    if (bbox && !boxesOverlap(s1, s2)) return false;
    return EndSides(s2, s1).reachLine() && EndSides(s1, s2).reachLine();
}

bool VexaMathHelper::segInterSeg(const PairInt* s1, const PairInt* s2, PairInt& out, bool bbox) {
    if (!segInterSeg(s1, s2, bbox)) return false;
    out = contactPoint(s1, s2);
    return true;
}
