#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

/// One piece of work handed to the shared pool, to go on while its owner does something else. Whoever waits for it
/// first does it on the spot when no thread of the pool has taken it yet, so a full pool, or none, only makes it
/// wait longer. Any thread may wait for it, even from another piece of work, as long as no piece waits for a later
/// one. The owner must `finish` it before it lets go of what the work touches.
class PoolWork {
public:
    PoolWork() = default;
    ~PoolWork();
    PoolWork(const PoolWork&) = delete;
    PoolWork& operator=(const PoolWork&) = delete;

    void start(std::function<void()> work);
    /// Returns once the work has run; rethrows what it threw. Does nothing when none was started.
    void finish() const;

private:
    struct State {
        std::function<void()> work;
        std::atomic<bool> taken = false;
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        std::exception_ptr error;

        void runUnlessTaken() noexcept;
        void wait();
    };

    std::shared_ptr<State> state_;
};
