#include "foundation/files/plain_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "foundation/text/split_join.h"

namespace qel {

bool fileExists(const std::string& path) { return std::ifstream(path).is_open(); }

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
