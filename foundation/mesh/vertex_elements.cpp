// The store's blocks: filling them, keeping their list, and making fronts over them.

#include "foundation/mesh/vertex_elements.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool isFinite(const FVector3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

/// The last face may begin below the limit and end beyond it.
std::size_t facesThatFit(const VertexElement& block) {
    return (VertexElements::elementIndexDataMaxSize() - block.indices.size() + 2) / 3;
}

}  // namespace

VertexElements::VertexElements(std::string name)
    : mFront(std::make_unique<VertexForEach>(this)), mName(std::move(name)) {}

VertexElements::~VertexElements() = default;

void VertexElements::triangle(const FVector3D& a, const FVector3D& b, const FVector3D& c) {
    triangles(std::array{a, b, c});
}

void VertexElements::triangles(std::span<const FVector3D> corners) {
    while (corners.size() >= 3) {
        const std::size_t finiteFaces = (std::ranges::find_if_not(corners, isFinite) - corners.begin()) / 3;
        for (auto run = corners.first(3 * finiteFaces); !run.empty();) {
            VertexElement& block = *getCurrentElement();
            const std::size_t taken = std::min(run.size(), 3 * facesThatFit(block));
            block.insertCorners(run.first(taken));
            run = run.subspan(taken);
        }
        corners = corners.subspan(std::min(corners.size(), 3 * (finiteFaces + 1)));
    }
}

void VertexElements::reserveFaces(std::size_t faces) {
    VertexElement& block = *getCurrentElement();
    block.reserveFaces(std::min(faces, facesThatFit(block)));
}

void VertexElements::setGeometry(const std::vector<FVector3D>& vertices, const std::vector<unsigned>& indices) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        triangle(vertices.at(indices.at(i)), vertices.at(indices.at(i + 1)), vertices.at(indices.at(i + 2)));
    }
}

VertexElement* VertexElements::getCurrentElement() {
    if (mCurrent != nullptr) {
        if (std::ssize(mCurrent->indices) < elementIndexDataMaxSize()) return mCurrent;
        mCurrent->clearMap();
        mCurrent->closed = true;
    }
    mCurrent = mBlocks.emplace_back(std::make_unique<VertexElement>(this)).get();
    return mCurrent;
}

void VertexElements::switchToNewElement() {
    const RWMutex::WriteMutex lock(mMutex);
    if (mCurrent != nullptr) mCurrent->clearMap();
    mCurrent = nullptr;
    getCurrentElement();
}

void VertexElements::refreshCurElement() { mCurrent = mBlocks.empty() ? nullptr : mBlocks.back().get(); }

void VertexElements::proceseModelAfterLoad() {
    for (const auto& block : mBlocks) block->reArrangeVertex();
}

void VertexElements::addElement(std::unique_ptr<VertexElement> block) {
    const RWMutex::WriteMutex lock(mMutex);
    if (block) mBlocks.push_back(std::move(block));
}

std::unique_ptr<VertexElement> VertexElements::takeBlock(Blocks::iterator position) {
    std::unique_ptr<VertexElement> block = std::move(*position);
    mBlocks.erase(position);
    if (block.get() == mCurrent) refreshCurElement();
    return block;
}

std::unique_ptr<VertexElement> VertexElements::popElement() {
    const RWMutex::WriteMutex lock(mMutex);
    return mBlocks.empty() ? nullptr : takeBlock(mBlocks.end() - 1);
}

std::unique_ptr<VertexElement> VertexElements::removeEle(const VertexElement* block) {
    const RWMutex::WriteMutex lock(mMutex);
    const auto found = std::ranges::find_if(mBlocks, [block](const auto& owned) { return owned.get() == block; });
    return found == mBlocks.end() ? nullptr : takeBlock(found);
}

void VertexElements::clear() {
    const RWMutex::WriteMutex lock(mMutex);
    mBlocks.clear();
    mCurrent = nullptr;
}

void VertexElements::trimTailEmptyElement() {
    while (!mBlocks.empty() && mBlocks.back()->vertices.empty()) {
        mBlocks.pop_back();
        refreshCurElement();
    }
}

void VertexElements::setReBindVboAppendingFlag(bool reBind) {
    const RWMutex::WriteMutex lock(mMutex);
    for (const auto& block : mBlocks) block->reBindVboAppending = reBind;
}

void VertexElements::resetElePickIndex(int pickIndex) {
    const RWMutex::WriteMutex lock(mMutex);
    for (const auto& block : mBlocks) block->pickIndex = pickIndex;
}

std::shared_ptr<VertexForEach> VertexElements::newPreProcessSlice(int axis, double height) const {
    auto front = std::make_shared<VertexForEach>(this);
    front->newPreProcessSlice(axis, height);
    return front;
}

std::shared_ptr<VertexForEach> VertexElements::newPreProcessSliceXY(double cell) const {
    auto front = std::make_shared<VertexForEach>(this);
    front->newPreProcessSliceXY(cell);
    return front;
}
