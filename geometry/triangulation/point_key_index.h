#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/huge_pages.h"

/// Maps point keys (`VexaMathHelper::pntKey`) to indices, which are never negative. Refilling it after `clear` costs
/// time in proportion to the new content only, and allocates nothing that it has held before.
class PointKeyIndex {
public:
    static constexpr int kAbsent = -1;

    void clear() {
        slots_.clear();
        size_ = 0;
    }
    size_t size() const { return size_; }

    void reserve(size_t keys) {
        if (2 * keys > slots_.size()) rehash(std::bit_ceil(2 * keys));
    }

    /// The index stored under `key`, or `kAbsent`.
    int find(uint64_t key) const { return slots_.empty() ? kAbsent : slots_[position(key)].index; }

    /// The index stored under `key`; a new key is stored with `index` first.
    int findOrAdd(uint64_t key, int index) { return claim(key, index).index; }

    void set(uint64_t key, int index) { claim(key, index).index = index; }

private:
#pragma pack(push, 4)
    struct Slot {
        uint64_t key = 0;
        int index = kAbsent;
    };
#pragma pack(pop)

    size_t position(uint64_t key) const {
        size_t at = ((key ^ (key >> 29)) * 0x9E3779B97F4A7C15ull) >> shift_;
        while (slots_[at].index != kAbsent && slots_[at].key != key) at = (at + 1) & (slots_.size() - 1);
        return at;
    }

    Slot& claim(uint64_t key, int index) {
        reserve(size_ + 1);
        Slot& slot = slots_[position(key)];
        if (slot.index == kAbsent) {
            slot = {key, index};
            ++size_;
        }
        return slot;
    }

    void rehash(size_t slotCount) {
        std::vector<Slot> old;
        if (size_ > 0) old.swap(slots_);
        reserveLarge(slots_, slotCount);
        slots_.assign(slotCount, Slot{});
        shift_ = 64 - std::countr_zero(slotCount);
        for (const Slot& slot : old) {
            if (slot.index != kAbsent) slots_[position(slot.key)] = slot;
        }
    }

    std::vector<Slot> slots_;  // a power of two of them, at most half in use
    size_t size_ = 0;
    int shift_ = 0;
};
