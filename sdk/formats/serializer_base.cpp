#include "sdk/formats/serializer_base.h"

#include <atomic>
#include <cmath>
#include <mutex>

#include "driver/thread_pool.h"

namespace {

constexpr double kFilteredAbove = 0.01;
constexpr double kFilteredBelow = 0.99;
constexpr double kSmallestStep = 0.005;

std::atomic<float> lastProgress = 0.0f;

std::mutex poolMutex;
std::shared_ptr<qel::ThreadPoolBase> codecPool;

}  // namespace

void SerializerBase::PoolInit(int threadCount) {
    // The old pool finishes its tasks as it dies, which must happen outside the lock.
    std::shared_ptr<qel::ThreadPoolBase> pool = qel::ThreadPoolByStd::Create(nullptr, threadCount);
    const std::lock_guard lock(poolMutex);
    codecPool.swap(pool);
}

std::shared_ptr<qel::ThreadPoolBase> SerializerBase::Pool() {
    const std::lock_guard lock(poolMutex);
    return codecPool;
}

void SerializerBase::progressCall(const Progress& callback, float value) {
    const bool filtered = value > kFilteredAbove && value < kFilteredBelow;
    if (filtered && std::abs(value - lastProgress.load(std::memory_order_relaxed)) <= kSmallestStep) return;
    if (callback) callback(value);
    if (filtered) lastProgress.store(value, std::memory_order_relaxed);
}
