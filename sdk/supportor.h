#pragma once

#include <string>

#include "support/job/support_generator.h"

namespace qel {

/// The SDK's entry point for supports; `SupportGenerator` describes a run. It needs `MasterControl::initThreadCount`
/// and `initResource` first. Both forms of `execture` return true once the run is started.
class Supportor : private SupportGenerator {
public:
    bool execture(const SupportSettingsBase& settings, const std::string& stlPath, const std::string& prevJsonPath,
                  const std::string& resultJsonPath, const std::string& resultStlPath,
                  const std::string& resultSupportPath, bool autoFlag, float& progress, bool& interrupt);
    bool execture(const SupportSettingsBase& settings, ModelBase* model, float& progress, bool& interrupt);

    using SupportGenerator::wait;
};

}  // namespace qel
