#include "foundation/files/files_replaced_together.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <system_error>

#include "foundation/files/file_sync.h"

namespace {

std::runtime_error cannotReplace(const std::string& path, int error) {
    return std::runtime_error("cannot replace " + path + ": " + std::generic_category().message(error));
}

}  // namespace

FilesReplacedTogether::~FilesReplacedTogether() {
    for (const Staged& file : files) std::remove(file.staged.c_str());
}

std::string FilesReplacedTogether::stage(const std::string& path) {
    std::error_code ignored;
    const auto status = std::filesystem::status(path, ignored);
    // Found only by its rename, a folder would stop the commit half-way.
    if (std::filesystem::is_directory(status)) throw cannotReplace(path, EISDIR);
    // Renaming over a device would replace the device, so it is written as it stands.
    if (std::filesystem::is_other(status)) return path;
    files.push_back({path + ".new", path});
    return files.back().staged;
}

void FilesReplacedTogether::commit() {
    std::set<std::string> folders;
    for (const Staged& file : files) {
        // A staged file is synced already: its rename is all that remains to be done.
        if (std::rename(file.staged.c_str(), file.target.c_str()) != 0) throw cannotReplace(file.target, errno);
        folders.insert(std::filesystem::path(file.target).parent_path().string());
    }
    files.clear();
    for (const std::string& folder : folders) FileSync::current().syncFolder(folder);
}
