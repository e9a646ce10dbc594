#pragma once

#include <vector>

namespace qel {

/// A run of pixels in one row; both columns are inclusive.
struct SlicerJobHoriSeg {
    int row = 0;
    int startX = 0;
    int endX = 0;
};

class ImageParse {
public:
    /// Finds the runs `first` to `last` that overlap the columns `x0` to `x1`. The entries `lo` to `hi` are one row's
    /// runs, sorted by `startX`. False, with both outputs untouched, when none overlaps.
    static bool BiFindOverlapHoriSegStartEnd(const std::vector<SlicerJobHoriSeg>& segs, int lo, int hi, int x0, int x1,
                                             int& first, int& last);
};

}  // namespace qel
