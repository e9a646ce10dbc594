#include "support/structure/supports.h"

#include <algorithm>
#include <iterator>

#include "support/structure/generate_support.h"
#include "support/structure/support_group_base.h"

std::vector<Support*> Supports::getSupportVec() const {
    RWMutex::ReadMutex lock(mutex);
    std::vector<Support*> elements;
    elements.reserve(entryOf.size());
    std::ranges::remove_copy(entries, std::back_inserter(elements), nullptr);
    return elements;
}

std::size_t Supports::size() const {
    RWMutex::ReadMutex lock(mutex);
    return entryOf.size();
}

Support* Supports::findFirst(const std::function<bool(const Support&)>& matches) const {
    RWMutex::ReadMutex lock(mutex);
    const auto found = std::ranges::find_if(entries, [&](const Support* entry) { return entry && matches(*entry); });
    return found == entries.end() ? nullptr : *found;
}

Support* Supports::addOneSupport(SupportType type, const FVector3D& topPnt, const FVector3D& bottomPnt, bool ownRadii,
                                 float topRadius, float bottomRadius, void* user) {
    Support* element =
        GenerateSupport(type, topPnt, bottomPnt, ownRadii, topRadius, bottomRadius, user).genOneSupport();
    pushSupport2Vec(element);
    return element;
}

void Supports::pushSupport2Vec(Support* element) {
    RWMutex::WriteMutex lock(mutex);
    if (!element || !entryOf.try_emplace(element, entries.size()).second) return;
    entries.push_back(element);
    if (group) group->noteAdded(element, this);
}

void Supports::pushSupport2Vec(const std::vector<Support*>& elements) {
    for (Support* element : elements) pushSupport2Vec(element);
}

bool Supports::eraseSup(const Support* element) {
    RWMutex::WriteMutex lock(mutex);
    const auto found = entryOf.find(element);
    if (found == entryOf.end()) return false;
    entries[found->second] = nullptr;
    entryOf.erase(found);
    if (mainSupport == element) mainSupport = nullptr;
    if (entries.size() > 2 * entryOf.size()) closeGaps();
    if (group) group->noteErased(element, this);
    return true;
}

void Supports::closeGaps() {
    std::erase(entries, nullptr);
    for (std::size_t i = 0; i < entries.size(); ++i) entryOf[entries[i]] = i;
}

void Supports::setAllSupportStatus(SupportStatus newStatus) {
    RWMutex::WriteMutex lock(mutex);
    for (Support* element : entries) {
        if (element && !element->isRemoved()) element->status = newStatus;
    }
    status = newStatus;
    if (newStatus != SupportStatus::RealTime) realTimeFlag = false;
}

void Supports::clearRenderBuffer() {
    RWMutex::WriteMutex lock(mutex);
    for (Support* element : entries) {
        if (element) element->clearHandVertexInstance();
    }
}

unsigned Supports::updataModelVectexSort(unsigned base) {
    RWMutex::ReadMutex lock(mutex);
    for (Support* element : entries) {
        if (element) base = element->numberIndexWordsFrom(base);
    }
    return base;
}

SupportGroupBase* Supports::getGroup() const {
    RWMutex::ReadMutex lock(mutex);
    return group;
}

void Supports::joinGroup(SupportGroupBase* newGroup) {
    RWMutex::WriteMutex lock(mutex);
    group = newGroup;
    for (Support* element : entries) {
        if (element && group) group->noteAdded(element, this);
    }
}
