#include "geometry/conn_path_stripe.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"

namespace {

using Stripe = ConnPathStripeInfo;
using End = ConnPathStripeEndPnt;

constexpr float kFallbackJoinDistance = 0.001f;  // mm; doubling gets nowhere from zero
constexpr int kIdSeparator = -1;
constexpr char kFlagSeparator = static_cast<char>(-1);

std::pair<int, int> cellOf(const End& end) { return {end.column, end.row}; }

bool hasFiniteEnds(const Stripe& stripe) {
    const FVector2D &head = stripe.path.front(), &tail = stripe.path.back();
    return std::isfinite(head.x) && std::isfinite(head.y) && std::isfinite(tail.x) && std::isfinite(tail.y);
}

/// The ends of all stripes, sorted by their cells of side `reach`. Tells each stripe where its own are.
std::vector<End> sortedEnds(std::vector<Stripe>& stripes, float reach) {
    // One cell short of the range, so that every cell has neighbours.
    const auto cell = [reach](float value) { return std::clamp(truncateTo(value / reach), -INT_MAX, INT_MAX - 1); };
    std::vector<End> ends;
    for (int s = 0; s < std::ssize(stripes); ++s) {
        const FVector2D &head = stripes[s].path.front(), &tail = stripes[s].path.back();
        ends.push_back({head, cell(head.x), cell(head.y), s, /*head=*/true});
        ends.push_back({tail, cell(tail.x), cell(tail.y), s, /*head=*/false});
    }
    std::ranges::stable_sort(ends, {}, cellOf);
    for (int i = 0; i < std::ssize(ends); ++i) {
        Stripe& stripe = stripes[ends[i].stripe];
        (ends[i].head ? stripe.headEnd : stripe.tailEnd) = i;
    }
    return ends;
}

/// All pairs of ends within `reach`, the nearest first.
std::vector<ConnPathStripeEndPntDist> nearPairs(const std::vector<End>& ends, float reach) {
    constexpr std::pair<int, int> kForwardCells[] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};

    std::vector<ConnPathStripeEndPntDist> pairs;
    const auto consider = [&](int a, int b) {
        const auto squared = static_cast<float>(VexaMathHelper::sqDist(ends[a].point, ends[b].point));
        if (squared <= reach * reach) pairs.push_back({squared, VexaMathHelper::edgeKey(a, b)});
    };

    std::vector<int> own, ahead;
    for (size_t first = 0; first < ends.size(); first += own.size()) {
        const auto [column, row] = cellOf(ends[first]);
        own.clear();
        ahead.clear();
        ConnPathStripe::collectCellEndPnts_(column, row, ends, own);
        for (const auto& [dx, dy] : kForwardCells) {
            ConnPathStripe::collectCellEndPnts_(column + dx, row + dy, ends, ahead);
        }
        for (const int a : own) {
            for (int b = a + 1; b <= own.back(); ++b) consider(a, b);
            for (const int b : ahead) {
                if (VexaMathHelper::isSamePnt(ends[a].point, ends[b].point, reach)) consider(a, b);
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void reverse(Stripe& stripe) {
    std::ranges::reverse(stripe.path);
    std::ranges::reverse(stripe.ids);
    std::swap(stripe.headEnd, stripe.tailEnd);
}

void append(Stripe& front, Stripe& back) {
    front.path.insert(front.path.end(), back.path.begin(), back.path.end());
    front.ids.push_back(kIdSeparator);
    front.ids.insert(front.ids.end(), back.ids.begin(), back.ids.end());
    front.tailEnd = back.tailEnd;
    back = Stripe();
    back.alive = false;
}

/// Makes one stripe of the two that end at `a` and `b`.
void join(const End& a, const End& b, std::vector<Stripe>& stripes, std::vector<End>& ends) {
    int front = a.stripe, back = b.stripe;
    if (a.head == b.head) {
        reverse(stripes[a.head ? front : back]);
    } else if (a.head) {
        std::swap(front, back);
    }
    Stripe& joined = stripes[front];
    append(joined, stripes[back]);
    for (const int position : {joined.headEnd, joined.tailEnd}) {
        ends[position].stripe = front;
        ends[position].head = position == joined.headEnd;
    }
}

}  // namespace

void ConnPathStripe::connect(const std::vector<std::vector<FVector2D>>& paths, [[maybe_unused]] const BoundBox2D* bound,
                             const std::vector<std::vector<int>>* pathIds, float joinDist, bool preferSameDirection) {
    resultPaths.clear();
    resultIds.clear();
    this->preferSameDirection = preferSameDirection;
    const bool withIds = pathIds != nullptr;

    std::vector<Stripe> stripes;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (!paths[i].empty()) stripes.push_back({paths[i], withIds ? pathIds->at(i) : std::vector<int>()});
    }
    for (Stripe& stripe : stripes) {
        if (!hasFiniteEnds(stripe)) emitStripe(stripe, withIds);
    }
    std::erase_if(stripes, [](const Stripe& stripe) { return !stripe.alive; });

    float reach = joinDist > 0 ? joinDist : kFallbackJoinDistance;
    if (preferSameDirection) runPass(stripes, reach, /*mayReverse=*/false, withIds);
    for (; !stripes.empty(); reach *= 2) runPass(stripes, reach, /*mayReverse=*/true, withIds);
}

void ConnPathStripe::runPass(std::vector<Stripe>& stripes, float reach, bool mayReverse, bool withIds) {
    std::vector<End> ends = sortedEnds(stripes, reach);
    for (const ConnPathStripeEndPntDist& pair : nearPairs(ends, reach)) {
        int first = 0, second = 0;
        VexaMathHelper::revEdgeKey(pair.key, first, second);
        End &a = ends[first], &b = ends[second];
        if (a.stripe == End::kUsed || b.stripe == End::kUsed || (!mayReverse && a.head == b.head)) continue;

        if (a.stripe == b.stripe) {
            emitStripe(stripes[a.stripe], withIds);
        } else {
            join(a, b, stripes, ends);
        }
        a.stripe = b.stripe = End::kUsed;
    }
    std::erase_if(stripes, [](const Stripe& stripe) { return !stripe.alive; });
}

void ConnPathStripe::emitStripe(Stripe& stripe, bool withIds) {
    resultPaths.push_back(std::move(stripe.path));
    if (withIds) resultIds.push_back(std::move(stripe.ids));
    stripe.alive = false;
}

int ConnPathStripe::biFindEndPntCell_(int column, int row, const std::vector<End>& ends) {
    const std::pair cell(column, row);
    const auto found = std::ranges::lower_bound(ends, cell, {}, cellOf);
    return found != ends.end() && cellOf(*found) == cell ? static_cast<int>(found - ends.begin()) : -1;
}

void ConnPathStripe::collectCellEndPnts_(int column, int row, const std::vector<End>& ends, std::vector<int>& out) {
    const int first = biFindEndPntCell_(column, row, ends);
    if (first < 0) return;
    for (int i = first; i < std::ssize(ends) && cellOf(ends[i]) == cellOf(ends[first]); ++i) out.push_back(i);
}

void ConnPathStripe::flipConsists_(std::vector<char>& flags) {
    for (char& flag : flags) {
        if (flag != kFlagSeparator) flag ^= 1;
    }
}

bool ConnPathStripe::checkReverse_(const std::vector<char>& flags) {
    int pieces = 0, reversed = 0;
    for (const char flag : flags) {
        if (flag == kFlagSeparator) continue;
        ++pieces;
        reversed += flag;
    }
    return reversed <= pieces / 2;
}
