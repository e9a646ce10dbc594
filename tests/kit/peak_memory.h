#pragma once

#include <sys/resource.h>

namespace kit {

/// The most memory that this process has held so far.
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

}  // namespace kit
