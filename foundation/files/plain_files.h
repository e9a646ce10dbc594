#pragma once

#include <optional>
#include <string>

// Small file chores that do not take the lock of `qel::FileSystem`.

namespace qel {

/// Whether `path` can be opened for reading, as a readable folder can. Never waits for a pipe's writer.
bool fileExists(const std::string& path);

/// Why the bytes of a file cannot be read at `path`: the system's reason, such as "No such file or directory" or "Is a
/// directory", or "Not a regular file" for a pipe or a device, which could keep a reader waiting for ever. Empty for a
/// regular file that opens for reading. Never waits.
std::string whyUnreadable(const std::string& path);

/// All bytes of a file; nothing when it cannot be opened or read to its end, as a folder cannot.
std::optional<std::string> readWholeFile(const std::string& path);

/// Creates an empty file unless something is there, and no folder for it. True when `fileExists` afterwards, so for a
/// readable folder too; a file that cannot be read is left as it is, and gives false.
bool createFile(const std::string& path);

/// Creates every level of `path`, in which a backslash separates too, level by level from the first name on: a path
/// that begins with "/" starts with an empty name and fails at once, as an empty path does. True when every level
/// was created or was a folder already; the levels made before a failure stay.
bool mkdir(const std::string& path);

}  // namespace qel
