#include "foundation/mesh/vertex_element.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "foundation/mesh/vertex_element_travel.h"

VertexElement::VertexElement(VertexElements* /*owner*/) : mTravel(std::make_unique<VertexElementTravel>(this)) {}

VertexElement::~VertexElement() = default;

inline void VertexElement::appendCorner(std::uint32_t position) {
    mPendingCorners[mCornerCount] = position;
    if (mCornerCount < 2) {
        ++mCornerCount;
        return;
    }
    indices.insert(indices.end(), mPendingCorners.begin(), mPendingCorners.end());
    mCornerCount = 0;
}

void VertexElement::tryToInsertVertexOrig(const FVector3D& v) {
    appendCorner(mVertexMap.weld(v, WeldTable::hashOf(v), vertices));
}

void VertexElement::insertCorners(const FVector3D& a, const FVector3D& b, const FVector3D& c) {
    const std::array points{a, b, c};  // Copies: the arguments may lie in the list that is about to grow.
    std::array<std::uint32_t, 3> hashes;
    for (int i = 0; i < 3; ++i) {
        hashes[i] = WeldTable::hashOf(points[i]);
        mVertexMap.prefetch(hashes[i]);
    }
    for (int i = 0; i < 3; ++i) {
        appendCorner(mVertexMap.weld(points[i], hashes[i], vertices));
    }
}

void VertexElement::clearMap() { mVertexMap = WeldTable(); }

void VertexElement::setFIdxStatus(int face, IdxStatus status) {
    if (!hasFace(face)) {
        return;
    }
    const std::span words = std::span(indices).subspan(3 * static_cast<std::size_t>(face), 3);
    if (status == Reversed) {
        std::swap(words[0], words[2]);
        return;
    }
    for (vIndex_t& word : words) {
        word = positionOf(word) | static_cast<vIndex_t>(status) << kStatusShift;
    }
}

unsigned VertexElement::getFlag(int face) const {
    if (!hasFace(face)) {
        throw std::out_of_range("getFlag");
    }
    return statusOf(indices[3 * static_cast<std::size_t>(face)]);
}

void VertexElement::readFace(int face, FVector3D* points, FVector3D* normal, int* flag) const {
    const auto found = corners(face);
    if (points != nullptr) std::ranges::copy(found, points);
    if (normal != nullptr) *normal = FVector3D::normal(found[0], found[1], found[2]);
    if (flag != nullptr) *flag = static_cast<int>(statusOf(indices[3 * static_cast<std::size_t>(face)]));
}

void collectValidVertex(const VertexElement* block, std::vector<char>& flags) {
    flags.assign(block->vertices.size(), 0);
    const std::span used(flags);
    for (const VertexElement::vIndex_t word : block->indices) {
        if (const std::uint32_t position = VertexElement::positionOf(word); position < used.size()) {
            used[position] = 1;
        }
    }
}
