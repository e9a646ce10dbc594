// Where one side of a slit is cut by its face's diagonal and the other is not, the snapped sides may swap over a
// stretch, off any one line, and the union of the section fills the slit there. Pairs of one shell's sides that run
// nearly opposite ways within a few grid steps of each other, and face each other across space as cut, are tried in
// the order of a sweep along x; the stretch where their snapped forms lie the wrong way round is kept where it runs on
// long enough, parted where another shell's side crosses it, and each piece is judged open at its middle.

#include "hollow/wall/slit_finders.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>

#include "geometry/spatial/near_pairs.h"
#include "geometry/triangulation/grid_geometry.h"

namespace {

// mm. Snapping moves each cut end by less than a step on either axis, so two sides farther apart than this stay
// apart, in their order, however they snap.
constexpr double kMeetingReach = 3 * XYPath::kSnapStep;
// mm. A slit closed over a stretch shorter than this keeps its wall: the section's inset by the wall reaches across
// the stretch from the open slit beside it. The tip of a notch narrower than a step, whose sides snapping laid onto
// each other, is closed over far less.
constexpr double kShortestClosure = 10 * XYPath::kSnapStep;
// The sides of a slit run nearly opposite ways; two that turn further than this from it are the sides of a notch,
// which meet at its corner, snapped or not.
constexpr double kFacingCos = std::numbers::sqrt2 / 2;  // of 45 degrees

/// One side of the section: as the face was cut (mm) and as the union takes it, snapped and on its grid.
struct Side {
    DVector2D start, end;
    DVector2D gridStart, gridEnd;
    int shell = 0;
    double lowX = 0, highX = 0, lowY = 0, highY = 0;  // of the cut, mm
};

/// Where `other` runs beside the side from `start` to `end`: the stretch of the side that it spans, as distances from
/// the side's start, and how far it lies to the right of the side at either end of the stretch (negative on its left,
/// where the side's own solid is).
struct Beside {
    double from = 0, to = 0;
    double acrossFrom = 0, acrossTo = 0;

