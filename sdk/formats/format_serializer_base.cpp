#include "sdk/formats/format_serializer_base.h"

#include <utility>

#include "driver/shared_value.h"
#include "sdk/request/sdk_error.h"

namespace qel {

FormatSerializerBase::FormatSerializerBase(std::shared_ptr<SerializerBase> formatCodec, ExtraDataBase* request)
    : extraData(request), codec(std::move(formatCodec)) {}

std::string FormatSerializerBase::formatName() { return codec ? codec->formatName() : std::string(); }

std::vector<std::string> FormatSerializerBase::suffixs() {
    return codec ? codec->suffixs() : std::vector<std::string>();
}

void FormatSerializerBase::init(float share) {
    const std::lock_guard lock(progressMutex);
    weight = share;
    if (extraData->progress) progressBase = loadShared(*extraData->progress);
}

void FormatSerializerBase::clearProgressMap() {
    const std::lock_guard lock(progressMutex);
    progressMap.clear();
}

void FormatSerializerBase::progress(float fraction) {
    if (!extraData->progress) return;
    stopIfInterrupted();

    const std::lock_guard lock(progressMutex);
    progressMap[std::this_thread::get_id()] = fraction;
    float sum = 0;
    for (const auto& [thread, reported] : progressMap) sum += reported;
    storeShared(*extraData->progress, progressBase + weight * sum);
}

const bool& FormatSerializerBase::interruptFlag() const {
    static constexpr bool kNever = false;
    return extraData->interrupt ? *extraData->interrupt : kNever;
}

void FormatSerializerBase::stopIfInterrupted() const {
    if (isFlagSet(extraData->interrupt)) throw std::runtime_error("use interrupt");
}

std::shared_ptr<FormatTask> FormatSerializerBase::serializerToThreadPool(const std::shared_ptr<ProjectInfo>& project,
                                                                         const std::string& path,
                                                                         TaskPriority priority) {
    auto task = FormatTask::Create([=, this] { return serializer(project, path); },
                                   [=, this](int result) { serializerEndSlot(result, project); });
    if (!task->start(/*withFuture=*/true, priority)) throw sdkError("task add error");
    return task;
}

std::shared_ptr<FormatTask> FormatSerializerBase::deserializerToThreadPool(const std::shared_ptr<ProjectInfo>& project,
                                                                           const std::string& path,
                                                                           TaskPriority priority) {
    auto task = FormatTask::Create([=, this] { return deserializer(project, path); },
                                   [=, this](int result) { deserializerEndSlot(result, project); });
    if (!task->start(/*withFuture=*/true, priority)) throw sdkError("task add error");
    return task;
}

}  // namespace qel
