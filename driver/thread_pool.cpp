#include "driver/thread_pool.h"

#include <algorithm>
#include <stdexcept>

#include "driver/task_pool.h"

namespace qel {

std::shared_ptr<ThreadPoolByStd> ThreadPoolByStd::Create(std::shared_ptr<TaskPool> tasks, int threadCount) {
    return std::make_shared<ThreadPoolByStd>(std::move(tasks), threadCount);
}

ThreadPoolByStd::ThreadPoolByStd(std::shared_ptr<TaskPool> taskPool, int threadCount)
    : tasks(taskPool ? std::move(taskPool) : std::make_shared<TaskPool>()) {
    try {
        for (int i = 0; i < std::max(threadCount, 1); ++i) threads.emplace_back(&TaskPool::serve, tasks);
    } catch (...) {
        stopThreads();
        throw;
    }
}

ThreadPoolByStd::~ThreadPoolByStd() { stopThreads(); }

void ThreadPoolByStd::stopThreads() {
    tasks->close();
    // When a task drops the last handle of its own pool, the other tasks may be waiting for it.
    const bool fromInside = tasks->servedByThisThread();
    for (std::thread& thread : threads) fromInside ? thread.detach() : thread.join();
}

bool ThreadPoolByStd::enqueue(TaskBase& task, bool withFuture, TaskPriority priority) {
    return tasks->push(task, withFuture, priority);
}

void ThreadPoolByStd::waitForDone() {
    if (!tasks->servedByThisThread()) tasks->waitUntilIdle();
}

std::shared_ptr<ThreadPoolHolder> ThreadPoolHolder::GetInstance() {
    // Never destroyed: tasks may still ask for it while the process exits.
    static const auto* const instance = new std::shared_ptr(std::make_shared<ThreadPoolHolder>());
    return *instance;
}

void ThreadPoolHolder::init(std::shared_ptr<ThreadPoolBase> pool) {
    {
        const std::lock_guard lock(mutex);
        if (pool == current) return;
        current.swap(pool);
    }
    if (pool) pool->waitForDone();
}

std::shared_ptr<ThreadPoolBase> ThreadPoolHolder::pool() const {
    const std::lock_guard lock(mutex);
    return current;
}

std::shared_ptr<ThreadPoolBase> ThreadPoolHolder::requirePool() const {
    if (auto installed = pool()) return installed;
    throw std::logic_error("The thread pool does not exist");
}

int ThreadPoolHolder::maxThreadCount() const {
    const auto installed = pool();
    return installed ? installed->maxThreadCount() : 0;
}

}  // namespace qel
