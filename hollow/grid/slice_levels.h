#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class VertexElements;

/// A face of a mesh: its block and its number in the block.
struct MeshFace {
    std::int32_t block = 0;
    std::int32_t face = 0;
};

/// Evenly spaced cutting levels along one axis, from `low` to `high`, both included, with the live faces that cross
/// each. One pass over the mesh files every face under all its levels, so no level searches for its faces.
class SliceLevels {
public:
    /// `steps` spaces between the levels; `steps` must be positive.
    SliceLevels(const VertexElements& mesh, int axis, float low, float high, std::size_t steps);

    std::size_t count() const { return mFirst.size() - 1; }
    float height(std::size_t level) const;
    /// Those whose range along the axis holds the level, in the order of the mesh.
    std::span<const MeshFace> faces(std::size_t level) const;

private:
    /// The first level at `height` or above; `count()` when there is none.
    std::size_t firstAtOrAbove(float height) const;

    float mLow;
    float mHigh;
    float mSteps;
    std::vector<std::size_t> mFirst;  ///< by level, its first position in `mFaces`; one more at the end
    std::vector<MeshFace> mFaces;
};
