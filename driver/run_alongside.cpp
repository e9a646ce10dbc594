#include "driver/run_alongside.h"

#include <atomic>
#include <exception>
#include <system_error>

namespace qel {

namespace {

std::future<void> systemThreadStart(const std::function<void()>& work) { return std::async(std::launch::async, work); }

std::atomic<ThreadStart> standInPlaced{nullptr};

}  // namespace

std::future<void> runAlongside(std::function<void()> work) {
    const ThreadStart standIn = standInPlaced.load(std::memory_order_acquire);
    try {
        return (standIn ? standIn : systemThreadStart)(work);
    } catch (const std::system_error&) {
        // Out of threads: the work is done before the caller goes on, and still answers through the future.
    }
    std::promise<void> done;
    try {
        work();
        done.set_value();
    } catch (...) {
        done.set_exception(std::current_exception());
    }
    return done.get_future();
}

ThreadStart installThreadStart(ThreadStart standIn) {
    const ThreadStart replaced = standInPlaced.exchange(standIn, std::memory_order_acq_rel);
    return replaced ? replaced : systemThreadStart;
}

}  // namespace qel
