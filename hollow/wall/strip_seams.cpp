#include "hollow/wall/strip_seams.h"

#include <algorithm>
#include <cstdlib>

bool StripSeams::closedFromAbove() const { return std::ranges::all_of(seams_, &Seam::cancelsOut); }

std::vector<StripTriangle> StripSeams::patches() const {
    std::vector<StripTriangle> patches;
    const auto patch = [&](StripTriangle triangle, int times) {
        if (times < 0) std::ranges::reverse(triangle);
        patches.insert(patches.end(), std::abs(times), triangle);
    };
    for (const Seam& seam : seams_) {
        const auto& [a, b, excess] = seam;
        if (excess == std::array<int, 4>{}) continue;  // run as often each way at each level: nothing to close
        // All unmatched runs are brought onto one of them. If they do not cancel out there, they go to level 0
        // instead: no section meets a level edge.
        int line = 0;
        while (seam.cancelsOut() && line < 3 && excess[line] == 0) ++line;
        const StripCorner newA{a, line / 2}, newB{b, line % 2};
        for (int levels = 0; levels < 4; ++levels) {
            const StripCorner oldA{a, levels / 2}, oldB{b, levels % 2};
            if (oldA.level != newA.level) patch({oldB, oldA, newA}, excess[levels]);
            if (oldB.level != newB.level) patch({oldB, newA, newB}, excess[levels]);
        }
    }
    return patches;
}
