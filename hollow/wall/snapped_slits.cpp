#include "hollow/wall/snapped_slits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

/// A segment on the snapping grid, as a run along its line: the line by its reduced direction and its distance from
/// the origin across it, the run by its ends' positions along it.
struct Run {
    std::int64_t dx = 0, dy = 0;  // reduced direction of the line, pointing into the upper half-plane or along +x
    std::int64_t across = 0;      // dx * y - dy * x of every point of the line
    int shell = 0;
    std::int64_t from = 0, to = 0;  // positions along the line: dx * x + dy * y, from < to
    bool forward = true;            // whether the segment runs the line's way

    auto line() const { return std::tie(dx, dy, across, shell); }
};

std::int64_t onSnapGrid(float coordinate) { return std::llround(coordinate / XYPath::kSnapStep); }

Run runOf(const Segement<FVector2D>& segment, int shell) {
    const std::int64_t ax = onSnapGrid(segment.start.x), ay = onSnapGrid(segment.start.y);
    const std::int64_t bx = onSnapGrid(segment.end.x), by = onSnapGrid(segment.end.y);
    std::int64_t dx = bx - ax, dy = by - ay;
    const std::int64_t common = std::gcd(dx, dy);
    dx /= common, dy /= common;
    const bool forward = dy > 0 || (dy == 0 && dx > 0);
    if (!forward) dx = -dx, dy = -dy;
    const std::int64_t a = dx * ax + dy * ay, b = dx * bx + dy * by;
    return {dx, dy, dx * ay - dy * ax, shell, std::min(a, b), std::max(a, b), forward};
}

/// The union of the runs' spans, sorted.
std::vector<std::pair<std::int64_t, std::int64_t>> spansOf(std::vector<std::pair<std::int64_t, std::int64_t>> spans) {
    std::ranges::sort(spans);
    std::vector<std::pair<std::int64_t, std::int64_t>> merged;
    for (const auto& span : spans) {
        if (!merged.empty() && span.first <= merged.back().second) {
            merged.back().second = std::max(merged.back().second, span.second);
        } else {
            merged.push_back(span);
        }
    }
    return merged;
}

/// The strip round the piece of the line from position `from` to `to`.
ClipperLib::Path stripOf(const Run& line, std::int64_t from, std::int64_t to, double scale, int halfWidth) {
    // A point of the line at position t is (t * d + across * n) / |d|^2 on the snapping grid, n = (-dy, dx).
    const double length2 = static_cast<double>(line.dx * line.dx + line.dy * line.dy);
    const double units = XYPath::kSnapStep * scale;  // grid units per step of the snapping
    const auto at = [&](double t) {
        return std::pair((t * line.dx - line.across * line.dy) / length2 * units,
                         (t * line.dy + line.across * line.dx) / length2 * units);
    };
    const double length = std::sqrt(length2);
    const double ux = line.dx / length * halfWidth, uy = line.dy / length * halfWidth;
    const auto [fx, fy] = at(static_cast<double>(from));
    const auto [tx, ty] = at(static_cast<double>(to));
    const auto corner = [](double x, double y) { return ClipperLib::IntPoint(std::llround(x), std::llround(y)); };
    return {corner(fx - ux + uy, fy - uy - ux), corner(tx + ux + uy, ty + uy - ux), corner(tx + ux - uy, ty + uy + ux),
            corner(fx - ux - uy, fy - uy + ux)};
}

/// How many times the segments of `shell`, and those of the other shells, wind round the point (x, y) of the
/// snapping grid: the sum of the crossings of a ray from it toward +x, each by its way.
std::pair<int, int> windings(std::span<const Segement<FVector2D>> segments, std::span<const int> shells, int shell,
                             double x, double y) {
    int own = 0, others = 0;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const double ax = onSnapGrid(segments[k].start.x), ay = onSnapGrid(segments[k].start.y);
        const double bx = onSnapGrid(segments[k].end.x), by = onSnapGrid(segments[k].end.y);
        // Half-open in y, so that a ray through a corner counts it once.
        const int way = ay <= y && y < by ? 1 : by <= y && y < ay ? -1 : 0;
        if (way == 0 || ax + (y - ay) / (by - ay) * (bx - ax) <= x) continue;
        ((shells.empty() ? 0 : shells[k]) == shell ? own : others) += way;
    }
    return {own, others};
}

/// Whether the piece of the line from `from` to `to` is a slit: its own shell winds round either side of it, where a
/// fin that snapping laid flat has none, and no other shell's solid fills it. A small body whose cut snapping laid
/// onto one line, sunk in another, is a fin of its own shell inside the other's solid, and no slit.
bool isSlit(const Run& line, std::int64_t from, std::int64_t to, std::span<const Segement<FVector2D>> segments,
            std::span<const int> shells) {
    const double length2 = static_cast<double>(line.dx * line.dx + line.dy * line.dy);
    const double t = 0.5 * static_cast<double>(from + to);
    const double x = (t * line.dx - line.across * line.dy) / length2,
                 y = (t * line.dy + line.across * line.dx) / length2;
    // Off the line by a quarter of the way to the next line of the grid that runs beside it.
    const double side = 0.25 / std::sqrt(length2);
    for (const double way : {1.0, -1.0}) {
        const auto [own, others] =
            windings(segments, shells, line.shell, x - way * side * line.dy, y + way * side * line.dx);
        if (own == 0 || others != 0) return false;
    }
    return true;
}

}  // namespace

ClipperLib::Paths snappedSlits(std::span<const Segement<FVector2D>> segments, std::span<const int> shells, double scale,
                               int halfWidth) {
    std::vector<Run> runs;
    runs.reserve(segments.size());
    for (std::size_t k = 0; k < segments.size(); ++k)
        runs.push_back(runOf(segments[k], shells.empty() ? 0 : shells[k]));
    std::ranges::sort(runs, [](const Run& a, const Run& b) { return a.line() < b.line(); });

    ClipperLib::Paths strips;
    for (std::size_t first = 0; first < runs.size();) {
        std::size_t last = first + 1;
        while (last < runs.size() && runs[last].line() == runs[first].line()) ++last;
        std::vector<std::pair<std::int64_t, std::int64_t>> ways[2];
        for (std::size_t k = first; k < last; ++k) ways[runs[k].forward].emplace_back(runs[k].from, runs[k].to);
        if (!ways[0].empty() && !ways[1].empty()) {
            const auto back = spansOf(std::move(ways[0])), ahead = spansOf(std::move(ways[1]));
            // Where the line is run both ways, the two sides met there.
            for (std::size_t i = 0, j = 0; i < back.size() && j < ahead.size();) {
                const std::int64_t from = std::max(back[i].first, ahead[j].first);
                const std::int64_t to = std::min(back[i].second, ahead[j].second);
                if (from < to && isSlit(runs[first], from, to, segments, shells))
                    strips.push_back(stripOf(runs[first], from, to, scale, halfWidth));
                (back[i].second < ahead[j].second ? i : j) += 1;
            }
        }
        first = last;
    }
    return strips;
}
