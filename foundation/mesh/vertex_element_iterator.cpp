#include "foundation/mesh/vertex_element_iterator.h"

#include <algorithm>
#include <cfloat>
#include <stdexcept>
#include <utility>

#include "foundation/mesh/vertex_element_travel.h"
#include "foundation/mesh/vertex_elements.h"

VertexElementIterator::VertexElementIterator(const VertexForEach* front)
    : mFront(front), mModelLock(lockForReading(front->store().owner())) {
    mElements.reserve(front->store().size());
    for (const auto& block : front->store().elements()) mElements.push_back(block.get());
}

bool VertexElementIterator::checkValid(bool /*unused*/) {
    while (!hasWordsLeft()) {
        const int next = mBlock == nullptr ? 0 : mElementIndex + 1;
        if (next >= std::ssize(mElements)) return false;
        mElementIndex = next;
        mBlock = mElements[next];
        mPosition = !mExcluded.empty() && mExcluded[next] ? wordCount() : 0;
        mQueried = nullptr;
    }
    return true;
}

int VertexElementIterator::advance(int words) {
    mLastPosition = std::exchange(mPosition, mPosition + words);
    return mLastPosition;
}

bool VertexElementIterator::getVertexNormaFlagTravel(FVector3D* corners, FVector3D* normal, int* flag) {
    if (!checkValid()) return false;
    mBlock->readFace(advance(3) / 3, corners, normal, flag);
    return true;
}

bool VertexElementIterator::getVextexXYTravel(FVector2D* corners) {
    if (!checkValid()) return false;
    std::ranges::transform(mBlock->corners(advance(3) / 3), corners, [](const FVector3D& p) { return FVector2D(p); });
    return true;
}

bool VertexElementIterator::getVertexTravel(FVector3D& vertex) {
    if (!checkValid()) return false;
    vertex = mBlock->vertexOfWord(advance(1));
    return true;
}

bool VertexElementIterator::getElementTravel(VertexElement*& block) {
    if (!checkValid()) return false;
    advance(wordCount() - mPosition);
    block = mBlock;
    return true;
}

VertexElementTravel* VertexElementIterator::getTravel() const {
    if (mBlock == nullptr) return nullptr;
    VertexElementTravel* travel = mFront->getTravelAccordingEle(mBlock);
    return travel != nullptr ? travel : &mBlock->travel();
}

void VertexElementIterator::setElementInvalid(int start, int count) {
    if (start < 0 || count < 1 || count > std::ssize(mElements) - start) throw std::out_of_range("setElementInvalid");
    mExcluded.resize(mElements.size());
    std::fill_n(mExcluded.begin() + start, count, true);
}

/// `start` begins the query on a block's accelerator, or declines the block; `next` finds its next hit.
template <class Start, class Next>
bool VertexElementIterator::runQuery(Start start, Next next) {
    for (; checkValid(); mPosition = wordCount()) {
        if (mQueried == nullptr) {
            mQueried = getTravel();
            if (!start(*mQueried)) continue;
        }
        if (next(*mQueried)) return true;
    }
    return false;
}

bool VertexElementIterator::getSliceVertexNormaFlagTravel(double height, FVector3D* corners, FVector3D* normal,
                                                          std::vector<FVector3D>* segments) {
    return runQuery(
        [&](const VertexElementTravel& travel) {
            travel.setSliceAxialCoordinate(this, height);
            return true;
        },
        [&](const VertexElementTravel& travel) {
            return travel.getSliceAxialHitVertexNormalTravel(this, mLastPosition, corners, normal, segments);
        });
}

bool VertexElementIterator::getSliceVertexNormaFlagXYTravel(const FVector2D* rect, FVector3D* corners,
                                                            FVector3D* normal, std::vector<FVector3D>* segments) {
    const FVector3D box[] = {{rect[0], -FLT_MAX}, {rect[1], FLT_MAX}};
    return getSliceVertexNormaFlagXYTravel(box, corners, normal, segments);
}

bool VertexElementIterator::getSliceVertexNormaFlagXYTravel(const FVector3D* box, FVector3D* corners, FVector3D* normal,
                                                            std::vector<FVector3D>* segments) {
    return runQuery(
        [&](const VertexElementTravel& travel) {
            if (!travel.isSlicerXYIntersect(box)) return false;
            travel.setSliceAxialCoordinateXY(this, box[0], box[1]);
            return true;
        },
        [&](const VertexElementTravel& travel) {
            return travel.getSliceAxialHitVertexNormalXYTravel(this, mLastPosition, corners, normal, segments);
        });
}
