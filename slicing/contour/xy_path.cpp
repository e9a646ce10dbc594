#include "slicing/contour/xy_path.h"

#include <cstdint>
#include <iostream>
#include <stdexcept>

#include "foundation/numeric_cast.h"

namespace {

float snap(float coordinate) {
    const auto steps = static_cast<std::int32_t>(truncateTo<std::int64_t>(coordinate / XYPath::kSnapStep));
    return static_cast<float>(steps * XYPath::kSnapStep);
}

/// Cuts a face that rises from `low` over `middle` to `high`: one end on a short edge, one on the long edge.
bool cutRisingFace(const FVector3D& low, const FVector3D& middle, const FVector3D& high, float z,
                   FVector2D& onShortEdge, FVector2D& onLongEdge) {
    if (low.z == z) return false;
    if (middle.z > z) {
        XYPath::segSlice(middle, low, z, onShortEdge);
    } else if (middle.z == high.z) {
        onShortEdge = FVector2D(middle);
        onLongEdge = FVector2D(high);
        return true;
    } else if (high.z == z) {
        return false;
    } else {
        XYPath::segSlice(high, middle, z, onShortEdge);
    }
    XYPath::segSlice(high, low, z, onLongEdge);
    return true;
}

}  // namespace

void XYPath::segSlice(const FVector3D& p, const FVector3D& q, float z, FVector2D& out) {
    if (p.z == q.z) {
        std::cout << "   ERROR!_segSlice1X!!!!!!!!" << p.x << q.x << '\n'
                  << "   ERROR!_segSlice1Y!!!!!!!!" << p.y << q.y << '\n'
                  << "   ERROR!_segSlice1Z!!!!!!!!" << p.z << q.z << std::endl;
        throw std::runtime_error("ERROR!_segSliceX1!!!!!!!!");
    }
    if (p.z == z) {
        out = FVector2D(p);
    } else if (q.z == z) {
        out = FVector2D(q);
    } else {
        const double t = static_cast<double>(z - p.z) / (q.z - p.z);
        out = FVector2D(static_cast<float>(p.x + (q.x - p.x) * t), static_cast<float>(p.y + (q.y - p.y) * t));
    }
}

bool XYPath::triSlice(const FVector3D* tri, float z, FVector2D* out) {
    if (tri[0].z == tri[2].z) return false;
    const bool cut = tri[0].z > tri[2].z ? cutRisingFace(tri[2], tri[1], tri[0], z, out[0], out[1])
                                         : cutRisingFace(tri[0], tri[1], tri[2], z, out[1], out[0]);
    return cut && out[0] != out[1];
}

bool XYPath::triSlice(const FVector3D* tri, float z, Segments& segs) {
    FVector2D ends[2];
    return triSlice(tri, z, ends) && appendSnapped(ends, segs);
}

bool XYPath::appendSnapped(const FVector2D* ends, Segments& segs) {
    const FVector2D start(snap(ends[0].x), snap(ends[0].y));
    const FVector2D end(snap(ends[1].x), snap(ends[1].y));
    if (start == end) return false;
    segs.push_back({start, end, -1});
    return true;
}

bool XYPath::segsToPath(const Segments& segs, Paths& paths, FVector2D offset, bool joinOpen) {
    std::vector<PathGeneratorPath<FVector2D>> chained;
    PathGenerator<FVector2D>().segsToPath(segs, chained, offset, joinOpen);
    for (auto& path : chained) paths.push_back(std::move(path.points));
    return !paths.empty();
}

bool XYPath::segsToPath(bool stopAtForks, const Segments& segs, Paths& paths, bool joinOpen,
                        std::vector<std::vector<int>>* tags) {
    paths.clear();
    if (tags) tags->clear();

    const PathGenerator<FVector2D> generator{.withTags = tags != nullptr, .stopAtForks = stopAtForks};
    std::vector<PathGeneratorPath<FVector2D>> chained;
    generator.segsToPath(segs, chained, FVector2D(0, 0), joinOpen);
    for (auto& path : chained) {
        paths.push_back(std::move(path.points));
        if (tags) tags->push_back(std::move(path.tags));
    }
    return true;
}
