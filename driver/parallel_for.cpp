#include "driver/parallel_for.h"

#include <algorithm>

namespace qel {

void parallelRanges(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body) {
    grain = std::max<std::size_t>(grain, 1);
    for (std::size_t first = 0; first < count; first += grain) body(first, std::min(first + grain, count));
}

}  // namespace qel
