#pragma once

#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "driver/task_base.h"

namespace qel {

/// A function as a task. The function object is gone before its result shows in the future, so whoever has waited
/// may free what it referred to.
template <class Result, class Function>
class ResultTask final : public TaskBase {
public:
    ResultTask(Function function, std::shared_ptr<TaskTrafficLimitAbstract> limit)
        : TaskBase(std::move(limit)), function(std::move(function)) {}

    std::future<Result> resultFuture() { return promise.get_future(); }

private:
    // The function is held until the task has finished, so it is there whenever the task runs.
    void run() override {
        if constexpr (std::is_void_v<Result>) {
            function.value()();  // NOLINT(bugprone-unchecked-optional-access)
        } else {
            result.emplace(function.value()());  // NOLINT(bugprone-unchecked-optional-access)
        }
    }

    void taskFinishedInternal() override {
        function.reset();
        if constexpr (std::is_void_v<Result>) {
            promise.set_value();
        } else {
            // A task finishes only after its run has returned a result.
            promise.set_value(std::move(*result));  // NOLINT(bugprone-unchecked-optional-access)
        }
    }

    void taskInterruptInternal() override { fail(taskError()); }

    void taskWithdrawnInternal() override {
        fail(std::make_exception_ptr(std::future_error(std::future_errc::broken_promise)));
    }

    void fail(const std::exception_ptr& error) {
        function.reset();
        promise.set_exception(error);
    }

    std::optional<Function> function;
    std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> result;
    std::promise<Result> promise;
};

}  // namespace qel
