#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/math/vectors.h"

/// Finds the vertex with the same three bit patterns among those welded so far. The flat table holds only hashes and
/// positions and compares with the vertex list itself, so a vertex that has moved since never attracts a corner.
class WeldTable {
public:
    static std::uint32_t hashOf(const FVector3D& p) {
        const auto bits = [](float value) { return std::uint64_t{std::bit_cast<std::uint32_t>(value)}; };
        std::uint64_t mix = (bits(p.x) << 32 | bits(p.y)) * 0x9E3779B97F4A7C15u;
        mix = (mix ^ (mix >> 32) ^ bits(p.z)) * 0xD6E8FEB86659FD93u;
        mix = (mix ^ (mix >> 32)) * 0xD6E8FEB86659FD93u;
        return static_cast<std::uint32_t>(mix >> 32);
    }

    /// Starts loading the slot of `hash`, so that the cache misses of several look-ups overlap.
    void prefetch(std::uint32_t hash) const {
        if (!mSlots.empty()) {
            __builtin_prefetch(&mSlots[hash & (mSlots.size() - 1)]);
        }
    }

    /// The position of `p` in `vertices`, where it is appended when new. `hash` is `hashOf(p)`.
    std::uint32_t weld(const FVector3D& p, std::uint32_t hash, std::vector<FVector3D>& vertices) {
        if (2 * mCount >= mSlots.size()) {
            grow();
        }
        const std::size_t mask = mSlots.size() - 1;
        std::size_t at = hash & mask;
        for (; mSlots[at].position != kFree; at = (at + 1) & mask) {
            const Slot slot = mSlots[at];
            if (slot.hash == hash && slot.position < vertices.size() &&
                std::memcmp(&vertices[slot.position], &p, sizeof p) == 0) {
                return slot.position;
            }
        }
        vertices.push_back(p);
        mSlots[at] = {hash, static_cast<std::uint32_t>(vertices.size() - 1)};
        ++mCount;
        return mSlots[at].position;
    }

private:
    static constexpr std::uint32_t kFree = UINT32_MAX;

    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = kFree;
    };

    void grow();

    std::vector<Slot> mSlots;  // A power of two of them, at most half in use.
    std::size_t mCount = 0;
};
