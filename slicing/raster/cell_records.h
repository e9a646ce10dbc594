#pragma once

#include <cstdint>
#include <vector>

/// What one contour has left in one cell.
struct SlicerGridData {
    enum class State : std::uint8_t {
        Plain = 0,
        /// A `Border` or `WholeContour` cell that has its colour.
        Settled = 2,
        /// The contour comes back to the cell, or a distant part of it passes next door.
        Crossing = 0x10,
        /// Stands in for a part of the contour in or beyond the image's outermost pixels.
        Border = 0x20,
        WholeContour = 0x40,
    };
    static constexpr std::int32_t kNone = -1;

    std::int32_t column = 0;
    std::int32_t row = 0;
    /// The cell's signed share of grey.
    std::int16_t colour = 0;
    State state = State::Plain;
    /// False for a cell that was only recorded because the contour stepped diagonally past it.
    bool hasSample = false;
    bool listed = false;
    bool isStart = false;
    /// How many cells the contour had entered when it first came here.
    std::int32_t order = kNone;
    /// The two ends of the cell's list of contour segments, which `CellRecords` keeps.
    std::int32_t firstLink = kNone;
    std::int32_t lastLink = kNone;
};

/// The records of the cells that one contour passes, found by cell. Flat, and cleared in time proportional to its
/// content. A reference to a record lasts until the next record is made; its position lasts until `clear`.
class CellRecords {
public:
    SlicerGridData& findOrCreate(int column, int row) {
        if (2 * records.size() >= slots.size()) grow();
        const std::uint32_t slot = slotFor(column, row);
        if (slots[slot] == kEmpty) {
            records.push_back({.column = column, .row = row});
            usedSlots.push_back(slot);
            slots[slot] = static_cast<std::int32_t>(records.size() - 1);
        }
        return records[slots[slot]];
    }
    SlicerGridData* find(int column, int row);

    SlicerGridData& operator[](int position) { return records[position]; }
    int positionOf(const SlicerGridData& record) const { return static_cast<int>(&record - records.data()); }

    /// Puts `segment` into the record's list behind the link `after`, or at its front for `kNone`. Returns its link.
    std::int32_t insertSegment(SlicerGridData& record, std::int32_t after, int segment) {
        const auto link = static_cast<std::int32_t>(links.size());
        links.push_back({segment, after == SlicerGridData::kNone ? record.firstLink : links[after].next});
        (after == SlicerGridData::kNone ? record.firstLink : links[after].next) = link;
        if (after == record.lastLink) record.lastLink = link;
        return link;
    }
    void appendSegment(SlicerGridData& record, int segment) { insertSegment(record, record.lastLink, segment); }

    template <class Visit>
    void forEachSegment(const SlicerGridData& record, Visit visit) const {
        for (std::int32_t link = record.firstLink; link != SlicerGridData::kNone; link = links[link].next)
            visit(links[link].segment);
    }

    void clear();

private:
    static constexpr std::int32_t kEmpty = -1;

    struct Link {
        std::int32_t segment;
        std::int32_t next;
    };

    /// The slot that holds the cell, or the empty one that it would take.
    std::uint32_t slotFor(int column, int row) const {
        const auto mask = static_cast<std::uint32_t>(slots.size() - 1);
        // The 4 x 4 cells of a block share a cache line, since a contour moves from neighbour to neighbour.
        const auto x = static_cast<std::uint32_t>(column);
        const auto y = static_cast<std::uint32_t>(row);
        const std::uint32_t block = ((x >> 2) * 0x9E3779B1u + (y >> 2) * 0x85EBCA77u) >> hashShift;
        std::uint32_t slot = block ^ ((y & 3) << 2 | (x & 3));
        while (slots[slot] != kEmpty && (records[slots[slot]].column != column || records[slots[slot]].row != row))
            slot = (slot + kProbeStep) & mask;
        return slot;
    }
    void grow();

    static constexpr std::uint32_t kProbeStep = 17;  // odd, and out of the block

    std::vector<SlicerGridData> records;
    std::vector<Link> links;
    /// An open-addressing table of positions in `records`; its size is a power of two.
    std::vector<std::int32_t> slots;
    std::vector<std::uint32_t> usedSlots;
    int hashShift = 0;
};