    double acrossAt(double at) const { return acrossFrom + (acrossTo - acrossFrom) * (at - from) / (to - from); }
};

std::optional<Beside> besideOf(const DVector2D& start, const DVector2D& end, const DVector2D& otherStart,
                               const DVector2D& otherEnd) {
    const DVector2D along = end - start;
    const double length = along.length();
    // Divided last, so that a point on the side's line lies at 0 exactly where the coordinates are whole.
    const auto alongOf = [&](const DVector2D& p) { return DVector2D::dotProduct(p - start, along) / length; };
    const auto acrossOf = [&](const DVector2D& p) { return DVector2D::crossProduct(p - start, along) / length; };
    const double a = alongOf(otherStart), b = alongOf(otherEnd);
    const double from = std::max(0.0, std::min(a, b)), to = std::min(length, std::max(a, b));
    if (!(from < to)) return std::nullopt;
    const double acrossA = acrossOf(otherStart), acrossB = acrossOf(otherEnd);
    const auto acrossAt = [&](double at) { return acrossA + (acrossB - acrossA) * (at - a) / (b - a); };
    // At an end of the other, its own point, so that sides that share a point meet there exactly.
    const auto endAcross = [&](double at) { return at == a ? acrossA : at == b ? acrossB : acrossAt(at); };
    return Beside{from, to, endAcross(from), endAcross(to)};
}

/// The stretch of `beside` where the other lies on the side's left or on it, where a slit's far side lies to its
/// right: where snapping crossed the two sides or laid them onto each other. A point that both share is no stretch.
std::optional<std::pair<double, double>> wrongWay(const Beside& beside) {
    const double a = beside.acrossFrom, b = beside.acrossTo;
    if (a <= 0 && b <= 0) return std::pair(beside.from, beside.to);
    if (a >= 0 && b >= 0) return std::nullopt;
    const double crossing = beside.from + (beside.to - beside.from) * a / (a - b);
    return a < 0 ? std::pair(beside.from, crossing) : std::pair(crossing, beside.to);
}

/// The section as cut: its sides, and the cuts that snapping took to a point.
std::vector<SectionCut> sectionAsCut(std::span<const Side> sides, std::span<const Segement<FVector2D>> lost,
                                     std::span<const int> lostShells) {
    std::vector<SectionCut> cuts;
    cuts.reserve(sides.size() + lost.size());
    for (const Side& side : sides) cuts.push_back({side.start, side.end, side.shell});
    for (std::size_t k = 0; k < lost.size(); ++k) {
        cuts.push_back({DVector2D(lost[k].start), DVector2D(lost[k].end), lostShells.empty() ? 0 : lostShells[k]});
    }
    return cuts;
}

/// The strip over the stretch of the snapped side from `from` to `to` (grid units from its start), covering it and
/// the other side beside it, `halfWidth` beyond both, and `before` and `after` beyond the stretch's ends;
/// counter-clockwise.
ClipperLib::Path stripOver(const Side& side, const Beside& beside, double from, double to, double before, double after,
                           int halfWidth) {
    const DVector2D along = side.gridEnd - side.gridStart;
    const DVector2D unit = along / along.length();
    const DVector2D right(unit.y, -unit.x);
    const double low = std::min({0.0, beside.acrossAt(from), beside.acrossAt(to)}) - halfWidth;
    const double high = std::max({0.0, beside.acrossAt(from), beside.acrossAt(to)}) + halfWidth;
    const auto corner = [&](double at, double across) {
        const DVector2D p = side.gridStart + unit * at + right * across;
        return ClipperLib::IntPoint(std::llround(p.x), std::llround(p.y));
    };
    ClipperLib::Path strip = {corner(from - before, low), corner(to + after, low), corner(to + after, high),
                              corner(from - before, high)};
    if (!ClipperLib::Orientation(strip)) std::ranges::reverse(strip);
    return strip;
}

/// A stretch where snapping crossed a slit's sides: along the snapped near side `side` from `from` to `to` (grid
/// units from its start), with the far side beside it as cut and as snapped, and the strip over all of it.
struct Closure {
    std::size_t side = 0;
    Beside cut, snapped;
    double from = 0, to = 0;
    ClipperLib::Path strip;
};

/// Where sides `a` and `b` of one shell are a slit's and snapping crossed them, the stretch that the slit needs kept
/// along `a`.
std::optional<Closure> closureOf(const Side& a, const Side& b, int halfWidth) {
    const DVector2D alongA = a.end - a.start, alongB = b.end - b.start;
    if (DVector2D::dotProduct(alongA, alongB) >= -kFacingCos * alongA.length() * alongB.length()) return std::nullopt;
    // As cut, the far side lies to the right of the near one, near it: a slit, where a fin's lies to its left.
    const std::optional<Beside> cut = besideOf(a.start, a.end, b.start, b.end);
    if (!cut || cut->acrossAt((cut->from + cut->to) / 2) <= 0 ||
        std::min(cut->acrossFrom, cut->acrossTo) >= kMeetingReach)
        return std::nullopt;
    const std::optional<Beside> snapped = besideOf(a.gridStart, a.gridEnd, b.gridStart, b.gridEnd);
    if (!snapped) return std::nullopt;
    // Sides that snapping laid onto one line are the other finder's.
    if (snapped->acrossFrom == 0 && snapped->acrossTo == 0) return std::nullopt;
    const std::optional<std::pair<double, double>> wrong = wrongWay(*snapped);
    if (!wrong) return std::nullopt;
    const auto [from, to] = *wrong;
    return Closure{0, *cut, *snapped, from, to, stripOver(a, *snapped, from, to, halfWidth, halfWidth, halfWidth)};
}

/// The slit's middle as cut (mm), across from the point `at` grid units along the snapped near side `a`.
DVector2D middleOf(const Side& a, const Beside& cut, double at, double scale) {
    const DVector2D gridAlong = a.gridEnd - a.gridStart;
    const DVector2D onGrid = a.gridStart + gridAlong * (at / gridAlong.length());
    const DVector2D alongA = a.end - a.start;
    const double length = alongA.length();
    const double along = std::clamp(DVector2D::dotProduct(onGrid / scale - a.start, alongA) / length, cut.from, cut.to);
    const DVector2D unit = alongA / length;
    return a.start + unit * along + DVector2D(unit.y, -unit.x) * (cut.acrossAt(along) / 2);
}

/// Where `cuts` cross the slit's middle line as cut over the closure, as points of its stretch (grid units along the
/// snapped near side `a`), in order: there another body's solid may begin or end in the slit.
std::vector<double> crossingsOf(const Closure& closure, const Side& a, std::span<const SectionCut> cuts, double scale) {
    const DVector2D alongA = a.end - a.start;
    const DVector2D unit = alongA / alongA.length();
    const DVector2D right(unit.y, -unit.x);
    const DVector2D start = a.start + unit * closure.cut.from + right * (closure.cut.acrossFrom / 2);
    const DVector2D line = a.start + unit * closure.cut.to + right * (closure.cut.acrossTo / 2) - start;
    const DVector2D gridAlong = a.gridEnd - a.gridStart;
    const DVector2D gridUnit = gridAlong / gridAlong.length();
    std::vector<double> crossings;
    for (const SectionCut& cut : cuts) {
        const DVector2D way = cut.b - cut.a;
        const double turn = DVector2D::crossProduct(line, way);
        if (turn == 0) continue;
        const double onLine = DVector2D::crossProduct(cut.a - start, way) / turn;
        const double onCut = DVector2D::crossProduct(cut.a - start, line) / turn;
        if (onLine < 0 || onLine > 1 || onCut < 0 || onCut > 1) continue;
        const double at = DVector2D::dotProduct((start + line * onLine) * scale - a.gridStart, gridUnit);
        if (closure.from < at && at < closure.to) crossings.push_back(at);
    }
    std::ranges::sort(crossings);
    crossings.erase(std::unique(crossings.begin(), crossings.end()), crossings.end());
    return crossings;
}

/// The closures that run on into one another over at least kShortestClosure; one meets another where their strips'
/// extents do.
std::vector<Closure> longClosures(std::vector<Closure> closures, double scale) {
    struct Extent {
        ClipperLib::cInt lowX, highX, lowY, highY;
    };
    std::vector<Extent> extents;
    for (const Closure& closure : closures) {
        const ClipperLib::Path& strip = closure.strip;
        Extent& extent = extents.emplace_back(strip[0].X, strip[0].X, strip[0].Y, strip[0].Y);
        for (const ClipperLib::IntPoint& corner : strip) {
            extent = {std::min(extent.lowX, corner.X), std::max(extent.highX, corner.X),
                      std::min(extent.lowY, corner.Y), std::max(extent.highY, corner.Y)};
        }
    }
    std::vector<std::size_t> joined(closures.size());
    std::iota(joined.begin(), joined.end(), 0);
    const auto rootOf = [&](std::size_t k) {
        while (joined[k] != k) k = joined[k] = joined[joined[k]];
        return k;
    };
    std::vector<Extent2D> boxes;
    boxes.reserve(extents.size());
    for (const Extent& extent : extents) {
        boxes.push_back({static_cast<double>(extent.lowX), static_cast<double>(extent.highX),
                         static_cast<double>(extent.lowY), static_cast<double>(extent.highY)});
    }
    for (const auto& [i, j] : nearPairs(boxes, /*finestCell=*/1)) {
        const Extent &a = extents[i], &b = extents[j];
        if (a.lowX <= b.highX && b.lowX <= a.highX && a.lowY <= b.highY && b.lowY <= a.highY)
            joined[rootOf(j)] = rootOf(i);
    }
    std::vector<Extent> together(
        closures.size(), {std::numeric_limits<ClipperLib::cInt>::max(), std::numeric_limits<ClipperLib::cInt>::min(),
                          std::numeric_limits<ClipperLib::cInt>::max(), std::numeric_limits<ClipperLib::cInt>::min()});
    for (std::size_t k = 0; k < closures.size(); ++k) {
        Extent& all = together[rootOf(k)];
        all = {std::min(all.lowX, extents[k].lowX), std::max(all.highX, extents[k].highX),
               std::min(all.lowY, extents[k].lowY), std::max(all.highY, extents[k].highY)};
    }
    std::vector<Closure> kept;
    for (std::size_t k = 0; k < closures.size(); ++k) {
        const Extent& all = together[rootOf(k)];
        const double length =
            std::hypot(static_cast<double>(all.highX - all.lowX), static_cast<double>(all.highY - all.lowY));
        if (length >= kShortestClosure * scale) kept.push_back(std::move(closures[k]));
    }
    return kept;
}

/// The sides of the section, as cut and as snapped.
std::vector<Side> sidesOf(std::span<const Segement<FVector2D>> cuts, std::span<const Segement<FVector2D>> snapped,
                          std::span<const int> shells, double scale) {
    std::vector<Side> sides(cuts.size());
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        Side& side = sides[k];
        side.start = DVector2D(cuts[k].start), side.end = DVector2D(cuts[k].end);
        const PairInt gridStart = toGrid(snapped[k].start, scale), gridEnd = toGrid(snapped[k].end, scale);
        side.gridStart = DVector2D(gridStart.x, gridStart.y), side.gridEnd = DVector2D(gridEnd.x, gridEnd.y);
        side.shell = shells.empty() ? 0 : shells[k];
        side.lowX = std::min(side.start.x, side.end.x), side.highX = std::max(side.start.x, side.end.x);
        side.lowY = std::min(side.start.y, side.end.y), side.highY = std::max(side.start.y, side.end.y);
    }
    return sides;
}

