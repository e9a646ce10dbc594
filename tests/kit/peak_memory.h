#pragma once

#include <sys/resource.h>

#include <fstream>

namespace kit {

/// Whether peaks tell what the code holds: the sanitizers set freed memory aside for a while, and add their own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kPeaksMeasureTheCode = false;
#else
inline constexpr bool kPeaksMeasureTheCode = true;
#endif

/// The most memory that this process has held so far, or since `resetPeakMemory`.
inline double peakMemoryMiB() {
#ifdef __APPLE__
    constexpr double kUnitsPerMiB = 1024 * 1024;
#else
    constexpr double kUnitsPerMiB = 1024;
#endif
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kUnitsPerMiB;
}

/// Lowers the peak to what the process holds now, so that a growth measured afterwards is not hidden by an earlier
/// peak. False where the system does not allow it; the peak then stays the highest so far.
inline bool resetPeakMemory() {
#ifdef __linux__
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";  // resets the high-water mark of the resident set
    clearRefs.close();
    return !clearRefs.fail();
#else
    return false;
#endif
}

}  // namespace kit
