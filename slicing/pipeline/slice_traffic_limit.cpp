#include "slicing/pipeline/slice_traffic_limit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/numeric_cast.h"
#include "foundation/system/system_memory.h"

namespace {

constexpr float kMegabytesPerMegapixel = 50;  // allowed for one worker

}  // namespace

long long SliceTaskTrafficLimitBase::currentThreadCountCalculate() {
    const float megapixels = static_cast<float>(imageWidth * imageHeight) / 1e6f;
    const auto perObject = truncateTo<std::uint64_t>(std::ceil(megapixels * kMegabytesPerMegapixel));
    return perObject == 0 ? 0 : static_cast<long long>(qel::SystemMemory::GetSystemRemainingMemoryMB() / perObject);
}

bool SliceTaskTrafficLimitBase::taskCanRun() {
    const RWMutex::WriteMutex lock(stateMutex);
    if (!stateGetCall) throw std::runtime_error("[operator()] stateGetCall is null");

    const auto [total, idle] = stateGetCall();
    const long long limit = std::max(currentThreadCountCalculate() + total, 1LL);
    threadCountLimit = limit;
    return idle >= 1 || limit > total;
}
