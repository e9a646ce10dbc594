#include "geometry/triangulation/grid_geometry.h"

#include <utility>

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

/// The two corners of a triangle that lie farthest apart.
std::pair<PairInt, PairInt> longestSide(const GridTriangle& t) {
    std::pair<PairInt, PairInt> longest{t[0], t[1]};
    for (const auto& [a, b] : {std::pair(t[1], t[2]), std::pair(t[2], t[0])}) {
        if (alongEdge(a, b, b) > alongEdge(longest.first, longest.second, longest.second)) longest = {a, b};
    }
    return longest;
}

/// Whether a side of `a` has all of `b` on its outer side or on it, or, where `a` stands upright as a segment, its line
/// has all of `b` on one side or on it.
bool separatedBySidesOf(const GridTriangle& a, const GridTriangle& b) {
    const int turn = turnSign(a[0], a[1], a[2]);
    if (turn != 0) {
        for (int k = 0; k < 3; ++k) {
            if (std::ranges::all_of(b, [&](const PairInt& w) { return turn * turnSign(a[k], a[(k + 1) % 3], w) <= 0; }))
                return true;
        }
        return false;
    }
    const auto [from, to] = longestSide(a);
    if (from == to) return true;
    const auto side = [&](const PairInt& w) { return turnSign(from, to, w); };
    return std::ranges::none_of(b, [&](const PairInt& w) { return side(w) > 0; }) ||
           std::ranges::none_of(b, [&](const PairInt& w) { return side(w) < 0; });
}

/// Whether the corner repeats its point, or turns straight back along the edge it came by.
bool foldsBack(const PairInt& before, const PairInt& at, const PairInt& after) {
    const int64_t backward =
        (int64_t{before.x} - at.x) * (int64_t{after.x} - at.x) + (int64_t{before.y} - at.y) * (int64_t{after.y} - at.y);
    return at == after || (turnSign(before, at, after) == 0 && backward > 0);
}

}  // namespace

bool isSimpleRing(std::span<const PairInt> ring) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PairInt &before = ring[(i + n - 1) % n], &at = ring[i], &after = ring[(i + 1) % n];
        if (foldsBack(before, at, after)) return false;
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (segmentsMeet(at, after, ring[j], ring[(j + 1) % n])) return false;
        }
    }
    return true;
}

bool isSimplePath(std::span<const PairInt> path) {
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (path[i] == path[i + 1] || (i > 0 && foldsBack(path[i - 1], path[i], path[i + 1]))) return false;
        for (std::size_t j = i + 2; j + 1 < path.size(); ++j) {
            if (segmentsMeet(path[i], path[i + 1], path[j], path[j + 1])) return false;
        }
    }
    return true;
}

bool insidesMeet(const GridTriangle& a, const GridTriangle& b) {
    if (turnSign(a[0], a[1], a[2]) != 0 || turnSign(b[0], b[1], b[2]) != 0) {
        return !separatedBySidesOf(a, b) && !separatedBySidesOf(b, a);
    }
    // Two upright ones meet where they stand on one line, and their segments overlap.
    const auto [from, to] = longestSide(a);
    const auto [start, end] = longestSide(b);
    if (from == to || start == end || turnSign(from, to, start) != 0 || turnSign(from, to, end) != 0) return false;
    const int64_t length = alongEdge(from, to, to), s = alongEdge(from, to, start), e = alongEdge(from, to, end);
    return std::max(s, e) > 0 && std::min(s, e) < length;
}

int inCircleSignExact(const PairInt& a, const PairInt& b, const PairInt& c, const PairInt& d) {
    // Past the filter the determinant is known to be far below 2^127, so it comes out right even where its terms wrap
    // around.
    const auto exact = static_cast<__int128_t>(inCircleDeterminant<__uint128_t>({a, d}, {b, d}, {c, d}));
    return (exact > 0) - (exact < 0);
}
