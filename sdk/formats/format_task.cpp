#include "sdk/formats/format_task.h"

#include <stdexcept>
#include <utility>

namespace qel {

FormatTask::FormatTask(std::function<int()> job, std::function<void(int)> atEnd)
    : task(std::move(job)), endSlot(std::move(atEnd)) {
    if (!task) throw std::logic_error("FormatTask Construct : task is null");
}

std::shared_ptr<FormatTask> FormatTask::Create(std::function<int()> job, std::function<void(int)> atEnd) {
    return std::make_shared<FormatTask>(std::move(job), std::move(atEnd));
}

void FormatTask::run() {
    setResultCode(task());
    if (resultCode() != 0) throw std::runtime_error("FormatTask Interrupt");
}

void FormatTask::taskInterruptInternal() {
    if (endSlot) endSlot(resultCode());
}

}  // namespace qel
