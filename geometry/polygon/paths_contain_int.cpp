#include "geometry/polygon/paths_contain_int.h"

#include <cmath>
#include <tuple>

#include "geometry/vexa_math_helper.h"

namespace {

constexpr size_t kMostRingsWithoutColumns = 500;

struct ColumnElement : PartProcElementBase<int> {
    PathsContainIntSortPath record;
};

}  // namespace

bool PathsContainIntSortPath::operator<(const PathsContainIntSortPath& other) const {
    return std::tuple(other.box.width() + other.box.height(), other.absoluteArea2, ring) <
           std::tuple(box.width() + box.height(), absoluteArea2, other.ring);
}

void PathsContainInt::clear() {
    records_.clear();
    clearForest();
    depth.clear();
}

void PathsContainInt::determineContainment(Rings& rings, bool keep, bool useGiven, const std::vector<bool>& given) {
    const std::vector<bool> flags = useGiven ? given : std::vector<bool>();  // `given` may be our own list
    clear();
    if (rings.empty()) return;
    describe(rings);
    takeOrientation(rings, keep, useGiven, flags, [&](size_t ring) -> bool { return clockwise_[ring]; });
    if (rings.size() <= kMostRingsWithoutColumns) {
        nestGlobally(rings);
    } else {
        nestByColumns(rings);
    }
    if (!keep) alternateOrientation(rings);
}

void PathsContainInt::determineContainment(const Rings& rings) {
    describe(rings);
    nestByColumns(rings);
}

void PathsContainInt::describe(const Rings& rings) {
    records_.clear();
    clockwise_.clear();
    for (const std::vector<PairInt>& ring : rings) {
        const int64_t area2 = VexaMathHelper::area2(ring);
        records_.push_back({static_cast<int>(records_.size()), GridBox::around(ring), std::abs(area2)});
        clockwise_.push_back(area2 < 0);
    }
}

bool PathsContainInt::adoptIfInside(const Rings& rings, const PathsContainIntSortPath& outer,
                                    const PathsContainIntSortPath& inner) {
    if (!outer.box.contains(inner.box) || !VexaMathHelper::pathContainPathInt(rings[outer.ring], rings[inner.ring])) {
        return false;
    }
    adopt(outer.ring, inner.ring);
    return true;
}

void PathsContainInt::nestGlobally(const Rings& rings) {
    startForest(rings.size());
    std::sort(records_.begin(), records_.end());
    walkSorted(records_, [&](const auto& outer, const auto& inner) { return adoptIfInside(rings, outer, inner); });
}

void PathsContainInt::nestByColumns(const Rings& rings) {
    startForest(rings.size());
    std::vector<ColumnElement> elements;
    elements.reserve(records_.size());
    PartProcess<int>::Elements intervals;
    partition_.lowX = GridBox::kFar;
    partition_.highX = -GridBox::kFar;
    for (const PathsContainIntSortPath& record : records_) {
        elements.push_back({{record.box.minX, record.box.maxX}, record});
        intervals.push_back(&elements.back());
        partition_.lowX = std::min(partition_.lowX, record.box.minX);
        partition_.highX = std::max(partition_.highX, record.box.maxX);
    }
    partition_.minWidth = minColumnWidth_;
    partition_.maxCount = truncateTo(std::sqrt(static_cast<double>(rings.size())) - 10);
    partition_.genColumns(intervals);

    // A ring's parent is settled in the first column that holds it, since every ring around it is in that column too.
    for (const PartProcess<int>::Elements& column : partition_.columns) {
        records_.clear();
        for (PartProcElementBase<int>* interval : column) {
            PathsContainIntSortPath& record = static_cast<ColumnElement*>(interval)->record;
            records_.push_back(record);
            record.placed = true;
        }
        if (std::ranges::all_of(records_, &PathsContainIntSortPath::placed)) continue;
        std::sort(records_.begin(), records_.end());
        walkSorted(records_, [&](const auto& outer, const auto& inner) {
            return inner.placed ? parent[inner.ring] == outer.ring : adoptIfInside(rings, outer, inner);
        });
    }
    partition_.columns.clear();
}

void PathsContainInt::mark(int ring) {
    dropMarks[ring] = true;
    for (const int child : children[ring]) mark(child);
}

/// Sets the drop marks that `method` asks for at one ring, and returns the count with which its children start.
int PathsContainInt::applyMethod(int ring, int parentRing, PathBoolOpRetainMethod method, int count, bool parentCcw) {
    const bool ccw = orientation[ring];
    const int inside = count + (ccw ? 1 : -1);
    const auto dropIf = [&](bool condition, int which) {
        if (condition && which >= 0) dropMarks[which] = true;
    };

    using enum PathBoolOpRetainMethod;
    switch (method) {
        case Alternating:
            dropIf(ccw == parentCcw, ring);
            break;
        case AlternatingInnerHole:
            dropIf(ccw == parentCcw, ccw ? ring : parentRing);
            break;
        case NonNegative:
            dropIf(inside == -1, ring);
            return inside == -1 ? 0 : inside;
        case Union:
            dropIf(inside != (ccw ? 1 : 0), ring);
            break;
        case All:
            break;
        case Intersection:
            dropIf(ccw ? inside != 2 : inside <= 0, ring);
            break;
        case InnermostOverlap:
            dropIf(ccw, inside >= 2 ? parentRing : ring);
            dropIf(!ccw && (inside < 1 || !parentCcw || (parentRing >= 0 && dropMarks[parentRing])), ring);
            break;
        case NotPositive:
            dropIf(inside >= 1, ring);
            break;
        case NonZero:
            dropIf(inside == 0, ring);
            break;
    }
    return inside;
}

void PathsContainInt::mark(int ring, int parentRing, PathBoolOpRetainMethod method, int count, bool parentCcw) {
    const int inside = applyMethod(ring, parentRing, method, count, parentCcw);
    for (const int child : children[ring]) mark(child, ring, method, inside, orientation[ring]);
}

void PathsContainInt::mark_slice(int ring, int parentRing, PathBoolOpRetainMethod method, int count, bool parentCcw,
                                 int& counter) {
    if (parentRing < 0 && !orientation[ring]) {
        mark(ring);
        return;
    }
    using enum PathBoolOpRetainMethod;
    const bool applies = method == Alternating || method == NonNegative || method == Union;
    ++counter;
    const int inside = applyMethod(ring, parentRing, applies ? method : All, count, parentCcw);
    if (applies && !dropMarks[ring]) visitNumbers[ring] = counter;
    for (const int child : children[ring]) mark_slice(child, ring, method, inside, orientation[ring], counter);
}
