#include "hollow/columns/outline_strip.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/vexa_math_helper.h"
#include "hollow/columns/faces_cross.h"

namespace {

float squaredDistance(const FVector2D& a, const FVector2D& b) {
    return static_cast<float>(VexaMathHelper::sqDist(a, b));
}

/// The edges from vertex `first` to vertex `last` going forward round an outline of `count` vertices; all of them
/// where the two are one.
int edgesBetween(int first, int last, std::size_t count) {
    return first < last ? last - first : last - first + static_cast<int>(count);
}

int nearestVertex(const std::vector<FVector2D>& outline, const FVector2D& point) {
    const auto distance = [&](const FVector2D& vertex) { return squaredDistance(point, vertex); };
    return static_cast<int>(std::ranges::min_element(outline, {}, distance) - outline.begin());
}

}  // namespace

OutlineStrip::OutlineStrip(const std::vector<FVector2D>& lower, float lowerZ, const std::vector<FVector2D>& upper,
                           float upperZ, const Marks& lowerMarks, const Marks& upperMarks)
    : lower_(lower), upper_(upper), lowerZ_(lowerZ), upperZ_(upperZ) {
    steps_.reserve(lower.size() + upper.size());
    const std::vector<Front> corners = sharedCorners(lowerMarks, upperMarks);
    stitchAlong(corners);
    // A point on both outlines is where the cell's wall stands upright. Distances to vertices across the band can lead
    // the fronts off a stretch that both outlines share, or past such a point askew, and the strip may then fold
    // through itself. Where it does, it runs from each such point to the next instead, along the upright edges.
    const std::vector<Front> shared = sharedPoints();
    if (!crossesItself()) return;
    if (!shared.empty()) {
        steps_.clear();
        for (std::size_t k = 0; k < shared.size(); ++k) stitchBetween(shared[k], shared[(k + 1) % shared.size()]);
        // Once round from a single such point, it can be two fans.
        keepFansApart();
        if (!crossesItself()) return;
    }
    // Where the outlines differ much in shape, a march led by distances can go back and forth across the band. Led by
    // how far along each outline it has come, it keeps to one direction; where that still folds, the strip stays.
    const std::vector<Step> marched = std::move(steps_);
    if (stitchByLength(shared)) return;
    steps_ = marched;
}

bool OutlineStrip::stitchByLength(const std::vector<Front>& upright) {
    if (!upright.empty()) {
        steps_.clear();
        for (std::size_t k = 0; k < upright.size(); ++k) {
            const Front& from = upright[k];
            const Front& to = upright[(k + 1) % upright.size()];
            marchByLength(from, edgesBetween(from.lower, to.lower, lower_.size()),
                          edgesBetween(from.upper, to.upper, upper_.size()));
        }
        return !crossesItself();
    }
    // Once round: from each vertex of either outline and the nearest vertex of the other, until one does not fold.
    std::vector<Front> starts;
    for (int k = 0; k < std::ssize(lower_); ++k) starts.push_back({k, nearestVertex(upper_, lower_[k])});
    for (int k = 0; k < std::ssize(upper_); ++k) starts.push_back({nearestVertex(lower_, upper_[k]), k});
    for (const Front& start : starts) {
        steps_.clear();
        marchByLength(start, static_cast<int>(lower_.size()), static_cast<int>(upper_.size()));
        if (!crossesItself()) return true;
    }
    return false;
}

