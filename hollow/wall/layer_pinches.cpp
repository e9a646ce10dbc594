#include "hollow/wall/layer_pinches.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/triangulation/point_key_index.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/wall/shared_layer.h"

namespace {

using Lists = std::vector<std::vector<FVector3D>*>;

/// A triangle's edge that lies in the layer.
struct LayerEdge {
    std::uint64_t low, high;  // the grid keys of its ends, the lesser first
    int side;
    std::vector<FVector3D>* list;
    std::size_t at;  // the triangle's first corner in `list`
    int k;           // the edge runs from corner k to the next
};

/// The pinched edges of one layer, and the lifting of one side off each.
class Pinches {
public:
    Pinches(const std::array<Lists, 2>& sides, float z, double scale) : sides_(sides), z_(z), scale_(scale) {}

    int lift() {
        if (!mayPinch()) return 0;
        std::vector<LayerEdge> edges = edgesInLayer();
        std::ranges::sort(edges, {}, [](const LayerEdge& e) { return std::tie(e.low, e.high, e.side); });
        int lifted = 0;
        for (std::size_t first = 0; first < edges.size();) {
            std::size_t end = first;
            while (end < edges.size() && edges[end].low == edges[first].low && edges[end].high == edges[first].high) {
                ++end;
            }
            const std::span<const LayerEdge> faces(edges.data() + first, end - first);
            first = end;
            // Two faces of each side: each side's surface passes through the edge.
            if (faces.size() != 4 || faces[1].side != 0 || faces[2].side != 1) continue;
            lifted += liftAt(faces);
        }
        for (auto& [list, corners] : added_) list->insert(list->end(), corners.begin(), corners.end());
        return lifted;
    }

private:
    PairInt grid(const FVector3D& corner) const {
        return SharedLayer::gridPointOf(FVector2D(corner.x, corner.y), scale_);
    }

    /// Calls `visit(edge)` for each of the side's triangle edges that lie in the layer, list by list.
    template <class Visit>
    void forEachEdgeInLayer(int side, Visit&& visit) const {
        for (std::vector<FVector3D>* list : sides_[side]) {
            for (std::size_t i = 0; i + 2 < list->size(); i += 3) {
                const FVector3D* corner = list->data() + i;
                const int inLayer = (corner[0].z == z_) + (corner[1].z == z_) + (corner[2].z == z_);
                if (inLayer < 2) continue;
                std::array<std::uint64_t, 3> keys{};
                for (int k = 0; k < 3; ++k) {
                    if (corner[k].z == z_) keys[k] = VexaMathHelper::pntKey(grid(corner[k]));
                }
                for (int k = 0; k < 3; ++k) {
                    const int next = (k + 1) % 3;
                    if (corner[k].z != z_ || corner[next].z != z_) continue;
                    visit(LayerEdge{std::min(keys[k], keys[next]), std::max(keys[k], keys[next]), side, list, i, k});
                }
            }
        }
    }

    std::vector<LayerEdge> edgesInLayer() const {
        std::vector<LayerEdge> edges;
        for (const int side : {0, 1}) forEachEdgeInLayer(side, [&](const LayerEdge& edge) { edges.push_back(edge); });
        return edges;
    }

    /// Whether some edge in the layer may have faces of both sides, two of each. Most layers have none, and are
    /// spared sorting all their edges; most have no edge with two faces of the first side even, and are spared
    /// looking at the second. Edges are counted by a hash of their ends, so two edges whose ends hash alike count
    /// together, which can only find more.
    bool mayPinch() const {
        const auto hashed = [](const LayerEdge& edge) {
            return edge.low * 0x9E3779B97F4A7C15ull ^ std::rotl(edge.high, 31);
        };
        constexpr int kTwice = 2;  // faces of the first side on one edge that are enough to count
        PointKeyIndex faces;       // by hashed edge: faces of the first side up to twice, then those of the second
        std::size_t triangles = 0;
        for (const std::vector<FVector3D>* list : sides_[0]) triangles += list->size() / 3;
        faces.reserve(triangles);
        bool twice = false;
        forEachEdgeInLayer(0, [&](const LayerEdge& edge) {
            const std::uint64_t key = hashed(edge);
            const int counted = std::min(std::max(faces.find(key), 0) + 1, kTwice);
            faces.set(key, counted);
            twice = twice || counted == kTwice;
        });
        if (!twice) return false;
        bool found = false;
        forEachEdgeInLayer(1, [&](const LayerEdge& edge) {
            const std::uint64_t key = hashed(edge);
            const int counted = faces.find(key);
            if (counted < kTwice) return;
            faces.set(key, counted + 1);
            found = found || counted + 1 == 2 * kTwice;
        });
        return found;
    }

