#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/math/bound_box.h"
#include "foundation/numeric_cast.h"

enum DigEmptyCellType : std::uint8_t {
    CellEmpty = 0,    ///< not reached: in the end, the inside of the cavity
    CellSurface = 1,  ///< crossed by the model's surface
    CellOutside = 2,  ///< outside the model, or part of its wall
    CellFront = 3,    ///< on the boundary of the cavity
};

/// A uniform grid over a box, in mm. Write the three cell sizes, then set it up.
template <class Cell>
struct GridFastTempl {
    /// The counts and the origin alone, for a user that needs no cells. The box gets `margin` free cells on every
    /// side; when `centred`, up to one more, shared equally between the sides.
    void layOut(const BoundBox& box, int margin, bool centred) {
        const auto cellsAlong = [&](int axis, double cell) {
            const double extent = box.size()[axis];
            const std::int32_t whole = truncateTo(extent / cell);
            const double lead = centred ? cell - (extent - cell * whole) / 2 : 0;
            origin[axis] = static_cast<float>(box.min[axis] - lead - cell * margin);
            return truncateTo(2.0 * margin + whole + (centred ? 2 : 1));
        };
        nx = cellsAlong(0, dx);
        ny = cellsAlong(1, dy);
        nz = cellsAlong(2, dz);
        nyz = std::int64_t{ny} * nz;
    }

    /// `layOut`, and a zero in every cell. Throws what the allocation throws.
    void GridFastTemplCommon_(const BoundBox& box, int margin, bool centred) {
        layOut(box, margin, centred);
        cells.assign(truncateTo<std::size_t>(static_cast<double>(nyz) * nx), Cell{});
    }

    std::int64_t indexOf(int x, int y, int z) const { return x * nyz + std::int64_t{y} * nz + z; }
    /// The index steps to the face neighbours: down and up x, then y, then z.
    std::array<std::int64_t, 6> neighbourOffsets() const { return {-nyz, nyz, -nz, nz, -1, 1}; }

    double dx = 0;
    double dy = 0;
    double dz = 0;
    std::int32_t nx = 0;
    std::int32_t ny = 0;
    std::int32_t nz = 0;
    std::int64_t nyz = 0;
    FVector3D origin = {};         ///< the lower corner of cell (0, 0, 0)
    std::vector<Cell> cells = {};  ///< by `indexOf`
};
