#pragma once

#include <string>
#include <vector>

/// Replaces several files together. The new bytes of each are first written whole under a name of their own, which
/// `stage` gives, and only `commit` gives them the names of the files they replace, once every one is there. A set
/// that is dropped uncommitted removes what was staged, and every earlier file stays as it was. For one thread.
class FilesReplacedTogether {
public:
    FilesReplacedTogether() = default;
    ~FilesReplacedTogether();
    FilesReplacedTogether(const FilesReplacedTogether&) = delete;
    FilesReplacedTogether& operator=(const FilesReplacedTogether&) = delete;

    /// Where to write the new bytes of `path`, whole, as `AtomicFile` does. A device is written as it stands. Throws
    /// `std::runtime_error` with the reason for a folder, which no file can replace.
    std::string stage(const std::string& path);

    /// Renames every staged file over its target and then syncs their folders. Throws `std::runtime_error` with the
    /// reason when a rename fails; the files renamed before it keep their new bytes.
    void commit();

private:
    struct Staged {
        std::string staged;
        std::string target;
    };
    std::vector<Staged> files;
};
