#include "hollow/lattice/fill_inner_cross.h"

void FillInnerCross::filterOneColumnIntervals(const std::vector<FillInnerInterval>& in,
                                              std::vector<FillInnerInterval>& out) {
    bool inside = false;
    int depth = 0;
    for (const FillInnerInterval& marker : in) {
        const bool opens = marker.face % 2 == 1;
        if (!inside) {
            if (marker.tagged || !opens) continue;
            out.push_back(marker);
            inside = true;
            depth = 1;
        } else if (opens) {
            if (depth++ == 0) out.push_back(marker);
        } else if (!marker.tagged) {
            if (depth == 0) out.pop_back();
            out.push_back(marker);
            inside = false;
        } else if (depth > 0 && --depth == 0) {
            out.push_back(marker);
        }
    }
}
