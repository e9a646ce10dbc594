#pragma once

#include <vector>

#include "geometry/spatial/quad_tree.h"

/// One end of a chain that did not close. Chain k has the ids 2k (its first point) and 2k + 1 (its last).
struct SlicerOpenEndPnt : QuadTreeDataBase {
    FVector2D point;
    int end = 0;  ///< 0 for a first point, 1 for a last one.
    int id = 0;
    const std::vector<FVector2D>* chain = nullptr;
    int match = 0;  ///< The id of the end that this one would join; its own while there is none.
};

/// Unlike its base, this tree only borrows its items.
class SlicerOpenEndPntTree : public QuadTreeBase {
public:
    explicit SlicerOpenEndPntTree(const BoundBox2D& box) : QuadTreeBase(box, kDepth) {}
    ~SlicerOpenEndPntTree() override { clearDataVector(); }
    SlicerOpenEndPntTree(const SlicerOpenEndPntTree&) = delete;
    SlicerOpenEndPntTree& operator=(const SlicerOpenEndPntTree&) = delete;

private:
    static constexpr short kDepth = 7;
};
