#include <algorithm>
#include <limits>
#include <numeric>

#include "driver/parallel_for.h"
#include "foundation/numeric_cast.h"
#include "geometry/vexa_math_helper.h"
#include "support/points/compass.h"
#include "support/points/determine_sup_pnt_params.h"
#include "support/points/surface_index.h"

namespace {

using Grid = DetermineSupPntParams;
using Interval = DetermSupPntInterval;

constexpr double kCellsWanted = 200000;     // over the model's box
constexpr double kFinestCell = 0.05;        // mm
constexpr double kCoarsestCell = 0.25;      // mm
constexpr double kMostCellsPerSide = 3000;  // a model too large for any printer gets coarser cells
constexpr float kThinnestGap = 0.002f;      // mm; shells any closer are one
constexpr float kHeadroom = 1;              // mm of free space above the model
constexpr std::size_t kMostIntervals = std::numeric_limits<std::int16_t>::max();  // in a cell
constexpr std::size_t kFacesPerBatch = 4096;
constexpr std::size_t kCellsPerTask = 2048;

/// Where the line through a cell's centre passes a face.
struct Crossing {
    /// Of two at one height the entry comes first, so that touching shells merge.
    bool operator<(const Crossing& other) const {
        return std::tie(z, leaves, face) < std::tie(other.z, other.leaves, other.face);
    }

    std::uint32_t cell;
    std::uint32_t face;
    float z;
    bool leaves;  // the material, going up
};

void layOutCells(Grid& grid, const BoundBox& box, float margin) {
    const DVector2D size = DVector2D(box.max) - DVector2D(box.min);
    const double cell = std::max(std::clamp(std::sqrt(size.x * size.y / kCellsWanted), kFinestCell, kCoarsestCell),
                                 (std::max(size.x, size.y) + 2 * margin) / kMostCellsPerSide);
    const double border = std::max<double>(margin, 2 * cell);
    grid.cellX = grid.cellY = cell;
    grid.minX = static_cast<float>(box.min.x - border);
    grid.minY = static_cast<float>(box.min.y - border);
    grid.nx = truncateTo((size.x + 2 * border) / cell) + 1;
    grid.ny = truncateTo((size.y + 2 * border) / cell) + 1;
    for (std::size_t ring = 0; ring < kRingSteps.size(); ++ring) {
        grid.neighbourOffsets[ring] = truncateTo(kRingSteps[ring].x) * grid.ny + truncateTo(kRingSteps[ring].y);
    }
}

void appendCrossings(const Grid& grid, const SurfaceIndex::Face& face, std::uint32_t number,
                     std::vector<Crossing>& crossings) {
    const auto [left, right] = std::minmax({face.corners[0].x, face.corners[1].x, face.corners[2].x});
    // The outermost cells stay empty, whatever the rounding far from the origin.
    for (int ix = std::max(truncateTo((left - grid.minX) / grid.cellX - 0.5), 1); ix < grid.nx - 1; ++ix) {
        const float x = grid.cellCentre(ix * grid.ny).x;
        if (x >= right) break;
        if (x < left) continue;
        const SurfaceIndex::Span span = face.spanAt(x);
        for (int iy = std::max(truncateTo((span.yLow - grid.minY) / grid.cellY - 0.5), 1); iy < grid.ny - 1; ++iy) {
            const float y = grid.cellCentre(iy).y;
            if (y >= span.yHigh) break;
            if (y < span.yLow) continue;
            crossings.push_back({static_cast<std::uint32_t>(ix * grid.ny + iy), number, static_cast<float>(span.zAt(y)),
                                 !span.facesDown});
        }
    }
}

/// The crossings of all faces, cell after cell.
class CellCrossings {
public:
    CellCrossings(const Grid& grid, const std::vector<SurfaceIndex::Face>& faces)
        : start(static_cast<std::size_t>(grid.cellCount()) + 2) {
        std::vector<std::vector<Crossing>> batches(faces.size() / kFacesPerBatch + 1);
        qel::parallelFor(batches.size(), [&](std::size_t batch) {
            const std::size_t last = std::min((batch + 1) * kFacesPerBatch, faces.size());
            for (std::size_t face = batch * kFacesPerBatch; face < last; ++face) {
                appendCrossings(grid, faces[face], static_cast<std::uint32_t>(face), batches[batch]);
            }
        });
        for (const auto& batch : batches) {
            for (const Crossing& crossing : batch) ++start[crossing.cell + 2];
        }
        std::partial_sum(start.begin(), start.end(), start.begin());
        all.resize(start.back());
        for (const auto& batch : batches) {
            for (const Crossing& crossing : batch) all[start[crossing.cell + 1]++] = crossing;
        }
    }

