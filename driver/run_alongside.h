#pragma once

#include <functional>
#include <future>

namespace qel {

/// Runs `work` on a thread of its own while the caller goes on. When the system cannot start a thread, `work` runs here
/// and now instead, so that the caller gets the same result either way. The future passes on what `work` threw, and
/// its destructor waits for `work` to end.
std::future<void> runAlongside(std::function<void()> work);

/// Starts a thread that runs `work`, or throws `std::system_error` as the system does when it has no thread to give.
using ThreadStart = std::future<void> (*)(const std::function<void()>& work);
/// Puts `standIn` in place of the system's way to start threads, or the system's for null, as a test does to play a
/// system out of threads; answers the one that it replaces. Only while nothing runs alongside.
ThreadStart installThreadStart(ThreadStart standIn);

}  // namespace qel
