#include "hollow/wall/pool_work.h"

#include <utility>

#include "driver/thread_pool.h"

PoolWork::~PoolWork() {
    if (task_ && !task_->withdraw()) task_->waitForEnd();
}

void PoolWork::start(std::function<void()> work) {
    work_ = std::move(work);
    error_ = nullptr;
    if (const auto pool = qel::ThreadPoolHolder::GetInstance()->pool()) {
        task_ = pool->start([this] { run(); }, qel::TaskPriority::Assist);
    }
}

void PoolWork::finish() {
    if (!work_) return;
    if (!task_ || task_->withdraw()) {
        run();
    } else {
        task_->waitForEnd();
    }
    task_.reset();
    work_ = nullptr;
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void PoolWork::run() noexcept {
    try {
        work_();
    } catch (...) {
        error_ = std::current_exception();
    }
}
