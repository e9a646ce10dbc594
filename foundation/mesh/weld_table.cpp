#include "foundation/mesh/weld_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "foundation/huge_pages.h"

namespace {

std::uint32_t hashOf(const FVector3D& p) {
    const auto bits = [](float value) { return std::uint64_t{std::bit_cast<std::uint32_t>(value)}; };
    std::uint64_t mix = (bits(p.x) << 32 | bits(p.y)) * 0x9E3779B97F4A7C15u;
    mix = (mix ^ (mix >> 32) ^ bits(p.z)) * 0xD6E8FEB86659FD93u;
    mix = (mix ^ (mix >> 32)) * 0xD6E8FEB86659FD93u;
    return static_cast<std::uint32_t>(mix >> 32);
}

bool holdsAt(const std::vector<FVector3D>& vertices, std::uint32_t position, const FVector3D& p) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): 0.0 and -0.0 are meant to differ
    return position < vertices.size() && std::memcmp(&vertices[position], &p, sizeof p) == 0;
}

}  // namespace

void WeldTable::weld(std::span<const FVector3D> corners, std::vector<FVector3D>& vertices, std::uint32_t* positions) {
    while (2 * (mCount + corners.size()) > mSlots.size()) grow();
    const std::size_t mask = mSlots.size() - 1;

    // A look-up in a large mesh misses the cache twice, at the slot and at the vertex. Fetching them for the whole
    // batch first lets the misses overlap.
    std::array<std::uint32_t, kBatch> hashes;  // NOLINT(cppcoreguidelines-pro-type-member-init): filled before read
    for (std::size_t i = 0; i < corners.size(); ++i) {
        hashes[i] = hashOf(corners[i]);
        __builtin_prefetch(&mSlots[hashes[i] & mask]);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        __builtin_prefetch(vertices.data() + std::min<std::size_t>(mSlots[hashes[i] & mask].position, vertices.size()));
    }

    for (std::size_t i = 0; i < corners.size(); ++i) {
        std::size_t at = hashes[i] & mask;
        for (; mSlots[at].position != kFree; at = (at + 1) & mask) {
            if (mSlots[at].hash == hashes[i] && holdsAt(vertices, mSlots[at].position, corners[i])) break;
        }
        if (mSlots[at].position == kFree) {
            reserveLarge(vertices, vertices.size() + 1);
            vertices.push_back(corners[i]);
            mSlots[at] = {hashes[i], static_cast<std::uint32_t>(vertices.size() - 1)};
            ++mCount;
        }
        positions[i] = mSlots[at].position;
    }
}

void WeldTable::grow() {
    constexpr std::size_t kFirstSize = 64;
    rehash(std::max(kFirstSize, 2 * mSlots.size()));
}

void WeldTable::rehash(std::size_t size) {
    auto slots = largeVector<Slot>(size);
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
