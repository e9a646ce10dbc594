#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace bench {

/// The wall time of one call of `work`, in seconds; the best of `runs`.
template <class Work>
double seconds(Work&& work, int runs = 1) {
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

/// Prints a time, also in yardsticks when scripts/bench has measured one.
inline void reportTime(const std::string& what, double seconds) {
    std::printf("%-60s %9.3f s", what.c_str(), seconds);
    if (const char* yardstickMs = std::getenv("VESTA_YARDSTICK_MS")) {
        std::printf(" %8.3f yardsticks", seconds * 1000 / std::atoi(yardstickMs));
    }
    std::printf("\n");
    std::fflush(stdout);
}

/// Prints any other figure, such as the ratio of two times of the same run.
inline void reportFigure(const std::string& what, double value, const char* unit) {
    std::printf("%-60s %9.3f %s\n", what.c_str(), value, unit);
    std::fflush(stdout);
}

}  // namespace bench
