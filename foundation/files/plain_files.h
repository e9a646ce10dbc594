#pragma once

#include <optional>
#include <string>

// Small file chores that do not take the lock of `qel::FileSystem`.

namespace qel {

/// Whether `path` can be opened for reading, as a readable folder can.
bool fileExists(const std::string& path);

/// All bytes of a file; nothing when it cannot be opened or read to its end, as a folder cannot.
std::optional<std::string> readWholeFile(const std::string& path);

/// Creates an empty file unless one is there, and no folder for it. True when a file is there afterwards.
bool createFile(const std::string& path);

/// Creates every level of `path`, in which a backslash separates too. True when all of them are folders afterwards.
bool mkdir(const std::string& path);

}  // namespace qel
