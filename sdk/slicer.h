#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "driver/shared_value.h"
#include "driver/task_base.h"
#include "sdk/request/slice_settings.h"

class ModelBase;

namespace qel {

struct ExtraData;

/// Turns models into a slice file, or a folder of layer images, as a task on the shared pool (see `MasterControl`).
///
/// A job that succeeds sets the progress to exactly 1 and ends as `TaskState::Finished`. One that fails or is
/// cancelled leaves the output as it was, sets the cancel flag, says why in `taskMessage` and never shows 1.
class Slicer : public TaskBase {
public:
    static std::shared_ptr<Slicer> Create() { return std::make_shared<Slicer>(); }
    Slicer();

    /// Starts the job and returns at once. `suffix` is "zvdlp", "zvdlpv4", "png" or "stl", in any letter case. False
    /// for another suffix, without a pool, and until the previous job has ended.
    ///
    /// The models stay the caller's, with x and y measured from the platform's centre. They, `progress` and `interrupt`
    /// must last until the progress is 1 or `waitForEnd` has returned; meanwhile the models must not change, and the
    /// two values are used through `loadShared` and `storeShared`. Setting `interrupt` cancels the job.
    /// `progress` goes on from where it stands, or starts at 0 when it is complete already.
    bool execture(const SliceSettings& settings, const std::vector<ModelBase*>& models, const std::string& suffix,
                  const std::string& outPath, float& progress, bool& interrupt);

    void run() override;

protected:
    void taskWithdrawnInternal() override { interruptEnd(); }

private:
    void layOutLayers(float weight);
    void writeOutput(float weight);
    void reportFailure(const std::exception_ptr& failure);
    void releaseRun();
    void finishedEnd();
    void interruptEnd();

    std::mutex startMutex;
    std::shared_ptr<ExtraData> extraData;
};

}  // namespace qel
