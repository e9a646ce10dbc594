#pragma once

#include <json/json.h>

#include <optional>
#include <string>

// What the JSON files of a support run share. Comments are accepted in all of them.

/// Nothing when `text` is no JSON.
std::optional<Json::Value> parseJson(const std::string& text);

/// The document at `path`, or null when the file cannot be read. Throws `std::runtime_error` when it is no JSON.
Json::Value getFileJsonValue(const std::string& path);

/// The text at `path`. Throws `std::runtime_error` when it cannot be read.
std::string requireFileText(const std::string& path);

/// The member `key` of `object`; when that is missing or null, `logName` is logged.
const Json::Value& memberOrLog(const Json::Value& object, const char* key, const std::string& logName);

/// The number `value` holds, rounded to float precision as the files' readers keep it. Throws `std::range_error`
/// for one beyond the range of a float, and `Json::LogicError` for a value that is no number.
float floatOf(const Json::Value& value);

/// Logs why `value` could not be used.
void logUnusableJson(const std::string& reason, const Json::Value& value);

/// Creates missing folders and replaces the file, or keeps the earlier one and returns false.
bool writeJsonFile(const std::string& path, const Json::Value& root);

/// `writeJsonFile` that reports a failure in the name of the caller, and throws `std::runtime_error`.
void saveJsonFile(const std::string& path, const Json::Value& root, const char* operation = __builtin_FUNCTION());