/// The closures of the pairs of one shell's sides within the meeting reach of each other, among `near`, tried in the
/// order of a sweep along x over the sides: by the place of the one that the sweep meets later, then of the other.
std::vector<Closure> closuresOf(std::span<const Side> sides, std::span<const std::pair<std::size_t, std::size_t>> near,
                                int halfWidth) {
    std::vector<std::pair<double, std::size_t>> order(sides.size());
    for (std::size_t k = 0; k < sides.size(); ++k) order[k] = {sides[k].lowX, k};
    std::ranges::sort(order);
    std::vector<std::size_t> place(sides.size());
    for (std::size_t k = 0; k < order.size(); ++k) place[order[k].second] = k;
    struct Meeting {
        std::size_t later, earlier;  // places in the sweep
        auto operator<=>(const Meeting&) const = default;
    };
    std::vector<Meeting> meetings;
    for (const auto& [first, second] : near) {
        if (second >= sides.size()) continue;
        const auto [earlier, later] =
            place[first] < place[second] ? std::pair(first, second) : std::pair(second, first);
        const Side &side = sides[later], &other = sides[earlier];
        if (other.shell != side.shell || other.highX < side.lowX - kMeetingReach ||
            other.highY < side.lowY - kMeetingReach || other.lowY > side.highY + kMeetingReach)
            continue;
        meetings.push_back({place[later], place[earlier]});
    }
    std::ranges::sort(meetings);
    std::vector<Closure> closures;
    for (const auto& [later, earlier] : meetings) {
        // The side cut first is the near one, whichever the sweep meets first.
        const std::size_t i = order[later].second, j = order[earlier].second;
        if (auto closure = closureOf(sides[std::min(i, j)], sides[std::max(i, j)], halfWidth)) {
            closure->side = std::min(i, j);
            closures.push_back(std::move(*closure));
        }
    }
    return closures;
}

