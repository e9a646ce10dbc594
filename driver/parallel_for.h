#pragma once

#include <cstddef>
#include <functional>

namespace qel {

/// Calls `body(first, last)` for consecutive ranges of at most `grain` indices that together cover [0, count), on
/// the calling thread and on whichever threads of the shared pool are free. The caller works too and never waits
/// for a thread to become free, so this may be called from a pool task, nested, or without a pool.
/// After an exception no further range starts, and the first one is rethrown here.
void parallelRanges(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body);

/// `parallelRanges`, index by index.
template <class Body>
void parallelFor(std::size_t count, Body&& body, std::size_t grain = 1) {
    parallelRanges(count, grain, [&body](std::size_t first, std::size_t last) {
        for (std::size_t index = first; index < last; ++index) body(index);
    });
}

}  // namespace qel
