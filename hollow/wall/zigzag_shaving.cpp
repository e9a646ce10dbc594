#include "hollow/wall/zigzag_shaving.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "hollow/wall/hollow.h"
#include "slicing/contour/xy_path.h"

namespace {

constexpr double kJitter = 2 * (XYPath::kSnapStep * Hollow::kScale);  // grid units; the most that a shave cuts off
constexpr double kZigzagSide = 4 * kJitter;                           // a zigzag's sides are no longer
constexpr double kZigzagTurn = 0.5;  // the sine of the least turn, either way, at each end of a zigzag's side
constexpr std::size_t kFewestZigzags = 64;
constexpr std::size_t kPointsPerZigzag = 8;  // a ring zigzags where this many points or fewer hold a zigzag each
constexpr std::size_t kLongestChord = 32;    // points passed by one chord at the most

/// Whether the ring turns one way and straight back the other, on short sides, at so many of its points that its
/// offset would cross itself far more often than it has points.
bool zigzags(const ClipperLib::Path& ring) {
    const std::size_t n = ring.size();
    if (n < kFewestZigzags) return false;
    // The sine of the turn at each point, 0 where a side is long.
    std::vector<double> turns(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ClipperLib::IntPoint& a = ring[(i + n - 1) % n];
        const ClipperLib::IntPoint& b = ring[i];
        const ClipperLib::IntPoint& c = ring[(i + 1) % n];
        const double ux = static_cast<double>(b.X - a.X), uy = static_cast<double>(b.Y - a.Y);
        const double vx = static_cast<double>(c.X - b.X), vy = static_cast<double>(c.Y - b.Y);
        const double u = std::hypot(ux, uy), v = std::hypot(vx, vy);
        turns[i] = u > 0 && v > 0 && u <= kZigzagSide && v <= kZigzagSide ? (ux * vy - uy * vx) / (u * v) : 0;
    }
    std::size_t zigzagging = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double before = turns[(i + n - 1) % n], at = turns[i];
        if (std::abs(before) >= kZigzagTurn && std::abs(at) >= kZigzagTurn && (before > 0) != (at > 0)) ++zigzagging;
    }
    return zigzagging >= kFewestZigzags && zigzagging * kPointsPerZigzag >= n;
}

/// Whether every point strictly between `from` and `to` (which may run past the end once) lies on the outer side of the
/// chord between them, the right of a ring that has its solid on the left, and within `tol` of it.
bool chordShavesOuterSide(const ClipperLib::Path& ring, std::size_t from, std::size_t to, double tol, double longest) {
    const std::size_t n = ring.size();
    const ClipperLib::IntPoint& a = ring[from];
    const ClipperLib::IntPoint& b = ring[to % n];
    const double dx = static_cast<double>(b.X - a.X), dy = static_cast<double>(b.Y - a.Y);
    const double length = std::hypot(dx, dy);
    if (length == 0 || length > longest) return false;
    for (std::size_t k = from + 1; k < to; ++k) {
        const ClipperLib::IntPoint& p = ring[k % n];
        const double left = (dx * static_cast<double>(p.Y - a.Y) - dy * static_cast<double>(p.X - a.X)) / length;
        if (left > 0 || left < -tol) return false;
    }
    return true;
}

/// The ring without the points that chords within `tol` of its outer side pass by: it only shrinks, as long as its
/// solid lies on its left. The first point stays. `longest`, grid units: no chord is longer.
void shaveOuterSide(ClipperLib::Path& ring, double tol, double longest) {
    const std::size_t n = ring.size();
    ClipperLib::Path kept = {ring.front()};
    for (std::size_t from = 0;;) {
        std::size_t to = from + 1;
        while (to < n && to - from < kLongestChord && chordShavesOuterSide(ring, from, to + 1, tol, longest)) ++to;
        if (to >= n) break;
        kept.push_back(ring[to]);
        from = to;
    }
    ring.swap(kept);
}

}  // namespace

void shaveZigzags(ClipperLib::Path& ring, double longestChord) {
    if (zigzags(ring)) shaveOuterSide(ring, kJitter, longestChord);
}
