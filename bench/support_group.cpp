// The bookkeeping of 40,000 support elements: in one cluster as an automatic run leaves them, and in 5,000.

#include "bench/report.h"
#include "driver/mem_manager_base.h"
#include "support/structure/generate_support.h"
#include "support/structure/support_group_base.h"

namespace {

constexpr int kElements = 40'000;

void timeGroup(int clusterCount) {
    ModelBase model;
    SupportGroupBase& group = supportGroup(model);
    const auto fill = [&] {
        for (int c = 0; c < clusterCount; ++c) {
            auto* cluster = new Supports;
            group.pushBackSupports(cluster);
            for (int i = 0; i < kElements / clusterCount; ++i) {
                cluster->pushSupport2Vec(GenerateSupport::genSupportObj(SupportType::Main, {0, 0, 1}, {}, 1, 1));
            }
        }
    };
    const auto eraseEach = [&] {
        for (Support* element : group.getAllSupport(/*withAll=*/false))
            group.eraseSupport(element, /*deleteLater=*/true);
        MemManagerBase::GetInstance()->collect();
    };
    bench::reportTime("support group: make and add, clusters: " + std::to_string(clusterCount), bench::seconds(fill));
    bench::reportTime("  list all", bench::seconds([&] { group.getAllSupport(/*withAll=*/false); }, 3));
    bench::reportTime("  erase one by one and free", bench::seconds(eraseEach));
}

}  // namespace

int main() {
    for (const int clusterCount : {1, 5'000}) timeGroup(clusterCount);
}
