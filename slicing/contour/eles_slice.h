#pragma once

#include <memory>
#include <vector>

#include "foundation/math/vectors.h"

class PathBoolOp;
class VertexElements;

/// The outline of a whole mesh at one height, outside any slicing run. One thread at a time; several slicers may cut
/// the same mesh at once.
class ElesSlice {
public:
    ElesSlice();
    ~ElesSlice();
    ElesSlice(const ElesSlice&) = delete;
    ElesSlice& operator=(const ElesSlice&) = delete;

    /// Replaces `paths` by the cut at `z`, in mesh coordinates on a grid of 0.005 mm. A closed path repeats its first
    /// point. With `unite` overlapping paths are merged, and the rings come back without that repetition.
    void slice(const VertexElements& mesh, float z, bool unite);
    void clear() { paths.clear(); }

    std::vector<std::vector<FVector2D>> paths;

private:
    static constexpr double scale = 500.0;  // grid units of the union per mm

    void unitePaths();

    std::unique_ptr<PathBoolOp> boolOp;
};
