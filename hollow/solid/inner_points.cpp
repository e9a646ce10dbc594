#include "hollow/solid/inner_points.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "hollow/solid/turned_faces.h"

namespace {

// A point this many drifts from the border, and the border's sides, give faces that no move turns.
constexpr double kSafeDistance = 16;

struct Point {
    double x = 0;
    double y = 0;
};

Point operator-(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y}; }
double cross(const Point& a, const Point& b) { return a.x * b.y - a.y * b.x; }
double dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y; }

Point pointOf(const FVector3D& corner) { return {corner.x, corner.y}; }
Point pointOf(const FVector2D& corner) { return {corner.x, corner.y}; }

/// Positive where `p` lies within the circle through a, b and c, taken counter-clockwise. Of a face nearly in line,
/// whichever way it turns, that is roughly the half-plane beyond its longest side.
double inCircle(const Point& a, const Point& b, const Point& c, const Point& p) {
    const Point ap = a - p, bp = b - p, cp = c - p;
    return dot(ap, ap) * cross(bp, cp) - dot(bp, bp) * cross(ap, cp) + dot(cp, cp) * cross(ap, bp);
}

double distanceToSide(const Point& p, const BorderSide& side) {
    const Point a = pointOf(side.first), b = pointOf(side.second);
    const Point ab = b - a, ap = p - a;
    const double length2 = dot(ab, ab);
    const double along = length2 > 0 ? std::clamp(dot(ap, ab) / length2, 0.0, 1.0) : 0.0;
    const Point foot{a.x + along * ab.x, a.y + along * ab.y};
    return std::hypot(p.x - foot.x, p.y - foot.y);
}

/// How far from `from` along the unit `direction` the first side of the border is met; infinity when none is.
double freeReach(const Point& from, const Point& direction, std::span<const BorderSide> border) {
    double reach = std::numeric_limits<double>::infinity();
    for (const BorderSide& side : border) {
        const Point a = pointOf(side.first), b = pointOf(side.second);
        const Point ab = b - a;
        const double across = cross(direction, ab);
        if (across == 0) continue;
        const Point toA = a - from;
        const double t = cross(toA, ab) / across;
        const double s = cross(toA, direction) / across;
        if (t > 0 && s >= 0 && s <= 1) reach = std::min(reach, t);
    }
    return reach;
}

/// The corner from which the longest side of the face starts; the side runs to the next corner.
int longestSide(const std::array<Point, 3>& face) {
    const auto lengthOf = [&](int k) {
        const Point side = face[(k + 1) % 3] - face[k];
        return dot(side, side);
    };
    int longest = 0;
    for (int k = 1; k < 3; ++k) {
        if (lengthOf(k) > lengthOf(longest)) longest = k;
    }
    return longest;
}

/// From the middle of a counter-clockwise face, away from the far corner of its longest side: as far as the centre of
/// its circle, where that lies beyond the side, and halfway at most to the border. Nothing where that comes nearer
/// than `safe` (mm) to the border.
std::optional<Point> pointBeyond(const std::array<Point, 3>& face, std::span<const BorderSide> border, double safe) {
    const int longest = longestSide(face);
    const Point side = face[(longest + 1) % 3] - face[longest];
    const double length = std::hypot(side.x, side.y);
    if (length == 0) return std::nullopt;
    const Point away{side.y / length, -side.x / length};  // the far corner lies to the left of the side
    const Point middle{(face[0].x + face[1].x + face[2].x) / 3, (face[0].y + face[1].y + face[2].y) / 3};

    double reach = std::numeric_limits<double>::infinity();
    const Point ab = face[1] - face[0], ac = face[2] - face[0];
    if (const double doubled = 2 * cross(ab, ac); doubled != 0) {
        const Point centre{face[0].x + (ac.y * dot(ab, ab) - ab.y * dot(ac, ac)) / doubled,
                           face[0].y + (ab.x * dot(ac, ac) - ac.x * dot(ab, ab)) / doubled};
        if (const double beyond = dot(centre - middle, away); beyond > 0) reach = beyond;
    }
    const double free = freeReach(middle, away, border);
    if (!std::isfinite(free)) return std::nullopt;
    const double along = std::min(reach, free / 2);
    const Point inner{middle.x + along * away.x, middle.y + along * away.y};
    if (std::ranges::any_of(border, [&](const BorderSide& s) { return distanceToSide(inner, s) < safe; })) {
        return std::nullopt;
    }
    return inner;
}

}  // namespace

std::vector<FVector2D> innerPointsFor(std::span<const FVector3D> corners, const std::vector<std::array<int, 3>>& faces,
                                      std::span<const BorderSide> border, double drift) {
    const double safe = kSafeDistance * drift;
    std::vector<Point> found;
    for (const auto& [a, b, c] : faces) {
        if (!mayTurnOver(corners[a], corners[b], corners[c], drift)) continue;
        const std::array<Point, 3> face{pointOf(corners[a]), pointOf(corners[b]), pointOf(corners[c])};
        // A point found already within its circle will take the face apart when the floor is laid again.
        if (std::ranges::any_of(found, [&](const Point& q) { return inCircle(face[0], face[1], face[2], q) > 0; })) {
            continue;
        }
        const std::optional<Point> inner = pointBeyond(face, border, safe);
        if (!inner || std::ranges::any_of(
                          found, [&](const Point& q) { return std::hypot(q.x - inner->x, q.y - inner->y) < safe; })) {
            continue;
        }
        found.push_back(*inner);
    }
    std::vector<FVector2D> points;
    for (const Point& point : found) points.emplace_back(static_cast<float>(point.x), static_cast<float>(point.y));
    return points;
}
