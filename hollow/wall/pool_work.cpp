#include "hollow/wall/pool_work.h"

#include <utility>

#include "driver/thread_pool.h"

PoolWork::~PoolWork() {
    if (state_) {
        state_->runUnlessTaken();
        state_->wait();
    }
}

void PoolWork::start(std::function<void()> work) {
    if (state_) {
        state_->runUnlessTaken();
        state_->wait();
    }
    state_ = std::make_shared<State>();
    state_->work = std::move(work);
    if (const auto pool = qel::ThreadPoolHolder::GetInstance()->pool()) {
        pool->start([state = state_] { state->runUnlessTaken(); }, qel::TaskPriority::Assist);
    }
}

void PoolWork::finish() const {
    if (!state_) return;
    state_->runUnlessTaken();
    state_->wait();
    if (state_->error) std::rethrow_exception(state_->error);
}

void PoolWork::State::runUnlessTaken() noexcept {
    if (taken.exchange(true)) return;
    try {
        work();
    } catch (...) {
        error = std::current_exception();
    }
    work = nullptr;
    const std::scoped_lock lock(mutex);
    done = true;
    ended.notify_all();
}

void PoolWork::State::wait() {
    std::unique_lock lock(mutex);
    ended.wait(lock, [this] { return done; });
}
