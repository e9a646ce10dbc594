#include "geometry/polygon/paths_containment.h"

#include <cmath>
#include <limits>
#include <tuple>

#include "geometry/vexa_math_helper.h"

namespace {

/// Larger first; a NaN, which would break the sort, goes last.
double sortKey(double size) { return std::isnan(size) ? std::numeric_limits<double>::infinity() : -size; }

auto sortKeys(const PathsContainmentSortPath& path) {
    const FVector2D size = path.box.size();
    return std::tuple(sortKey(double{size.x} + size.y), sortKey(std::abs(path.area)), path.ring);
}

}  // namespace

bool PathsContainmentSortPath::operator<(const PathsContainmentSortPath& other) const {
    return sortKeys(*this) < sortKeys(other);
}

void PathsContainment::clear() {
    records_.clear();
    clearForest();
}

void PathsContainment::determineContainment(std::vector<std::vector<FVector2D>>& rings, bool keep, bool useGiven,
                                            const std::vector<bool>& given) {
    const std::vector<bool> flags = useGiven ? given : std::vector<bool>();  // `given` may be our own list
    clear();
    startForest(rings.size());
    if (rings.empty()) return;
    for (const std::vector<FVector2D>& ring : rings) {
        records_.push_back({static_cast<int>(records_.size()), BoundBox2D(ring), VexaMathHelper::area(ring)});
    }
    takeOrientation(rings, keep, useGiven, flags, [&](size_t ring) { return records_[ring].area < 0; });

    std::sort(records_.begin(), records_.end());
    walkSorted(records_, [&](const PathsContainmentSortPath& outer, const PathsContainmentSortPath& inner) {
        const bool inside =
            outer.box.contain(inner.box) &&
            VexaMathHelper::pathContainPath(rings[outer.ring], rings[inner.ring], orientation[inner.ring]);
        if (inside) adopt(outer.ring, inner.ring);
        return inside;
    });
    if (!keep) alternateOrientation(rings);
}
