#include "hollow/columns/outline_strip.h"

#include <algorithm>

#include "geometry/vexa_math_helper.h"

namespace {

float squaredDistance(const FVector2D& a, const FVector2D& b) {
    return static_cast<float>(VexaMathHelper::sqDist(a, b));
}

int nearestVertex(const std::vector<FVector2D>& outline, const FVector2D& point) {
    const auto distance = [&](const FVector2D& vertex) { return squaredDistance(point, vertex); };
    return static_cast<int>(std::ranges::min_element(outline, {}, distance) - outline.begin());
}

}  // namespace

// Two fronts leave the place where the outlines differ most, in opposite directions, until they meet.
OutlineStrip::OutlineStrip(const std::vector<FVector2D>& lower, float lowerZ, const std::vector<FVector2D>& upper,
                           float upperZ)
    : lower_(lower),
      upper_(upper),
      lowerZ_(lowerZ),
      upperZ_(upperZ),
      lowerEdgesLeft_(lower.size()),
      upperEdgesLeft_(upper.size()) {
    steps_.reserve(lower.size() + upper.size());
    Front forward = farthestNeighbours();
    Front backward = forward;
    for (bool forwardsTurn = true; lowerEdgesLeft_ > 0 && upperEdgesLeft_ > 0; forwardsTurn = !forwardsTurn) {
        if (forwardsTurn) {
            stepForward(forward, bestMove(forward, after(forward)));
        } else {
            stepBackward(backward, bestMove(backward, before(backward)));
        }
    }
    while (upperEdgesLeft_ > 0) stepForward(forward, Move::Upper);
    while (lowerEdgesLeft_ > 0) stepForward(forward, Move::Lower);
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
        add({false, front.upper, front.lower, {low(front.lower), high(front.upper), high(to.upper)}});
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
        add({false, to.upper, front.lower, {high(to.upper), high(front.upper), low(front.lower)}});
        front.upper = to.upper;
    }
}

void OutlineStrip::add(const Step& step) {
    steps_.push_back(step);
    --(step.onLower ? lowerEdgesLeft_ : upperEdgesLeft_);
}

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

void OutlineStrip::appendTo(std::vector<DigEmptyTri>& tris) const {
    for (const Step& step : steps_) tris.push_back(step.triangle);
}
