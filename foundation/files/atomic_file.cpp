#include "foundation/files/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "foundation/files/file_sync.h"

namespace {

/// Without waiting: opening a pipe that nothing reads would wait for a reader, and neither a cancel nor a signal could
/// end that wait. Once open, the writes wait for the reader as writes to a pipe do.
std::FILE* openDevice(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    std::FILE* file = nullptr;
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0 && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0) file = ::fdopen(descriptor, "wb");
    if (!file) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
    }
    return file;
}

}  // namespace

AtomicFile::AtomicFile(std::string path) : target(std::move(path)) {
    std::error_code ignored;
    const auto status = std::filesystem::status(target, ignored);
    if (target.empty() || std::filesystem::is_directory(status)) {
        error = target.empty() ? ENOENT : EISDIR;
        return;
    }

    // Renaming over a device would replace the device.
    const bool isDevice = std::filesystem::is_other(status);
    temp = isDevice ? target : target + ".temp";
    file = isDevice ? openDevice(temp) : std::fopen(temp.c_str(), "wb");
    if (!file) error = errno;
    ownsTemp = file && temp != target;
}

AtomicFile::~AtomicFile() {
    if (file) std::fclose(file);
    if (ownsTemp) std::remove(temp.c_str());
}

bool AtomicFile::note(bool succeeded) {
    if (!succeeded && !failed && error == 0) error = errno;
    failed = !succeeded;
    return succeeded;
}

std::string AtomicFile::failureReason() const {
    return good() || error == 0 ? std::string() : std::generic_category().message(error);
}

bool AtomicFile::write(const void* bytes, std::size_t size) {
    return note(good() && (size == 0 || std::fwrite(bytes, 1, size, file) == size));
}

bool AtomicFile::seek(std::uint64_t position) {
    return note(good() && fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0);
}

std::uint64_t AtomicFile::position() const { return file ? ftello(file) : 0; }

bool AtomicFile::flush() { return note(good() && std::fflush(file) == 0); }

void AtomicFile::startSync() {
    if (ownsTemp && flush()) FileSync::current().startSync(fileno(file));
}

bool AtomicFile::commit(bool syncFolder) {
    if (!ownsTemp) return note(good() && std::fclose(std::exchange(file, nullptr)) == 0);

    // Renamed before its bytes are on the device, the file may be found empty after a power cut, on a file system
    // that does not order the rename after the data; and the rename itself lasts once its folder is on the device.
    FileSync& sync = FileSync::current();
    const bool synced = good() && std::fflush(file) == 0 && sync.syncFile(fileno(file));
    if (!synced || std::fclose(std::exchange(file, nullptr)) != 0) return note(false);
    if (std::rename(temp.c_str(), target.c_str()) != 0) return note(false);
    ownsTemp = false;
    if (syncFolder) sync.syncFolder(std::filesystem::path(target).parent_path().string());  // in place either way
    return true;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    return file.write(bytes) && file.commit();
}

void writeFileOrThrow(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    if (!file.write(bytes) || !file.commit()) throw std::runtime_error(writeFailureText(path, file.failureReason()));
}

std::string writeFailureText(const std::string& path, const std::string& reason) {
    return "cannot write " + path + (reason.empty() ? "" : ": " + reason);
}
