#include "foundation/files/file_system.h"

#include <algorithm>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/filesystem.hpp>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "foundation/rw_mutex.h"

namespace qel {
namespace {

namespace fs = boost::filesystem;

template <class Result, class Work>
Result orOnFailure(Result failure, const Work& work) {
    try {
        return work();
    } catch (const std::exception&) {
        return failure;
    }
}

template <class Result, class Work>
Result lockedOr(Result failure, const Work& work) {
    const RWMutex::WriteMutex lock(getBoostPathMutex());
    return orOnFailure(std::move(failure), work);
}

template <class Work>
void lockedIgnoringFailure(const Work& work) {
    lockedOr(false, [&] {
        work();
        return true;
    });
}

/// Long walks hold the lock only this long, so that they do not stall the writers of files.
fs::path lockedCopy(const std::string& path) {
    const RWMutex::WriteMutex lock(getBoostPathMutex());
    return path;
}

std::string suffixOf(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension.starts_with('.') ? extension.substr(1) : extension;
}

/// The files and folders directly inside `dir`. An entry whose kind cannot be told, such as a broken link, is neither.
std::vector<FileInfo> entriesOf(const fs::path& dir) {
    std::vector<FileInfo> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        boost::system::error_code ignored;
        const fs::file_status status = fs::status(entry.path(), ignored);
        if (fs::is_regular_file(status)) entries.emplace_back(entry.path().string(), FileInfo::File);
        if (fs::is_directory(status)) entries.emplace_back(entry.path().string(), FileInfo::Dir);
    }
    return entries;
}

/// The folders from the start of a walk down to the current one. A link back to one of them would never end.
struct Trail {
    fs::path dir;
    const Trail* above = nullptr;

