#include "foundation/files/plain_files.h"

#include <sys/stat.h>

#include <algorithm>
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
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) std::ofstream(path, std::ios::app).close();
    return std::filesystem::is_regular_file(path, ignored);
}

bool mkdir(const std::string& path) {
    constexpr mode_t kFolderMode = 0755;
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');

    std::string level = slashed.starts_with('/') ? "/" : "";
    for (const std::string& name : splitByString(slashed, '/')) {
        if (name.empty()) continue;
        level += name + '/';
        std::error_code ignored;
        if (::mkdir(level.c_str(), kFolderMode) != 0 && !std::filesystem::is_directory(level, ignored)) return false;
    }
    return !level.empty();
}

}  // namespace qel
