#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/mesh/vertex_elements.h"

namespace {

template <class Map>
void mapVertices(const VertexElements::Blocks& blocks, Map map) {
    for (const auto& block : blocks) std::ranges::transform(block->vertices, block->vertices.begin(), map);
}

}  // namespace

void VertexElements::dropSlicingTables() {
    mFront->endProcessSliceXY();
    mFront->endProcessSlice();
}

void VertexElements::offset(FVector3D shift) {
    const RWMutex::WriteMutex lock(mMutex);
    mapVertices(mBlocks, [shift](const FVector3D& p) { return p + shift; });
}

void VertexElements::zTranslate(float dz) {
    mapVertices(mBlocks, [dz](const FVector3D& p) { return FVector3D(p.x, p.y, p.z + dz); });
}

void VertexElements::calulateModelSizeAndAdjustZ(float dz) {
    if (dz != 0) zTranslate(-dz);
}

void VertexElements::mirror(int axis) {
    if (axis < 0 || axis > 2) return;
    for (const auto& block : mBlocks) {
        for (FVector3D& p : block->vertices) p[axis] = -p[axis];
        std::vector<VertexElement::vIndex_t>& words = block->indices;
        for (std::size_t word = 0; word + 2 < words.size(); word += 3) std::swap(words[word + 1], words[word + 2]);
    }
}

void VertexElements::change_X_to_Z() {
    const RWMutex::WriteMutex lock(mMutex);
    mapVertices(mBlocks, [](const FVector3D& p) { return FVector3D(p.y, p.z, p.x); });
}

void VertexElements::change_Y_to_Z() {
    const RWMutex::WriteMutex lock(mMutex);
    mapVertices(mBlocks, [](const FVector3D& p) { return FVector3D(p.z, p.x, p.y); });
}

// The two cyclic turns of the axes undo each other.
void VertexElements::rev_change_X_to_Z() { change_Y_to_Z(); }
void VertexElements::rev_change_Y_to_Z() { change_X_to_Z(); }

void VertexElements::applyMatrix(const FMatrix4x4& matrix, VertexElements* destination) {
    if (destination != nullptr && destination != this) {
        destination->clear();
        for (const auto& block : mBlocks) {
            auto copy = std::make_unique<VertexElement>(destination);
            copy->indices = block->indices;
            copy->vertices = block->vertices;
            destination->addElement(std::move(copy));
        }
        destination->applyMatrix(matrix);
        return;
    }
    if (matrix.isIdentity()) return;
    const FVector3D translation = matrix.map({});
    mapVertices(mBlocks, [&](const FVector3D& p) { return matrix.map(p) - translation; });
    dropSlicingTables();
}

void VertexElements::applyZRot(double angle) {
    const RWMutex::WriteMutex lock(mMutex);
    mapVertices(mBlocks, [cosine = std::cos(angle), sine = std::sin(angle)](const FVector3D& p) {
        const DVector2D turned(cosine * p.x - sine * p.y, sine * p.x + cosine * p.y);
        return FVector3D(FVector2D(turned), p.z);
    });
    dropSlicingTables();
}

void VertexElements::applyQuaternion(const DQuaternion& rotation) {
    const RWMutex::WriteMutex lock(mMutex);
    mapVertices(mBlocks, [&](const FVector3D& p) { return FVector3D(rotation.rotatedVector(DVector3D(p))); });
    dropSlicingTables();
}

void VertexElements::applyQuaternionKeepZ(const DQuaternion& rotation) {
    const RWMutex::WriteMutex lock(mMutex);
    mapVertices(mBlocks,
                [&](const FVector3D& p) { return FVector3D(FVector2D(rotation.rotatedVector(DVector3D(p))), p.z); });
    dropSlicingTables();
}
