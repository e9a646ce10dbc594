#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include <clipper.hpp>

#include "hollow/wall/section_windings.h"
#include "slicing/contour/xy_path.h"

// The two ways in which snapping closes a slit, each found on its own for `snappedSlits` (the arguments are its own),
// and the steps they share.

/// The strips along the pieces of a line that one shell's snapped sides run both ways, where they are a slit's.
ClipperLib::Paths oneLineSlits(std::span<const Segement<FVector2D>> snapped, std::span<const int> shells, double scale,
                               int halfWidth);

/// The strips over the stretches where one shell's snapped sides crossed, off any one line.
ClipperLib::Paths crossedSlits(std::span<const Segement<FVector2D>> cuts, std::span<const Segement<FVector2D>> snapped,
                               std::span<const int> shells, std::span<const Segement<FVector2D>> lost,
                               std::span<const int> lostShells, double scale, int halfWidth);

/// Calls `lay(first, last)` for each run of pieces side by side that `keep` keeps, with the bounds of its first piece's
/// start and its last piece's end, where piece k runs from bound k to bound k + 1.
template <class Keep, class Lay>
void layKeptRuns(std::size_t pieces, const Keep& keep, const Lay& lay) {
    for (std::size_t piece = 0; piece < pieces;) {
        if (!keep(piece)) {
            ++piece;
            continue;
        }
        std::size_t end = piece + 1;
        while (end < pieces && keep(end)) ++end;
        lay(piece, end);
        piece = end;
    }
}

/// The cuts of other shells among those `near` each cut, as pairs (cut, other), sorted.
inline std::vector<std::pair<std::size_t, std::size_t>> otherShellsNear(
    std::span<const SectionCut> cuts, std::span<const std::pair<std::size_t, std::size_t>> near) {
    std::vector<std::pair<std::size_t, std::size_t>> others;
    for (const auto& [first, second] : near) {
        if (cuts[first].shell == cuts[second].shell) continue;
        others.emplace_back(first, second);
        others.emplace_back(second, first);
    }
    std::ranges::sort(others);
    return others;
}

/// The cuts of other shells near cut `k`, from the pairs of `otherShellsNear`.
inline auto othersNear(std::span<const std::pair<std::size_t, std::size_t>> others, std::size_t k) {
    return std::ranges::equal_range(others, k, {}, [](const auto& pair) { return pair.first; });
}
