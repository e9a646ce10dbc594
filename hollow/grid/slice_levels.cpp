#include "hollow/grid/slice_levels.h"

#include <algorithm>

#include "driver/parallel_for.h"
#include "foundation/mesh/level_grid.h"
#include "foundation/mesh/vertex_element.h"
#include "foundation/mesh/vertex_elements.h"

namespace {

struct FiledFace {
    std::uint32_t level;
    MeshFace face;
};

/// Faces [`first`, `end`) of one block.
struct FaceRun {
    std::int32_t block;
    std::int32_t first;
    std::int32_t end;
};

std::vector<FaceRun> runsOf(const VertexElements& mesh) {
    std::vector<FaceRun> runs;
    const auto perRun = static_cast<std::int32_t>(kFacesPerTask);
    for (std::int32_t block = 0; block < std::ssize(mesh.elements()); ++block) {
        const std::int32_t faces = mesh.elements()[block]->faceCount();
        for (std::int32_t first = 0; first < faces; first += perRun) {
            runs.push_back({block, first, std::min(faces, first + perRun)});
        }
    }
    return runs;
}

}  // namespace

SliceLevels::SliceLevels(const VertexElements& mesh, int axis, float low, float high, std::size_t steps)
    : mLow(low), mHigh(high), mSteps(static_cast<float>(steps)), mFirst(steps + 2, 0) {
    const std::vector<FaceRun> runs = runsOf(mesh);
    std::vector<std::vector<FiledFace>> filed(runs.size());
    qel::parallelFor(runs.size(), [&](std::size_t run) {
        const auto [block, first, end] = runs[run];
        const VertexElement& faces = *mesh.elements()[block];
        for (std::int32_t face = first; face < end; ++face) {
            if (faces.isDeleted(face)) continue;
            const auto [a, b, c] = faces.corners(face);
            const float bottom = std::min(std::min(a[axis], b[axis]), c[axis]);
            const float top = std::max(std::max(a[axis], b[axis]), c[axis]);
            for (std::size_t level = firstAtOrAbove(bottom); level < count() && height(level) <= top; ++level) {
                filed[run].push_back({static_cast<std::uint32_t>(level), {block, face}});
            }
        }
    });

    for (const auto& run : filed) {
        for (const FiledFace& entry : run) ++mFirst[entry.level + 1];
    }
    for (std::size_t level = 1; level < mFirst.size(); ++level) mFirst[level] += mFirst[level - 1];
    mFaces.resize(mFirst.back());
    std::vector<std::size_t> next(mFirst.begin(), mFirst.end() - 1);
    for (const auto& run : filed) {
        for (const FiledFace& entry : run) mFaces[next[entry.level]++] = entry.face;
    }
}

float SliceLevels::height(std::size_t level) const {
    return mLow + (mHigh - mLow) * static_cast<float>(level) / mSteps;
}

std::span<const MeshFace> SliceLevels::faces(std::size_t level) const {
    return std::span(mFaces).subspan(mFirst[level], mFirst[level + 1] - mFirst[level]);
}

std::size_t SliceLevels::firstAtOrAbove(float height) const {
    // A guess from the spacing, then exact steps: the levels are rounded, and never decrease.
    const float guess = mHigh > mLow ? (height - mLow) / (mHigh - mLow) * mSteps : 0.0f;
    std::size_t level = guess > 1 ? static_cast<std::size_t>(std::min(guess, static_cast<float>(count()))) - 1 : 0;
    while (level > 0 && this->height(level - 1) >= height) --level;
    while (level < count() && this->height(level) < height) ++level;
    return level;
}
