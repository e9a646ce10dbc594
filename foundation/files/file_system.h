#pragma once

#include <string>
#include <utility>
#include <vector>

class RWMutex;
namespace boost::filesystem {
class path;
}

namespace qel {

/// One entry of a folder.
struct FileInfo {
    enum InfoType { Dir = 0, File = 1 };

    FileInfo(std::string path, InfoType type) : type(type), path(std::move(path)) {}

    InfoType type;
    std::string path;  ///< the listed folder's path, "/" and the entry's name
};

/// A node of a folder tree. It owns its children.
struct FileInfoChain : FileInfo {
    FileInfoChain(std::string path, InfoType type, FileInfoChain* parent)
        : FileInfo(std::move(path), type), parent(parent) {}
    ~FileInfoChain();
    FileInfoChain(const FileInfoChain&) = delete;
    FileInfoChain& operator=(const FileInfoChain&) = delete;

    /// The sum of 1 when a child is a file and 2 when one is a folder.
    int childCompositionSituation() const;
    /// The path below the parent's; the whole path at the root.
    std::string subPath() const;

    FileInfoChain* parent;
    std::vector<FileInfoChain*> children;
};

/// The process-wide lock of `FileSystem`.
RWMutex& getBoostPathMutex();

/// Files and folders, for any thread. Failures become return values unless said otherwise, links are followed, and
/// listings append to their output in the system's order. Operations on a single path exclude each other.
class FileSystem {
public:
    /// Results of the listings.
    enum Listing { kListed = 0, kMissing = -1, kFailed = -2, kInfoNoFolder = -2, kInfoFailed = -3 };

    static bool Exist(const std::string& path);
    /// "a/b" for "a/b/c.txt".
    static std::string GetPath(const std::string& path);
    /// "c.tar" for "a/c.tar.gz".
    static std::string GetName(const std::string& path);
    /// "STL" for "a.STL"; empty unless `path` is an existing file.
    static std::string GetSuffix(const std::string& path);
    /// What follows the first `base` in `full`, without leading separators. Throws `std::runtime_error` when `base`
    /// does not occur, and `std::out_of_range` when nothing follows.
    static std::string GetRelative(const std::string& base, const std::string& full);

    /// The files at any depth with this suffix (no full stop, any case, "*" for all); a file lists itself.
    /// Sub-folders that cannot be listed are left out, as in `GetDirChain`: only `dir` itself fails the call.
    static int GetAllFiles(const std::string& dir, std::vector<std::string>& files, const std::string& suffix);
    /// The names of the folders directly inside.
    static int GetDirs(const std::string& dir, std::vector<std::string>& names);
    /// The files and folders directly inside.
    static int GetDirInfo(const std::string& dir, std::vector<FileInfo>& entries);
    /// The whole tree, which the caller owns; null on failure. Sub-folders that cannot be listed are left out.
    static FileInfoChain* GetDirChain(const std::string& dir, FileInfoChain* parent);

    /// Repeats the folders of `chain` below `dst`, without the files.
    static void CreateDirByChain(FileInfoChain* chain, const std::string& dst);
    /// With missing parents. False also when the folder was there already.
    static bool CreateDir(const std::string& dir);
    /// `CreateDir` for the folder that holds `path`.
    static bool IfDirNotExistCreate(const std::string& path);
    /// Creates the file and its folders where they are missing.
    static void CreateFileEx(const std::string& path);

    /// Removes a file or an empty folder.
    static bool RemoveFile(const std::string& path);
    static void DeleteDir(const std::string& dir);
    static void MakeDirEmpty(const std::string& dir);

    /// Never replaces a file.
    static bool CopyFileOp(const std::string& src, const std::string& dst);
    /// Stops at the first file that cannot be copied. Refuses a `dst` inside `src`.
    static bool CopyFolder(const std::string& src, const std::string& dst);

    /// Throws when the system has no usable one.
    static std::string TempDir();
    static boost::filesystem::path ToBoostPath(const std::string& path);
};

}  // namespace qel
