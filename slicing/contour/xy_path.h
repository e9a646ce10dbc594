#pragma once

#include <vector>

#include "slicing/contour/path_generator.h"

/// Cuts by a horizontal plane, and the chaining of the cuts into paths. Stateless and reentrant.
class XYPath {
public:
    using Segments = std::vector<Segement<FVector2D>>;
    using Paths = std::vector<std::vector<FVector2D>>;

    /// The grid that cut ends are truncated to, mm.
    static constexpr double kSnapStep = 0.005;

    /// Where the edge p-q meets the plane at `z`. Throws `std::runtime_error` for a horizontal edge.
    static void segSlice(const FVector3D& p, const FVector3D& q, float z, FVector2D& out);

    /// Cuts a face as a height query hands it out: it spans `z`, and `tri[1]` is its middle corner by height.
    /// The solid lies to the left of `out[0]` -> `out[1]`. An edge in the plane belongs to the face below it.
    static bool triSlice(const FVector3D* tri, float z, FVector2D* out);

    /// The same cut, appended to `segs` as by `appendSnapped`.
    static bool triSlice(const FVector3D* tri, float z, Segments& segs);

    /// Truncates two ends to the snapping grid and appends their segment, unless they then coincide.
    static bool appendSnapped(const FVector2D* ends, Segments& segs);

    /// Appends the chained paths, moved by `offset`. True when `paths` is not empty afterwards.
    static bool segsToPath(const Segments& segs, Paths& paths, FVector2D offset, bool joinOpen);

    /// Replaces `paths` and, when given, `tags` (for each path, the tags of its segments). Always true.
    static bool segsToPath(bool stopAtForks, const Segments& segs, Paths& paths, bool joinOpen,
                           std::vector<std::vector<int>>* tags);
};
