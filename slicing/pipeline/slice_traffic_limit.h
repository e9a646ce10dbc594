#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>

#include "driver/traffic_limit.h"
#include "foundation/rw_mutex.h"

/// Admits a layer task when a pooled worker is idle or the free memory has room for one more, and caps the pools at
/// the same count.
class SliceTaskTrafficLimitBase : public qel::TaskTrafficLimitAbstract {
public:
    static std::shared_ptr<SliceTaskTrafficLimitBase> Create() { return std::make_shared<SliceTaskTrafficLimitBase>(); }

    /// The first task is always admitted. Throws `std::runtime_error` without a `stateGetCall`.
    bool taskCanRun() override;
    /// How many more workers the free memory admits; 0 while the image size is unknown.
    virtual long long currentThreadCountCalculate();
    long long maxThreadCount() const { return threadCountLimit; }

    std::uint64_t imageWidth = 0;  ///< pixels
    std::uint64_t imageHeight = 0;
    std::atomic<long long> threadCountLimit = 6;
    /// The number of pooled workers, and of idle ones among them.
    std::function<std::tuple<int, int>()> stateGetCall;

private:
    RWMutex stateMutex;
};
