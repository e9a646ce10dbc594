#pragma once

#include <functional>
#include <memory>

#include "driver/task_base.h"

namespace qel {

/// One job of a serializer as a pool task. It counts as finished only when the job answers 0.
class FormatTask : public TaskBase {
public:
    /// `atEnd` may be empty; it hears the job's result once, however the job ended (0 when it threw).
    /// Throws `std::logic_error` without a job.
    FormatTask(std::function<int()> job, std::function<void(int)> atEnd);
    static std::shared_ptr<FormatTask> Create(std::function<int()> job, std::function<void(int)> atEnd);

    void run() override;

protected:
    void taskInterruptInternal() override;
    void taskFinishedInternal() override { taskInterruptInternal(); }

private:
    std::function<int()> task;
    std::function<void(int)> endSlot;
};

}  // namespace qel
