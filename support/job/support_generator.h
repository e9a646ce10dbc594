#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/job/point_file.h"
#include "support/job/settings/support_settings.h"

class ModelBase;

namespace qel {

class TaskBase;

/// How a support run has ended.
struct SupportOutcome {
    enum class Kind { NotRun, Done, Cancelled, Failed };

    bool done() const { return kind == Kind::Done; }

    Kind kind = Kind::NotRun;
    std::string message;  ///< why it is not done
};

/// Gives one model its supports, as a task on the shared pool. It is controlled from one thread and may run again.
///
/// The run writes `callersProgress` and reads `callersCancel` atomically; see driver/shared_value.h.
/// The progress starts at 0 and never falls. It reads 100 when the run has ended in any way and uses nothing of the
/// caller's any more. Runs go one at a time in the whole process: `execture` waits for the one in progress.
class SupportGenerator {
public:
    SupportGenerator();
    /// Waits for the run.
    ~SupportGenerator();
    SupportGenerator(const SupportGenerator&) = delete;
    SupportGenerator& operator=(const SupportGenerator&) = delete;

    /// Starts a run on an STL file and returns 1; throws `std::logic_error` without a pool.
    ///
    /// With `autoFlag` it finds the points itself and adds the manual ones of `previousPoints`; without, it uses all
    /// points of that file and no others. Either point path may be empty, and both may be the same. The two STL
    /// files hold the supported model and the supports alone, centred in x and y and lifted. Once the model is
    /// loaded they are written whatever the outcome, with the supports that exist.
    int execture(const SupportSettingsBase& settings, const std::string& modelFile, const std::string& previousPoints,
                 const std::string& resultPoints, const std::string& resultModel, const std::string& resultSupports,
                 bool autoFlag, float& callersProgress, bool& callersCancel);
    /// Starts an automatic run on the caller's model, which it lifts and supports. No file is read or written.
    int execture(const SupportSettingsBase& settings, ModelBase* callersModel, float& callersProgress,
                 bool& callersCancel);

    /// Sleeps until the latest run has ended.
    SupportOutcome wait();

    static std::string copyright() { return {}; }
    static std::string version() { return {}; }

    /// Reads `prevJsonPath`: replaces `manualPoints` and appends to `autoPoints`, or returns false and changes neither.
    bool supportJsonRead(std::vector<SaveJsonDataStruct>& manualPoints, std::vector<SaveJsonDataStruct>& autoPoints);
    /// The same, but throws `std::runtime_error` when the file cannot be opened.
    bool supportJsonRead(std::vector<DetermResultSupPnt>& manualPoints, std::vector<DetermResultSupPnt>& autoPoints);
    /// Writes one kind of points to `resultJsonPath`; see `saveSupportPoints`.
    void supportJsonSave(const std::vector<SaveJsonDataStruct>& records, bool autoFlag, bool appendFlag);

    std::string stlPath;
    std::string prevJsonPath;
    std::string resultJsonPath;
    std::string resultStlPath = "resultStlPath.stl";
    std::string resultSupportPath = "resultSupportPath.stl";

private:
    using Body = void (SupportGenerator::*)();

    int start(const SupportSettingsBase& settings, std::unique_ptr<SupportRunTurn> turn, Body body, float& progress,
              bool& cancel);
    void run(Body body);

    void init(const std::string& path);
    void loadModel(const std::string& path);
    void autoCreateSupport();
    void manualSupport();
    bool readPreviousPoints(SupportPoints& points);
    void leaveModel(bool automatic);
    /// Replaces the result files together, and only after a run that succeeded: together they tell one run.
    void writeResultFiles();

    /// Throws `ExceptionBase` when the caller has cancelled, unless the report is `final`.
    void updataProgress(float percent, int type, const void* source, bool final);
    void autoSupportPregress(float percent, int type);
    void manualSupportPregress(float percent, int type);
    void raiseProgress(float percent);

    ModelBase* model = nullptr;
    std::unique_ptr<ModelBase> loadedModel;
    float* progress = nullptr;
    bool* cancel = nullptr;
    bool modelProgressTable = false;  // maps the stages as for a model that needs no loading
    bool modelGiven = false;

    std::optional<SupportPoints> pointsToWrite;  // to `resultJsonPath`, written with the result models
    SupportOutcome outcome;
    std::shared_ptr<TaskBase> task;
};

}  // namespace qel
