#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/math/vectors.h"

/// Finds the vertex with the same three bit patterns among those welded so far. The flat table holds only hashes and
/// positions and compares with the vertex list itself, so a vertex that has moved since never attracts a corner.
class WeldTable {
public:
    static constexpr std::size_t kBatch = 192;
    /// Runs of at least this many corners are welded on the shared pool.
    static constexpr std::size_t kLeastForPool = std::size_t{1} << 16;

    /// Writes the position in `vertices` of each of up to `kBatch` corners, appending those that are new.
    /// The corners must not lie in `vertices`.
    void weld(std::span<const FVector3D> corners, std::vector<FVector3D>& vertices, std::uint32_t* positions);
    /// `weld` for a run of any length, with the same vertices in the same order and the same positions: on the shared
    /// pool when it is long.
    void weldRun(std::span<const FVector3D> corners, std::vector<FVector3D>& vertices, std::uint32_t* positions);

    /// Makes room for this many vertices in all, so that welding them corner by corner moves no slot.
    void reserve(std::size_t vertices) {
        if (2 * vertices > mSlots.size()) rehash(std::bit_ceil(2 * vertices));
    }

private:
    static constexpr std::uint32_t kFree = UINT32_MAX;

    // Threads of the pool claim slots with one atomic exchange of both halves.
    struct alignas(8) Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = kFree;
    };

    void weldOnPool(std::span<const FVector3D> corners, std::vector<FVector3D>& vertices, std::uint32_t* positions);
    /// Leads each corner to the slot of its point, in `mSlotOfCorner`. A point new to the table gets a slot that names
    /// the least of its corners, marked as a corner rather than a vertex.
    void claimSlots(std::span<const FVector3D> corners, const std::vector<FVector3D>& vertices);
    /// Appends the new points in the order of their first corners, lets their slots name them, and writes the
    /// position of every corner.
    void numberNewPoints(std::span<const FVector3D> corners, std::vector<FVector3D>& vertices,
                         std::uint32_t* positions);

    void grow();
    /// Moves the slots into a table of `size` of them, a power of two.
    void rehash(std::size_t size);

    // A power of two of them, at most half in use.
    std::vector<Slot> mSlots;
    std::size_t mCount = 0;
    std::vector<std::uint32_t> mSlotOfCorner;  // scratch of `weldOnPool`, kept for the next run
};
