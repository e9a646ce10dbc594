#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "driver/task_base.h"

namespace qel {

/// A task's place in a queue. Of all who try to run or withdraw the task, exactly one claims it.
class TaskTicket {
public:
    explicit TaskTicket(std::shared_ptr<TaskBase> task) : task(std::move(task)) {}

    std::shared_ptr<TaskBase> claim() {
        const std::lock_guard lock(mutex);
        return std::exchange(task, nullptr);
    }
    std::shared_ptr<TaskBase> peek() {
        const std::lock_guard lock(mutex);
        return task;
    }

private:
    std::mutex mutex;
    std::shared_ptr<TaskBase> task;
};

/// The tasks that wait for the threads of one pool. A task that its limit defers holds up those behind it in its
/// priority, since they may wait for it once they run.
class TaskPool : public std::enable_shared_from_this<TaskPool> {
public:
    /// False when the task is already queued or running.
    bool push(TaskBase& task, bool withFuture, TaskPriority priority);

    /// The life of a pool thread: runs tasks until the queue is closed and empty.
    void serve();
    void close();

    /// Sleeps until no task is queued or running.
    void waitUntilIdle();
    bool servedByThisThread() const;

private:
    struct Admission {
        std::shared_ptr<TaskBase> task;
        std::exception_ptr refusal;
    };

    bool runNext();
    std::optional<Admission> waitForTask();
    std::optional<Admission> admitFirstOf(TaskPriority priority);
    void wake();

    std::mutex pickerMutex;  // one thread picks at a time, and asks the limits without holding `mutex`

    std::mutex mutex;  // guards all below
    std::condition_variable changed;
    std::condition_variable becameIdle;
    std::map<TaskPriority, std::deque<std::shared_ptr<TaskTicket>>, std::greater<>> queues;  // none is empty
    std::uint64_t changeCount = 0;
    int running = 0;
    bool closed = false;
};

}  // namespace qel