/// The strips over the pieces of the closures that no shell's solid fills as cut, or they would cut into another
/// body there: each closure is parted where the cuts of other shells among `near` cross it, and each piece is judged
/// at its middle. Pieces kept side by side make one strip, which reaches beyond the closure's own ends only.
ClipperLib::Paths openStrips(std::span<const Closure> closures, std::span<const Side> sides,
                             std::span<const SectionCut> section,
                             std::span<const std::pair<std::size_t, std::size_t>> near, double scale, int halfWidth) {
    const auto others = otherShellsNear(section, near);
    std::vector<std::vector<double>> bounds(closures.size());  // of each closure's pieces
    std::vector<WindingProbe> middles;
    for (std::size_t k = 0; k < closures.size(); ++k) {
        const Closure& closure = closures[k];
        const Side& side = sides[closure.side];
        std::vector<SectionCut> crossing;
        for (const auto& [_, other] : othersNear(others, closure.side)) crossing.push_back(section[other]);
        bounds[k] = crossingsOf(closure, side, crossing, scale);
        bounds[k].insert(bounds[k].begin(), closure.from);
        bounds[k].push_back(closure.to);
        for (std::size_t piece = 0; piece + 1 < bounds[k].size(); ++piece) {
            const double at = (bounds[k][piece] + bounds[k][piece + 1]) / 2;
            middles.push_back({middleOf(side, closure.cut, at, scale)});
        }
    }
    const std::vector<Winding> windings = windingsAt(section, middles);
    ClipperLib::Paths strips;
    std::size_t next = 0;
    for (std::size_t k = 0; k < closures.size(); ++k) {
        const Closure& closure = closures[k];
        const std::vector<double>& bound = bounds[k];
        const auto open = [&](std::size_t piece) {
            return windings[next + piece].own + windings[next + piece].others <= 0;
        };
        const auto lay = [&](std::size_t from, std::size_t to) {
            const double before = from == 0 ? halfWidth : 0, after = to + 1 == bound.size() ? halfWidth : 0;
            strips.push_back(
                stripOver(sides[closure.side], closure.snapped, bound[from], bound[to], before, after, halfWidth));
        };
        layKeptRuns(bound.size() - 1, open, lay);
        next += bound.size() - 1;
    }
    return strips;
}

}  // namespace

