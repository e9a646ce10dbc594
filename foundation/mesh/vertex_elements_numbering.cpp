// The store's global numbers of faces, vertices and index words, and the shells that are made of face numbers.
//
// Every conversion walks the blocks. There are few of them, and anyone may write a block's lists, so a table of
// running totals could not know when it is stale.

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "foundation/mesh/vertex_elements.h"

namespace {

using Blocks = VertexElements::Blocks;

constexpr auto kFaces = [](const VertexElement& block) { return block.indices.size() / 3; };
constexpr auto kVertices = [](const VertexElement& block) { return block.vertices.size(); };
constexpr auto kWords = [](const VertexElement& block) { return block.indices.size(); };

/// How many of what `count` counts lie in the blocks before `end`.
template <class Count>
std::size_t countBefore(const Blocks& blocks, std::size_t end, Count count) {
    std::size_t total = 0;
    for (std::size_t i = 0; i < std::min(end, blocks.size()); ++i) total += count(*blocks[i]);
    return total;
}

struct Place {
    VertexElement* block;
    int element;
    int number;  // Within the block.
};

/// A negative number converts to one beyond every mesh.
template <class Count>
std::optional<Place> locate(const Blocks& blocks, std::size_t number, Count count) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::size_t inBlock = count(*blocks[i]);
        if (number < inBlock) return Place{blocks[i].get(), static_cast<int>(i), static_cast<int>(number)};
        number -= inBlock;
    }
    return std::nullopt;
}

template <class Count>
Place locateOrThrow(const Blocks& blocks, std::size_t number, Count count, const char* caller) {
    const std::optional<Place> place = locate(blocks, number, count);
    if (!place) throw std::out_of_range(caller);
    return *place;
}

bool hasFace(const Blocks& blocks, const fIndex_t& face) {
    return face.element >= 0 && face.element < std::ssize(blocks) && blocks[face.element]->hasFace(face.face);
}

}  // namespace

const VertexElement& VertexElements::blockOf(const fIndex_t& face) const {
    if (!hasFace(mBlocks, face)) throw std::out_of_range("VertexElements: no such face");
    return *mBlocks[face.element];
}

std::size_t VertexElements::firstIndexPosition(int element) const {
    if (element < 0 || element >= std::ssize(mBlocks)) throw std::out_of_range("firstIndexPosition");
    return countBefore(mBlocks, element, kWords);
}

void VertexElements::setFIdxStatus(const fIndex_t& face, IdxStatus status) {
    const RWMutex::WriteMutex lock(mMutex);
    if (hasFace(mBlocks, face)) mBlocks[face.element]->setFIdxStatus(face.face, status);
}

unsigned VertexElements::getFlag(const fIndex_t& face) const { return blockOf(face).getFlag(face.face); }

void VertexElements::getVertexNormaFlag(const fIndex_t& face, FVector3D* corners, FVector3D* normal, int* flag) const {
    blockOf(face).readFace(face.face, corners, normal, flag);
}

int VertexElements::getTriIdx(const fIndex_t& face) const {
    return static_cast<int>(countBefore(mBlocks, std::max(face.element, 0), kFaces)) + face.face;
}

int VertexElements::getTriIdxByPhaseSize(const fIndex_t& face) const {
    if (!hasFace(mBlocks, face)) throw std::out_of_range("getTriIdxByPhaseSize");
    return getTriIdx(face);
}

void VertexElements::getVertexNormaFlag(int face, FVector3D* corners, FVector3D* normal, int* flag) const {
    if (const auto place = locate(mBlocks, face, kFaces)) place->block->readFace(place->number, corners, normal, flag);
}

bool VertexElements::getTriIdx(int face, fIndex_t& out) const {
    const auto place = locate(mBlocks, face, kFaces);
    if (place) out = {place->element, place->number};
    return place.has_value();
}

void VertexElements::getFaceIdxByPhaseSize(int face, fIndex_t& out) const {
    if (!getTriIdx(face, out)) throw std::out_of_range("getFaceIdxByPhaseSize");
}

int VertexElements::getTriBelEleIdx(int face) const {
    return locateOrThrow(mBlocks, face, kFaces, "getTriBelEleIdx").element;
}

