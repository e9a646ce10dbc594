#include "foundation/files/file_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

bool syncDescriptor(int descriptor) {
    while (::fsync(descriptor) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

class SystemFileSync final : public FileSync {
public:
    bool syncFile(int descriptor) override { return syncDescriptor(descriptor); }

    bool syncFolder(const std::string& folder) override {
        const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return false;
        const bool synced = syncDescriptor(descriptor);
        ::close(descriptor);
        return synced;
    }
};

FileSync& systemSync() {
    static SystemFileSync sync;
    return sync;
}

std::atomic<FileSync*> standInPlaced{nullptr};

}  // namespace

void FileSync::startSync(int descriptor) {
#ifdef __linux__
    ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    static_cast<void>(descriptor);
#endif
}

FileSync& FileSync::current() {
    FileSync* standIn = standInPlaced.load(std::memory_order_acquire);
    return standIn ? *standIn : systemSync();
}

FileSync* FileSync::install(FileSync* standIn) {
    FileSync* replaced = standInPlaced.exchange(standIn, std::memory_order_acq_rel);
    return replaced ? replaced : &systemSync();
}