    /// The side whose faces leave the layer upward first, so that a ceiling rises rather than a floor sinks.
    std::array<int, 2> order(std::span<const LayerEdge> faces) const {
        const auto rises = [&](int side) {
            return std::ranges::any_of(faces.subspan(2 * static_cast<std::size_t>(side), 2),
                                       [&](const LayerEdge& e) { return (*e.list)[e.at + (e.k + 2) % 3].z > z_; });
        };
        return rises(1) && !rises(0) ? std::array{1, 0} : std::array{0, 1};
    }

    bool liftAt(std::span<const LayerEdge> faces) {
        for (const int side : order(faces)) {
            const LayerEdge &one = faces[2 * static_cast<std::size_t>(side)],
                            &other = faces[2 * static_cast<std::size_t>(side) + 1];
            if (std::ranges::any_of(touched_, [&](const auto& t) {
                    return t == std::pair(one.list, one.at) || t == std::pair(other.list, other.at);
                })) {
                continue;
            }
            if (liftMiddle(one, other)) {
                touched_.emplace_back(one.list, one.at);
                touched_.emplace_back(other.list, other.at);
                return true;
            }
        }
        return false;
    }

    /// Splits the side's two faces on the edge at a point in the middle of it, lifted halfway to the layer that the
    /// side's faces slope to. False where the faces do not pass through the edge as one surface seen from above, or lie
    /// flat, or no grid point near the middle leaves all four pieces turning as they did.
    bool liftMiddle(const LayerEdge& one, const LayerEdge& other) {
        FVector3D* f = one.list->data() + one.at;
        FVector3D* g = other.list->data() + other.at;
        const FVector3D p = f[one.k], r = f[(one.k + 1) % 3], x = f[(one.k + 2) % 3];
        if (!(g[other.k] == r && g[(other.k + 1) % 3] == p)) return false;  // both run the edge one way
        const FVector3D y = g[(other.k + 2) % 3];
        const float far = x.z != z_ ? x.z : y.z;
        if (far == z_) return false;
        const PairInt gp = grid(p), gr = grid(r), gx = grid(x), gy = grid(y);
        const int turn = turnSign(gp, gr, gx);
        if (turn == 0 || turnSign(gr, gp, gy) != turn) return false;
        const std::optional<PairInt> middle = middleSeeing(gp, gr, gx, gy, turn);
        if (!middle) return false;
        const FVector3D m(SharedLayer::laidPoint(*middle, scale_), z_ + (far - z_) / 2);
        f[0] = p, f[1] = m, f[2] = x;
        g[0] = r, g[1] = m, g[2] = y;
        std::vector<FVector3D>& added = addedTo(one.list);
        added.insert(added.end(), {m, r, x});
        std::vector<FVector3D>& addedOther = addedTo(other.list);
        addedOther.insert(addedOther.end(), {m, p, y});
        return true;
    }

    /// A grid point next to the middle of p r from which the pieces (p, m, x), (m, r, x), (r, m, y), (m, p, y) all turn
    /// `turn` ways.
    static std::optional<PairInt> middleSeeing(const PairInt& p, const PairInt& r, const PairInt& x, const PairInt& y,
                                               int turn) {
        const PairInt centre{static_cast<int32_t>((int64_t{p.x} + r.x) / 2),
                             static_cast<int32_t>((int64_t{p.y} + r.y) / 2)};
        for (const int dx : {0, 1, -1}) {
            for (const int dy : {0, 1, -1}) {
                const PairInt m{centre.x + dx, centre.y + dy};
                if (turnSign(p, m, x) == turn && turnSign(m, r, x) == turn && turnSign(r, m, y) == turn &&
                    turnSign(m, p, y) == turn) {
                    return m;
                }
            }
        }
        return std::nullopt;
    }

    std::vector<FVector3D>& addedTo(std::vector<FVector3D>* list) {
        const auto at =
            std::ranges::find(added_, list, &std::pair<std::vector<FVector3D>*, std::vector<FVector3D>>::first);
        return at != added_.end() ? at->second : added_.emplace_back(list, std::vector<FVector3D>{}).second;
    }

    const std::array<Lists, 2>& sides_;
    const float z_;
    const double scale_;
    std::vector<std::pair<std::vector<FVector3D>*, std::size_t>> touched_;           // triangles split already
    std::vector<std::pair<std::vector<FVector3D>*, std::vector<FVector3D>>> added_;  // by list: the pieces to append
};

}  // namespace

int liftPinchedEdges(const std::array<std::vector<std::vector<FVector3D>*>, 2>& sides, float z, double scale) {
    return Pinches(sides, z, scale).lift();
}
