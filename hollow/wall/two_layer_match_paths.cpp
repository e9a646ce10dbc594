#include "hollow/wall/two_layer_match_paths.h"

#include <algorithm>
#include <unordered_set>

#include "geometry/vexa_math_helper.h"

namespace {

constexpr double kTreeMargin = 0.1;      // mm of room round the contours, so that each segment lies inside the tree
constexpr double kSearchMargin = 0.002;  // mm; a segment's box is searched this much wider, to find those it touches

/// Whether a side of `ring` touches or crosses one of `other`, whose box is `otherBox`: a sweep along x.
bool ringsMeet(const std::vector<FVector2D>& ring, const std::vector<FVector2D>& other, const BoundBox2D& otherBox) {
    struct Side {
        FVector2D a;
        FVector2D b;
        bool ofOther = false;
        float left() const { return std::min(a.x, b.x); }
        float right() const { return std::max(a.x, b.x); }
    };
    std::vector<Side> sides;
    const auto addSides = [&](const std::vector<FVector2D>& points, bool ofOther) {
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Side side{points[k], points[(k + 1) % points.size()], ofOther};
            if (ofOther || BoundBox2D(side.a, side.b).overlap(otherBox)) sides.push_back(side);
        }
    };
    addSides(ring, false);
    addSides(other, true);
    std::ranges::sort(sides, {}, &Side::left);
    std::vector<const Side*> openOfRing, openOfOther;  // the sides that the sweep has reached and not yet passed
    for (const Side& side : sides) {
        std::vector<const Side*>& across = side.ofOther ? openOfRing : openOfOther;
        std::erase_if(across, [&](const Side* passed) { return passed->right() < side.left(); });
        for (const Side* candidate : across) {
            if (VexaMathHelper::segInterSeg(side.a, side.b, candidate->a, candidate->b, /*bbox=*/true)) return true;
        }
        (side.ofOther ? openOfOther : openOfRing).push_back(&side);
    }
    return false;
}

}  // namespace

void TwoLayerMatchPaths::clear() {
    tree_.reset();
    segments_.clear();
    paths_ = {};
    boxes_ = {};
    matchesA.clear();
    matchesB.clear();
}

void TwoLayerMatchPaths::match(bool ccwOnly, const Contours& layerA, const Contours& layerB, bool useGivenBox,
                               const BoundBox2D& box) {
    ccwOnly_ = ccwOnly;
    clear();
    BoundBox2D extent;
    for (const int layer : {0, 1}) {
        for (const auto& contour : layer == 0 ? layerA : layerB) {
            paths_[layer].push_back({&contour, VexaMathHelper::area(contour) >= 0});
            if (takesPart(paths_[layer].back())) extent.combine(contour);
        }
    }
    bounds_ = useGivenBox ? box : extent.offsetCpy(kTreeMargin);
    init();
    match();
}

void TwoLayerMatchPaths::init() {
    tree_ = std::make_unique<TwoLayerMatchPathsSegTree>(bounds_);
    std::array<std::size_t, 2> segments{};
    for (const int layer : {0, 1}) {
        for (const TwoLayerMatchPathsPath& path : paths_[layer]) {
            const std::vector<FVector2D>& points = *path.points;
            if (points.empty() || !takesPart(path)) continue;
            segments[layer] += points.size() - 1 + (points.back() != points.front() ? 1 : 0);
        }
    }
    // The segments of the layer with fewer look for those of the other, which alone go into the tree: a leaf reports
    // them in the order that it would among both layers'.
    queryLayer_ = 2 * segments[1] <= segments[0] + segments[1] ? 1 : 0;
    segments_.reserve(segments[0] + segments[1]);
    for (const int layer : {0, 1}) {
        for (int path = 0; path < std::ssize(paths_[layer]); ++path) {
            const std::vector<FVector2D>& points = *paths_[layer][path].points;
            if (points.empty() || !takesPart(paths_[layer][path])) continue;
            for (std::size_t k = 1; k < points.size(); ++k) addSegment(layer, path, points[k - 1], points[k]);
            if (points.back() != points.front()) addSegment(layer, path, points.back(), points.front());
        }
        matchesOf(layer).resize(paths_[layer].size());
    }
}

void TwoLayerMatchPaths::addSegment(int layer, int path, const FVector2D& a, const FVector2D& b) {
    TwoLayerMatchPathsSeg& segment = segments_.emplace_back();
    segment.layer = layer;
    segment.path = path;
    segment.ccw = paths_[layer][path].ccw;
    segment.a = a;
    segment.b = b;
    if (layer != queryLayer_) tree_->insert(&segment, BoundBox2D(a, b));
}

