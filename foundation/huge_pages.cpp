#include "foundation/huge_pages.h"

#include <sys/mman.h>

#include <memory>

void adviseHugePages([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::size_t kHugePageBytes = 2 << 20;
    if (std::align(kHugePageBytes, kHugePageBytes, memory, bytes) != nullptr) {
        madvise(memory, bytes - bytes % kHugePageBytes, MADV_HUGEPAGE);  // Only advice: a refusal changes nothing.
    }
#endif
}
