#include <stdexcept>
#include <utility>

#include "foundation/diagnostics.h"
#include "support/job/json_file.h"
#include "support/job/settings/support_settings.h"

namespace qel {
namespace {

constexpr std::pair<const char*, std::string SupportSettingsBase::*> kPathKeys[] = {
    {"stlPath", &SupportSettingsBase::stlPath},
    {"prevJsonPath", &SupportSettingsBase::prevJsonPath},
    {"resultJsonPath", &SupportSettingsBase::resultJsonPath},
    {"resultStlPath", &SupportSettingsBase::resultStlPath},
    {"resultSupportPath", &SupportSettingsBase::resultSupportPath},
    {"curSupportSettingPath", &SupportSettingsBase::curSupportSettingPath},
};
constexpr char kAutoKey[] = "isAutoSupportFlag";

std::string logName(const char* key) { return std::string("this->") + key; }

}  // namespace

void SupportSettingsBase::readTestConfig(const std::string& path) {
    printLine("readTestConfig" + path);
    const std::string text = requireFileText(path);
    const auto root = parseJson(text);
    if (!root) throw std::runtime_error("json error content:" + text);

    try {
        for (const auto& [key, member] : kPathKeys) {
            const Json::Value& value = memberOrLog(*root, key, logName(key));
            if (value.isNull()) continue;
            this->*member = value.asString();
            printLine(logName(key) + ": " + this->*member);
        }
        const Json::Value& automatic = memberOrLog(*root, kAutoKey, logName(kAutoKey));
        if (!automatic.isNull()) isAutoSupportFlag = automatic.asBool();
    } catch (const std::exception& error) {
        logUnusableJson(error.what(), *root);
    }
}

void SupportSettingsBase::saveTestConfig(const std::string& path) const {
    Json::Value root;
    for (const auto& [key, member] : kPathKeys) root[key] = this->*member;
    root[kAutoKey] = isAutoSupportFlag;
    saveJsonFile(path, root);
}

}  // namespace qel
