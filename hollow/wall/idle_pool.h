#pragma once

#include <memory>
#include <mutex>
#include <vector>

/// Objects that keep the room they took from one use to the next: each is taken by one thread at a time, and given
/// back once that is done with it. Taking one where none is idle makes a new one.
template <class T>
class IdlePool {
public:
    std::unique_ptr<T> take() {
        {
            const std::scoped_lock lock(mutex_);
            if (!idle_.empty()) {
                std::unique_ptr<T> object = std::move(idle_.back());
                idle_.pop_back();
                return object;
            }
        }
        return std::make_unique<T>();
    }
    void giveBack(std::unique_ptr<T> object) {
        const std::scoped_lock lock(mutex_);
        idle_.push_back(std::move(object));
    }
    /// Frees the idle ones, and the room they took.
    void clear() {
        const std::scoped_lock lock(mutex_);
        idle_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<T>> idle_;
};
