#include "slicing/raster/cell_records.h"

#include <algorithm>
#include <bit>

SlicerGridData* CellRecords::find(int column, int row) {
    if (records.empty()) return nullptr;
    const std::int32_t position = slots[slotFor(column, row)];
    return position == kEmpty ? nullptr : &records[position];
}

void CellRecords::clear() {
    for (const std::uint32_t slot : usedSlots) slots[slot] = kEmpty;
    usedSlots.clear();
    records.clear();
    links.clear();
}

void CellRecords::grow() {
    constexpr std::size_t kFirstSlotCount = 1024;
    slots.assign(std::max(kFirstSlotCount, 4 * slots.size()), kEmpty);
    hashShift = 32 - std::countr_zero(slots.size());
    for (std::size_t position = 0; position < records.size(); ++position) {
        usedSlots[position] = slotFor(records[position].column, records[position].row);
        slots[usedSlots[position]] = static_cast<std::int32_t>(position);
    }
}
