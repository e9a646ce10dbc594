#include "geometry/triangulation/grid_crossing.h"

#include <cmath>

#include "geometry/vexa_math_helper.h"

std::optional<PairInt> gridCrossing(const PairInt& a, const PairInt& b, const PairInt& c, const PairInt& d) {
    const PairInt first[] = {a, b}, second[] = {c, d};
    PairInt x;
    if (!VexaMathHelper::segInterSeg(first, second, x, /*bbox=*/false)) return std::nullopt;
    const GridBox shared = GridBox::spanning(a, b).sharedWith(GridBox::spanning(c, d));
    return PairInt(std::clamp(x.x, shared.minX, shared.maxX), std::clamp(x.y, shared.minY, shared.maxY));
}

PairInt snappedCrossing(const PairInt& a, const PairInt& b, const PairInt& c, const PairInt& d, PairInt crossing) {
    double nearest = 1;
    const auto consider = [&](const PairInt& end, const PairInt& from, const PairInt& to) {
        const double distance = std::abs(static_cast<double>(VexaMathHelper::crossProduct(to - from, end - from))) /
                                VexaMathHelper::length(to - from);
        if (distance >= nearest || !GridBox::spanning(from, to).contains(end)) return;
        nearest = distance;
        crossing = end;
    };
    for (const PairInt& end : {a, b}) consider(end, c, d);
    for (const PairInt& end : {c, d}) consider(end, a, b);
    return crossing;
}
