// Measuring the wall of a model that is already hollow.

#include <algorithm>
#include <cfloat>

#include "driver/parallel_for.h"
#include "geometry/polygon/paths_containment.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/dig_empty_base.h"
#include "hollow/section_at.h"
#include "model/model_base.h"
#include "slicing/contour/for_each_map.h"
#include "slicing/contour/xy_path.h"

namespace {

using Path = std::vector<FVector2D>;

constexpr float kLevelStep = 1;         // mm
constexpr double kSampleSpacing = 0.5;  // mm
constexpr double kTouching = 0.05;      // mm; a hole this close to the outline is an opening, not a cavity
constexpr double kWideLevelShare = 0.9;

/// Both are 0 where nothing could be measured.
struct Level {
    float distance = 0;
    float holeArea = 0;
};

/// Null without shells. Fills the boxes that are still empty.
const BoundBox* largestShellBox(std::vector<HollowShellRecord>& shells, const VertexElements& mesh) {
    const BoundBox* largest = nullptr;
    float largestSize = 0;
    for (HollowShellRecord& shell : shells) {
        if (shell.box.min.x == FLT_MAX) {
            for (const std::int32_t face : shell.faces) {
                FVector3D corners[3];
                mesh.getTriPntsByPhaseSize(face, corners);
                for (const FVector3D& corner : corners) shell.box.combine(corner);
            }
        }
        if (shell.box.isEmpty()) continue;
        const DVector3D extent(shell.box.size());
        const auto size = static_cast<float>(extent.x + extent.y + extent.z);
        if (!largest || size > largestSize) {
            largest = &shell.box;
            largestSize = size;
        }
    }
    return largest;
}

/// -1 without one.
int largestOuterPath(const XYPath::Paths& paths, const PathsContainment& nesting) {
    int largest = -1;
    double largestArea = -1;
    for (int i = 0; i < std::ssize(paths); ++i) {
        if (!nesting.orientation[i] || nesting.parent[i] != i) continue;
        if (const double area = VexaMathHelper::area(paths[i]); area > largestArea) {
            largest = i;
            largestArea = area;
        }
    }
    return largest;
}

bool touches(const Path& hole, const Path& outline) {
    return std::ranges::any_of(hole, [&](const FVector2D& p) {
        return std::ranges::any_of(outline, [&](const auto& q) { return VexaMathHelper::isSamePnt(p, q, kTouching); });
    });
}

/// The least distance between the points of two sets, if it is below `best`.
float leastDistance(const Path& a, const Path& b, float best) {
    for (const FVector2D& p : a) {
        for (const FVector2D& q : b) {
            if (VexaMathHelper::isSamePnt(p, q, best)) best = std::min(best, p.distanceToPoint(q));
        }
    }
    return best;
}

Level measureLevel(const VertexForEach& source, float z) {
    XYPath::Paths paths = sectionAt(source, z);
    PathsContainment nesting;
    nesting.determineContainment(paths, /*keep=*/true, /*useGiven=*/false, {});
    const int outer = largestOuterPath(paths, nesting);
    if (outer < 0) return {};

    Path outline;
    Path holeSamples;
    VexaMathHelper::samplePath(paths[outer], kSampleSpacing, outline);
    Level level{.distance = FLT_MAX};
    for (const int hole : nesting.children[outer]) {
        level.holeArea = std::max(level.holeArea, static_cast<float>(std::abs(VexaMathHelper::area(paths[hole]))));
        if (touches(paths[hole], outline)) continue;
        VexaMathHelper::samplePath(paths[hole], kSampleSpacing, holeSamples);
        level.distance = leastDistance(outline, holeSamples, level.distance);
    }
    return level.distance < FLT_MAX ? level : Level();
}

/// Towards the floor and the ceiling of a cavity a horizontal cut crosses the wall at a slant, and finds it too thick.
float meanOverWideLevels(const std::vector<Level>& levels) {
    float widest = 0;
    for (const Level& level : levels) {
        if (level.distance != 0) widest = std::max(widest, level.holeArea);
    }
    const auto threshold = static_cast<float>(kWideLevelShare * widest);
    float sum = 0;
    float count = 0;
    for (const Level& level : levels) {
        if (level.holeArea <= threshold) continue;
        sum += level.distance;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

}  // namespace

double DigEmptyBase::detectModelThick() {
    DetermHollowResultInfo* record = recordedCavities();
    const BoundBox* shell = record ? largestShellBox(record->shells, workModel->mesh) : nullptr;
    if (!shell) return 0;

    std::vector<float> heights;
    for (auto z = static_cast<float>(shell->min.z + 0.01); z < shell->max.z; z += kLevelStep) heights.push_back(z);

    const auto source = workModel->mesh.newPreProcessSlice(kSliceAxis, kSliceBucketHeight);
    std::vector<Level> levels(heights.size());
    qel::parallelFor(heights.size(), [&](std::size_t k) {
        throwIfStopped();
        levels[k] = measureLevel(*source, heights[k]);
    });
    return meanOverWideLevels(levels);
}
