#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/math/bound_box.h"

/// A grid of cubes that stores no cells: a set of cells is a sorted list of their keys. Lengths in mm.
struct CellKeyGrid {
    static constexpr int kFaceNeighbours = 6;

    CellKeyGrid() = default;
    /// Cubes of a quarter of the wall, over `box` and a guard round it. Throws `std::length_error` for a box with
    /// more cells than there are keys.
    CellKeyGrid(const BoundBox& box, float wallThickness);

    /// A point beyond the grid gets the nearest cell.
    std::uint64_t getPntCellIdx_(const DVector3D& point) const;
    /// The last of the ascending `bounds` that is not above `value`; 0 when there is none.
    static int biFindBoundIndex_(double value, const std::vector<double>& bounds);
    /// Appends the keys of the cells that a triangle passes through; many come more than once.
    void rasterise(const FVector3D* corners, std::vector<std::uint64_t>& keys) const;

    double cellSize = 0;
    double sampleStep = 0;
    std::array<std::vector<double>, 3> bounds;  ///< between the cells, for each axis
    std::int64_t layerStride = 0;               ///< key step between z layers
    std::array<std::int64_t, 26> nbOffsets{};   ///< key steps to the neighbours, those across a face first

private:
    void determineBoundsCommon_(double low, double high, std::vector<double>& out) const;
};