void OutlineStrip::marchByLength(Front front, int lowerLeft, int upperLeft) {
    const auto lengths = [](const std::vector<FVector2D>& outline, int first, int count) {
        std::vector<double> along{0};
        for (int k = 0; k < count; ++k) {
            const int from = (first + k) % static_cast<int>(outline.size());
            const int to = (from + 1) % static_cast<int>(outline.size());
            along.push_back(along.back() + std::sqrt(VexaMathHelper::sqDist(outline[from], outline[to])));
        }
        return along;
    };
    const std::vector<double> lowerAlong = lengths(lower_, front.lower, lowerLeft);
    const std::vector<double> upperAlong = lengths(upper_, front.upper, upperLeft);
    // The share of its stretch that an outline has covered once its front moves on.
    const auto share = [](const std::vector<double>& along, int done) {
        return along.back() > 0 ? along[done + 1] / along.back() : static_cast<double>(done + 1) / (along.size() - 1);
    };
    for (int lowerDone = 0, upperDone = 0; lowerDone < lowerLeft || upperDone < upperLeft;) {
        const bool lowerMoves = upperDone == upperLeft ||
                                (lowerDone < lowerLeft && share(lowerAlong, lowerDone) <= share(upperAlong, upperDone));
        stepForward(front, lowerMoves ? Move::Lower : Move::Upper);
        ++(lowerMoves ? lowerDone : upperDone);
    }
}

void OutlineStrip::stitchAlong(const std::vector<Front>& upright) {
    if (upright.size() >= 2) {
        for (std::size_t k = 0; k < upright.size(); ++k) stitchBetween(upright[k], upright[(k + 1) % upright.size()]);
        return;
    }
    stitchRound();
    // Two fans from there fold across the layers' one upright edge where they have one: start from that edge instead.
    if (upright.size() == 1 && fanCentres()) {
        steps_.clear();
        stitchBetween(upright.front(), upright.front());
    }
    keepFansApart();
}

std::vector<OutlineStrip::Front> OutlineStrip::sharedPoints() const {
    std::vector<Front> points;
    for (int k = 0; k < std::ssize(lower_); ++k) {
        const auto upper = std::ranges::find(upper_, lower_[k]);
        if (upper != upper_.end()) points.push_back({k, static_cast<int>(upper - upper_.begin())});
    }
    return inOrder(std::move(points));
}

bool OutlineStrip::crossesItself() const {
    std::vector<PlanBox> boxes;
    boxes.reserve(steps_.size());
    for (const Step& step : steps_) boxes.push_back(PlanBox::of(step.triangle));
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        for (std::size_t j = i + 1; j < steps_.size(); ++j) {
            if (!boxes[i].meets(boxes[j])) continue;
            const DigEmptyTri& first = steps_[i].triangle;
            const DigEmptyTri& second = steps_[j].triangle;
            if (facesCross(first, second)) return true;
        }
    }
    return false;
}

std::vector<OutlineStrip::Front> OutlineStrip::sharedCorners(const Marks& lowerMarks, const Marks& upperMarks) const {
    if (lowerMarks.size() != lower_.size() || upperMarks.size() != upper_.size()) return {};
    std::vector<Front> corners;
    for (int k = 0; k < std::ssize(lowerMarks); ++k) {
        if (lowerMarks[k] < 0) continue;
        const auto upper = std::ranges::find(upperMarks, lowerMarks[k]);
        if (upper != upperMarks.end()) corners.push_back({k, static_cast<int>(upper - upperMarks.begin())});
    }
    return inOrder(std::move(corners));
}

std::vector<OutlineStrip::Front> OutlineStrip::inOrder(std::vector<Front> points) const {
    // Both outlines go round the same way, so they pass their common points in the same order.
    const int count = static_cast<int>(upper_.size());
    int turn = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const int from = points[k].upper;
        const int to = points[(k + 1) % points.size()].upper;
        turn += to > from ? to - from : to - from + count;
    }
    if (points.empty() || turn != count) return {};
    return points;
}

void OutlineStrip::stitchBetween(const Front& from, const Front& to) {
    stitch(from, to, edgesBetween(from.lower, to.lower, lower_.size()),
           edgesBetween(from.upper, to.upper, upper_.size()));
}

void OutlineStrip::stitchRound() {
    const Front start = farthestNeighbours();
    stitch(start, start, static_cast<int>(lower_.size()), static_cast<int>(upper_.size()));
}

