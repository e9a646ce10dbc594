// Where snapping laid the two sides of a slit of one shell onto one grid line, running it both ways, the union of the
// section fills the slit along it. Segments are grouped by the line they lie on and the stretches run both ways are
// found; a stretch is parted where another shell's side crosses it, and each piece is judged a slit's by the windings
// beside it.

#include "hollow/wall/slit_finders.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <tuple>

#include "geometry/spatial/near_pairs.h"

namespace {

/// A segment on the snapping grid, as a run along its line: the line by its reduced direction and its distance from
/// the origin across it, the run by its ends' positions along it.
struct Run {
    std::int64_t dx = 0, dy = 0;  // reduced direction of the line, pointing into the upper half-plane or along +x
    std::int64_t across = 0;      // dx * y - dy * x of every point of the line
    int shell = 0;
    std::int64_t from = 0, to = 0;  // positions along the line: dx * x + dy * y, from < to
    bool forward = true;            // whether the segment runs the line's way
    std::size_t segment = 0;

    auto line() const { return std::tie(dx, dy, across, shell); }
};

std::int64_t onSnapGrid(float coordinate) { return std::llround(coordinate / XYPath::kSnapStep); }

Run runOf(const Segement<FVector2D>& segment, int shell, std::size_t index) {
    const std::int64_t ax = onSnapGrid(segment.start.x), ay = onSnapGrid(segment.start.y);
    const std::int64_t bx = onSnapGrid(segment.end.x), by = onSnapGrid(segment.end.y);
    std::int64_t dx = bx - ax, dy = by - ay;
    const std::int64_t common = std::gcd(dx, dy);
    dx /= common, dy /= common;
    const bool forward = dy > 0 || (dy == 0 && dx > 0);
    if (!forward) dx = -dx, dy = -dy;
    const std::int64_t a = dx * ax + dy * ay, b = dx * bx + dy * by;
    return {dx, dy, dx * ay - dy * ax, shell, std::min(a, b), std::max(a, b), forward, index};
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

/// The strip round the piece of the line from position `from` to `to`, `halfWidth` either side of it, and `before`
/// and `after` beyond its ends (grid units).
ClipperLib::Path stripAlong(const Run& line, double from, double to, double before, double after, double scale,
                            int halfWidth) {
    // A point of the line at position t is (t * d + across * n) / |d|^2 on the snapping grid, n = (-dy, dx).
    const double length2 = static_cast<double>(line.dx * line.dx + line.dy * line.dy);
    const double units = XYPath::kSnapStep * scale;  // grid units per step of the snapping
    const auto at = [&](double t) {
        return std::pair((t * line.dx - line.across * line.dy) / length2 * units,
                         (t * line.dy + line.across * line.dx) / length2 * units);
    };
    const double length = std::sqrt(length2);
    const double ux = line.dx / length * halfWidth, uy = line.dy / length * halfWidth;  // across, turned
    const double bx = line.dx / length * before, by = line.dy / length * before;
    const double ax = line.dx / length * after, ay = line.dy / length * after;
    const auto [fx, fy] = at(from);
    const auto [tx, ty] = at(to);
    const auto corner = [](double x, double y) { return ClipperLib::IntPoint(std::llround(x), std::llround(y)); };
    return {corner(fx - bx + uy, fy - by - ux), corner(tx + ax + uy, ty + ay - ux), corner(tx + ax - uy, ty + ay + ux),
            corner(fx - bx - uy, fy - by + ux)};
}

/// The points on either side of the piece of the line from `from` to `to` where it is judged a slit: its own shell
/// winds round both, where a fin that snapping laid flat has none, and no other shell's solid fills them. A small body
/// whose cut snapping laid onto one line, sunk in another, is a fin of its own shell inside the other's solid, and no
/// slit.
std::array<WindingProbe, 2> slitProbes(const Run& line, double from, double to) {
    const double length2 = static_cast<double>(line.dx * line.dx + line.dy * line.dy);
    const double t = 0.5 * (from + to);
    const double x = (t * line.dx - line.across * line.dy) / length2,
                 y = (t * line.dy + line.across * line.dx) / length2;
    // Off the line by a quarter of the way to the next line of the grid that runs beside it.
    const double side = 0.25 / std::sqrt(length2);
    const auto off = [&](double way) {
        return WindingProbe{DVector2D(x - way * side * line.dy, y + way * side * line.dx), line.shell};
    };
    return {off(1.0), off(-1.0)};
}

/// Where the cut crosses the line, as a position along it; none where it runs beside the line or along it.
std::optional<double> crossingOf(const Run& line, const SectionCut& cut) {
    const auto across = [&](const DVector2D& p) { return line.dx * p.y - line.dy * p.x - line.across; };
    const double a = across(cut.a), b = across(cut.b);
    if (a == b || (a > 0 && b > 0) || (a < 0 && b < 0)) return std::nullopt;
    const auto position = [&](const DVector2D& p) { return line.dx * p.x + line.dy * p.y; };
    return position(cut.a) + a / (a - b) * (position(cut.b) - position(cut.a));
}

/// Where a shell's snapped sides run the line both ways: between `from` and `to` (positions along it), over the runs
/// of the line from `first` to `last`, and the positions between them where other shells' sides cross it.
struct BothWays {
    std::size_t first = 0, last = 0;
    std::vector<double> bounds;  // from, the crossings in order, to
};

/// Parts each stretch where other shells' sides cross it: another body's solid may begin or end in the slit there.
void partWhereOtherShellsCross(std::vector<BothWays>& stretches, std::span<const Run> runs,
                               std::span<const SectionCut> cuts) {
    if (std::ranges::all_of(cuts, [&](const SectionCut& cut) { return cut.shell == cuts.front().shell; })) return;
    std::vector<Extent2D> boxes(cuts.size());
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        const auto [lowX, highX] = std::minmax(cuts[k].a.x, cuts[k].b.x);
        const auto [lowY, highY] = std::minmax(cuts[k].a.y, cuts[k].b.y);
        boxes[k] = {lowX, highX, lowY, highY};
    }
    const auto others = otherShellsNear(cuts, nearPairs(boxes, /*finestCell=*/1));
    if (others.empty()) return;
    for (BothWays& stretch : stretches) {
        const double from = stretch.bounds.front(), to = stretch.bounds.back();
        std::vector<double> crossings;
        for (std::size_t k = stretch.first; k < stretch.last; ++k) {
            const Run& run = runs[k];
            if (run.to <= from || run.from >= to) continue;
            for (const auto& [_, other] : othersNear(others, run.segment)) {
                const std::optional<double> at = crossingOf(run, cuts[other]);
                if (at && from < *at && *at < to) crossings.push_back(*at);
            }
        }
        std::ranges::sort(crossings);
        crossings.erase(std::unique(crossings.begin(), crossings.end()), crossings.end());
        stretch.bounds.insert(stretch.bounds.begin() + 1, crossings.begin(), crossings.end());
    }
}

}  // namespace

