#include "driver/mem_manager_base.h"

#include <vector>

MemManagerBase* MemManagerBase::GetInstance() {
    // Never destroyed: at exit the deleters would reach objects that are gone.
    static auto* const instance = new MemManagerBase;
    return instance;
}

void MemManagerBase::addDeleteTaskCondCanDelete(std::function<void()> deleter) {
    const std::lock_guard lock(mutex);
    // Readers born from now on have a later generation than this deleter.
    waiting.emplace_back(generation++, std::move(deleter));
}

MemManagerBase::Reader::Reader() {
    MemManagerBase& manager = *GetInstance();
    const std::lock_guard lock(manager.mutex);
    generation = manager.generation;
    ++manager.readersBorn[generation];
}

MemManagerBase::Reader::~Reader() {
    MemManagerBase& manager = *GetInstance();
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(manager.mutex);
        auto& born = manager.readersBorn;
        if (const auto place = born.find(generation); --place->second == 0) born.erase(place);
        // A deleter of generation g is held up by the readers born in generation g or before.
        while (!manager.waiting.empty() && (born.empty() || born.begin()->first > manager.waiting.front().first)) {
            due.push_back(std::move(manager.waiting.front().second));
            manager.waiting.pop_front();
        }
    }
    // Outside the lock: a deleter may add deleters or be a reader itself.
    for (const auto& deleter : due) deleter();
}
