#pragma once

#include <exception>
#include <functional>
#include <thread>

/// A thread outside the pool, for workers that must run side by side. Controlled from one thread.
class StdThread {
public:
    explicit StdThread(std::function<void()> body = {});
    /// Waits for the body, and drops what it threw.
    ~StdThread();
    StdThread(const StdThread&) = delete;
    StdThread& operator=(const StdThread&) = delete;

    /// Sets the body of the next `start`.
    void setCallBackFunc(std::function<void()> body);

    /// Runs the body on a new thread, after an earlier one has ended. With `blocking` it also waits.
    void start(bool blocking);

    /// Returns once the body has returned, and rethrows what it threw.
    void wait();

private:
    std::function<void()> body;
    std::exception_ptr error;
    std::thread thread;
};
