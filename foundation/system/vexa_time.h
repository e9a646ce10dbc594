#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace qel {

/// The wall clock since 1970 in milli-, micro- and nanoseconds. It counts whole microseconds.
std::int64_t timeStamp();
std::int64_t timeStampMicro();
std::int64_t timeStampNano();

}  // namespace qel

/// A moment on the wall clock, and stopwatches, which do not notice when that clock is set.
class VexaTime {
public:
    VexaTime() = default;
    /// A copy has the same stamp and a stopwatch that has not been started.
    VexaTime(const VexaTime& other) : stamp(other.stamp) {}
    VexaTime& operator=(const VexaTime& other);
    ~VexaTime() = default;

    static VexaTime currentTime();

    /// Milliseconds since any thread last called this, or since the library was loaded; 0 with `reset`.
    /// The label only tells the reader of the call what was timed.
    static float intervalTime(const std::string& label, bool reset);
    /// Milliseconds since the last call on this object; 0 the first time. The arguments have no effect.
    float intervalTimeNoStatic(const std::string& label, bool flag);

    /// Whole milliseconds since `earlier`; the largest int when that is in fact later.
    int differTimerMs(const VexaTime& earlier) const;

    /// Local time, as "2024-03-07 09:05:02", or with ".  7:7123" (milliseconds, microseconds) after it.
    std::string toString(bool withMilliseconds) const;
    /// Local time, as "2024-03-07 09_05_02.007".
    std::string toStringForFilename() const;

    std::uint64_t stamp = 0;  ///< nanoseconds since 1970

private:
    std::optional<std::chrono::steady_clock::time_point> mark;
};
