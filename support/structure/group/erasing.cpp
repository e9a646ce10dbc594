#include <algorithm>
#include <utility>

#include "driver/mem_manager_base.h"
#include "support/structure/support_group_base.h"

/// What one erase has taken out of the group for deletion.
struct SupportGroupBase::Garbage {
    std::vector<Support*> elements;
    std::vector<Supports*> clusters;

    /// Only once the group has let go of it all: from then on no new reader can find it.
    void deleteLater() && {
        if (elements.empty() && clusters.empty()) return;
        MemManagerBase::GetInstance()->addDeleteTaskCondCanDelete([garbage = std::move(*this)] {
            for (const Support* element : garbage.elements) delete element;
            for (const Supports* cluster : garbage.clusters) delete cluster;
        });
    }
};

bool SupportGroupBase::eraseSupport(Support*& element, bool deleteLater) {
    RWMutex::WriteMutex lock(listLock);
    Supports* const owner = getBelongSupports(element);
    if (!owner) return false;

    Garbage garbage;
    owner->eraseSup(element);
    if (!getBelongSupports(element)) release(element, deleteLater, garbage);
    dropIfEmpty(owner, deleteLater, garbage);
    element = nullptr;
    std::move(garbage).deleteLater();
    supportUpdataFunc();
    return true;
}

bool SupportGroupBase::eraseSupports(const std::vector<Support*>& elements, bool deleteLater) {
    RWMutex::WriteMutex lock(listLock);
    std::vector<Support*> taken;
    for (Support* element : elements) {
        if (!getBelongSupports(element)) continue;
        while (Supports* owner = getBelongSupports(element)) owner->eraseSup(element);
        taken.push_back(element);
    }

    Garbage garbage;
    for (Support* element : taken) release(element, deleteLater, garbage);
    dropEmptyClusters(deleteLater, garbage);
    std::move(garbage).deleteLater();
    supportUpdataFunc();
    return true;
}

bool SupportGroupBase::eraseSupports(const Supports* cluster, bool deleteLater) {
    return cluster && eraseSupports(cluster->getSupportVec(), deleteLater);
}

void SupportGroupBase::eraseElements(const std::vector<SupportElement*>& elements) {
    std::vector<Support*> supports;
    supports.reserve(elements.size());
    for (SupportElement* element : elements) supports.push_back(static_cast<Support*>(element));
    eraseSupports(supports, /*deleteLater=*/true);
}

// For an element that no cluster holds any more.
void SupportGroupBase::release(Support* element, bool deleteLater, Garbage& garbage) {
    if (deleteLater) {
        element->status = SupportStatus::Removed;
        element->setMeshStatus(MeshBase::MeshStatus::Deleted);
        garbage.elements.push_back(element);
    }

    Support* const partner = std::exchange(element->partner, nullptr);
    if (!partner || partner->partner != element) return;
    partner->partner = nullptr;
    if (partner->type != SupportType::TouchModel || !getBelongSupports(partner)) return;

    // The caller has not asked for the touch model, so it cannot become the caller's.
    while (Supports* owner = getBelongSupports(partner)) {
        owner->eraseSup(partner);
        dropIfEmpty(owner, deleteLater, garbage);
    }
    release(partner, /*deleteLater=*/true, garbage);
}

void SupportGroupBase::dropIfEmpty(Supports* cluster, bool deleteLater, Garbage& garbage) {
    if (!cluster->empty() || std::erase(supportsList, cluster) == 0) return;
    release(cluster, deleteLater, garbage);
}

void SupportGroupBase::dropEmptyClusters(bool deleteLater, Garbage& garbage) {
    std::erase_if(supportsList, [&](Supports* cluster) {
        const bool empty = cluster->empty();
        if (empty) release(cluster, deleteLater, garbage);
        return empty;
    });
}

void SupportGroupBase::release(Supports* cluster, bool deleteLater, Garbage& garbage) {
    cluster->joinGroup(nullptr);
    if (lastGenSupports == cluster) lastGenSupports = nullptr;
    if (deleteLater) garbage.clusters.push_back(cluster);
}

void SupportGroupBase::deleteSelectSupports(bool now) {
    const std::vector<Support*> selected = getAllSupport(SupportStatus::Selected);
    if (now) return eraseOneByOne(selected);
    for (Support* element : selected) element->status = SupportStatus::MarkedDeleted;
}

// Unlike the list erase, this spares a cluster that was empty before.
void SupportGroupBase::eraseOneByOne(const std::vector<Support*>& elements) {
    for (Support* element : elements) eraseSupport(element, /*deleteLater=*/true);
}

void SupportGroupBase::clearRealTimeAddSup() {
    RWMutex::WriteMutex lock(listLock);
    const Supports* const last = std::exchange(lastGenSupports, nullptr);
    const std::vector<Support*> elements = last ? last->getSupportVec() : std::vector<Support*>();
    lock.unLock();

    const auto isPreview = [](const Support* element) { return element->status == SupportStatus::RealTime; };
    if (std::ranges::any_of(elements, isPreview)) eraseSupports(elements, /*deleteLater=*/true);
    supportUpdataFunc();
}

void SupportGroupBase::clearAllSupports() { eraseSupports(heldElements(), /*deleteLater=*/true); }

void SupportGroupBase::clear() {
    clearRealTimeAddSup();
    eraseOneByOne(getAllSupport(/*withAll=*/false));
    raftSlicePaths.clear();
}

void SupportGroupBase::clearAll() {
    layout->clearGrid2dNearGround();
    raftBox2D.reset();
}
