#include "foundation/mesh/weld_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>

#include "driver/parallel_for.h"
#include "foundation/huge_pages.h"

namespace {

std::uint32_t hashOf(const FVector3D& p) {
    const auto bits = [](float value) { return std::uint64_t{std::bit_cast<std::uint32_t>(value)}; };
    std::uint64_t mix = (bits(p.x) << 32 | bits(p.y)) * 0x9E3779B97F4A7C15u;
    mix = (mix ^ (mix >> 32) ^ bits(p.z)) * 0xD6E8FEB86659FD93u;
    mix = (mix ^ (mix >> 32)) * 0xD6E8FEB86659FD93u;
    return static_cast<std::uint32_t>(mix >> 32);
}

bool samePoint(const FVector3D& a, const FVector3D& b) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): 0.0 and -0.0 are meant to differ
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool holdsAt(const std::vector<FVector3D>& vertices, std::uint32_t position, const FVector3D& p) {
    return position < vertices.size() && samePoint(vertices[position], p);
}

// While a run is welded on the pool, a slot with this bit holds the first corner of the run with its point, which
// has no vertex yet. Positions stay far below it.
constexpr std::uint32_t kFirstCorner = 1u << 31;
constexpr std::size_t kCornersPerTask = 8192;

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

void WeldTable::weldRun(std::span<const FVector3D> corners, std::vector<FVector3D>& vertices,
                        std::uint32_t* positions) {
    if (corners.size() >= kLeastForPool) {
        weldOnPool(corners, vertices, positions);
        return;
    }
    for (std::size_t first = 0; first < corners.size(); first += kBatch) {
        const std::size_t count = std::min(kBatch, corners.size() - first);
        weld(corners.subspan(first, count), vertices, positions + first);
    }
}

// Welding the corners one by one gives each new point the next position when its first corner comes. Here all
// corners look for their point at once, and a point that is not in the table yet keeps the least of its corners;
// counting those first corners then gives the same positions.
void WeldTable::weldOnPool(std::span<const FVector3D> corners, std::vector<FVector3D>& vertices,
                           std::uint32_t* positions) {
    // The slots cannot move while the threads claim them, so each part of the run is no longer than the free slots
    // could take if every corner brought a point of its own. A mesh has several corners for each point: parts, rather
    // than room for the whole run at once, let the table grow with the points it holds, not with the corners.
    for (std::size_t first = 0; first < corners.size();) {
        while (2 * (mCount + kLeastForPool) > mSlots.size()) grow();
        const std::size_t count = std::min(mSlots.size() / 2 - mCount, corners.size() - first);
        if (mSlotOfCorner.size() < count) mSlotOfCorner = largeVector<std::uint32_t>(count);
        const std::span part = corners.subspan(first, count);
        claimSlots(part, vertices);
        numberNewPoints(part, vertices, positions + first);
        first += count;
    }
}

void WeldTable::claimSlots(std::span<const FVector3D> corners, const std::vector<FVector3D>& vertices) {
    const std::size_t mask = mSlots.size() - 1;
    const std::size_t n = corners.size();
    const auto holds = [&](std::uint32_t position, const FVector3D& p) {
        return (position & kFirstCorner) != 0 ? samePoint(corners[position & ~kFirstCorner], p)
                                              : holdsAt(vertices, position, p);
    };
    const auto find = [&](std::size_t i, std::uint32_t hash) {
        const Slot mine{hash, kFirstCorner | static_cast<std::uint32_t>(i)};
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            std::atomic_ref<Slot> slot(mSlots[at]);
            Slot seen = slot.load(std::memory_order_relaxed);
            // A slot's point never changes once taken, only the corner that stands for it.
            while (seen.position == kFree && !slot.compare_exchange_weak(seen, mine, std::memory_order_relaxed)) {
            }
            if (seen.position == kFree) return at;
            if (seen.hash != hash || !holds(seen.position, corners[i])) continue;
            while ((seen.position & kFirstCorner) != 0 && seen.position > mine.position &&
                   !slot.compare_exchange_weak(seen, mine, std::memory_order_relaxed)) {
            }
            return at;
        }
    };
    qel::parallelRanges(n, kCornersPerTask, [&](std::size_t firstCorner, std::size_t endCorner) {
        // As in `weld`, the slots and the points they hold are fetched for a batch at a time.
        std::array<std::uint32_t, kBatch> hashes;  // NOLINT(cppcoreguidelines-pro-type-member-init): filled first
        for (std::size_t batch = firstCorner; batch < endCorner; batch += kBatch) {
            const std::size_t count = std::min(kBatch, endCorner - batch);
            for (std::size_t k = 0; k < count; ++k) {
                hashes[k] = hashOf(corners[batch + k]);
                __builtin_prefetch(&mSlots[hashes[k] & mask]);
            }
            for (std::size_t k = 0; k < count; ++k) {
                const std::uint32_t position =
                    std::atomic_ref<Slot>(mSlots[hashes[k] & mask]).load(std::memory_order_relaxed).position;
                if ((position & kFirstCorner) != 0) {
                    __builtin_prefetch(&corners[std::min<std::size_t>(position & ~kFirstCorner, n - 1)]);
                } else {
                    __builtin_prefetch(vertices.data() + std::min<std::size_t>(position, vertices.size()));
                }
            }
            for (std::size_t k = 0; k < count; ++k) {
                mSlotOfCorner[batch + k] = static_cast<std::uint32_t>(find(batch + k, hashes[k]));
            }
        }
    });
}

void WeldTable::numberNewPoints(std::span<const FVector3D> corners, std::vector<FVector3D>& vertices,
                                std::uint32_t* positions) {
    const std::size_t n = corners.size();
    // Each corner learns its vertex, or the first corner of its point; the first corners are counted task by task.
    const std::size_t tasks = (n - 1) / kCornersPerTask + 1;
    std::vector<std::uint32_t> newInTask(tasks + 1, 0);
    qel::parallelFor(tasks, [&](std::size_t task) {
        const std::size_t end = std::min(n, (task + 1) * kCornersPerTask);
        for (std::size_t i = task * kCornersPerTask; i < end; ++i) {
            positions[i] = mSlots[mSlotOfCorner[i]].position;
            if (positions[i] == (kFirstCorner | i)) ++newInTask[task + 1];
        }
    });
    const std::size_t before = vertices.size();
    for (std::size_t task = 0; task < tasks; ++task) newInTask[task + 1] += newInTask[task];
    reserveLarge(vertices, before + newInTask[tasks]);
    vertices.resize(before + newInTask[tasks]);

    // New vertices in the order of their first corners; the slots now name them.
    qel::parallelFor(tasks, [&](std::size_t task) {
        std::uint32_t next = static_cast<std::uint32_t>(before) + newInTask[task];
        const std::size_t end = std::min(n, (task + 1) * kCornersPerTask);
        for (std::size_t i = task * kCornersPerTask; i < end; ++i) {
            if (positions[i] != (kFirstCorner | i)) continue;
            vertices[next] = corners[i];
            mSlots[mSlotOfCorner[i]].position = next;
            positions[i] = next++;
        }
    });
    qel::parallelRanges(n, kCornersPerTask, [&](std::size_t firstCorner, std::size_t endCorner) {
        for (std::size_t i = firstCorner; i < endCorner; ++i) {
            if ((positions[i] & kFirstCorner) != 0) positions[i] = positions[positions[i] & ~kFirstCorner];
        }
    });
    mCount += newInTask[tasks];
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
