#include "foundation/mesh/vertex_for_each.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "foundation/mesh/vertex_element_travel.h"
#include "foundation/mesh/vertex_elements.h"

namespace {

VerificaStruct countsOf(const VertexElement& block) {
    return {static_cast<std::uint32_t>(block.vertices.size()), static_cast<std::uint32_t>(block.indices.size())};
}

}  // namespace

VertexForEach::VertexForEach(const VertexElements* store) : mStore(store) {}

VertexForEach::~VertexForEach() = default;

VertexForEach::IteratorSharedPtr VertexForEach::begin() const {
    auto iterator = std::make_shared<VertexElementIterator>(this);  // First, so that the check runs under its lock.
    if (!matchesStore()) throw std::runtime_error("Model VertexForEach::IteratorSharedPtr is not unavailable");
    return iterator;
}

bool VertexForEach::matchesStore() const {
    return mTravels.empty() || std::ranges::all_of(mStore->elements(), [this](const auto& block) {
               const auto found = mTravels.find(block.get());
               return found != mTravels.end() && found->second.counts == countsOf(*block);
           });
}

template <class Build>
void VertexForEach::buildPrivateTravels(Build build) {
    decltype(mTravels) travels;
    for (const auto& block : mStore->elements()) {
        auto travel = std::make_unique<VertexElementTravel>(block.get());
        build(*travel);
        travels[block.get()] = {std::move(travel), countsOf(*block)};
    }
    mTravels = std::move(travels);
}

void VertexForEach::newPreProcessSlice(int axis, double height) {
    const auto modelLock = lockForReading(mStore->owner());
    mStore->forEach().dropOwnTables();
    buildPrivateTravels([=](VertexElementTravel& travel) { travel.preProcessSliceReadOnly(axis, height); });
}

void VertexForEach::newPreProcessSliceXY(double cell) {
    const auto modelLock = lockForReading(mStore->owner());
    buildPrivateTravels([=](VertexElementTravel& travel) { travel.preProcessSliceXY(cell); });
}

VertexElementTravel* VertexForEach::getTravelAccordingEle(const VertexElement* block) const {
    const auto found = mTravels.find(block);
    return found == mTravels.end() ? nullptr : found->second.travel.get();
}

void VertexForEach::dropOwnTables() {
    const std::lock_guard lock(mDropMutex);  // Concurrent builders of private fronts all pass here.
    endProcessSlice();
    endProcessSliceXY();
}

void VertexForEach::preProcessSlice(int axis, double height) {
    dropOwnTables();
    for (const auto& block : mStore->elements()) block->travel().preProcessSlice(axis, height);
}

void VertexForEach::preProcessSliceXY(double cell) {
    for (const auto& block : mStore->elements()) block->travel().preProcessSliceXY(cell);
}

void VertexForEach::endProcessSlice() {
    for (const auto& block : mStore->elements()) block->travel().endProcessSlice();
}

void VertexForEach::endProcessSliceXY() {
    for (const auto& block : mStore->elements()) block->travel().endProcessSliceXY();
}

bool VertexForEach::isPreProcessSlicedXY() const {
    return mStore->size() > 0 && mStore->elements().front()->travel().hasXYTables();
}
