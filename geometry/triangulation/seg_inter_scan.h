#pragma once

#include <memory>
#include <set>
#include <vector>

#include "foundation/math/int_points.h"

/// A segment that is not horizontal, with the number of path edges that run along it in each direction.
struct SegInterScanSeg {
    PairInt upper;
    PairInt lower;
    int downCount = 0;
    int upCount = 0;
};

/// The order of a sweep: top down, then left to right, by the upper end and then by the lower one.
struct SegInterScanSegComp {
    bool operator()(const std::unique_ptr<SegInterScanSeg>& s, const std::unique_ptr<SegInterScanSeg>& t) const;
};

/// Gathers the edges of closed paths into one ordered set of distinct segments. It finds no intersections.
class SegInterScan {
public:
    /// Adds to the segments of earlier scans. Horizontal edges are tilted by one grid unit.
    void scan(const std::vector<std::vector<PairInt>>& paths);

    /// Takes over `seg`, which was made with `new`. When an equal segment is present, that one takes its counts and
    /// `seg` points to it afterwards.
    void tryInsertSeg_(SegInterScanSeg*& seg);

    /// Consecutive pairs; no operation fills it.
    std::vector<PairInt> resultSegments;
    std::set<std::unique_ptr<SegInterScanSeg>, SegInterScanSegComp> segments;
    bool scanned = false;
};
