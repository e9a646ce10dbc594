#include "foundation/rw_mutex.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

TEST(RWMutex, ReadersEnterPastAWaitingWriter) {
    RWMutex mutex;
    RWMutex::ReadMutex outer(mutex);
    auto writer = std::async(std::launch::async, [&] { const RWMutex::WriteMutex lock(mutex); });
    EXPECT_EQ(writer.wait_for(20ms), std::future_status::timeout);
    { const RWMutex::ReadMutex nested(mutex); }
    EXPECT_TRUE(mutex.readLockFlag());
    outer.unLock();
    writer.get();
    EXPECT_FALSE(mutex.readLockFlag() || mutex.writeLockFlag());
}

TEST(RWMutex, SpareUnlocksReleaseNobodyElse) {
    RWMutex mutex;
    mutex.readUnLock();
    mutex.writeUnLock();
    mutex.readLock();
    {
        RWMutex::ReadMutex early(mutex);
        early.unLock();
    }
    EXPECT_TRUE(mutex.readLockFlag());
    mutex.readUnLock();
    {
        RWMutex::WriteMutex again(mutex);
        again.unLock();
        again.lock();
        EXPECT_TRUE(mutex.writeLockFlag());
    }
    EXPECT_FALSE(mutex.writeLockFlag());
}

TEST(RWMutex, ReadersNeverSeeHalfAWrite) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 300;
    RWMutex mutex;
    int first = 0;
    int second = 0;
    const auto work = [&] {
        for (int round = 0; round < kRounds; ++round) {
            RWMutex::WriteMutex write(mutex);
            ++first;
            std::this_thread::sleep_for(1us);
            ++second;
            write.unLock();
            const RWMutex::ReadMutex read(mutex);
            ASSERT_EQ(first, second);
        }
    };
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int i = 0; i < kThreads; ++i) threads.emplace_back(work);
    threads.clear();
    EXPECT_EQ(second, kThreads * kRounds);
}