    std::span<Crossing> of(std::size_t cell) { return {all.data() + start[cell], all.data() + start[cell + 1]}; }

private:
    std::vector<std::uint32_t> start;
    std::vector<Crossing> all;
};

/// Moves the crossings between free space and material to the front, bottom up, and answers how many they are.
/// Where a hole in the mesh lets the line in unseen, its exit is dropped; where it lets it out, the number is odd.
std::size_t keepBoundaries(std::span<Crossing> crossings) {
    std::sort(crossings.begin(), crossings.end());
    std::size_t kept = 0;
    int winding = 0;
    for (const Crossing crossing : crossings) {
        if (kept + 3 > kMostIntervals) break;
        if (crossing.leaves) {
            if (winding == 0) continue;
            if (--winding == 0) crossings[kept++] = crossing;
        } else if (winding++ == 0) {
            if (kept > 0 && crossing.z - crossings[kept - 1].z < kThinnestGap) {
                --kept;
            } else {
                crossings[kept++] = crossing;
            }
        }
    }
    return kept;
}

std::size_t intervalCountFor(std::size_t boundaries) { return boundaries == 0 ? 0 : (boundaries + 1) / 2 * 2 + 1; }

void fillCell(std::span<Interval> intervals, std::span<const Crossing> boundaries, const FVector2D& centre,
              const SurfaceIndex& surface, float ground) {
    float floor = std::min(ground, boundaries.front().z);
    for (std::size_t index = 0; index < intervals.size(); ++index) {
        Interval& interval = intervals[index];
        interval.kind = index % 2 == 0 ? IntervalKind::Outer : IntervalKind::Inner;
        interval.zLow = floor;
        if (index < boundaries.size()) {
            interval.zHigh = boundaries[index].z;
            interval.normal = surface.faces()[boundaries[index].face].normal();
        } else if (interval.isOuter()) {
            interval.zHigh = surface.bounds().max.z + kHeadroom;
        } else {  // material whose top is missing is only a skin
            interval.zHigh = floor;
            interval.normal = -intervals[index - 1].normal;
        }
        interval.pnt = {centre, interval.zHigh};
        floor = interval.zHigh;
    }
}

/// Negative for intervals that lie apart.
float overlapOf(const Interval& a, const Interval& b) { return std::min(a.zHigh, b.zHigh) - std::max(a.zLow, b.zLow); }

/// A thin sloping sheet or gap climbs by up to a cell from one cell to the next, and is still one.
void linkCell(Grid& grid, int cell) {
    const auto slack = static_cast<float>(grid.cellX);
    const int count = static_cast<int>(grid.intervalsOf(cell).size());
    for (std::size_t ring = 0; ring < kRingSteps.size() && count > 0; ++ring) {
        const Grid::Intervals others = grid.intervalsOf(cell + grid.neighbourOffsets[ring]);
        for (int index = 0; index < count; ++index) {
            Interval& interval = grid.intervalAt(cell, index);
            float best = -slack;
            for (std::size_t other = index % 2; other < others.size(); other += 2) {
                if (others[other].zLow > interval.zHigh + slack) break;
                if (const float overlap = overlapOf(interval, others[other]); overlap > best) {
                    best = overlap;
                    interval.neighbours[ring] = static_cast<std::int16_t>(other);
                }
            }
        }
    }
}

/// Calls `visit(cell, index)` for the free intervals beside `interval` that meet it; true beside an empty cell.
template <class Visit>
bool visitFreeNeighbours(const Grid& grid, int cell, const Interval& interval, Visit visit) {
    bool besideOpenAir = false;
    for (const int offset : grid.neighbourOffsets) {
        const Grid::Intervals others = grid.intervalsOf(cell + offset);
        besideOpenAir |= others.empty();
        for (std::size_t other = 0; other < others.size(); other += 2) {
            if (overlapOf(interval, others[other]) > -grid.cellX) visit(cell + offset, static_cast<int>(other));
        }
    }
    return besideOpenAir;
}

/// Flags the gaps between material from which no way leads to the space under, over or beside the model.
void flagSealedSpace(Grid& grid) {
    std::vector<std::pair<int, int>> gaps;
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        for (int index = 2; index + 1 < static_cast<int>(grid.intervalsOf(cell).size()); index += 2) {
            grid.intervalAt(cell, index).flags |= kSealedFlag;
            gaps.emplace_back(cell, index);
        }
    }
    std::vector<std::pair<int, int>> opened;
    const auto open = [&](int cell, int index) {
        Interval& interval = grid.intervalAt(cell, index);
        if (!interval.has(kSealedFlag)) return;
        interval.flags &= ~kSealedFlag;
        opened.emplace_back(cell, index);
    };
    for (const auto& [cell, index] : gaps) {
        const Interval& gap = grid.intervalAt(cell, index);
        if (!gap.has(kSealedFlag)) continue;
        bool besideOpenSpace = false;
        const auto look = [&](int c, int i) { besideOpenSpace |= !grid.intervalAt(c, i).has(kSealedFlag); };
        if (!visitFreeNeighbours(grid, cell, gap, look) && !besideOpenSpace) continue;
        for (open(cell, index); !opened.empty();) {
            const auto [fromCell, fromIndex] = opened.back();
            opened.pop_back();
            visitFreeNeighbours(grid, fromCell, grid.intervalAt(fromCell, fromIndex), open);
        }
    }
}

}  // namespace

