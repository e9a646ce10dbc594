#include "host/scene/packing.h"

#include <algorithm>
#include <numeric>

namespace orbit_kernel {
namespace {

constexpr qreal kSlack = 1e-3;      // mm
constexpr int kAreaSteps = 20;      // sizes of the packing area that are tried, up to the whole platform
constexpr qreal kOverflowGap = 10;  // mm between the platform and what is lined up behind it

QRectF centredOn(const QPointF& centre, const QSizeF& size) {
    return {centre - QPointF(size.width(), size.height()) / 2, size};
}

QRectF grown(const QRectF& rectangle, qreal by) { return rectangle.adjusted(-by, -by, by, by); }

bool isFree(const QRectF& rectangle, const std::vector<QRectF>& taken, qreal gap) {
    const QRectF claim = grown(rectangle, gap - kSlack);
    return std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(claim); });
}

std::vector<qreal> sortedDistinct(std::vector<qreal> values) {
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end(), [](qreal a, qreal b) { return b - a < kSlack / 4; }),
                 values.end());
    return values;
}

/// The lowest, then leftmost, free place for `size` in an area with its corner at the origin.
std::optional<QRectF> firstCorner(const QSizeF& size, const std::vector<QRectF>& taken, const QSizeF& area, qreal gap) {
    std::vector<qreal> lefts{0};
    std::vector<qreal> tops{0};
    for (const QRectF& other : taken) {
        lefts.push_back(other.right() + gap);
        tops.push_back(other.bottom() + gap);
    }
    lefts = sortedDistinct(std::move(lefts));
    for (const qreal top : sortedDistinct(std::move(tops))) {
        if (top + size.height() > area.height() + kSlack) break;
        for (const qreal left : lefts) {
            if (left + size.width() > area.width() + kSlack) break;
            const QRectF place({left, top}, size);
            if (isFree(place, taken, gap)) return place;
        }
    }
    return {};
}

/// Packs the largest first into `area`, and centres what it has placed on the origin.
std::vector<PackedSpot> packInto(const std::vector<QSizeF>& sizes, const QSizeF& area, qreal gap, bool mayTurn) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t i) { return sizes[i].width() * sizes[i].height(); });

    std::vector<PackedSpot> spots(sizes.size());
    std::vector<QRectF> taken;
    QRectF used;
    for (const std::size_t i : order) {
        auto place = firstCorner(sizes[i], taken, area, gap);
        const bool turned = !place && mayTurn;
        if (turned) place = firstCorner(sizes[i].transposed(), taken, area, gap);
        if (!place) continue;
        spots[i] = {place->center(), turned, true};
        taken.push_back(*place);
        used |= *place;
    }
    for (PackedSpot& spot : spots) spot.centre -= used.center();
    return spots;
}

bool allInside(const std::vector<PackedSpot>& spots) { return std::ranges::all_of(spots, &PackedSpot::inside); }

/// Packs into the smallest area of the platform's shape that takes everything, or else into the whole platform.
std::vector<PackedSpot> packTightly(const std::vector<QSizeF>& sizes, const QSizeF& platform, qreal gap, bool mayTurn) {
    for (int step = 1;; ++step) {
        std::vector<PackedSpot> spots = packInto(sizes, platform * step / kAreaSteps, gap, mayTurn);
        if (step == kAreaSteps || allInside(spots)) return spots;
    }
}

}  // namespace

QPointF findFreeSpot(const QSizeF& size, const std::vector<QRectF>& taken, const QSizeF& platform, qreal gap) {
    std::vector<qreal> xs{0};
    std::vector<qreal> ys{0};
    for (const QRectF& other : taken) {
        xs.insert(xs.end(), {other.left() - gap - size.width() / 2, other.right() + gap + size.width() / 2});
        ys.insert(ys.end(), {other.top() - gap - size.height() / 2, other.bottom() + gap + size.height() / 2});
    }
    ys = sortedDistinct(std::move(ys));

    const QRectF area = grown(centredOn({}, platform), kSlack);
    std::optional<std::pair<bool, qreal>> bestCost;
    QPointF best;
    for (const qreal x : sortedDistinct(std::move(xs))) {
        for (const qreal y : ys) {
            const QRectF place = centredOn({x, y}, size);
            const std::pair cost(!area.contains(place), x * x + y * y);
            if ((bestCost && cost > *bestCost) || !isFree(place, taken, gap)) continue;
            bestCost = cost;
            best = {x, y};
        }
    }
    return best;
}

std::vector<PackedSpot> packRectangles(const std::vector<QSizeF>& sizes, const QSizeF& platform, qreal gap,
                                       bool mayTurn) {
    // Models keep the direction that the user gave them, unless turning makes room for more.
    const auto placed = [](const std::vector<PackedSpot>& spots) {
        return std::ranges::count_if(spots, &PackedSpot::inside);
    };
    std::vector<PackedSpot> spots = packTightly(sizes, platform, gap, /*mayTurn=*/false);
    if (mayTurn && !allInside(spots)) {
        std::vector<PackedSpot> withTurns = packTightly(sizes, platform, gap, /*mayTurn=*/true);
        if (placed(withTurns) > placed(spots)) spots = std::move(withTurns);
    }

    qreal left = -platform.width() / 2;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (spots[i].inside) continue;
        spots[i].centre = {left + sizes[i].width() / 2, (platform.height() + sizes[i].height()) / 2 + kOverflowGap};
        left += sizes[i].width() + gap;
    }
    return spots;
}

}  // namespace orbit_kernel
