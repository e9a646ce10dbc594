#include "support/layout/parallel_stage.h"

#include <algorithm>

#include "driver/parallel_for.h"

namespace {

constexpr std::size_t kPointsBetweenReports = 256;

}  // namespace

void runInParallel(ZyAddSupport& engine, std::size_t count, Auxes& auxes,
                   const std::function<void(std::size_t, Auxes&)>& plan,
                   const std::function<void(std::size_t, std::size_t)>& adopt) {
    std::vector<Auxes> planned(std::min(count, kPointsBetweenReports));
    for (std::size_t start = 0; start < count; start += kPointsBetweenReports) {
        if (start > 0) engine.repeatReport();
        const std::size_t batch = std::min(count - start, kPointsBetweenReports);
        qel::parallelFor(batch, [&](std::size_t slot) { plan(start + slot, planned[slot]); });
        for (std::size_t slot = 0; slot < batch; ++slot) {
            Auxes& own = planned[slot];
            if (own.empty()) continue;
            const std::size_t first = auxes.size();
            auxes.insert(auxes.end(), own.begin(), own.end());
            own.clear();
            if (adopt) adopt(start + slot, first);
        }
    }
}
