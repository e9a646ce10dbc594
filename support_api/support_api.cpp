#include "support_api/support_api.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "driver/shared_value.h"
#include "foundation/diagnostics.h"
#include "foundation/text/number_text.h"
#include "sdk/master_control.h"
#include "sdk/supportor.h"
#include "support/structure/support_basic_model.h"
#include "support_api/starting_settings.h"

namespace sp_api {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kDefaultResourceDir[] = "/../Resources/resources/";
constexpr float kNotStarted = -1;
constexpr float kEnded = 100;
constexpr std::chrono::milliseconds kPollInterval{2};
constexpr std::chrono::milliseconds kLogInterval{200};

void requireShapes(const std::string& resourceDir) {
    for (const char* shape : {"Cube", "Prism", "Cylinder_Rough", "Cylinder", "Cone", "Sphere"}) {
        if (!SupportBasicModel::GetInstance()->getModel(shape)) {
            throw std::runtime_error("the support shapes are missing from " + resourceDir + "/support");
        }
    }
}

void waitForFirstReport(const float& progress) {
    float logged = kEnded;
    for (float now = qel::loadShared(progress); now <= 0; now = qel::loadShared(progress)) {
        if (now != logged) printLine("object execture progress : " + significantText(now));
        logged = now;
        std::this_thread::sleep_for(kPollInterval);
    }
}

void logUntilEnded(const float& progress) {
    for (float now = qel::loadShared(progress); now < kEnded;) {
        const auto nextLine = Clock::now() + kLogInterval;
        while ((now = qel::loadShared(progress)) < kEnded && Clock::now() < nextLine)
            std::this_thread::sleep_for(kPollInterval);
        printLine("progress : " + significantText(now));
    }
}

}  // namespace

Support_Api::Support_Api(const std::string& dir) : resourceDir(dir.empty() ? kDefaultResourceDir : dir) {
    qel::MasterControl::GetInstance()->initThreadCount(std::thread::hardware_concurrency());
    qel::MasterControl::GetInstance()->initResource(resourceDir);
}

bool Support_Api::generatedSupport(const std::string& stlPath, const std::string& settingsJsonPath,
                                   const std::string& prevJsonPath, const std::string& resultJsonPath,
                                   const std::string& resultStlPath, const std::string& resultSupportPath,
                                   float& /*progress*/, bool& /*interrupt*/, bool autoFlag) {
    error.clear();
    float progress = kNotStarted;
    bool interrupt = false;
    try {
        auto settings = startingSettings();
        settings.readSupportSettingFromJson(settingsJsonPath);
        requireShapes(resourceDir);
        printLine("rereere");

        qel::Supportor supportor;
        const bool started = supportor.execture(settings, stlPath, prevJsonPath, resultJsonPath, resultStlPath,
                                                resultSupportPath, autoFlag, progress, interrupt);
        if (started) waitForFirstReport(progress);
        printLine(std::string("object execture result : ") + (started ? "1" : "0"));
        if (!started) throw std::runtime_error("the run was not started");

        logUntilEnded(progress);
        const qel::SupportOutcome outcome = supportor.wait();
        if (!outcome.done()) throw std::runtime_error(outcome.message);
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        printLine("exce : " + error);
        return false;
    }
}

bool Support_Api::exampleFunction() {
    float progress = 0;
    bool interrupt = false;
    return generatedSupport("example/model.stl", "example/settings.json", /*prevJsonPath=*/"", "example/points.json",
                            "example/result.stl", "example/supports.stl", progress, interrupt, /*autoFlag=*/true);
}

}  // namespace sp_api
