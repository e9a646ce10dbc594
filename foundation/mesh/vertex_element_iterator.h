#pragma once

#include <optional>
#include <vector>

#include "foundation/math/vectors.h"
#include "foundation/mesh/box_cells.h"
#include "foundation/mesh/height_buckets.h"
#include "foundation/mesh/vertex_element.h"
#include "foundation/rw_mutex.h"

class VertexForEach;

/// One pass over a store: a plain walk, or one height or box query. It belongs to one thread and holds the owning
/// model's lock shared while it lives, so that thread must let it go before it edits the model.
/// Every step returns false at the end. `corners` receives three points; `normal` and `flag` may be null.
class VertexElementIterator {
public:
    explicit VertexElementIterator(const VertexForEach* front);

    // Plain walks, in store order. They return deleted faces too: test `flag`.

    /// Moves on to the next block that has something left, if this one has not.
    bool checkValid(bool /*unused*/ = true);
    bool getVertexNormaFlagTravel(FVector3D* corners, FVector3D* normal, int* flag);
    bool getVextexXYTravel(FVector2D* corners);
    /// The next corner; a vertex comes once for each face that uses it.
    bool getVertexTravel(FVector3D& vertex);
    /// The next block that has faces.
    bool getElementTravel(VertexElement*& block);

    // Queries. They return each live face that matches once; ranges are closed. The height or box takes effect when a
    // block starts, so take a new iterator for each. With `segments`, one call collects all hits and returns false.

    /// The next face that spans `height` on the front's axis, rotated so that the middle corner on that axis comes
    /// second. `segments` receives the first and third corner of each.
    bool getSliceVertexNormaFlagTravel(double height, FVector3D* corners, FVector3D* normal,
                                       std::vector<FVector3D>* segments);
    /// The next face whose bounds meet the rectangle `rect[0]`..`rect[1]`. `segments` receives three corners of each.
    bool getSliceVertexNormaFlagXYTravel(const FVector2D* rect, FVector3D* corners, FVector3D* normal,
                                         std::vector<FVector3D>* segments);
    /// The same for the box `box[0]`..`box[1]`.
    bool getSliceVertexNormaFlagXYTravel(const FVector3D* box, FVector3D* corners, FVector3D* normal,
                                         std::vector<FVector3D>* segments);

    /// The face returned last.
    void getCurrentFaceIdx(fIndex_t& out) const { out = {mElementIndex, mLastPosition / 3}; }
    /// The current block's accelerator as the front sees it; null before the first step.
    VertexElementTravel* getTravel() const;
    /// Leaves out `count` blocks from `start` on; `std::out_of_range` unless all of them exist.
    void setElementInvalid(int start, int count);

private:
    friend class VertexElementTravel;  // Keeps the positions of its queries here.

    int wordCount() const { return static_cast<int>(mBlock->indices.size()); }
    bool hasWordsLeft() const { return mBlock != nullptr && mPosition < wordCount(); }
    int advance(int words);
    template <class Start, class Next>
    bool runQuery(Start start, Next next);

    const VertexForEach* mFront;
    std::optional<RWMutex::ReadMutex> mModelLock;
    std::vector<VertexElement*> mElements;
    std::vector<bool> mExcluded;  // Empty, or one entry for each element.
    VertexElement* mBlock = nullptr;
    int mElementIndex = 0;
    int mPosition = 0;  // In index words, like the next.
    int mLastPosition = 0;
    const VertexElementTravel* mQueried = nullptr;  // The accelerator of the running query.
    HeightBuckets::Query mHeightQuery;
    BoxCells::Query mBoxQuery;
};