void OutlineStrip::stitch(Front forward, Front backward, int lowerLeft, int upperLeft) {
    const auto count = [&](Move move) {
        lowerLeft -= move != Move::Upper;
        upperLeft -= move != Move::Lower;
    };
    for (bool forwardsTurn = true; lowerLeft > 0 && upperLeft > 0; forwardsTurn = !forwardsTurn) {
        if (forwardsTurn) {
            const Move move = bestMove(forward, after(forward));
            stepForward(forward, move);
            count(move);
        } else {
            const Move move = bestMove(backward, before(backward));
            stepBackward(backward, move);
            count(move);
        }
    }
    // What is left of one outline is fanned to the vertex where the fronts met on the other.
    for (; upperLeft > 0; --upperLeft) {
        const Front to = after(forward);
        add({false, forward.upper, forward.lower, {high(forward.upper), high(to.upper), low(forward.lower)}});
        forward.upper = to.upper;
    }
    for (; lowerLeft > 0; --lowerLeft) stepForward(forward, Move::Lower);
}

std::optional<OutlineStrip::Front> OutlineStrip::fanCentres() const {
    const auto isLower = [](const Step& step) { return step.onLower; };
    const auto lowerStep = std::ranges::find_if(steps_, isLower);
    const auto upperStep = std::ranges::find_if_not(steps_, isLower);
    if (lowerStep == steps_.end() || upperStep == steps_.end()) return std::nullopt;
    const Front centres{upperStep->apex, lowerStep->apex};
    const bool twoFans = std::ranges::all_of(
        steps_, [&](const Step& step) { return step.apex == (step.onLower ? centres.upper : centres.lower); });
    return twoFans ? std::optional(centres) : std::nullopt;
}

// Once round, the fronts can use up one outline while standing on a single vertex of the other: every edge of each
// outline then reaches one vertex of the other, and the strip is two fans that meet along the edge between those two
// vertices, which four of its faces share. One edge moves to a neighbouring vertex, so that no edge across the band is
// laid twice; of the two neighbours, the one that gives the shorter new edge. A strip built between two or more
// upright edges cannot be two fans, since no part of it goes round a whole outline.
void OutlineStrip::keepFansApart() {
    const std::optional<Front> centres = fanCentres();
    if (!centres) return;
    const int hub = centres->lower;
    const int tip = centres->upper;

    const int lowerCount = static_cast<int>(lower_.size());
    const int upperCount = static_cast<int>(upper_.size());
    const int afterHub = VexaMathHelper::nxtIdx(hub, lowerCount), beforeHub = VexaMathHelper::preIdx(hub, lowerCount);
    const int afterTip = VexaMathHelper::nxtIdx(tip, upperCount), beforeTip = VexaMathHelper::preIdx(tip, upperCount);
    const auto replace = [&](const Step& step) {
        *std::ranges::find_if(
            steps_, [&](const Step& old) { return old.onLower == step.onLower && old.edge == step.edge; }) = step;
    };
    if (squaredDistance(lower_[afterHub], upper_[beforeTip]) <= squaredDistance(lower_[beforeHub], upper_[afterTip])) {
        replace({true, hub, beforeTip, {low(afterHub), low(hub), high(beforeTip)}});
        replace({false, beforeTip, afterHub, {low(afterHub), high(beforeTip), high(tip)}});
    } else {
        replace({true, beforeHub, afterTip, {low(hub), low(beforeHub), high(afterTip)}});
        replace({false, tip, beforeHub, {low(beforeHub), high(tip), high(afterTip)}});
    }
}

OutlineStrip::Front OutlineStrip::farthestNeighbours() const {
    Front farthest{};
    float largest = -1;
    const auto offer = [&](const Front& pair) {
        const float distance = squaredDistance(lower_[pair.lower], upper_[pair.upper]);
        if (distance <= largest) return;
        largest = distance;
        farthest = pair;
    };
    for (int k = 0; k < std::ssize(lower_); ++k) offer({k, nearestVertex(upper_, lower_[k])});
    for (int k = 0; k < std::ssize(upper_); ++k) offer({nearestVertex(lower_, upper_[k]), k});
    return farthest;
}

