#include "sdk/supportor.h"

namespace qel {

bool Supportor::execture(const SupportSettingsBase& settings, const std::string& stlPath,
                         const std::string& prevJsonPath, const std::string& resultJsonPath,
                         const std::string& resultStlPath, const std::string& resultSupportPath, bool autoFlag,
                         float& progress, bool& interrupt) {
    return SupportGenerator::execture(settings, stlPath, prevJsonPath, resultJsonPath, resultStlPath, resultSupportPath,
                                      autoFlag, progress, interrupt) != 0;
}

bool Supportor::execture(const SupportSettingsBase& settings, ModelBase* model, float& progress, bool& interrupt) {
    return SupportGenerator::execture(settings, model, progress, interrupt) != 0;
}

}  // namespace qel
