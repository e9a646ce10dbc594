#include "support/layout/layout_records.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSameSortKey = 0.1;

}  // namespace

MainSupportData MainSupportData::at(const SupPntInfo& info, PntKind kind, std::int32_t owner) {
    MainSupportData main;
    main.supPntInfo = info;
    main.supPnt = info.pos;
    main.supNormal = info.normal;
    main.pntKind = kind;
    main.ownerIndex = owner;
    return main;
}

std::unique_ptr<MainSupTreeData> makeTreeEntry(const MainSupportData& main, TreeKind kind) {
    auto entry = std::make_unique<MainSupTreeData>();
    entry->pos2d = FVector2D(main.columnTop);
    entry->zLow = main.columnBottom.z;
    entry->zHigh = main.columnTop.z;
    entry->treeKind = kind;
    entry->pntKind = main.pntKind;
    entry->ownerIndex = main.ownerIndex;
    return entry;
}

bool cmp_MainSupTreeData(const MainSupTreeData* a, const MainSupTreeData* b, bool byKindAndKey) {
    if (byKindAndKey) {
        if (a->pntKind != b->pntKind) return a->pntKind < b->pntKind;
        if (std::abs(static_cast<double>(a->sortKey) - b->sortKey) >= kSameSortKey) return a->sortKey > b->sortKey;
    }
    return a->zHigh < b->zHigh;
}

// A merge sort of our own: the standard sorts may run out of range when "equal" is not transitive.
void sortTreeEntries(std::span<std::unique_ptr<MainSupTreeData>> entries, bool byKindAndKey) {
    if (entries.size() < 2) return;
    const std::size_t half = entries.size() / 2;
    sortTreeEntries(entries.first(half), byKindAndKey);
    sortTreeEntries(entries.subspan(half), byKindAndKey);

    std::vector<std::unique_ptr<MainSupTreeData>> front(half);
    std::ranges::move(entries.first(half), front.begin());
    std::size_t back = half;
    std::size_t out = 0;
    for (auto& entry : front) {
        while (back < entries.size() && cmp_MainSupTreeData(entries[back].get(), entry.get(), byKindAndKey)) {
            entries[out++] = std::move(entries[back++]);
        }
        entries[out++] = std::move(entry);
    }
}