    bool passes(const fs::path& folder) const {
        return fs::equivalent(dir, folder) || (above && above->passes(folder));
    }
};

/// False when the folder itself cannot be listed. A sub-folder that cannot be is left out, and the listing goes on.
bool collectFiles(const Trail& trail, const std::string& suffix, std::vector<std::string>& files) {
    return orOnFailure(false, [&] {
        for (const FileInfo& entry : entriesOf(trail.dir)) {
            if (entry.type == FileInfo::Dir) {
                if (!trail.passes(entry.path)) collectFiles({entry.path, &trail}, suffix, files);
            } else if (suffix == "*" || boost::iequals(suffixOf(entry.path), suffix, std::locale::classic())) {
                files.push_back(entry.path);
            }
        }
        return true;
    });
}

FileInfoChain* buildChain(const Trail& trail, FileInfoChain* parent) {
    return orOnFailure<FileInfoChain*>(nullptr, [&] {
        auto node = std::make_unique<FileInfoChain>(trail.dir.string(), FileInfo::Dir, parent);
        const std::vector<FileInfo> entries = entriesOf(trail.dir);
        node->children.reserve(entries.size());
        for (const FileInfo& entry : entries) {
            if (entry.type == FileInfo::File) {
                node->children.push_back(new FileInfoChain(entry.path, FileInfo::File, node.get()));
            } else if (!trail.passes(entry.path)) {
                if (auto* child = buildChain({entry.path, &trail}, node.get())) node->children.push_back(child);
            }
        }
        return node.release();
    });
}

bool liesInside(const fs::path& inner, const fs::path& existingFolder) {
    const fs::path path = fs::weakly_canonical(fs::absolute(inner));
    const fs::path folder = fs::canonical(existingFolder);
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

bool copyTree(const Trail& trail, const std::string& dst) {
    // Tested on every level, since a link can lead to a folder that holds the copy.
    if (liesInside(dst, trail.dir)) return false;
    FileSystem::CreateDir(dst);
    if (!fs::is_directory(dst)) return false;

    return std::ranges::all_of(entriesOf(trail.dir), [&](const FileInfo& entry) {
        const std::string target = dst + "/" + fs::path(entry.path).filename().string();
        if (entry.type == FileInfo::File) return FileSystem::CopyFileOp(entry.path, target);
        return trail.passes(entry.path) || copyTree({entry.path, &trail}, target);
    });
}

bool createParentOf(const fs::path& path) {
    return path.has_parent_path() && fs::create_directories(path.parent_path());
}

}  // namespace

FileInfoChain::~FileInfoChain() {
    for (const FileInfoChain* child : children) delete child;
}

int FileInfoChain::childCompositionSituation() const {
    constexpr int kHasFile = 1, kHasFolder = 2;
    int kinds = 0;
    for (const FileInfoChain* child : children) kinds |= child->type == File ? kHasFile : kHasFolder;
    return kinds;
}

std::string FileInfoChain::subPath() const { return parent ? FileSystem::GetRelative(parent->path, path) : path; }

RWMutex& getBoostPathMutex() {
    static RWMutex mutex;
    return mutex;
}

bool FileSystem::Exist(const std::string& path) {
    return lockedOr(false, [&] { return fs::exists(path); });
}

std::string FileSystem::GetPath(const std::string& path) {
    return lockedOr(std::string(), [&] { return fs::path(path).parent_path().string(); });
}

std::string FileSystem::GetName(const std::string& path) {
    return lockedOr(std::string(), [&] { return fs::path(path).stem().string(); });
}

std::string FileSystem::GetSuffix(const std::string& path) {
    return lockedOr(std::string(), [&] { return fs::is_regular_file(path) ? suffixOf(path) : std::string(); });
}

std::string FileSystem::GetRelative(const std::string& base, const std::string& full) {
    const size_t position = full.find(base);
    if (position == std::string::npos) throw std::runtime_error("FileSystem::GetRelative cannot GetRelative");
    return full.substr(full.find_first_not_of("/\\", position + base.size()));
}

int FileSystem::GetAllFiles(const std::string& dir, std::vector<std::string>& files, const std::string& suffix) {
    return orOnFailure(kFailed, [&] {
        const fs::path root = lockedCopy(dir);
        if (!fs::exists(root)) return kMissing;
        if (!fs::is_regular_file(root)) return collectFiles({root}, suffix, files) ? kListed : kFailed;
        files.push_back(dir);
        return kListed;
    });
}

int FileSystem::GetDirs(const std::string& dir, std::vector<std::string>& names) {
    return lockedOr(kFailed, [&] {
        if (!fs::exists(dir)) return kMissing;
        for (const FileInfo& entry : entriesOf(dir)) {
            if (entry.type == FileInfo::Dir) names.push_back(fs::path(entry.path).filename().string());
        }
        return kListed;
    });
}

int FileSystem::GetDirInfo(const std::string& dir, std::vector<FileInfo>& entries) {
    return orOnFailure(kInfoFailed, [&] {
        const fs::path root = lockedCopy(dir);
        if (!fs::exists(root)) return kMissing;
        if (!fs::is_directory(root)) return kInfoNoFolder;
        std::ranges::move(entriesOf(root), std::back_inserter(entries));
        return kListed;
    });
}

FileInfoChain* FileSystem::GetDirChain(const std::string& dir, FileInfoChain* parent) {
    return buildChain({lockedCopy(dir)}, parent);
}

void FileSystem::CreateDirByChain(FileInfoChain* chain, const std::string& dst) {
    if (!chain) return;
    for (FileInfoChain* child : chain->children) {
        if (child->type != FileInfo::Dir) continue;
        const std::string target = orOnFailure(std::string(), [&] { return dst + "/" + child->subPath(); });
        if (target.empty()) continue;
        CreateDir(target);
        CreateDirByChain(child, target);
    }
}

bool FileSystem::CreateDir(const std::string& dir) {
    return lockedOr(false, [&] { return fs::create_directories(dir); });
}

bool FileSystem::IfDirNotExistCreate(const std::string& path) {
    return lockedOr(false, [&] { return createParentOf(path); });
}

void FileSystem::CreateFileEx(const std::string& path) {
    lockedIgnoringFailure([&] {
        createParentOf(path);
        std::ofstream(path, std::ios::app).close();
    });
}

bool FileSystem::RemoveFile(const std::string& path) {
    return lockedOr(false, [&] { return fs::remove(path); });
}

void FileSystem::DeleteDir(const std::string& dir) {
    lockedIgnoringFailure([&] { fs::remove_all(dir); });
}

void FileSystem::MakeDirEmpty(const std::string& dir) {
    lockedIgnoringFailure([&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    });
}

bool FileSystem::CopyFileOp(const std::string& src, const std::string& dst) {
    // Only the file system's own errors mean "not copied"; running out of memory is the caller's to handle.
    const RWMutex::WriteMutex lock(getBoostPathMutex());
    try {
        return fs::copy_file(src, dst);
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

bool FileSystem::CopyFolder(const std::string& src, const std::string& dst) {
    return orOnFailure(false, [&] {
        const fs::path root = lockedCopy(src);
        return fs::is_directory(root) && copyTree({root}, dst);
    });
}

std::string FileSystem::TempDir() { return fs::temp_directory_path().string(); }

fs::path FileSystem::ToBoostPath(const std::string& path) { return path; }

}  // namespace qel
