// Column cells whose ceiling and floor follow the model's surface.

#include <algorithm>

#include "geometry/vexa_math_helper.h"
#include "hollow/dig_empty_base.h"
#include "hollow/lattice/hex_col_info.h"
#include "hollow/lattice/vertical_probe.h"

namespace {

constexpr int kCentre = kHexagonCorners;
constexpr double kReach = 3.5;       // cells beyond a column's end, in which the surface counts
constexpr double kDeepestEnd = 2;    // cells
constexpr double kCentreRise = 0.1;  // mm

/// Heights at the corners and at the centre. A floor is handled as a ceiling, with its heights negated.
using Profile = std::array<float, kHexagonCorners + 1>;

void settleCentre(Profile& ceiling) {
    const double clearlyLower = ceiling[kCentre] - kCentreRise;
    float lowest = FLT_MAX;
    for (int k = 0; k < kHexagonCorners; ++k) {
        const float next = ceiling[VexaMathHelper::nxtIdx(k, kHexagonCorners)];
        const float previous = ceiling[VexaMathHelper::preIdx(k, kHexagonCorners)];
        if (ceiling[k] < clearlyLower && next < clearlyLower) return;
        if (ceiling[k] >= previous || ceiling[k] >= next) lowest = std::min(lowest, ceiling[k]);
    }
    ceiling[kCentre] = static_cast<float>(lowest + kCentreRise);
}

void hangFrom(Profile& ceiling, float top, float greatestDepth) {
    const auto [low, high] = std::ranges::minmax(ceiling);
    const double scale = high - low < greatestDepth ? 1 : greatestDepth / static_cast<double>(high - low);
    for (float& z : ceiling) z = static_cast<float>(top - (high - z) * scale);
}

/// The end of a column at `end`; `up` is 1 for its top and -1 for its bottom.
Profile endProfile(const std::vector<VerticalProbe>& probes, float middle, float end, float up, double cellHeight) {
    const float farthest = end + up * static_cast<float>(kReach * cellHeight);
    Profile profile;
    for (int k = 0; k <= kCentre; ++k) {
        profile[k] = up * farthest;
        for (const float z : probes[k].crossings(std::min(middle, farthest), std::max(middle, farthest))) {
            profile[k] = std::min(profile[k], up * z);
        }
    }
    settleCentre(profile);
    hangFrom(profile, up * end, static_cast<float>(kDeepestEnd * cellHeight));
    for (float& z : profile) z *= up;
    return profile;
}

}  // namespace

void DigEmptyBase::genHexTris_(const std::vector<HexColInfo>& columns, std::vector<DigEmptyTri>& tris) const {
    if (columns.empty()) return;
    const auto buckets = prepareVerticalProbes(*workModel);

    std::vector<VerticalProbe> probes;
    for (const HexColInfo& column : columns) {
        // The cells of one hexagon follow each other.
        if (probes.empty() || probes.front().point() != column.pnts.front()) {
            probes.clear();
            for (const FVector2D& corner : column.pnts) probes.emplace_back(*buckets, corner);
            probes.emplace_back(*buckets, column.centre(kHexagonCorners));
        }
        const float middle = (column.minZ + column.maxZ) * 0.5f;
        const Profile ceiling = endProfile(probes, middle, column.maxZ, 1, grid->dz);
        const Profile floor = endProfile(probes, middle, column.minZ, -1, grid->dz);

        const auto top = [&](int k) { return FVector3D(probes[k].point(), ceiling[k]); };
        const auto bottom = [&](int k) { return FVector3D(probes[k].point(), floor[k]); };
        const auto next = [](int k) { return VexaMathHelper::nxtIdx(k, kHexagonCorners); };
        for (int k = 0; k < kHexagonCorners; ++k) tris.push_back({top(kCentre), top(k), top(next(k))});
        for (int k = 0; k < kHexagonCorners; ++k) tris.push_back({bottom(kCentre), bottom(next(k)), bottom(k)});
        for (int k = 0; k < kHexagonCorners; ++k) {
            tris.push_back({top(k), bottom(next(k)), top(next(k))});
            tris.push_back({top(k), bottom(k), bottom(next(k))});
        }
    }
}
