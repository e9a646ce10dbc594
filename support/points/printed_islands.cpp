#include "support/points/printed_islands.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>
#include <tuple>

#include "driver/parallel_for.h"

namespace {

constexpr float kLayer = 0.05f;         // mm; a thin layer, so that no join is seen that a layer might miss
constexpr double kHarmlessSpeck = 0.1;  // mm³; a loose speck of no more than this does not spoil a print
constexpr float kOnPlatform = 0.01f;    // mm; material this low is printed on the platform
constexpr std::size_t kHalfRing = 4;
constexpr std::size_t kEventsPerInterval = 3;  // half of them are material, each with its begin, end and a few joins
constexpr std::size_t kPointsPerTask = 256;

enum class Kind : std::uint8_t { Begin, Hold, Join, End };

/// What happens to material at a height. Events go by height, and at one height in the order of their kinds.
struct Event {
    Event(float z, Kind kind, std::uint32_t interval, std::uint32_t other)
        : key(std::uint64_t{orderedBits(z)} << 2 | static_cast<std::uint64_t>(kind)),
          interval(interval),
          other(other) {}

    /// Bits of a float that sort as the float does.
    static std::uint32_t orderedBits(float z) {
        const auto bits = std::bit_cast<std::uint32_t>(z);
        return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
    }
    Kind kind() const { return static_cast<Kind>(key & 3); }
    float z() const {
        const auto bits = static_cast<std::uint32_t>(key >> 2);
        return std::bit_cast<float>(bits & 0x80000000u ? bits & 0x7fffffffu : ~bits);
    }

    std::uint64_t key;
    std::uint32_t interval;  ///< a material interval, by its id
    std::uint32_t other;     ///< the one it joins, for a join
};

/// Sorts by key, least significant digit first: there are a few times as many events as intervals.
void sortByKey(std::vector<Event>& events) {
    constexpr int kDigitBits = 17, kKeyBits = 34;
    constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
    std::vector<Event> sorted(events.size(), Event(0, Kind::Begin, 0, 0));
    std::vector<std::size_t> start(kDigits + 1);
    for (int shift = 0; shift < kKeyBits; shift += kDigitBits) {
        const auto digitOf = [shift](const Event& event) { return (event.key >> shift) & (kDigits - 1); };
        std::ranges::fill(start, 0);
        for (const Event& event : events) ++start[digitOf(event) + 1];
        std::partial_sum(start.begin(), start.end(), start.begin());
        for (const Event& event : events) sorted[start[digitOf(event)]++] = event;
        events.swap(sorted);
    }
}

/// Material that the layers have printed so far, joined in the layers: how much, and whether anything holds it.
struct Part {
    std::uint32_t parent = 0;
    std::uint32_t first = 0;  ///< its lowest interval
    bool held = false;
    std::int32_t open = 0;    ///< intervals that the layers have entered and not yet left
    double openBottoms = 0;   ///< the sum of their bottoms, mm
    double closedHeight = 0;  ///< of the intervals that the layers have left, mm
};

class Parts {
public:
    explicit Parts(const DetermineSupPntParams& grid)
        : grid(grid), parts(grid.intervals.size()), group(parts.size()), marks(parts.size()) {
        std::iota(group.begin(), group.end(), 0u);
    }

    std::uint32_t find(std::uint32_t part) {
        while (parts[part].parent != part) part = parts[part].parent = parts[parts[part].parent].parent;
        return part;
    }
    Part& operator[](std::uint32_t part) { return parts[part]; }
    /// mm³ gathered up to `z`.
    double volume(const Part& part, float z) const {
        return grid.cellX * grid.cellY * (part.closedHeight + part.open * double{z} - part.openBottoms);
    }
    std::uint32_t unite(std::uint32_t a, std::uint32_t b) {
        Part &into = parts[a], &from = parts[b];
        if (std::tie(grid.intervals[from.first].zLow, from.first) <
            std::tie(grid.intervals[into.first].zLow, into.first))
            into.first = from.first;
        into.held = into.held || from.held;
        into.open += from.open;
        into.openBottoms += from.openBottoms;
        into.closedHeight += from.closedHeight;
        from.parent = a;
        return a;
    }

    /// Makes the joins of one layer all at once. Each loose part among them that the layer joins to held material has
    /// printed loose until then, whichever join comes first: `judge(part)` is called for it before anything is united.
    template <class Judge>
    void joinInOneLayer(std::span<const Event> joins, Judge judge) {
        const auto groupOf = [this](std::uint32_t part) {
            while (group[part] != part) part = group[part] = group[group[part]];
            return part;
        };
        const auto note = [this](std::uint32_t part) {
            if (!(marks[part] & kInLayer)) touched.push_back(part);
            marks[part] |= kInLayer;
        };
        for (const Event& join : joins) {
            const std::uint32_t a = find(join.interval), b = find(join.other);
            if (a == b) continue;
            note(a);
            note(b);
            const std::uint32_t groupA = groupOf(a), groupB = groupOf(b);
            group[std::max(groupA, groupB)] = std::min(groupA, groupB);
        }
        for (const std::uint32_t part : touched) {
            if (parts[part].held) marks[groupOf(part)] |= kGroupHeld;
        }
        for (const std::uint32_t part : touched) {
            if (!parts[part].held && (marks[groupOf(part)] & kGroupHeld)) judge(part);
        }
        for (const Event& join : joins) {
            if (const std::uint32_t a = find(join.interval), b = find(join.other); a != b) unite(a, b);
        }
        for (const std::uint32_t part : touched) {
            group[part] = part;
            marks[part] = 0;
        }
        touched.clear();
    }

private:
    static constexpr std::uint8_t kInLayer = 1, kGroupHeld = 2;

