#include "driver/task_base.h"

#include <utility>

#include "driver/task_pool.h"
#include "driver/thread_pool.h"

namespace qel {

TaskBase::TaskBase(std::shared_ptr<TaskTrafficLimitAbstract> limit) : admissionLimit(std::move(limit)) {}

bool TaskBase::start(bool withFuture, TaskPriority priority) {
    const auto pool = ThreadPoolHolder::GetInstance()->pool();
    return pool && pool->enqueue(*this, withFuture, priority);
}

bool TaskBase::isPending() const {
    const TaskState state = currentState;
    return state == TaskState::Queued || state == TaskState::Running;
}

std::shared_ptr<TaskTicket> TaskBase::issueTicket(bool withFuture) {
    const std::lock_guard lock(taskStateMutex);
    if (isPending()) return nullptr;

    auto ticket = std::make_shared<TaskTicket>(shared_from_this());
    queueTicket = ticket;
    runError = nullptr;
    endPromise.reset();
    if (withFuture) endPromise.emplace();
    currentState = TaskState::Queued;
    return ticket;
}

bool TaskBase::claimTicket() {
    const std::lock_guard lock(taskStateMutex);
    const auto ticket = queueTicket.lock();
    return ticket && ticket->claim();
}

bool TaskBase::runHereIfQueued() {
    const auto keepAlive = shared_from_this();
    if (!claimTicket()) return false;
    execute(/*refusal=*/nullptr);
    return true;
}

bool TaskBase::withdraw() {
    const auto keepAlive = shared_from_this();
    if (!claimTicket()) return false;
    taskWithdrawnInternal();
    settle(TaskState::Withdrawn);
    return true;
}

void TaskBase::execute(std::exception_ptr refusal) {
    currentState = TaskState::Running;
    const auto attempt = [this](const auto& steps) {
        try {
            steps();
            return true;
        } catch (...) {
            const std::lock_guard lock(taskStateMutex);
            if (!runError) runError = std::current_exception();
            return false;
        }
    };

    const bool returned = attempt([&] {
        if (refusal) std::rethrow_exception(refusal);
        runPrevReset();
        taskStartInternal();
        run();
        runAfterReset();
    });
    const bool announced = attempt([&] { returned ? taskFinishedInternal() : taskInterruptInternal(); });
    settle(returned && announced ? TaskState::Finished : TaskState::Interrupted);
}

void TaskBase::settle(TaskState end) {
    const std::lock_guard lock(taskStateMutex);
    currentState = end;
    if (endPromise) endPromise->set_value(end);
    taskEnded.notify_all();
}

TaskBase::TaskState TaskBase::waitForEnd() {
    std::unique_lock lock(taskStateMutex);
    taskEnded.wait(lock, [this] { return !isPending(); });
    return currentState;
}

std::future<TaskBase::TaskState> TaskBase::getFuture() {
    const std::lock_guard lock(taskStateMutex);
    if (!endPromise) throw std::future_error(std::future_errc::no_state);
    return endPromise->get_future();
}

std::exception_ptr TaskBase::taskError() const {
    const std::lock_guard lock(taskStateMutex);
    return runError;
}

template <class Function>
bool TaskBase::setBeforeStart(Function& slot, Function callback) {
    const std::lock_guard lock(taskStateMutex);
    if (currentState != TaskState::NotStarted) return false;
    slot = std::move(callback);
    return true;
}

bool TaskBase::setFinishedCallBack(EndCallback callback) { return setBeforeStart(onFinished, std::move(callback)); }

bool TaskBase::setInterruptedCallBack(EndCallback callback) {
    return setBeforeStart(onInterrupted, std::move(callback));
}

bool TaskBase::setTaskProgressCallBack(std::function<void(float)> callback) {
    return setBeforeStart(onProgress, std::move(callback));
}

void TaskBase::taskFinishedInternal() {
    if (onFinished) onFinished(this);
}

void TaskBase::taskInterruptInternal() {
    if (onInterrupted) onInterrupted(this);
}

void TaskBase::setTaskProgress(float value) {
    if (onProgress) onProgress(value);
}

std::string TaskBase::taskMessage() const {
    const std::lock_guard lock(taskStateMutex);
    return messageText;
}

void TaskBase::setTaskMessage(std::string message) {
    const std::lock_guard lock(taskStateMutex);
    messageText = std::move(message);
}

std::string TaskBase::taskName() {
    const std::lock_guard lock(taskStateMutex);
    return nameText;
}

void TaskBase::setTaskName(std::string name) {
    const std::lock_guard lock(taskStateMutex);
    nameText = std::move(name);
}

}  // namespace qel
