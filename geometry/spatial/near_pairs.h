#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

/// An extent on x and y, in any one unit.
struct Extent2D {
    double lowX = 0, highX = 0, lowY = 0, highY = 0;

    bool meets(const Extent2D& other) const {
        return lowX <= other.highX && other.lowX <= highX && lowY <= other.highY && other.lowY <= highY;
    }
};

/// Every pair of `boxes` that overlap or touch, and some that only lie near, each once, the lower index first, in no
/// particular order. The work goes with the pairs that lie near each other rather than with all pairs; cells are never
/// finer than `finestCell`, in the boxes' unit, which must be above 0.
std::vector<std::pair<std::size_t, std::size_t>> nearPairs(std::span<const Extent2D> boxes, double finestCell);
