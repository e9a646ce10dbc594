// The sections of the cavities that a model already has, and the checks on the outlines of column cells.

#include <algorithm>

#include "foundation/numeric_cast.h"
#include "geometry/convex_hull.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/columns/column_records.h"
#include "hollow/dig_empty_base.h"
#include "hollow/section_at.h"
#include "model/model_base.h"
#include "slicing/contour/for_each_map.h"

namespace {

constexpr double kRayLength = 400;  // grid units, at least
constexpr int kFoldedCrossings = 3;

/// How often a ray from inside the pocket behind the hull edge a-b runs into that pocket's outline on its way out.
int pocketCrossings(const std::vector<PairInt>& outline, int a, int b) {
    if (a == b) return 0;
    const auto next = [&](int k) { return VexaMathHelper::nxtIdx(k, static_cast<int>(outline.size())); };
    const PairInt edge = outline[b] - outline[a];
    const PairInt ray = PairInt(edge.y, -edge.x) * (truncateTo(kRayLength / VexaMathHelper::length(edge)) + 1);

    int crossings = 0;
    for (int p = next(a); p != b && crossings < kFoldedCrossings; p = next(p)) {
        const PairInt probe[] = {outline[p], outline[p] + ray};
        for (int q = a; q != b; q = next(q)) {
            const PairInt segment[] = {outline[q], outline[next(q)]};
            if (q != p && next(q) != p && VexaMathHelper::segInterSeg(probe, segment, /*bbox=*/true)) ++crossings;
        }
    }
    return crossings;
}

}  // namespace

void DigEmptyBase::genCavityPaths_concur_() {
    const DetermHollowResultInfo* record = recordedCavities();
    if (!record) return;

    cavitySliceSource.reset();
    cavityMesh = std::make_unique<VertexElements>();
    shellIndices.clear();
    for (const HollowShellRecord& shell : record->shells) {
        shellIndices.push_back(static_cast<std::int32_t>(shellIndices.size()));
        for (const std::int32_t face : shell.faces) {
            FVector3D corners[3];
            workModel->mesh.getTriPntsByPhaseSize(face, corners);
            cavityMesh->triangle(corners);
        }
    }
    cavitySliceSource = cavityMesh->newPreProcessSlice(kSliceAxis, kSliceBucketHeight);
    runWorkers([this](int first) { genCavityPaths_(first); });
}

void DigEmptyBase::genCavityPaths_(int first) {
    for (std::size_t index = first; index < cavityPaths.size(); index += workerCount) {
        throwIfStopped();
        HollowCavityPaths& record = cavityPaths[index];
        record.paths = sectionAt(*cavitySliceSource, record.z);
        record.pathBounds = std::vector<BoundBox2D>(record.paths.begin(), record.paths.end());
    }
}

bool DigEmptyBase::checkHexPathValid_(const std::vector<PairInt>& outline) {
    convexHull->genConvexHull(outline, /*recordSource=*/false);
    // By points, since the hull's own indices leave out those that the outline repeats.
    std::vector<PairInt> hull;
    convexHull->getResultPath(hull);
    const auto positionOf = [&](std::size_t corner) {
        return static_cast<int>(std::ranges::find(outline, hull[corner % hull.size()]) - outline.begin());
    };

    int crossings = 0;
    for (std::size_t k = 0; k < hull.size(); ++k)
        crossings += pocketCrossings(outline, positionOf(k), positionOf(k + 1));
    return crossings < kFoldedCrossings;
}

bool DigEmptyBase::checkCavitySpecify_(const HollowHexPaths& tube) const {
    if (tube.paths.empty()) return false;
    for (const std::size_t quarter : {1, 2, 3}) {
        const std::size_t layer = tube.paths.size() * quarter / 4;
        const auto above = std::ranges::upper_bound(cavityPaths, tube.zs[layer], {}, &HollowCavityPaths::z);
        if (above == cavityPaths.begin() || above[-1].z != tube.zs[layer]) return false;

        const HollowCavityPaths& section = above[-1];
        const FVector2D centre = BoundBox2D(tube.paths[layer]).center();
        for (std::size_t k = 0; k < section.paths.size(); ++k) {
            if (section.pathBounds[k].contain(centre) && VexaMathHelper::pntInClosedPath(centre, section.paths[k])) {
                return true;
            }
        }
    }
    return false;
}