OutlineStrip::Move OutlineStrip::bestMove(const Front& from, const Front& to) const {
    const float afterUpper = squaredDistance(lower_[from.lower], upper_[to.upper]);
    const float afterLower = squaredDistance(lower_[to.lower], upper_[from.upper]);
    if (std::min(afterUpper, afterLower) > squaredDistance(lower_[to.lower], upper_[to.upper])) return Move::Both;
    return afterLower < afterUpper ? Move::Lower : Move::Upper;
}

OutlineStrip::Front OutlineStrip::after(const Front& front) const {
    return {VexaMathHelper::nxtIdx(front.lower, static_cast<int>(lower_.size())),
            VexaMathHelper::nxtIdx(front.upper, static_cast<int>(upper_.size()))};
}

OutlineStrip::Front OutlineStrip::before(const Front& front) const {
    return {VexaMathHelper::preIdx(front.lower, static_cast<int>(lower_.size())),
            VexaMathHelper::preIdx(front.upper, static_cast<int>(upper_.size()))};
}

void OutlineStrip::stepForward(Front& front, Move move) {
    const Front to = after(front);
    if (move != Move::Upper) {
        add({true, front.lower, front.upper, {low(to.lower), low(front.lower), high(front.upper)}});
        front.lower = to.lower;
    }
    if (move != Move::Lower) {
        add({false, front.upper, front.lower,
             move == Move::Both ? DigEmptyTri{high(to.upper), low(front.lower), high(front.upper)}
                                : DigEmptyTri{low(front.lower), high(front.upper), high(to.upper)}});
        front.upper = to.upper;
    }
}

void OutlineStrip::stepBackward(Front& front, Move move) {
    const Front to = before(front);
    if (move != Move::Upper) {
        add({true, to.lower, front.upper, {high(front.upper), low(front.lower), low(to.lower)}});
        front.lower = to.lower;
    }
    if (move != Move::Lower) {
        add({false, to.upper, front.lower,
             move == Move::Both ? DigEmptyTri{high(front.upper), low(front.lower), high(to.upper)}
                                : DigEmptyTri{high(to.upper), high(front.upper), low(front.lower)}});
        front.upper = to.upper;
    }
}

void OutlineStrip::add(const Step& step) { steps_.push_back(step); }

bool OutlineStrip::removeFace(int lowerEdge, int upperEdge) {
    const auto isLower = [&](const Step& step) { return step.onLower && step.edge == lowerEdge; };
    const auto isUpper = [&](const Step& step) { return !step.onLower && step.edge == upperEdge; };
    const auto lower = std::ranges::find_if(steps_, isLower);
    const auto upper = std::ranges::find_if(steps_, isUpper);
    if (lower == steps_.end() || upper == steps_.end()) return false;

    const Front ends = after({lowerEdge, upperEdge});
    const bool shareDiagonal = (lower->apex == upperEdge && upper->apex == ends.lower) ||
                               (lower->apex == ends.upper && upper->apex == lowerEdge);
    if (shareDiagonal) std::erase_if(steps_, [&](const Step& step) { return isLower(step) || isUpper(step); });
    return shareDiagonal;
}

int OutlineStrip::faceOf(bool onLower, int edge) const {
    const auto face =
        std::ranges::find_if(steps_, [&](const Step& step) { return step.onLower == onLower && step.edge == edge; });
    return face == steps_.end() ? -1 : static_cast<int>(face - steps_.begin());
}

void OutlineStrip::appendTo(std::vector<DigEmptyTri>& tris) const {
    for (const Step& step : steps_) tris.push_back(step.triangle);
}