void DetermineSupPntParams::buildGrid(const SurfaceIndex& surface, float ground, float margin) {
    deleteGrid();
    groundZ = ground;
    if (surface.faces().empty()) return;
    layOutCells(*this, surface.bounds(), margin > 0 && std::isfinite(margin) ? margin : 0);
    const auto cells = static_cast<std::size_t>(cellCount());

    CellCrossings crossings(*this, surface.faces());
    std::vector<std::size_t> boundaries(cells);
    const auto findBoundaries = [&](std::size_t cell) { boundaries[cell] = keepBoundaries(crossings.of(cell)); };
    qel::parallelFor(cells, findBoundaries, kCellsPerTask);

    cellStart.resize(cells + 1);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        cellStart[cell + 1] = cellStart[cell] + static_cast<std::uint32_t>(intervalCountFor(boundaries[cell]));
    }
    intervals.resize(cellStart.back());
    intervalKeys.resize(intervals.size());
    const auto fill = [&](std::size_t cell) {
        if (boundaries[cell] == 0) return;
        const auto own = std::span(intervals).subspan(cellStart[cell], intervalCountFor(boundaries[cell]));
        const int number = static_cast<int>(cell);
        fillCell(own, crossings.of(cell).first(boundaries[cell]), cellCentre(number), surface, ground);
        for (int index = 0; index < static_cast<int>(own.size()); ++index) {
            intervalKeys[idOf(number, index)] = VexaMathHelper::edgeKey2(number, index);
        }
    };
    qel::parallelFor(cells, fill, kCellsPerTask);
    const auto link = [this](std::size_t cell) { linkCell(*this, static_cast<int>(cell)); };
    qel::parallelFor(cells, link, kCellsPerTask);
    flagSealedSpace(*this);
}

void DetermineSupPntParams::deleteGrid() {
    nx = ny = 0;
    cellStart = std::vector<std::uint32_t>();
    intervals = std::vector<Interval>();
    intervalKeys = std::vector<std::uint64_t>();
    vertices = std::vector<FVector3D>();
    lastVisit = std::vector<std::uint32_t>();
    visitCount = 0;
    workCells.clear();
    needDetermine = true;
}
