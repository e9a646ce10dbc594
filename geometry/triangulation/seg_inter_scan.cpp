#include "geometry/triangulation/seg_inter_scan.h"

#include <tuple>

#include "geometry/vexa_math_helper.h"

namespace {

void tiltHorizontalEdges(std::vector<PairInt>& ring) {
    for (size_t j = 1; j < ring.size(); ++j) {
        if (ring[j].y == ring[j - 1].y) --ring[j].y;
    }
    if (ring.front().y == ring.back().y) ring[0].y += ring[1].y == ring[0].y - 1 ? 1 : -1;
}

SegInterScanSeg segmentOf(const PairInt& from, const PairInt& to) {
    const bool rises = from.y < to.y || (from.y == to.y && from.x > to.x);
    return rises ? SegInterScanSeg{to, from, 0, 1} : SegInterScanSeg{from, to, 1, 0};
}

}  // namespace

bool SegInterScanSegComp::operator()(const std::unique_ptr<SegInterScanSeg>& s,
                                     const std::unique_ptr<SegInterScanSeg>& t) const {
    return std::tie(t->upper.y, s->upper.x, t->lower.y, s->lower.x) <
           std::tie(s->upper.y, t->upper.x, s->lower.y, t->lower.x);
}

void SegInterScan::scan(const std::vector<std::vector<PairInt>>& paths) {
    for (std::vector<PairInt> ring : paths) {
        VexaMathHelper::removeRepeatedPnts0(ring);
        if (ring.size() < 2) continue;
        tiltHorizontalEdges(ring);
        ring.push_back(ring.front());
        for (size_t k = 0; k + 1 < ring.size(); ++k) {
            if (ring[k] == ring[k + 1]) continue;
            auto* seg = new SegInterScanSeg(segmentOf(ring[k], ring[k + 1]));
            tryInsertSeg_(seg);
        }
    }
    scanned = true;
}

void SegInterScan::tryInsertSeg_(SegInterScanSeg*& seg) {
    std::unique_ptr<SegInterScanSeg> owned(seg);
    const auto equal = segments.find(owned);
    if (equal == segments.end()) {
        segments.insert(std::move(owned));
        return;
    }
    seg = equal->get();
    seg->downCount += owned->downCount;
    seg->upCount += owned->upCount;
}
