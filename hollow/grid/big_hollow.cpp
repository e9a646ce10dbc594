// The largest group of triangles that touch one another, decided on a sparse grid of cells.

#include <algorithm>
#include <numeric>

#include "geometry/vexa_math_helper.h"
#include "hollow/dig_empty_base.h"

namespace {

struct DigEmptyCellTriSort {
    std::uint64_t cell;
    std::int32_t triangle;

    auto operator<=>(const DigEmptyCellTriSort&) const = default;
};

/// Two neighbours, by their positions in the list of keys.
struct DigEmptyCellCell {
    int cell;
    int neighbour;
};

/// The stages of one search. In those that take a worker's number, it does its share and writes only its own list.
class CellGroups {
public:
    static constexpr int kWorkers = DigEmptyBase::kWorkerCount;

    CellGroups(const CellKeyGrid& grid, const std::vector<FVector3D>& corners) : grid_(grid), corners_(corners) {}

    void cutAndRecordTris_(int worker) {
        std::vector<DigEmptyCellTriSort>& records = threadCellTris_[worker];
        std::vector<std::uint64_t> keys;
        for (int triangle = worker; triangle < triangleCount(); triangle += kWorkers) {
            keys.clear();
            grid_.rasterise(&corners_[3 * std::size_t(triangle)], keys);
            std::ranges::sort(keys);
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
            for (const std::uint64_t key : keys) records.push_back({key, triangle});
        }
        std::ranges::sort(records);
    }

    void mergeCellTriSorts_() {
        for (std::vector<DigEmptyCellTriSort>& records : threadCellTris_) {
            const auto added = cellTris_.insert(cellTris_.end(), records.begin(), records.end());
            std::inplace_merge(cellTris_.begin(), added, cellTris_.end());
            records = std::vector<DigEmptyCellTriSort>();
        }
    }

    void genCellGroups_() {
        for (const DigEmptyCellTriSort& record : cellTris_) {
            if (cellKeys_.empty() || cellKeys_.back() != record.cell) cellKeys_.push_back(record.cell);
        }
        cellParents_.resize(cellKeys_.size());
        std::iota(cellParents_.begin(), cellParents_.end(), 0);
    }

    void genCellCells_(int worker) {
        for (int cell = worker; cell < std::ssize(cellKeys_); cell += kWorkers) {
            for (const std::int64_t offset : grid_.nbOffsets) {
                if (offset < 0) continue;
                const int neighbour = biFindCellIdx_(cellKeys_[cell] + offset);
                if (neighbour >= 0) threadCellPairs_[worker].push_back({cell, neighbour});
            }
        }
    }

    void determineBigHollowTris_(std::int32_t& bigRoot, std::vector<bool>& flags) {
        if (cellParents_.empty()) return;
        for (const std::vector<DigEmptyCellCell>& pairs : threadCellPairs_) {
            for (const auto [cell, neighbour] : pairs) cellParents_[getParent_(cell)] = getParent_(neighbour);
        }
        std::vector<int> sizes(cellParents_.size());
        for (int cell = 0; cell < std::ssize(sizes); ++cell) ++sizes[getParent_(cell)];
        bigRoot = static_cast<std::int32_t>(std::ranges::max_element(sizes) - sizes.begin());

        flags.assign(triangleCount(), false);
        std::size_t cell = 0;
        for (const DigEmptyCellTriSort& record : cellTris_) {
            if (record.cell != cellKeys_[cell]) ++cell;
            if (cellParents_[cell] == bigRoot) flags[record.triangle] = true;
        }
    }

private:
    int triangleCount() const { return static_cast<int>(corners_.size() / 3); }
    int biFindCellIdx_(std::uint64_t key) const { return VexaMathHelper::biFindCellIdx(cellKeys_, key); }

    int getParent_(int cell) {
        int root = cell;
        while (cellParents_[root] != root) root = cellParents_[root];
        while (cell != root) cell = std::exchange(cellParents_[cell], root);
        return root;
    }

    const CellKeyGrid& grid_;
    const std::vector<FVector3D>& corners_;
    std::vector<DigEmptyCellTriSort> threadCellTris_[kWorkers];
    std::vector<DigEmptyCellTriSort> cellTris_;
    std::vector<std::uint64_t> cellKeys_;
    std::vector<DigEmptyCellCell> threadCellPairs_[kWorkers];
    std::vector<int> cellParents_;
};

}  // namespace

void DigEmptyBase::determineBigHollow_() {
    if (bigHollowTriPnts.empty()) return;
    BoundBox box;
    for (const FVector3D& point : bigHollowTriPnts) box.combine(point);
    bigGrid = CellKeyGrid(box, wallThickness);

    CellGroups groups(bigGrid, bigHollowTriPnts);
    runWorkers([&](int index) { groups.cutAndRecordTris_(index); });
    groups.mergeCellTriSorts_();
    groups.genCellGroups_();
    runWorkers([&](int index) { groups.genCellCells_(index); });
    groups.determineBigHollowTris_(bigGroupRoot, bigHollowTriFlags);
}
