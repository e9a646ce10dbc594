#include <cmath>
#include <numbers>

#include "geometry/polygon/path_bool_op.h"
#include "geometry/vexa_math_helper.h"

namespace {

constexpr double kLeastDistance = 0.001;   // float units; a smaller one moves nothing
constexpr float kCoarsestArcStep = 90.0f;  // degrees, at smoothness 0
constexpr float kArcStepRange = 89.9f;     // degrees less at smoothness 1

float arcStep(float smoothness) {
    const float share = smoothness > 0 ? std::min(smoothness, 1.0f) : 0.0f;
    return static_cast<float>(VexaMathHelper::dDegreesToRadians(share * -kArcStepRange + kCoarsestArcStep));
}

/// Moves every edge of a counter-clockwise grid ring along its normal, and joins the moved edges at the corners.
class RingOffset {
public:
    RingOffset(double scale, float distance, float smoothness)
        : scale_(scale), reach_(std::abs(distance)), sign_(distance >= 0 ? 1 : -1), step_(arcStep(smoothness)) {}

    std::vector<FVector2D> operator()(const std::vector<PairInt>& ring) const {
        std::vector<FVector2D> moved;
        const int count = static_cast<int>(ring.size());
        for (int k = 0; k < count; ++k) {
            const PairInt& next = ring[VexaMathHelper::nxtIdx(k, count)];
            const PairInt arriving = ring[k] - ring[VexaMathHelper::preIdx(k, count)];
            const PairInt leaving = next - ring[k];
            const FVector2D corner = fromGrid(ring[k], scale_);
            join(corner, arriving, leaving, moved);
            moved.push_back(beside(corner, leaving));
            moved.push_back(beside(fromGrid(next, scale_), leaving));
        }
        return moved;
    }

private:
    FVector2D unitNormal(const PairInt& edge) const {
        const double length = sign_ * VexaMathHelper::length(edge);
        return {static_cast<float>(edge.y / length), static_cast<float>(-edge.x / length)};
    }

    FVector2D beside(const FVector2D& point, const PairInt& edge) const { return unitNormal(edge) * reach_ + point; }

    void join(const FVector2D& corner, const PairInt& arriving, const PairInt& leaving,
              std::vector<FVector2D>& moved) const {
        const FVector2D from = beside(corner, arriving);
        const auto arc = [&](float angle, int points) {
            for (int i = 1; i <= points; ++i) {
                const float turned =
                    static_cast<float>(sign_) * angle * static_cast<float>(i) / static_cast<float>(points + 1);
                moved.push_back(VexaMathHelper::rotateAround(from, corner, turned));
            }
        };

        const int64_t opening = sign_ * VexaMathHelper::crossProduct(arriving, leaving);
        if (opening == 0 && VexaMathHelper::dotProduct(arriving, leaving) < 0) {
            arc(std::numbers::pi_v<float>, std::max(1, truncateTo(std::numbers::pi / step_)));
        } else if (opening > 0) {
            const double cosine = VexaMathHelper::dotProduct(unitNormal(arriving), unitNormal(leaving));
            const auto angle = static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)));
            if (angle > step_) arc(angle, truncateTo(angle / step_));
        } else if (opening < 0 && detourTurnsAsItShould(from, corner, beside(corner, leaving))) {
            // By way of the corner, each moved edge sweeps a whole rectangle, so a ring shrunk too far vanishes instead
            // of turning inside out.
            moved.push_back(corner);
        }
    }

    /// At a very flat corner the grid may flatten the detour or turn it over, which would leave a spike in the result.
    bool detourTurnsAsItShould(const FVector2D& from, const FVector2D& corner, const FVector2D& to) const {
        return turnSign(toGrid(from, scale_), toGrid(corner, scale_), toGrid(to, scale_)) == sign_;
    }

    double scale_;
    float reach_;
    int sign_;    // +1 outwards
    float step_;  // radians
};

void reverseEach(std::span<std::vector<FVector2D>> rings) {
    for (std::vector<FVector2D>& ring : rings) std::ranges::reverse(ring);
}

}  // namespace

void PathBoolOp::offsetOp(FloatRings& paths, float distance, float smoothness, float unused, float tolerance) {
    FloatRings outers, holes;
    for (std::vector<FVector2D>& path : paths) {
        const bool outer = VexaMathHelper::area(path) >= 0;
        (outer ? outers : holes).push_back(path);
        if (!outer) std::ranges::reverse(path);
    }
    offsetOp(outers, distance, holes, distance, smoothness, unused, tolerance);
}

void PathBoolOp::offsetOp(const FloatRings& outers, float outerDistance, const FloatRings& holes, float holeDistance,
                          float smoothness, float unused, float tolerance) {
    FloatRings pieces;
    offsetOpCcwCommon(outers, outerDistance, smoothness, unused, tolerance, pieces);
    const size_t outerPieces = pieces.size();

    FloatRings turnedHoles = holes;
    reverseEach(turnedHoles);
    offsetOpCcwCommon(turnedHoles, -holeDistance, smoothness, unused, tolerance, pieces);
    reverseEach(std::span(pieces).subspan(outerPieces));

    unionOp(pieces, PathBoolOpRetainMethod::Union, /*filter=*/false, unused, tolerance);
    if (std::max(std::abs(outerDistance), std::abs(holeDistance)) >= kLeastDistance) {
        // Rounding presses parts of the narrow detours flat, and the union would keep them as rings of two points.
        std::erase_if(rings, [](const std::vector<PairInt>& ring) { return ring.size() < 3; });
    }
    filterResultPaths(unused, tolerance);
}

void PathBoolOp::offsetOpCcwCommon(const FloatRings& paths, float distance, float smoothness, float, float,
                                   FloatRings& out) {
    // Only the outline of the region moves. Where rings overlap, tracing alone would also give the rings around the
    // overlap, whose moved corners cut into the moved outline, and the holes that rings enclose together would be lost.
    unionOp(paths, PathBoolOpRetainMethod::Union, /*filter=*/false, 0, 0);
    if (std::abs(distance) < kLeastDistance) {
        FloatRings unmoved;
        getResultPaths(unmoved);
        out.insert(out.end(), unmoved.begin(), unmoved.end());
        return;
    }
    const RingOffset outwards(scale, distance, smoothness), inwards(scale, -distance, smoothness);
    for (const std::vector<PairInt>& ring : rings) {
        const int64_t area2 = VexaMathHelper::area2(ring);
        if (area2 == 0 && distance < 0) continue;  // nothing inside, such as the ring of an edge that two rings share
        if (area2 >= 0) {
            out.push_back(outwards(ring));
        } else {  // a hole of the region, which moves the other way
            out.push_back(inwards({ring.rbegin(), ring.rend()}));
            std::ranges::reverse(out.back());
        }
    }
}
