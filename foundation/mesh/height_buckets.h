#pragma once

#include <vector>

#include "foundation/mesh/level_grid.h"

class VertexElement;

/// The faces of a block, bucketed by their range along one axis. The faces of a bucket lie side by side with their
/// ranges, so a query reads memory in runs and goes to the mesh only for its hits.
class HeightBuckets {
public:
    static constexpr int kNoFace = -1;

    /// A query visits three buckets on each level, finest level first. A default one finds nothing.
    struct Query {
        float height = 0;
        int nextLevel = LevelGrid::kLevels;
        int firstBucket = 0;  ///< Of the three on the open level that hold faces.
        int nextBucket = 0;
        int endBucket = 0;
        FaceList faces;  ///< What is left of the open bucket.
    };

    HeightBuckets() = default;
    HeightBuckets(const VertexElement& block, int axis, double bucketHeight);

    bool empty() const { return mFaces.empty(); }

    static Query start(float height) { return {height, 0, 0, 0, 0, {}}; }
    /// Opens the next bucket that holds faces, on this level or a later one.
    bool openNextBucket(Query& query) const;
    /// Opens the next of the open level's buckets. After the last, the next call starts again from its first, and the
    /// faces left in the open bucket stay. A query that has opened no level yet opens the first.
    void stepWithinLevel(Query& query) const;

    /// The next face whose range holds the height, or `kNoFace`.
    int nextFace(Query& query) const {
        if (empty()) {
            return kNoFace;
        }
        do {
            while (!query.faces.empty()) {
                const FaceRange& entry = mFaces[query.faces.first++];
                if (entry.low <= query.height && query.height <= entry.high) {
                    return entry.face;
                }
            }
        } while (openNextBucket(query));
        return kNoFace;
    }

private:
    struct FaceRange {
        float low;
        float high;
        int face;
    };
    struct Bucket {
        int index = 0;
        FaceList faces;
    };
    struct Level {
        int level;
        int firstBucket;
        int endBucket;
    };

    /// The faces of a bucket lie in one cell of the grid's column; rows play no part here.
    static bool sameBucket(const GridCell& a, const GridCell& b);
    /// Opens a bucket at the sorted position, the first of its cell.
    void startBucket(int position, const GridCell& cell);

    LevelGrid mGrid;
    std::vector<Level> mLevels;    // Those in use, ascending.
    std::vector<Bucket> mBuckets;  // By level, then index.
    std::vector<FaceRange> mFaces;
};
