#include "foundation/rw_mutex.h"

#include <system_error>

void RWMutex::readLock() {
    std::unique_lock lock(mMutex);
    mReadersMayEnter.wait(lock, [this] { return !mWriter; });
    ++mReaders;
}

void RWMutex::readUnLock() {
    const std::lock_guard lock(mMutex);
    if (--mReaders <= 0) {
        mReaders = 0;
        mWriterMayEnter.notify_one();
    }
}

void RWMutex::writeLock() {
    std::unique_lock lock(mMutex);
    mWriterMayEnter.wait(lock, [this] { return mReaders == 0 && !mWriter; });
    mWriter = true;
}

void RWMutex::writeUnLock() noexcept {
    try {
        const std::lock_guard lock(mMutex);
        mWriter = false;
        mReadersMayEnter.notify_all();
        mWriterMayEnter.notify_one();
    } catch (const std::system_error&) {
        // Guards call this while unwinding, where a second exception would end the program.
    }
}

bool RWMutex::readLockFlag() const {
    const std::lock_guard lock(mMutex);
    return mReaders > 0;
}

bool RWMutex::writeLockFlag() const {
    const std::lock_guard lock(mMutex);
    return mWriter;
}
