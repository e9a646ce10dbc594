#include "support/layout/leg_directions.h"

#include <algorithm>
#include <cmath>

#include "geometry/vexa_math_helper.h"
#include "support/points/compass.h"

namespace {

constexpr float kFullTurn = 4;       // in pseudo-angle
constexpr float kNarrowGap = 1.65f;  // has room for one leg only
constexpr std::size_t kMostGaps = 5;

/// Rises with the angle from +x, from -1 to 3.
float pseudoAngle(const FVector2D& dir) {
    const float x = std::clamp(dir.x, -1.0f, 1.0f);
    return dir.y >= 0 ? -x : 2 + x;
}

FVector2D turnedLeft(const FVector2D& dir) { return VexaMathHelper::rotate(dir, 1.5707964f); }
FVector2D between(const FVector2D& a, const FVector2D& b) { return (a + b).normalized(); }

struct Gap {
    FVector2D from;
    FVector2D to;  ///< counter-clockwise
    float width = 0;
};

std::vector<Gap> widestGaps(std::vector<FVector2D> dirs) {
    std::ranges::stable_sort(dirs, {}, pseudoAngle);
    std::vector<Gap> gaps;
    for (std::size_t index = 0; index < dirs.size(); ++index) {
        const FVector2D& next = dirs[(index + 1) % dirs.size()];
        const float width = pseudoAngle(next) - pseudoAngle(dirs[index]);
        gaps.push_back({dirs[index], next, width < 0 ? width + kFullTurn : width});
    }
    std::ranges::stable_sort(gaps, std::greater(), &Gap::width);
    gaps.resize(std::min(gaps.size(), kMostGaps));
    return gaps;
}

std::vector<FVector2D> directionsInto(const Gap& gap) {
    if (gap.width <= kNarrowGap) return {between(gap.from, gap.to)};
    const FVector2D sum = gap.from + gap.to;
    if (std::abs(sum.x) + std::abs(sum.y) < 0.01) return {turnedLeft(gap.from)};
    const FVector2D middle = (VexaMathHelper::crossProduct(gap.from, gap.to) < 0 ? -sum : sum).normalized();
    return {middle, between(gap.from, middle), between(gap.to, middle)};
}

std::vector<FVector2D> directionsAround(const FVector2D& member) {
    const FVector2D left = turnedLeft(member);
    return {left,
            -left,
            between(-member, left),
            between(-member, -left),
            -member,
            between(member, left),
            between(member, -left)};
}

}  // namespace

std::vector<FVector2D> compassDirections() {
    std::vector<FVector2D> dirs;
    for (std::size_t ring = 0; ring < kRingSteps.size(); ++ring) dirs.push_back(ringDirection(ring));
    return dirs;
}

std::vector<FVector2D> legDirections(std::vector<FVector2D> attached, const std::optional<FVector2D>& lean) {
    for (FVector2D& dir : attached) dir.normalize();
    std::vector<FVector2D> dirs;
    const auto append = [&dirs](const std::vector<FVector2D>& more) {
        dirs.insert(dirs.end(), more.begin(), more.end());
    };
    if (attached.size() >= 2) {
        for (const Gap& gap : widestGaps(std::move(attached))) append(directionsInto(gap));
    } else {
        if (lean) dirs.push_back(-lean->normalized());
        append(attached.empty() ? compassDirections() : directionsAround(attached.front()));
    }
    return dirs;
}
