// How many times a section's shells wind round points: what tells a shell's solid from a slit's space, and from
// another shell's solid.

#include "hollow/wall/section_windings.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

namespace {

/// How many times the cut from `a` to `b` winds round `point`: whether a ray from it toward +x crosses it, by its way.
int windingOf(const DVector2D& a, const DVector2D& b, const DVector2D& point) {
    // Half-open in y, so that a ray through a corner counts it once.
    const int way = a.y <= point.y && point.y < b.y ? 1 : b.y <= point.y && point.y < a.y ? -1 : 0;
    return way != 0 && a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) > point.x ? way : 0;
}

}  // namespace

// A sweep along y: each point meets only the cuts that span its height, which a ray toward +x can cross.
std::vector<Winding> windingsAt(std::span<const SectionCut> cuts, std::span<const WindingProbe> probes) {
    std::vector<std::pair<double, double>> heights(cuts.size());  // low and high y of each cut
    for (std::size_t k = 0; k < cuts.size(); ++k) heights[k] = std::minmax(cuts[k].a.y, cuts[k].b.y);
    std::vector<std::size_t> byLowY(cuts.size()), byY(probes.size());
    std::iota(byLowY.begin(), byLowY.end(), 0);
    std::iota(byY.begin(), byY.end(), 0);
    std::ranges::sort(byLowY, {}, [&](std::size_t k) { return heights[k].first; });
    std::ranges::sort(byY, {}, [&](std::size_t k) { return probes[k].point.y; });
    std::vector<Winding> windings(probes.size());
    std::vector<std::size_t> spanning;
    std::size_t next = 0;
    for (const std::size_t k : byY) {
        const auto& [point, shell] = probes[k];
        while (next < byLowY.size() && heights[byLowY[next]].first <= point.y) spanning.push_back(byLowY[next++]);
        std::erase_if(spanning, [&](std::size_t cut) { return heights[cut].second < point.y; });
        for (const std::size_t cut : spanning) {
            (cuts[cut].shell == shell ? windings[k].own : windings[k].others) +=
                windingOf(cuts[cut].a, cuts[cut].b, point);
        }
    }
    return windings;
}
