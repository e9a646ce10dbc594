#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

/// Writes a file whole or not at all. The bytes go to `path` + ".temp", which `commit` renames over `path`; an
/// object that dies uncommitted removes it. The first failure sticks, so it is enough to check `commit`.
/// A `path` that names a device or a pipe is written directly; a pipe that nothing reads fails at once, with "No such
/// device or address". For one thread at a time.
class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// The file is open and nothing has failed.
    bool good() const { return file && !failed; }
    /// The system's reason for the first failure, such as "No space left on device"; empty before one, or when the
    /// system gave none.
    std::string failureReason() const;

    bool write(const void* bytes, std::size_t size);
    bool write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }
    bool seek(std::uint64_t position);
    std::uint64_t position() const;

    /// After a flush, all that was written can be read at `tempPath()`.
    bool flush();
    const std::string& tempPath() const { return temp; }
    /// Lets the device start taking what was written so far, so that `commit` waits less for it.
    void startSync();

    /// Closes the file and puts it in place, synced through `FileSync` before the rename and its folder after, so
    /// that a power cut leaves the one or the other whole. On false, whatever stood at the path is still there; a
    /// folder that cannot be synced is no failure, since the file is in place by then. Without `syncFolder` the
    /// caller syncs the folder, once for many files, after it has given them their last names.
    bool commit(bool syncFolder = true);

private:
    bool note(bool succeeded);

    std::string target;
    std::string temp;
    std::FILE* file = nullptr;
    bool failed = false;
    int error = 0;  // of the first failure
    bool ownsTemp = false;
};

/// Replaces the file at `path` by `bytes`, or leaves it as it was and returns false.
bool writeFileAtomically(const std::string& path, std::string_view bytes);
/// The same, but throws `std::runtime_error` with `writeFailureText` when it cannot.
void writeFileOrThrow(const std::string& path, std::string_view bytes);

/// "cannot write PATH: REASON", or without the reason when it is empty.
std::string writeFailureText(const std::string& path, const std::string& reason);
