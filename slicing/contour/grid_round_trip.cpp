#include "slicing/contour/grid_round_trip.h"

#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"

std::vector<std::vector<PairInt>> GridRoundTrip::toGrid(const std::vector<std::vector<FVector2D>>& rings,
                                                        double scale) {
    std::size_t pointCount = 0;
    for (const auto& ring : rings) pointCount += ring.size();
    mScale = scale;
    mGridPoints.clear();
    mGridPoints.reserve(pointCount);
    mExactPoints.clear();

    std::vector<std::vector<PairInt>> gridRings(rings.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        gridRings[i].reserve(rings[i].size());
        for (const FVector2D& point : rings[i]) {
            const PairInt cell(truncateTo<int>(scale * point.x), truncateTo<int>(scale * point.y));
            gridRings[i].push_back(cell);
            mGridPoints.set(VexaMathHelper::pntKey(cell), static_cast<int>(mExactPoints.size()));
            mExactPoints.push_back(point);
        }
    }
    return gridRings;
}

std::vector<FVector2D> GridRoundTrip::fromGrid(const std::vector<PairInt>& ring) const {
    std::vector<FVector2D> points;
    points.reserve(ring.size() + 1);  // callers close the ring
    for (const PairInt& cell : ring) {
        const int known = mGridPoints.find(VexaMathHelper::pntKey(cell));
        points.push_back(known != PointKeyIndex::kAbsent ? mExactPoints[known]
                                                         : FVector2D(DVector2D(cell.x, cell.y) / mScale));
    }
    return points;
}
