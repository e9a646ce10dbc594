#include "sdk/slicer.h"

#include "driver/exception_base.h"
#include "foundation/diagnostics.h"
#include "model/model_base.h"
#include "sdk/formats/format_manager.h"
#include "sdk/request/immediately_slice_processor.h"
#include "sdk/request/sdk_error.h"

namespace qel {
namespace {

// Shares of the caller's progress. What is left of it is the step to 1 at the end.
constexpr float kLayoutWeight = 0.1f;
constexpr float kWritingWeight = 0.7f;
constexpr float kHighestStartWithRoom = 0.19f;

std::string messageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (const ExceptionBase& error) {
        return error.message();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

Slicer::Slicer() : extraData(std::make_shared<ExtraData>()) {
    setFinishedCallBack([this](TaskBase*) { finishedEnd(); });
    setInterruptedCallBack([this](TaskBase*) { interruptEnd(); });
}

bool Slicer::execture(const SliceSettings& settings, const std::vector<ModelBase*>& models, const std::string& suffix,
                      const std::string& outPath, float& progress, bool& interrupt) {
    const std::lock_guard lock(startMutex);
    if (const TaskState state = taskState(); state == TaskState::Queued || state == TaskState::Running) return false;

    ExtraData& request = *extraData;
    request.settings = settings;
    request.models = models;
    request.suffix = suffix;
    request.outPath = outPath;
    request.progress = &progress;
    request.interrupt = &interrupt;

    const FormatManager::Factory createWriter = FormatManager::SerializerCreate(suffix);
    if (!createWriter) return false;
    request.processor = ImmediatelySliceProcessor::Create();
    request.serializer = createWriter(&request);

    // As after loading with the same variable. Left alone, it would tell the caller that this job is over.
    if (loadShared(progress) >= 1) storeShared(progress, 0);
    setTaskMessage({});
    return start(/*withFuture=*/true, TaskPriority::Slicing);
}

void Slicer::run() {
    // The progress must not reach 1 before the job has succeeded, wherever it starts.
    const float startValue = loadShared(*extraData->progress);
    const float room = startValue <= kHighestStartWithRoom ? 1 : 1 - startValue;
    try {
        layOutLayers(room * kLayoutWeight);
        writeOutput(room * kWritingWeight);
    } catch (...) {
        reportFailure(std::current_exception());
        throw;
    }
}

void Slicer::reportFailure(const std::exception_ptr& failure) {
    const std::string message = messageOf(failure);
    printLine(message);
    if (taskMessage().empty()) setTaskMessage(message);  // the first is the cause
}

void Slicer::layOutLayers(float weight) {
    const ExtraData& request = *extraData;
    ImmediatelySliceProcessor& processor = *request.processor;
    processor.init(request.progress, request.interrupt, weight, request.settings);
    processor.begin(SettingsConversion::Conversion(request.settings), {request.models.begin(), request.models.end()});
    if (!processor.start(/*withFuture=*/true, TaskPriority::Slicing)) throw sdkError("slice task start error", "run");

    processor.runHereIfQueued();  // every other thread of the pool may be a job that waits as well
    if (processor.waitForEnd() == TaskState::Finished) return;
    if (const std::exception_ptr cause = processor.taskError()) reportFailure(cause);
    throw sdkError("slice task run error", "run");
}

void Slicer::writeOutput(float weight) {
    const ExtraData& request = *extraData;
    if (isFlagSet(request.interrupt)) throw sdkError("Abort of mission", "run");

    // Not the format manager's project, which deletes its models at the end.
    const auto project = ProjectInfo::Create();
    project->appendTempModel(request.models);
    request.serializer->init(weight);
    if (request.serializer->serializer(project, request.outPath) != 0) {
        const std::string reason = request.serializer->failureReason();
        throw std::runtime_error(reason.empty() ? "serializer error" : "serializer error: " + reason);
    }
}

void Slicer::releaseRun() {
    extraData->processor->end();
    extraData->formatManager->end();
    extraData->processor.reset();
}

// Both ends tell the caller last, when nothing of the caller's is in use any more.

void Slicer::finishedEnd() {
    releaseRun();
    storeShared(*extraData->progress, 1);
}

void Slicer::interruptEnd() {
    releaseRun();
    try {
        extraData->serializer->errorEnd();
    } catch (const std::exception&) {
        // The failure that matters has been reported.
    }
    setFlag(extraData->interrupt);
}

}  // namespace qel
