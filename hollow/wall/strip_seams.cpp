#include "hollow/wall/strip_seams.h"

#include <algorithm>

#include "geometry/vexa_math_helper.h"

void StripSeams::run(StripCorner from, StripCorner to, int times) {
    if (from.point == to.point) return;
    const int direction = from.point < to.point ? 1 : -1;
    if (direction < 0) std::swap(from, to);
    const auto next = static_cast<int>(edges_.size());
    const int edge = index_.findOrAdd(VexaMathHelper::edgeKey2(from.point, to.point), next);
    if (edge == next) edges_.push_back({from.point, to.point});
    edges_[edge].excess[2 * from.level + to.level] += direction * times;
}

bool StripSeams::closedFromAbove() const { return std::ranges::all_of(edges_, &Edge::cancelsOut); }

std::vector<StripTriangle> StripSeams::patches() const {
    std::vector<StripTriangle> patches;
    const auto patch = [&](StripTriangle triangle, int times) {
        if (times < 0) std::ranges::reverse(triangle);
        patches.insert(patches.end(), std::abs(times), triangle);
    };
    for (const Edge& edge : edges_) {
        const auto& [a, b, excess] = edge;
        // All unmatched runs are brought onto one of them. If they do not cancel out there, they go to level 0
        // instead: no section meets a level edge.
        int line = 0;
        while (edge.cancelsOut() && line < 3 && excess[line] == 0) ++line;
        const StripCorner newA{a, line / 2}, newB{b, line % 2};
        for (int levels = 0; levels < 4; ++levels) {
            const StripCorner oldA{a, levels / 2}, oldB{b, levels % 2};
            if (oldA.level != newA.level) patch({oldB, oldA, newA}, excess[levels]);
            if (oldB.level != newB.level) patch({oldB, newA, newB}, excess[levels]);
        }
    }
    return patches;
}
