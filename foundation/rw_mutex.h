#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

/// Read-write lock without writer preference: a reader enters whenever no writer *holds* the lock, so one thread may
/// nest read locks. The write lock is not re-entrant and a read lock cannot be upgraded.
class RWMutex {
public:
    class ReadMutex;
    class WriteMutex;

    void readLock();
    void readUnLock();
    void writeLock();
    void writeUnLock() noexcept;

    /// Whether any thread holds the lock in that mode.
    bool readLockFlag() const;
    bool writeLockFlag() const;

private:
    mutable std::mutex mMutex;
    std::condition_variable mReadersMayEnter;
    std::condition_variable mWriterMayEnter;
    int mReaders = 0;
    bool mWriter = false;
};

/// Holds a lock shared from construction to destruction, or to an earlier `unLock()`.
class RWMutex::ReadMutex {
public:
    explicit ReadMutex(RWMutex& mutex) : mMutex(mutex) { lock(); }
    ~ReadMutex() { unLock(); }
    ReadMutex(const ReadMutex&) = delete;
    ReadMutex& operator=(const ReadMutex&) = delete;

    void lock() {
        mMutex.readLock();
        mHeld = true;
    }
    void unLock() {
        if (mHeld.exchange(false)) {
            mMutex.readUnLock();
        }
    }

private:
    std::atomic<bool> mHeld = false;
    RWMutex& mMutex;
};

/// Holds a lock exclusively from construction to destruction, or to an earlier `unLock()`.
class RWMutex::WriteMutex {
public:
    explicit WriteMutex(RWMutex& mutex) : mMutex(mutex) { lock(); }
    ~WriteMutex() { unLock(); }
    WriteMutex(const WriteMutex&) = delete;
    WriteMutex& operator=(const WriteMutex&) = delete;

    void lock() {
        mMutex.writeLock();
        mHeld = true;
    }
    void unLock() {
        if (mHeld.exchange(false)) {
            mMutex.writeUnLock();
        }
    }

private:
    RWMutex& mMutex;
    std::atomic<bool> mHeld = false;
};
