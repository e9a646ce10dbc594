#include "foundation/files/plain_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/text/split_join.h"

namespace qel {

namespace {

std::string systemReason(int error) { return std::generic_category().message(error); }

/// Without waiting: opening a pipe for reading waits for a writer.
bool opensForReading(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    ::close(descriptor);
    return true;
}

}  // namespace

bool fileExists(const std::string& path) { return opensForReading(path); }

std::string whyUnreadable(const std::string& path) {
    // Asked before it is opened, since opening a device may act on it.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return systemReason(errno);
    if (S_ISDIR(status.st_mode)) return systemReason(EISDIR);
    if (!S_ISREG(status.st_mode)) return "Not a regular file";
    return opensForReading(path) ? std::string() : systemReason(errno);
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool createFile(const std::string& path) {
    if (fileExists(path)) return true;
    // A file that is there but cannot be read keeps its bytes.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) std::ofstream(path, std::ios::app).close();
    return fileExists(path);
}

bool mkdir(const std::string& path) {
    constexpr mode_t kFolderMode = 0755;
    std::string level;
    for (const std::string& name : splitByRegex(replaceString(path, R"(\\)", "/"), "/")) {
        level += name;
        std::error_code ignored;
        if (::mkdir(level.c_str(), kFolderMode) != 0 && !std::filesystem::is_directory(level, ignored)) return false;
        level += '/';
    }
    return true;
}

}  // namespace qel
