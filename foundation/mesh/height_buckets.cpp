#include "foundation/mesh/height_buckets.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "driver/parallel_for.h"
#include "foundation/huge_pages.h"
#include "foundation/mesh/vertex_element.h"

HeightBuckets::HeightBuckets(const VertexElement& block, int axis, double bucketHeight) : mGrid(bucketHeight) {
    const int faceCount = block.faceCount();
    const auto rangeOf = [&block, axis](int face) {
        const auto [a, b, c] = block.corners(face);
        const float low = std::min(std::min(a[axis], b[axis]), c[axis]);
        const float high = std::max(std::max(a[axis], b[axis]), c[axis]);
        return FaceRange{low, high, face};
    };
    auto cells = largeVector<GridCell>(faceCount);
    const auto measure = [&](std::size_t face) {
        const FaceRange range = rangeOf(static_cast<int>(face));
        cells[face] = mGrid.cellOf(range.low, range.high);
    };
    qel::parallelFor(faceCount, measure, kFacesPerTask);

    // The ranges are measured again in the order of the cells: that costs less than moving them there.
    const std::vector<int> order = orderByCell(cells);
    mFaces = largeVector<FaceRange>(faceCount);
    std::vector<std::uint8_t> startsBucket(faceCount);
    const auto gather = [&](std::size_t position) {
        mFaces[position] = rangeOf(order[position]);
        const GridCell& cell = cells[order[position]];
        startsBucket[position] =
            position == 0 || !sameBucket(cells[order[position - 1]], cell) ? std::uint8_t{1} : std::uint8_t{0};
    };
    qel::parallelFor(faceCount, gather, kFacesPerTask);

    for (int position = 0; position < faceCount; ++position) {
        if (startsBucket[position] != 0) startBucket(position, cells[order[position]]);
    }
    for (std::size_t bucket = 0; bucket < mBuckets.size(); ++bucket) {
        mBuckets[bucket].faces.last =
            bucket + 1 < mBuckets.size() ? mBuckets[bucket + 1].faces.first - 1 : faceCount - 1;
    }
}

bool HeightBuckets::sameBucket(const GridCell& a, const GridCell& b) {
    return a.level == b.level && a.column == b.column;
}

void HeightBuckets::startBucket(int position, const GridCell& cell) {
    if (mLevels.empty() || mLevels.back().level != cell.level) {
        mLevels.push_back({cell.level, static_cast<int>(mBuckets.size()), 0});
    }
    mBuckets.push_back({cell.column, {position, position}});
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
