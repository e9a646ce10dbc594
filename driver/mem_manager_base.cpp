#include "driver/mem_manager_base.h"

#include <utility>

MemManagerBase* MemManagerBase::GetInstance() {
    // Never destroyed: at exit the deleters would reach objects that are gone.
    static auto* const instance = new MemManagerBase;
    return instance;
}

void MemManagerBase::addDeleteTaskCondCanDelete(std::function<void()> deleter) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(deleter));
}

MemManagerBase::Reader::Reader() {
    MemManagerBase& manager = *GetInstance();
    const std::lock_guard lock(manager.mutex);
    ++manager.readers;
}

MemManagerBase::Reader::~Reader() {
    MemManagerBase& manager = *GetInstance();
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(manager.mutex);
        if (--manager.readers == 0) due.swap(manager.waiting);
    }
    for (const auto& deleter : due) deleter();
}