void VertexElements::getTriPntsByPhaseSize(int face, FVector3D* corners) const {
    const Place place = locateOrThrow(mBlocks, face, kFaces, "getTriPntsByPhaseSize");
    place.block->readFace(place.number, corners, nullptr, nullptr);
}

std::array<std::uint64_t, 3> VertexElements::getTriangle(std::size_t face) const {
    const Place place = locateOrThrow(mBlocks, face, kFaces, "getTriangle");
    const std::uint64_t firstVertex = countBefore(mBlocks, place.element, kVertices);
    const auto vertexOf = [&](int corner) {
        return firstVertex + VertexElement::positionOf(place.block->indices[3 * place.number + corner]);
    };
    return {vertexOf(0), vertexOf(1), vertexOf(2)};
}

std::size_t VertexElements::triangleSize() const {
    const RWMutex::ReadMutex lock(mMutex);
    return countBefore(mBlocks, size(), kFaces);
}

std::size_t VertexElements::getVertexCount() const { return countBefore(mBlocks, size(), kVertices); }

std::size_t VertexElements::getVertexIndexCount(IdxStatus status) const {
    if (status == VertexElement::AnyStatus) return countBefore(mBlocks, size(), kWords);
    return countBefore(mBlocks, size(), [status](const VertexElement& block) {
        return std::ranges::count(block.indices, static_cast<unsigned>(status), VertexElement::statusOf);
    });
}

FVector3D VertexElements::getVertex(std::size_t vertex) const {
    const Place place = locateOrThrow(mBlocks, vertex, kVertices, "getVertex");
    return place.block->vertices[place.number];
}

FVector3D* VertexElements::getVertexFromIndex(long long word) const {
    const auto place = locate(mBlocks, word, kWords);
    if (!place) return nullptr;
    return &place->block->vertices[VertexElement::positionOf(place->block->indices[place->number])];
}

FVector3D* VertexElements::getNormalFromIndex(long long word) const {
    const auto place = locate(mBlocks, word, kWords);
    if (!place) return nullptr;
    thread_local FVector3D normal;
    place->block->readFace(place->number / 3, nullptr, &normal, nullptr);
    return &normal;
}

void VertexElements::genElesPhaseSize() {
    const RWMutex::WriteMutex lock(mMutex);
    mPhases.clear();
    int total = 0;
    for (const auto& block : mBlocks) mPhases.push_back(total += block->faceCount());
}

void VertexElements::initParent() {
    const RWMutex::WriteMutex lock(mMutex);
    mParents = std::vector<std::atomic<int>>(countBefore(mBlocks, size(), kFaces));
    for (int face = 0; face < std::ssize(mParents); ++face) mParents[face].store(face, std::memory_order_relaxed);
}

// Concurrent calls may shorten the same path: whatever either writes is that path's root.
int VertexElements::rootOf(int face) {
    const auto parentOf = [this](int child) { return mParents.at(child).load(std::memory_order_relaxed); };
    int root = face;
    // Whoever writes the table may close a loop; a root lies at most one step per face away.
    for (std::size_t steps = 0; parentOf(root) != root; ++steps) {
        if (steps == mParents.size()) throw std::runtime_error("getParent: the parent table runs in a circle");
        root = parentOf(root);
    }
    while (face != root) face = mParents[face].exchange(root, std::memory_order_relaxed);
    return root;
}

int VertexElements::getParent(int face) {
    const RWMutex::ReadMutex lock(mMutex);
    return rootOf(face);
}

void VertexElements::clearPhaseParent() {
    const RWMutex::WriteMutex lock(mMutex);
    mPhases = std::vector<int>();
    mParents = std::vector<std::atomic<int>>();
}

void VertexElements::getAllShells(std::vector<int>& roots) {
    const RWMutex::ReadMutex lock(mMutex);
    roots.clear();
    for (int face = 0; face < std::ssize(mParents); ++face) {
        if (rootOf(face) == face) roots.push_back(face);
    }
}

void VertexElements::getShellByTriIdx(int face, std::vector<fIndex_t>& out) {
    const RWMutex::ReadMutex lock(mMutex);
    out.clear();
    if (mParents.empty()) return;
    const int root = rootOf(face);
    for (int member = 0; member < std::ssize(mParents); ++member) {
        if (fIndex_t address; rootOf(member) == root && getTriIdx(member, address)) out.push_back(address);
    }
}
