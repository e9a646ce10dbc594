#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "driver/progress_base.h"
#include "driver/traffic_limit.h"

namespace qel {

/// Higher priorities start first; equal ones in the order of submission.
enum class TaskPriority {
    Hollowing = 0,
    Slicing = 5,  ///< also file jobs and the work on single layers
    SupportGeneration = 6,
    Assist = 7,  ///< joins a loop that another thread is already running
};

class TaskTicket;

/// Work for the thread pool, always held by a shared pointer. The pool holds one too until the task has ended.
/// A task that has ended may be started again.
class TaskBase : public ProgressBase, public std::enable_shared_from_this<TaskBase> {
public:
    enum class TaskState { NotStarted = 0, Queued = 1, Running = 2, Finished = 3, Interrupted = 4, Withdrawn = 5 };
    using EndCallback = std::function<void(TaskBase*)>;

    explicit TaskBase(std::shared_ptr<TaskTrafficLimitAbstract> limit = nullptr);

    /// Queues the task on the shared pool. False when there is no pool, or the task is queued or running.
    bool start(bool withFuture, TaskPriority priority);
    /// Runs a queued task on this thread, without asking its limit. False when a pool thread was quicker.
    /// A pool task calls this before it waits for another one, or full pools would wait for ever.
    bool runHereIfQueued();
    /// Takes a queued task back, so that it never runs. False when it is not queued.
    bool withdraw();

    TaskState taskState() const { return currentState; }
    /// Sleeps while the task is queued or running.
    TaskState waitForEnd();
    /// The end of the latest start. Throws `std::future_error` the second time, and after a start without a future.
    std::future<TaskState> getFuture();
    /// What interrupted the latest run; null when nothing did.
    std::exception_ptr taskError() const;

    /// The callbacks can be set only before the first start; afterwards these return false.
    bool setFinishedCallBack(EndCallback callback);
    bool setInterruptedCallBack(EndCallback callback);
    bool setTaskProgressCallBack(std::function<void(float)> callback);
    void setTaskProgress(float value);

    /// The outcome in the subclass's own terms.
    int resultCode() const { return currentResult; }
    void setResultCode(int code) { currentResult = code; }
    std::string taskMessage() const;
    void setTaskMessage(std::string message);

    virtual std::string taskName();
    void setTaskName(std::string name);

    virtual void run() = 0;

protected:
    /// Around `run`: `runPrevReset`, `taskStartInternal`, `run`, `runAfterReset`. The last is `taskFinishedInternal`
    /// when all returned and `taskInterruptInternal` when one threw; these two call their callbacks. Only then does the
    /// state change and the future become ready.
    virtual void runPrevReset() {}
    virtual void runAfterReset() {}
    virtual void taskStartInternal() {}
    virtual void taskInterruptInternal();
    virtual void taskFinishedInternal();

    /// Called in place of all of these when the task is withdrawn.
    virtual void taskWithdrawnInternal() {}

private:
    friend class TaskPool;

    std::shared_ptr<TaskTicket> issueTicket(bool withFuture);
    bool claimTicket();
    void execute(std::exception_ptr refusal);
    void settle(TaskState end);
    bool isPending() const;
    template <class Function>
    bool setBeforeStart(Function& slot, Function callback);

    const std::shared_ptr<TaskTrafficLimitAbstract> admissionLimit;
    std::atomic<TaskState> currentState{TaskState::NotStarted};
    std::atomic<int> currentResult{0};

    EndCallback onFinished;
    EndCallback onInterrupted;
    std::function<void(float)> onProgress;

    mutable std::mutex taskStateMutex;  // guards all below
    std::condition_variable taskEnded;
    std::weak_ptr<TaskTicket> queueTicket;
    std::optional<std::promise<TaskState>> endPromise;
    std::exception_ptr runError;
    std::string nameText;
    std::string messageText;
};

}  // namespace qel