ClipperLib::Paths crossedSlits(std::span<const Segement<FVector2D>> cuts, std::span<const Segement<FVector2D>> snapped,
                               std::span<const int> shells, std::span<const Segement<FVector2D>> lost,
                               std::span<const int> lostShells, double scale, int halfWidth) {
    const std::vector<Side> sides = sidesOf(cuts, snapped, shells, scale);
    const std::vector<SectionCut> section = sectionAsCut(sides, lost, lostShells);
    // The cuts by the meeting reach on either hand: two sides that a closure comes of lie within it of each other, and
    // so does another body's side that crosses the slit's space where it is closed.
    // The cuts that snapping took to a point matter here only as another body's.
    const bool oneShell =
        std::ranges::all_of(section, [&](const SectionCut& cut) { return cut.shell == section.front().shell; });
    std::vector<Extent2D> boxes(oneShell ? sides.size() : section.size());
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const auto [lowX, highX] = std::minmax(section[k].a.x, section[k].b.x);
        const auto [lowY, highY] = std::minmax(section[k].a.y, section[k].b.y);
        boxes[k] = {lowX - kMeetingReach, highX + kMeetingReach, lowY - kMeetingReach, highY + kMeetingReach};
    }
    const std::vector<std::pair<std::size_t, std::size_t>> near = nearPairs(boxes, kMeetingReach);
    const std::vector<Closure> closures = longClosures(closuresOf(sides, near, halfWidth), scale);
    if (closures.empty()) return {};
    return openStrips(closures, sides, section, near, scale, halfWidth);
}
