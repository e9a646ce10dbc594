#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace qel {
class TaskBase;
}

/// One piece of work handed to the shared pool, to go on while its owner does something else. Whoever waits for it
/// does it on the spot when no thread of the pool has taken it yet, so a full pool, or none, only makes it wait
/// longer. One piece at a time; the owner must `finish` it before it lets go of what the work touches.
class PoolWork {
public:
    PoolWork() = default;
    ~PoolWork();
    PoolWork(const PoolWork&) = delete;
    PoolWork& operator=(const PoolWork&) = delete;

    void start(std::function<void()> work);
    /// Returns once the work has run; rethrows what it threw. Does nothing when none was started.
    void finish();
    bool running() const { return static_cast<bool>(work_); }

private:
    void run() noexcept;

    std::function<void()> work_;
    std::shared_ptr<qel::TaskBase> task_;
    std::exception_ptr error_;
};
