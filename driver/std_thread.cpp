#include "driver/std_thread.h"

#include <utility>

StdThread::StdThread(std::function<void()> body) : body(std::move(body)) {}

StdThread::~StdThread() {
    if (thread.joinable()) thread.join();
}

void StdThread::setCallBackFunc(std::function<void()> newBody) { body = std::move(newBody); }

void StdThread::start(bool blocking) {
    wait();
    if (!body) return;
    thread = std::thread([this, work = body] {
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
    });
    if (blocking) wait();
}

void StdThread::wait() {
    if (thread.joinable()) thread.join();
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
}
