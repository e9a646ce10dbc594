#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return root.string(); }
    std::string operator/(std::string_view name) const { return (root / name).string(); }

    /// Everything below the folder, as sorted relative paths.
    std::vector<std::string> entries() const;

private:
    std::filesystem::path root;
};

/// The bytes of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

/// Writes a file, and the folders that lead to it.
void writeFile(const std::string& path, std::string_view bytes);

/// While it lives, writing a file beyond `bytes` fails as on a full disk.
class FullDisk {
public:
    explicit FullDisk(std::size_t bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    std::size_t earlierLimit;
};

/// A small disk of its own in a new folder, for as long as it lives: a file system in memory of `bytes`. Mounting one
/// takes the right to, which `mounted` tells. `fill` then leaves only `room` bytes free, whatever it filled before.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return isMounted; }
    std::string operator/(std::string_view name) const { return folder / name; }
    void fill(std::size_t room) const;

private:
    TempFolder folder;
    bool isMounted = false;
};

}  // namespace kit