    const DetermineSupPntParams& grid;
    std::vector<Part> parts;
    // Scratch space of `joinInOneLayer`, per part: its group in the layer, and marks
    std::vector<std::uint32_t> group;
    std::vector<std::uint8_t> marks;
    std::vector<std::uint32_t> touched;
};

}  // namespace

PrintedIslands findPrintedIslands(const DetermineSupPntParams& grid, const PrintedMaterial& printed,
                                  std::span<const FVector3D> held) {
    std::vector<Event> events;
    events.reserve(kEventsPerInterval * grid.intervals.size());
    std::vector<std::pair<int, int>> cellAndIndex(grid.intervals.size(), {-1, -1});
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        const DetermineSupPntParams::Intervals own = grid.intervalsOf(cell);
        for (int index = 1; index < static_cast<int>(own.size()); index += 2) {
            const DetermSupPntInterval& material = own[index];
            const auto id = static_cast<std::uint32_t>(grid.idOf(cell, index));
            cellAndIndex[id] = {cell, index};
            events.push_back({material.zLow, Kind::Begin, id, id});
            if (material.zLow <= grid.groundZ + kOnPlatform) events.push_back({material.zLow, Kind::Hold, id, id});
            events.push_back({material.zHigh, Kind::End, id, id});
            for (std::size_t ring = 0; ring < grid.neighbourOffsets.size(); ++ring) {
                const DetermSupPntInterval* beside = grid.neighbourOf(cell, material, ring);
                if (!beside) continue;
                const float bottom = std::max(material.zLow, beside->zLow);
                if (std::min(material.zHigh, beside->zHigh) - bottom < kLayer) continue;
                // A link that the other one has as well is joined once.
                const auto other = static_cast<std::uint32_t>(beside - grid.intervals.data());
                const bool mutual = beside->neighbours[(ring + kHalfRing) % grid.neighbourOffsets.size()] == index;
                if (!mutual || id < other) events.push_back({bottom, Kind::Join, id, other});
            }
        }
    }
    PrintedIslands found;
    // Where each tip holds the material from: the bottom of the material that it reaches into, or none.
    std::vector<std::optional<float>> holdsFrom(held.size());
    qel::parallelFor(
        held.size(),
        [&](std::size_t point) {
            if (printed.holds(held[point])) holdsFrom[point] = printed.bottomAt(held[point]);
        },
        kPointsPerTask);
    for (std::size_t point = 0; point < held.size(); ++point) {
        int cell = 0;
        int space = 0;
        if (!grid.getIntervalUnder(held[point], cell, space) ||
            space + 1 >= static_cast<int>(grid.intervalsOf(cell).size())) {
            continue;
        }
        if (!holdsFrom[point]) {
            found.missed.push_back(point);
            continue;
        }
        // A tip that goes up into material, past where it is too thin to print, holds it from its bottom.
        const auto id = static_cast<std::uint32_t>(grid.idOf(cell, space + 1));
        events.push_back({std::max(*holdsFrom[point], grid.intervals[id].zLow), Kind::Hold, id, id});
    }
    sortByKey(events);

    Parts parts(grid);
    std::vector<std::uint32_t> firsts;
    // A part in mid-air that comes to be held has printed loose until then.
    const auto judge = [&](std::uint32_t root, float z) {
        if (!parts[root].held && parts.volume(parts[root], z) > kHarmlessSpeck) firsts.push_back(parts[root].first);
    };
    for (std::size_t next = 0; next < events.size(); ++next) {
        const Event& event = events[next];
        switch (event.kind()) {
            case Kind::Begin:
                parts[event.interval] = {.parent = event.interval,
                                         .first = event.interval,
                                         .open = 1,
                                         .openBottoms = grid.intervals[event.interval].zLow};
                break;
            case Kind::Hold: {
                const std::uint32_t root = parts.find(event.interval);
                judge(root, event.z());
                parts[root].held = true;
                break;
            }
            case Kind::Join: {
                if (next + 1 == events.size() || events[next + 1].key != event.key) {
                    const std::uint32_t a = parts.find(event.interval), b = parts.find(event.other);
                    if (a == b) break;
                    if (parts[a].held != parts[b].held) judge(parts[a].held ? b : a, event.z());
                    parts.unite(a, b);
                    break;
                }
                std::size_t end = next + 1;
                while (end < events.size() && events[end].key == event.key) ++end;
                parts.joinInOneLayer(std::span(events).subspan(next, end - next),
                                     [&](std::uint32_t part) { judge(part, event.z()); });
                next = end - 1;
                break;
            }
            case Kind::End: {
                Part& part = parts[parts.find(event.interval)];
                const DetermSupPntInterval& material = grid.intervals[event.interval];
                --part.open;
                part.openBottoms -= material.zLow;
                part.closedHeight += material.height();
                break;
            }
        }
    }
    // What nothing holds by the top prints loose all the way.
    for (const auto& [cell, index] : cellAndIndex) {
        if (cell < 0) continue;
        const auto id = static_cast<std::uint32_t>(grid.idOf(cell, index));
        if (parts.find(id) == id) judge(id, grid.intervals[id].zHigh);
    }

    std::ranges::sort(firsts, {}, [&](std::uint32_t id) { return std::pair(grid.intervals[id].zLow, id); });
    for (const std::uint32_t id : firsts)
        found.starts.emplace_back(cellAndIndex[id].first, cellAndIndex[id].second - 1);
    return found;
}
