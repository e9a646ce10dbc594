#include "foundation/mesh/weld_table.h"

#include <algorithm>

void WeldTable::grow() {
    constexpr std::size_t kFirstSize = 64;
    std::vector<Slot> slots(std::max(kFirstSize, 2 * mSlots.size()));
    const std::size_t mask = slots.size() - 1;
    for (const Slot slot : mSlots) {
        if (slot.position == kFree) {
            continue;
        }
        std::size_t at = slot.hash & mask;
        while (slots[at].position != kFree) {
            at = (at + 1) & mask;
        }
        slots[at] = slot;
    }
    mSlots.swap(slots);
}
