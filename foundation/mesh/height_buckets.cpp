#include "foundation/mesh/height_buckets.h"

#include <algorithm>
#include <tuple>

#include "driver/parallel_for.h"
#include "foundation/huge_pages.h"
#include "foundation/mesh/vertex_element.h"

HeightBuckets::HeightBuckets(const VertexElement& block, int axis, double bucketHeight) : mGrid(bucketHeight) {
    const int faceCount = block.faceCount();
    auto ranges = largeVector<FaceRange>(faceCount);
    auto cells = largeVector<GridCell>(faceCount);
    const auto measure = [&](std::size_t face) {
        const auto [a, b, c] = block.corners(static_cast<int>(face));
        const float low = std::min(std::min(a[axis], b[axis]), c[axis]);
        const float high = std::max(std::max(a[axis], b[axis]), c[axis]);
        ranges[face] = {low, high, static_cast<int>(face)};
        cells[face] = mGrid.cellOf(low, high);
    };
    qel::parallelFor(faceCount, measure, kFacesPerTask);

    const std::vector<int> order = orderByCell(cells);
    auto sortedCells = largeVector<GridCell>(faceCount);
    mFaces = largeVector<FaceRange>(faceCount);
    const auto gather = [&](std::size_t position) {
        mFaces[position] = ranges[order[position]];
        sortedCells[position] = cells[order[position]];
    };
    qel::parallelFor(faceCount, gather, kFacesPerTask);

    for (int position = 0; position < faceCount; ++position) file(position, sortedCells[position]);
}

void HeightBuckets::file(int position, const GridCell& cell) {
    const bool newLevel = mLevels.empty() || mLevels.back().level != cell.level;
    if (newLevel) mLevels.push_back({cell.level, static_cast<int>(mBuckets.size()), 0});
    if (newLevel || mBuckets.back().index != cell.column) mBuckets.push_back({cell.column, {position, position}});
    mBuckets.back().faces.last = position;
    mLevels.back().endBucket = static_cast<int>(mBuckets.size());
}

bool HeightBuckets::openNextBucket(Query& query) const {
    if (empty()) return false;
    while (query.nextBucket == query.endBucket) {
        if (query.nextLevel >= std::ssize(mLevels)) return false;
        const Level& level = mLevels[query.nextLevel++];
        const int centre = mGrid.indexOf(query.height, level.level);
        std::tie(query.nextBucket, query.endBucket) =
            positionsBetween(mBuckets, level.firstBucket, level.endBucket, centre - 1, centre + 1);
        query.firstBucket = query.nextBucket;
    }
    query.faces = mBuckets[query.nextBucket++].faces;
    return true;
}

void HeightBuckets::stepWithinLevel(Query& query) const {
    if (query.nextLevel == 0) {
        openNextBucket(query);
    } else if (query.nextBucket < query.endBucket) {
        query.faces = mBuckets[query.nextBucket++].faces;
    } else {
        query.nextBucket = query.firstBucket;
    }
}