void TwoLayerMatchPaths::match() {
    matchTouching();

    std::vector<Entry> outers;
    std::vector<Entry> holes;
    for (const int layer : {0, 1}) {
        for (int path = 0; path < std::ssize(paths_[layer]); ++path) {
            const BoundBox2D& box = boxes_[layer].emplace_back(*paths_[layer][path].points);
            (paths_[layer][path].ccw ? outers : holes)
                .push_back({layer, path, box, box.size().x + box.size().y, !matchesOf(layer)[path].empty()});
        }
    }
    if (!ccwOnly_) {
        std::sort(holes.begin(), holes.end());
        match(holes, /*ccw=*/false);
    }
    std::sort(outers.begin(), outers.end());
    match(outers, /*ccw=*/true);
}

void TwoLayerMatchPaths::matchTouching() {
    std::unordered_set<uint64_t> joined;
    for (const TwoLayerMatchPathsSeg& s : segments_) {
        if (s.layer != queryLayer_) continue;
        const BoundBox2D near = BoundBox2D(s.a, s.b).offsetCpy(kSearchMargin);
        tree_->search(near);
        for (const QuadTreeDataBase* item : tree_->getSearched()) {
            const auto& t = static_cast<const TwoLayerMatchPathsSeg&>(*item);
            if (t.ccw != s.ccw || !near.overlap(BoundBox2D(t.a, t.b))) continue;
            const uint64_t pair = VexaMathHelper::edgeKey2(s.path, t.path);
            if (joined.contains(pair) || !VexaMathHelper::segInterSeg(s.a, s.b, t.a, t.b, /*bbox=*/false)) continue;
            joined.insert(pair);
            join(s.layer, s.path, t.path);
        }
    }
}

void TwoLayerMatchPaths::match(const std::vector<Entry>& entries, bool ccw) {
    // Larger contours first. An island in a hole of one layer goes on as what lies under it in the other: the solid,
    // or nothing if that is a hole too (`inHoleOf`). A contour that a larger one has claimed still claims the smaller
    // ones that it holds: a cap that reaches from a boss over the edge of the hole round it goes on as both.
    std::vector<bool> claimed(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const int otherLayer = entry.layer == 0 ? 1 : 0;
        for (std::size_t k = i + 1; k < entries.size(); ++k) {
            const Entry& other = entries[k];
            if (other.layer != otherLayer || other.matched || claimed[k] || !contains(entry, other, ccw) ||
                inHoleOf(entry, other, ccw)) {
                continue;
            }
            claimed[k] = true;
            join(entry.layer, entry.path, other.path);
        }
    }
}

void TwoLayerMatchPaths::join(int layer, int path, int partner) {
    matchesOf(layer)[path].push_back(partner);
    matchesOf(layer == 0 ? 1 : 0)[partner].push_back(path);
}

bool TwoLayerMatchPaths::contains(const Entry& outer, const Entry& inner, bool ccw) const {
    return outer.box.contain(inner.box) &&
           VexaMathHelper::pathContainPath(*paths_[outer.layer][outer.path].points,
                                           *paths_[inner.layer][inner.path].points, ccw);
}

bool TwoLayerMatchPaths::inHoleOf(const Entry& outer, const Entry& inner, bool ccw) const {
    // A section that lies in a hole of the other layer's section goes on as an island in that hole, if as anything:
    // a ball hung in a socket is no part of the socket, however near below it the socket begins. A section that
    // reaches across the hole's edge lies partly under the solid round the hole, and goes on as that solid.
    const std::vector<FVector2D>& around = *paths_[outer.layer][outer.path].points;
    const std::vector<FVector2D>& within = *paths_[inner.layer][inner.path].points;
    for (int hole = 0; hole < std::ssize(paths_[outer.layer]); ++hole) {
        const TwoLayerMatchPathsPath& path = paths_[outer.layer][hole];
        const BoundBox2D& box = boxes_[outer.layer][hole];
        if (path.ccw == ccw || !box.contain(inner.box) || !outer.box.contain(box)) continue;
        // A hole of a ring within one of `outer`'s holes lies inside `outer` too: what lies in it lies in that hole.
        if (VexaMathHelper::pathContainPath(*path.points, within, ccw) &&
            VexaMathHelper::pathContainPath(around, *path.points, path.ccw) &&
            !ringsMeet(*path.points, within, inner.box)) {
            return true;
        }
    }
    return false;
}
