#include "foundation/mesh/vertex_element_travel.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "foundation/mesh/vertex_element.h"
#include "foundation/mesh/vertex_element_iterator.h"

namespace {

using Corners = std::array<FVector3D, 3>;

/// Orders points along `axis`, and ties along the two axes that follow it.
bool comesBefore(const FVector3D& p, const FVector3D& q, int axis) {
    if (p[axis] != q[axis]) return p[axis] < q[axis];
    const int second = (axis + 1) % 3;
    if (p[second] != q[second]) return p[second] < q[second];
    const int third = (axis + 2) % 3;
    return p[third] < q[third];
}

/// The corner to start a face with, so that its middle corner along `axis` comes second.
int leadingCorner(const Corners& corners, int axis) {
    const auto& [a, b, c] = corners;
    if (comesBefore(a, b, axis)) {
        if (comesBefore(c, a, axis)) return 2;
        return comesBefore(b, c, axis) ? 0 : 1;
    }
    if (comesBefore(c, b, axis)) return 0;
    return comesBefore(a, c, axis) ? 2 : 1;
}

/// The tables may be older than a deletion, or than a compaction that shortened the block.
bool isLive(const VertexElement& block, int face) { return block.hasFace(face) && !block.isDeleted(face); }

void handOut(const Corners& hit, FVector3D* corners, FVector3D* normal) {
    if (corners != nullptr) std::ranges::copy(hit, corners);
    if (normal != nullptr) *normal = FVector3D::normal(hit[0], hit[1], hit[2]);
}

}  // namespace

Corners middleCornerSecond(const Corners& corners, int axis) {
    const int lead = leadingCorner(corners, axis);
    return {corners[lead], corners[(lead + 1) % 3], corners[(lead + 2) % 3]};
}

void VertexElementTravel::preProcessSlice(int axis, double height) {
    preProcessSliceReadOnly(axis, height);
    auto words = mBlock->indices.begin();
    for (int face = 0; face < mBlock->faceCount(); ++face, words += 3) {
        std::rotate(words, words + leadingCorner(mBlock->corners(face), axis), words + 3);
    }
}

void VertexElementTravel::preProcessSliceReadOnly(int axis, double height) {
    if (axis < 0 || axis > 2) throw std::out_of_range("preProcessSlice: no such axis");
    mBuckets = HeightBuckets(*mBlock, axis, height);
    mAxis = axis;
}

void VertexElementTravel::preProcessSliceXY(double cell) { mCells = BoxCells(*mBlock, cell); }

void VertexElementTravel::endProcessSlice() {
    if (!mBuckets.empty()) mBuckets = HeightBuckets();
}

void VertexElementTravel::endProcessSliceXY() { mCells.release(); }

bool VertexElementTravel::isSlicerXYIntersect(const FVector3D* box) const {
    return mCells.bounds().overlap(BoundBox(box[0], box[1], /*ordered=*/true));
}

bool VertexElementTravel::isSlicerXYIntersect(const FVector2D* rect) const {
    return BoundBox2D(mCells.bounds()).overlap(BoundBox2D(rect[0], rect[1], /*ordered=*/true));
}

void VertexElementTravel::setSliceAxialCoordinate(VertexElementIterator* it, double height) const {
    if (it != nullptr) it->mHeightQuery = HeightBuckets::start(static_cast<float>(height));
}

void VertexElementTravel::setSliceAxialCoordinateXY(VertexElementIterator* it, const FVector2D& min,
                                                    const FVector2D& max, float zLow, float zHigh) const {
    setSliceAxialCoordinateXY(it, FVector3D(min, zLow), FVector3D(max, zHigh));
}

void VertexElementTravel::setSliceAxialCoordinateXY(VertexElementIterator* it, const FVector3D& min,
                                                    const FVector3D& max) const {
    if (it != nullptr) it->mBoxQuery = BoxCells::start(BoundBox(min, max, /*ordered=*/true));
}

bool VertexElementTravel::getSliceAxialHitVertexNormalTravel(VertexElementIterator* it, int& lastPosition,
                                                             FVector3D* corners, FVector3D* normal,
                                                             std::vector<FVector3D>* segments) const {
    HeightBuckets::Query& query = it->mHeightQuery;
    for (int face = mBuckets.nextFace(query); face != HeightBuckets::kNoFace; face = mBuckets.nextFace(query)) {
        if (!isLive(*mBlock, face)) continue;
        const Corners hit = middleCornerSecond(mBlock->corners(face), mAxis);
        const float first = hit[0][mAxis];
        const float last = hit[2][mAxis];
        if (query.height < std::min(first, last) || query.height > std::max(first, last)) continue;  // It has moved.
        if (segments == nullptr) {
            lastPosition = 3 * face;
            handOut(hit, corners, normal);
            return true;
        }
        segments->insert(segments->end(), {hit[0], hit[2]});
    }
    return false;
}

bool VertexElementTravel::getSliceAxialHitVertexNormalXYTravel(VertexElementIterator* it, int& lastPosition,
                                                               FVector3D* corners, FVector3D* normal,
                                                               std::vector<FVector3D>* segments) const {
    BoxCells::Query& query = it->mBoxQuery;
    for (int face = mCells.nextFace(query); face != BoxCells::kNoFace; face = mCells.nextFace(query)) {
        if (!isLive(*mBlock, face)) continue;
        const Corners hit = mBlock->corners(face);
        BoundBox bounds;
        bound3D(hit[0], hit[1], hit[2], bounds.min, bounds.max);
        if (!bounds.overlap(query.box)) continue;  // It has moved.
        if (segments == nullptr) {
            lastPosition = 3 * face;
            handOut(hit, corners, normal);
            return true;
        }
        segments->insert(segments->end(), hit.begin(), hit.end());
    }
    return false;
}

void VertexElementTravel::searchForNearSlicerArea(VertexElementIterator* it) const {
    mBuckets.stepWithinLevel(it->mHeightQuery);
}

void VertexElementTravel::searchForNearSlicerAreaXY(VertexElementIterator* it) const {
    if (!mCells.openNextCell(it->mBoxQuery)) it->mBoxQuery.faces = {};
}
