#include "foundation/mesh/vertex_element.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "foundation/huge_pages.h"
#include "foundation/mesh/vertex_element_travel.h"

VertexElement::VertexElement(VertexElements* /*owner*/) : mTravel(std::make_unique<VertexElementTravel>(this)) {}

VertexElement::~VertexElement() = default;

void VertexElement::tryToInsertVertexOrig(FVector3D v) { insertCorners({&v, 1}); }

void VertexElement::insertCorners(std::span<const FVector3D> points) {
    reserveLarge(indices, indices.size() + mCornerCount + points.size());
    if (mCornerCount == 0 && points.size() % 3 == 0 && points.size() >= WeldTable::kLeastForPool) {
        // Whole faces: their positions are their index words.
        const std::size_t first = indices.size();
        indices.resize(first + points.size());
        mVertexMap.weldRun(points, vertices, &indices[first]);
        return;
    }
    // Scratch that each batch fills before reading; clearing it would cost on every insertion.
    std::array<vIndex_t, WeldTable::kBatch> positions;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    for (std::size_t first = 0; first < points.size(); first += WeldTable::kBatch) {
        const auto batch = points.subspan(first, std::min(WeldTable::kBatch, points.size() - first));
        mVertexMap.weld(batch, vertices, positions.data());
        for (const vIndex_t position : std::span(positions).first(batch.size())) {
            mPendingCorners[mCornerCount++] = position;
            if (mCornerCount < 3) continue;
            for (const vIndex_t word : mPendingCorners) indices.push_back(word);
            mCornerCount = 0;
        }
    }
}

void VertexElement::reserveFaces(std::size_t faces) {
    reserveLarge(indices, indices.size() + mCornerCount + 3 * faces);
    reserveLarge(vertices, vertices.size() + faces / 2);
    mVertexMap.reserve(vertices.size() + faces / 2);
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
