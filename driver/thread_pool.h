#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "driver/result_task.h"
#include "driver/task_base.h"

namespace qel {

class TaskPool;

/// A function on its way through a pool. The future of a task that is withdrawn throws `std::future_error`.
template <class Result>
struct Submitted {
    std::future<Result> future;
    std::shared_ptr<TaskBase> task;
};

/// Runs each task once on one of its threads. All operations may be called from any thread.
class ThreadPoolBase {
public:
    using Limit = std::shared_ptr<TaskTrafficLimitAbstract>;

    virtual ~ThreadPoolBase() = default;

    virtual int maxThreadCount() const = 0;
    /// False when the task is already queued or running.
    virtual bool enqueue(TaskBase& task, bool withFuture, TaskPriority priority) = 0;
    /// Sleeps until all tasks have ended. On one of the pool's own threads it returns at once.
    virtual void waitForDone() = 0;

    /// True when the task had not started, and now never will.
    bool tryTake(const std::shared_ptr<TaskBase>& task) { return task && task->withdraw(); }

    /// Runs `function`, which may be move-only, once `limit` admits it. The function object is destroyed as soon as
    /// it has run or is withdrawn.
    template <class Function>
    std::shared_ptr<TaskBase> start(Function function, Limit limit, TaskPriority priority) {
        auto task = std::make_shared<ResultTask<void, Function>>(std::move(function), std::move(limit));
        enqueue(*task, /*withFuture=*/true, priority);
        return task;
    }
    template <class Function>
    std::shared_ptr<TaskBase> start(Function function, TaskPriority priority) {
        return start(std::move(function), nullptr, priority);
    }

    /// Like `start`, with copies of `arguments`, and with a future for what the function returns or throws.
    template <class Function, class... Arguments>
    auto submit(Limit limit, TaskPriority priority, Function function, Arguments... arguments) {
        using Result = std::invoke_result_t<Function&, Arguments&...>;
        auto call = std::bind_front(std::move(function), std::move(arguments)...);
        auto task = std::make_shared<ResultTask<Result, decltype(call)>>(std::move(call), std::move(limit));
        Submitted<Result> submitted{task->resultFuture(), task};
        enqueue(*task, /*withFuture=*/true, priority);
        return submitted;
    }
    template <class Function, class... Arguments>
    auto submit(TaskPriority priority, Function function, Arguments... arguments) {
        return submit(Limit(), priority, std::move(function), std::move(arguments)...);
    }
    template <class Function, class... Arguments>
    requires std::is_invocable_v<Function&, Arguments&...>
    auto submit(Function function, Arguments... arguments) {
        return submit(TaskPriority::Slicing, std::move(function), std::move(arguments)...);
    }
};

/// A fixed number of threads, which sleep while there is no work. Its tasks still run when it is destroyed.
class ThreadPoolByStd final : public ThreadPoolBase {
public:
    /// A pool of at least one thread. With an empty `tasks` it makes its own queue.
    static std::shared_ptr<ThreadPoolByStd> Create(std::shared_ptr<TaskPool> tasks, int threadCount);

    ThreadPoolByStd(std::shared_ptr<TaskPool> taskPool, int threadCount);
    ~ThreadPoolByStd() override;
    ThreadPoolByStd(const ThreadPoolByStd&) = delete;
    ThreadPoolByStd& operator=(const ThreadPoolByStd&) = delete;

    int maxThreadCount() const override { return static_cast<int>(threads.size()); }
    bool enqueue(TaskBase& task, bool withFuture, TaskPriority priority) override;
    void waitForDone() override;

private:
    void stopThreads();

    std::shared_ptr<TaskPool> tasks;
    std::vector<std::thread> threads;
};

/// Holds the pool that the whole process shares.
class ThreadPoolHolder {
public:
    static std::shared_ptr<ThreadPoolHolder> GetInstance();

    /// Installs the pool for later tasks, or none, and waits until the one it replaces has finished its own.
    void init(std::shared_ptr<ThreadPoolBase> pool);

    /// Empty before `init`.
    std::shared_ptr<ThreadPoolBase> pool() const;
    /// Like `pool`, but throws `std::logic_error` when there is none.
    std::shared_ptr<ThreadPoolBase> requirePool() const;

    /// 0 without a pool.
    int maxThreadCount() const;
    /// True when the task had not started, and now never will.
    bool tryTake(const std::shared_ptr<TaskBase>& task) { return task && task->withdraw(); }

private:
    mutable std::mutex mutex;
    std::shared_ptr<ThreadPoolBase> current;
};

}  // namespace qel
