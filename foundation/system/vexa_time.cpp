#include "foundation/system/vexa_time.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <utility>

#include "foundation/numeric_cast.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr std::uint64_t kNanosPerMicro = 1'000;
constexpr std::uint64_t kNanosPerMilli = 1'000'000;
constexpr std::uint64_t kNanosPerSecond = 1'000'000'000;

std::atomic<Stopwatch::time_point> sharedMark{Stopwatch::now()};

float milliseconds(Stopwatch::duration interval) {
    // Another thread may have moved the shared mark past this thread's reading.
    return std::max(std::chrono::duration<float, std::milli>(interval).count(), 0.f);
}

std::string localTimeText(std::uint64_t stamp, const char* format) {
    const auto seconds = static_cast<std::time_t>(stamp / kNanosPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    return {text, std::strftime(text, sizeof text, format, &local)};
}

int withinSecond(std::uint64_t stamp, std::uint64_t nanosPerUnit) {
    return static_cast<int>(stamp % kNanosPerSecond / nanosPerUnit);
}

}  // namespace

std::int64_t qel::timeStampMicro() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

std::int64_t qel::timeStamp() { return timeStampMicro() / 1000; }

std::int64_t qel::timeStampNano() { return timeStampMicro() * 1000; }

VexaTime& VexaTime::operator=(const VexaTime& other) {
    stamp = other.stamp;
    mark.reset();
    return *this;
}

VexaTime VexaTime::currentTime() {
    VexaTime now;
    now.stamp = qel::timeStampNano();
    return now;
}

float VexaTime::intervalTime(const std::string& /*label*/, bool reset) {
    const auto now = Stopwatch::now();
    const auto before = sharedMark.exchange(now);
    return reset ? 0 : milliseconds(now - before);
}

float VexaTime::intervalTimeNoStatic(const std::string& /*label*/, bool /*flag*/) {
    const auto now = Stopwatch::now();
    return milliseconds(now - std::exchange(mark, now).value_or(now));
}

int VexaTime::differTimerMs(const VexaTime& earlier) const {
    return truncateTo(static_cast<float>(stamp - earlier.stamp) / static_cast<float>(kNanosPerMilli));
}

std::string VexaTime::toString(bool withMilliseconds) const {
    char fraction[32] = "";
    if (withMilliseconds) {
        std::snprintf(fraction, sizeof fraction, ".%3d:%3d", withinSecond(stamp, kNanosPerMilli),
                      withinSecond(stamp, kNanosPerMicro));
    }
    return localTimeText(stamp, "%Y-%m-%d %H:%M:%S") + fraction;
}

std::string VexaTime::toStringForFilename() const {
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, ".%03d", withinSecond(stamp, kNanosPerMilli));
    return localTimeText(stamp, "%Y-%m-%d %H_%M_%S") + fraction;
}
