#include "support/job/json_file.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "foundation/diagnostics.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_system.h"
#include "foundation/files/plain_files.h"

std::optional<Json::Value> parseJson(const std::string& text) {
    Json::Value root;
    try {
        if (Json::Reader().parse(text, root, /*collectComments=*/true)) return root;
    } catch (const Json::RuntimeError&) {
        return std::nullopt;  // nested too deeply
    }
    return std::nullopt;
}

Json::Value getFileJsonValue(const std::string& path) {
    const auto text = qel::readWholeFile(path);
    if (!text) return {};
    if (auto root = parseJson(*text)) return std::move(*root);
    throw std::runtime_error("json error content:" + *text);
}

std::string requireFileText(const std::string& path) {
    if (auto text = qel::readWholeFile(path)) return std::move(*text);
    throw std::runtime_error("file open fail + " + path);
}

const Json::Value& memberOrLog(const Json::Value& object, const char* key, const std::string& logName) {
    const Json::Value& member = object[key];
    if (member.isNull()) printLine("json is error json = " + logName);
    return member;
}

float floatOf(const Json::Value& value) {
    // Not asFloat, which converts whatever the double holds.
    const double wide = value.asDouble();
    if (!(std::abs(wide) <= std::numeric_limits<float>::max())) throw std::range_error("a number is out of range");
    return static_cast<float>(wide);
}

void logUnusableJson(const std::string& reason, const Json::Value& value) {
    std::ostringstream text;
    text << "e.what = " << reason << "\nerror json = " << value;
    printLine(text.str());
}

bool writeJsonFile(const std::string& path, const Json::Value& root) {
    qel::FileSystem::IfDirNotExistCreate(path);
    return writeFileAtomically(path, Json::StyledWriter().write(root));
}

void saveJsonFile(const std::string& path, const Json::Value& root, const char* operation) {
    if (writeJsonFile(path, root)) return;
    const std::string message = "save json file open fail:" + path;
    reportError(message, operation);
    throw std::runtime_error(message);
}
