#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace qel {

/// Held by the pool while an admitted task runs. When it dies, deferred tasks are offered to the limit again.
class TrafficLimitNotify {
public:
    explicit TrafficLimitNotify(std::function<void()> notify) : notify(std::move(notify)) {}
    ~TrafficLimitNotify() {
        if (notify) notify();
    }
    TrafficLimitNotify(const TrafficLimitNotify&) = delete;
    TrafficLimitNotify& operator=(const TrafficLimitNotify&) = delete;

private:
    std::function<void()> notify;
};

/// Decides when the pool may start one more of the tasks that were submitted with it.
class TaskTrafficLimitAbstract {
public:
    virtual ~TaskTrafficLimitAbstract() = default;

    virtual std::shared_ptr<TrafficLimitNotify> createNotifyControl() {
        return std::make_shared<TrafficLimitNotify>(notifyFunction());
    }

    /// Asked on a pool thread before each start. After a no it is asked again when an admitted task ends, and some
    /// times a second. An exception ends the waiting task as if its body had thrown it.
    virtual bool taskCanRun() = 0;

    /// Wakes the pool that was last given a task with this limit. Empty before that.
    std::function<void()> notifyFunction() const {
        const std::lock_guard lock(notifyMutex);
        return notify;
    }
    void setNotifyFunction(std::function<void()> function) {
        const std::lock_guard lock(notifyMutex);
        notify = std::move(function);
    }

private:
    mutable std::mutex notifyMutex;
    std::function<void()> notify;
};

}  // namespace qel
