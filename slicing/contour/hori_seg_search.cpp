#include "slicing/contour/hori_seg_search.h"

namespace qel {

bool ImageParse::BiFindOverlapHoriSegStartEnd(const std::vector<SlicerJobHoriSeg>& segs, int lo, int hi, int x0, int x1,
                                              int& first, int& last) {
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (segs[mid].startX > x1) {
            hi = mid - 1;
        } else if (segs[mid].endX < x0) {
            lo = mid + 1;
        } else {
            const int row = segs[mid].row;
            first = last = mid;
            while (first > 0 && segs[first - 1].row == row && segs[first - 1].endX >= x0) --first;
            while (last + 1 < std::ssize(segs) && segs[last + 1].row == row && segs[last + 1].startX <= x1) ++last;
            return true;
        }
    }
    return false;
}

}  // namespace qel
