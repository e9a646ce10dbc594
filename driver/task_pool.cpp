#include "driver/task_pool.h"

#include <chrono>
#include <vector>

namespace qel {
namespace {

// A limit can open without a word, as when another program frees memory.
constexpr std::chrono::milliseconds kDeferredRetry{50};

thread_local const TaskPool* servedPool = nullptr;

}  // namespace

bool TaskPool::push(TaskBase& task, bool withFuture, TaskPriority priority) {
    auto ticket = task.issueTicket(withFuture);
    if (!ticket) return false;
    if (task.admissionLimit) {
        task.admissionLimit->setNotifyFunction([pool = weak_from_this()] {
            if (const auto alive = pool.lock()) alive->wake();
        });
    }
    {
        const std::lock_guard lock(mutex);
        queues[priority].push_back(std::move(ticket));
    }
    wake();
    return true;
}

void TaskPool::wake() {
    const std::lock_guard lock(mutex);
    ++changeCount;
    changed.notify_one();
}

void TaskPool::close() {
    const std::lock_guard lock(mutex);
    closed = true;
    ++changeCount;
    changed.notify_one();
}

void TaskPool::serve() {
    servedPool = this;
    while (runNext()) {
        const std::lock_guard lock(mutex);
        --running;
        becameIdle.notify_all();
    }
}

bool TaskPool::servedByThisThread() const { return servedPool == this; }

bool TaskPool::runNext() {
    const auto admission = waitForTask();
    if (!admission) return false;
    const auto& limit = admission->task->admissionLimit;
    const auto notifyAtEnd = limit ? limit->createNotifyControl() : nullptr;
    admission->task->execute(admission->refusal);
    return true;
}

std::optional<TaskPool::Admission> TaskPool::waitForTask() {
    const std::lock_guard picking(pickerMutex);
    std::unique_lock lock(mutex);
    std::vector<TaskPriority> priorities;
    while (!closed || !queues.empty()) {
        const auto hasChanged = [this, seen = changeCount] { return changeCount != seen; };
        priorities.clear();
        for (const auto& [priority, queue] : queues) priorities.push_back(priority);

        lock.unlock();
        for (const TaskPriority priority : priorities) {
            if (auto admission = admitFirstOf(priority)) return admission;
        }
        lock.lock();

        if (!queues.empty()) {
            changed.wait_for(lock, kDeferredRetry, hasChanged);
        } else if (!closed) {
            changed.wait(lock, hasChanged);
        }
    }
    return std::nullopt;
}

std::optional<TaskPool::Admission> TaskPool::admitFirstOf(TaskPriority priority) {
    std::unique_lock lock(mutex);
    while (queues.contains(priority)) {
        const auto ticket = queues[priority].front();
        lock.unlock();

        Admission admission;
        if (const auto task = ticket->peek(); task && task->admissionLimit) {
            try {
                if (!task->admissionLimit->taskCanRun()) return std::nullopt;
            } catch (...) {
                admission.refusal = std::current_exception();
            }
        }
        admission.task = ticket->claim();

        lock.lock();
        queues[priority].pop_front();
        if (queues[priority].empty()) queues.erase(priority);
        if (admission.task) {
            ++running;
            return admission;
        }
        becameIdle.notify_all();
    }
    return std::nullopt;
}

void TaskPool::waitUntilIdle() {
    std::unique_lock lock(mutex);
    becameIdle.wait(lock, [this] { return queues.empty() && running == 0; });
}

}  // namespace qel
