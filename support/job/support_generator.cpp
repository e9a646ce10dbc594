// Starting a run, following it and ending it. What the run does is in support_generator_steps.cpp.

#include "support/job/support_generator.h"

#include <algorithm>
#include <atomic>

#include "driver/exception_base.h"
#include "driver/mem_manager_base.h"
#include "driver/shared_value.h"
#include "driver/thread_pool.h"
#include "foundation/diagnostics.h"
#include "foundation/text/number_text.h"
#include "model/model_base.h"
#include "support/job/settings/support_run_turn.h"
#include "support/structure/support_para.h"

namespace qel {
namespace {

using Kind = SupportOutcome::Kind;

constexpr char kCancelMessage[] = "interrupt";
constexpr float kHighestWhileRunning = 99.95f;
constexpr float kEnded = 100;

/// The stretch of the whole run that one stage's 0 to 100 stand for.
struct Share {
    double start;
    double scale;

    float of(float percent) const { return static_cast<float>(start + scale * percent); }
};

// By progress type: layout, grid, points, further detection, loading.
constexpr Share kModelRunShares[] = {{0, 1}, {15, 0.25}, {40, 0.3}, {70, 0.2}, {0, 0.15}};
constexpr Share kFileRunShares[] = {{90, 0.1}, {40, 0.5}, {90, 0.1}, {90, 0.1}, {0, 0.4}};

float mapped(const Share (&shares)[5], float percent, int type) {
    return shares[type >= 0 && type < std::ssize(shares) ? type : 0].of(percent);
}

template <class Steps>
SupportOutcome attempt(const Steps& steps) {
    try {
        steps();
        return {Kind::Done, {}};
    } catch (const ExceptionBase& error) {
        printLine("error str = " + error.message() + "id = " + std::to_string(error.code()));
        return {error.message() == kCancelMessage ? Kind::Cancelled : Kind::Failed, error.message()};
    } catch (const std::exception& error) {
        printLine(std::string("what error str = ") + error.what());
        return {Kind::Failed, error.what()};
    } catch (...) {
        return {Kind::Failed, "unknown error"};
    }
}

}  // namespace

SupportGenerator::SupportGenerator() = default;

SupportGenerator::~SupportGenerator() { wait(); }

int SupportGenerator::execture(const SupportSettingsBase& settings, const std::string& modelFile,
                               const std::string& previousPoints, const std::string& resultPoints,
                               const std::string& resultModel, const std::string& resultSupports, bool autoFlag,
                               float& callersProgress, bool& callersCancel) {
    auto turn = std::make_unique<SupportRunTurn>();
    stlPath = modelFile;
    prevJsonPath = previousPoints;
    resultJsonPath = resultPoints;
    resultStlPath = resultModel;
    resultSupportPath = resultSupports;
    model = nullptr;
    modelGiven = modelProgressTable = false;
    return start(settings, std::move(turn),
                 autoFlag ? &SupportGenerator::autoCreateSupport : &SupportGenerator::manualSupport, callersProgress,
                 callersCancel);
}

int SupportGenerator::execture(const SupportSettingsBase& settings, ModelBase* callersModel, float& callersProgress,
                               bool& callersCancel) {
    auto turn = std::make_unique<SupportRunTurn>();
    stlPath = prevJsonPath = resultJsonPath = std::string();
    model = callersModel;
    modelGiven = modelProgressTable = true;
    return start(settings, std::move(turn), &SupportGenerator::autoCreateSupport, callersProgress, callersCancel);
}

int SupportGenerator::start(const SupportSettingsBase& settings, std::unique_ptr<SupportRunTurn> turn, Body body,
                            float& callersProgress, bool& callersCancel) {
    outcome = {};
    pointsToWrite.reset();
    progress = &callersProgress;
    cancel = &callersCancel;

    settings.updataSetting(*turn);
    const SupportPara::General& general = SupportPara::GetInstance()->general;
    printLine("tip disntance = " + significantText(general.touchTipDistance));
    printLine("middle distance = " + significantText(general.middleSupportDistance));

    const auto pool = ThreadPoolHolder::GetInstance()->requirePool();
    storeShared(*progress, 0);
    // The turn outlasts the 100, or a run that follows at once could take that for its own.
    task = pool->start([this, body, turn = std::move(turn)] { run(body); }, TaskPriority::SupportGeneration);
    return 1;
}

void SupportGenerator::run(Body body) {
    {
        const MemManagerBase::Reader keepsErasedElements;
        outcome = attempt([&] { (this->*body)(); });
        const SupportOutcome ending = attempt([&] { leaveModel(body == &SupportGenerator::autoCreateSupport); });
        if (outcome.done()) outcome = ending;
    }
    model = nullptr;
    loadedModel.reset();

    storeShared(*progress, kEnded);
    printLine("over");
}

SupportOutcome SupportGenerator::wait() {
    // A caller on a pool thread could otherwise wait for a thread that never becomes free.
    if (task && !task->runHereIfQueued()) task->waitForEnd();
    return outcome;
}

void SupportGenerator::updataProgress(float percent, int type, const void* /*source*/, bool final) {
    if (!final && isFlagSet(cancel)) throw ExceptionBase(kCancelMessage, 0);
    modelProgressTable ? autoSupportPregress(percent, type) : manualSupportPregress(percent, type);
}

void SupportGenerator::autoSupportPregress(float percent, int type) {
    raiseProgress(mapped(kModelRunShares, percent, type));
}

void SupportGenerator::manualSupportPregress(float percent, int type) {
    raiseProgress(mapped(kFileRunShares, percent, type));
}

void SupportGenerator::raiseProgress(float percent) {
    const float wanted = std::min(percent, kHighestWhileRunning);
    const std::atomic_ref shown(*progress);
    for (float seen = shown; seen < wanted && !shown.compare_exchange_weak(seen, wanted);) {
    }
}

}  // namespace qel
