#include "driver/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <vector>

#include "driver/thread_pool.h"

namespace qel {

void parallelRanges(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body) {
    if (count == 0) return;
    grain = std::clamp<std::size_t>(grain, 1, count);
    const std::size_t rangeCount = (count - 1) / grain + 1;

    std::atomic<std::size_t> nextRange = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr firstError;
    const auto work = [&] {
        try {
            for (std::size_t range = nextRange++; range < rangeCount && !failed; range = nextRange++) {
                body(range * grain, std::min(range * grain + grain, count));
            }
        } catch (...) {
            if (!failed.exchange(true)) firstError = std::current_exception();
        }
    };

    std::vector<std::shared_ptr<TaskBase>> assistants;
    if (const auto pool = rangeCount > 1 ? ThreadPoolHolder::GetInstance()->pool() : nullptr) {
        assistants.resize(std::min<std::size_t>(rangeCount, pool->maxThreadCount()) - 1);
        for (auto& assistant : assistants) assistant = pool->start(work, TaskPriority::Assist);
    }
    work();
    for (const auto& assistant : assistants) {
        if (!assistant->withdraw()) assistant->waitForEnd();
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace qel