ClipperLib::Paths oneLineSlits(std::span<const Segement<FVector2D>> segments, std::span<const int> shells, double scale,
                               int halfWidth) {
    std::vector<Run> runs;
    runs.reserve(segments.size());
    for (std::size_t k = 0; k < segments.size(); ++k)
        runs.push_back(runOf(segments[k], shells.empty() ? 0 : shells[k], k));
    std::ranges::sort(runs, [](const Run& a, const Run& b) { return a.line() < b.line(); });

    std::vector<BothWays> stretches;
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
                if (from < to) {
                    stretches.push_back({first, last, {static_cast<double>(from), static_cast<double>(to)}});
                }
                (back[i].second < ahead[j].second ? i : j) += 1;
            }
        }
        first = last;
    }
    if (stretches.empty()) return {};

    std::vector<SectionCut> cuts(segments.size());
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const Segement<FVector2D>& segment = segments[k];
        cuts[k] = {
            DVector2D(static_cast<double>(onSnapGrid(segment.start.x)),
                      static_cast<double>(onSnapGrid(segment.start.y))),
            DVector2D(static_cast<double>(onSnapGrid(segment.end.x)), static_cast<double>(onSnapGrid(segment.end.y))),
            shells.empty() ? 0 : shells[k]};
    }
    partWhereOtherShellsCross(stretches, runs, cuts);
    std::vector<WindingProbe> probes;
    for (const BothWays& stretch : stretches) {
        for (std::size_t piece = 0; piece + 1 < stretch.bounds.size(); ++piece) {
            const Run& line = runs[stretch.first];
            for (const WindingProbe& probe : slitProbes(line, stretch.bounds[piece], stretch.bounds[piece + 1]))
                probes.push_back(probe);
        }
    }
    const std::vector<Winding> windings = windingsAt(cuts, probes);
    ClipperLib::Paths strips;
    std::size_t next = 0;
    for (const BothWays& stretch : stretches) {
        const auto isSlit = [&](std::size_t piece) {
            return std::ranges::all_of(std::span(windings).subspan(next + 2 * piece, 2),
                                       [](const Winding& winding) { return winding.own != 0 && winding.others == 0; });
        };
        const auto lay = [&](std::size_t from, std::size_t to) {
            const double before = from == 0 ? halfWidth : 0, after = to + 1 == stretch.bounds.size() ? halfWidth : 0;
            strips.push_back(stripAlong(runs[stretch.first], stretch.bounds[from], stretch.bounds[to], before, after,
                                        scale, halfWidth));
        };
        layKeptRuns(stretch.bounds.size() - 1, isSlit, lay);
        next += 2 * (stretch.bounds.size() - 1);
    }
    return strips;
}
