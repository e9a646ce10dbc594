#include "geometry/triangulation/grid_geometry.h"

#include <cmath>

namespace {

template <class Number>
struct Offset {
    Offset(const PairInt& p, const PairInt& origin)
        : x(static_cast<Number>(int64_t{p.x} - origin.x)), y(static_cast<Number>(int64_t{p.y} - origin.y)) {}

    Number lift() const { return x * x + y * y; }
    Number cross(const Offset& other) const { return x * other.y - y * other.x; }

    Number x, y;
};

template <class Number>
Number inCircleDeterminant(const Offset<Number>& a, const Offset<Number>& b, const Offset<Number>& c) {
    return a.lift() * b.cross(c) + b.lift() * c.cross(a) + c.lift() * a.cross(b);
}

/// Whether the closed segments ab and cd have a point in common.
bool segmentsMeet(const PairInt& a, const PairInt& b, const PairInt& c, const PairInt& d) {
    return GridBox::spanning(a, b).overlaps(GridBox::spanning(c, d)) && turnSign(a, b, c) * turnSign(a, b, d) <= 0 &&
           turnSign(c, d, a) * turnSign(c, d, b) <= 0;
}

}  // namespace

bool isSimpleRing(std::span<const PairInt> ring) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PairInt &before = ring[(i + n - 1) % n], &at = ring[i], &after = ring[(i + 1) % n];
        const int64_t backward = (int64_t{before.x} - at.x) * (int64_t{after.x} - at.x) +
                                 (int64_t{before.y} - at.y) * (int64_t{after.y} - at.y);
        if (at == after || (turnSign(before, at, after) == 0 && backward > 0)) return false;
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (segmentsMeet(at, after, ring[j], ring[(j + 1) % n])) return false;
        }
    }
    return true;
}

int inCircleSign(const PairInt& a, const PairInt& b, const PairInt& c, const PairInt& d) {
    constexpr double kRelativeError = 2e-15;  // of the determinant in doubles, against the square of the lifts' sum
    const Offset<double> da(a, d), db(b, d), dc(c, d);
    const double estimate = inCircleDeterminant(da, db, dc);
    const double lifts = da.lift() + db.lift() + dc.lift();
    if (std::abs(estimate) > kRelativeError * lifts * lifts) return estimate > 0 ? 1 : -1;

    // The determinant is now known to be far below 2^127, so it comes out right even where its terms wrap around.
    const auto exact = static_cast<__int128_t>(inCircleDeterminant<__uint128_t>({a, d}, {b, d}, {c, d}));
    return (exact > 0) - (exact < 0);
}
