#include "hollow/seams/junction_split.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "hollow/seams/corner_buckets.h"
#include "hollow/seams/ring_fill.h"

namespace seam {

namespace {

double distanceToLine(const Soup& soup, std::uint32_t vertex, std::uint32_t from, std::uint32_t to) {
    const DVector3D a = at(soup, from), along = at(soup, to) - a;
    return DVector3D::crossProduct(at(soup, vertex) - a, along).length() / along.length();
}

/// Whether each piece faces the way of the triangle that it is cut from, and has an inside.
bool keepsFacing(const Soup& soup, const std::vector<Triangle>& pieces, const DVector3D& facing) {
    return std::ranges::all_of(pieces, [&](const Triangle& piece) {
        const DVector3D a = at(soup, piece[0]);
        return DVector3D::dotProduct(DVector3D::crossProduct(at(soup, piece[1]) - a, at(soup, piece[2]) - a), facing) >
               0;
    });
}

/// The triangles that replace triangle `t`, whose corners, with the split points of its edges, run round `ring`: a fan
/// from its third corner when only the edge from corner `lastSplit` is split, else from a new vertex at its centre.
/// Where split points lie beside a thin triangle, outside it, such a fan would fold over: then the ring is cut into
/// ears in the triangle's own plane, and where that cannot be done either, there is none (nullopt) and the triangle
/// stays whole. Empty where the triangle is a sliver whose third corner splits the edge across, and nothing else does.
std::optional<std::vector<Triangle>> fanOver(Soup& soup, const Triangle& t, std::vector<std::uint32_t>& ring,
                                             int splitEdges, int lastSplit) {
    const DVector3D facing = facingOf(soup, t);
    std::vector<Triangle> fan;
    if (splitEdges == 1) {
        // From the first corner of the split edge along it, to its other end.
        std::ranges::rotate(ring, std::ranges::find(ring, t[lastSplit]));
        const std::uint32_t apex = t[(lastSplit + 2) % 3];
        const std::uint32_t end = t[(lastSplit + 1) % 3];
        bool apexOnEdge = false;
        for (std::size_t k = 0; ring[k] != end; ++k) {
            // A sliver's third corner may lie on the split edge itself; the pieces that reach it there run their edges
            // both ways, and cancel out.
            if (ring[k] == apex || ring[k + 1] == apex) {
                apexOnEdge = true;
                continue;
            }
            fan.push_back({ring[k], ring[k + 1], apex});
        }
        if (apexOnEdge || keepsFacing(soup, fan, facing)) return fan;
    } else {
        DVector3D centre;
        for (const std::uint32_t corner : t) centre += at(soup, corner) / 3.0;
        const auto middle = static_cast<std::uint32_t>(soup.vertices.size());
        soup.vertices.emplace_back(centre);
        for (std::size_t k = 0; k < ring.size(); ++k) fan.push_back({ring[k], ring[(k + 1) % ring.size()], middle});
        if (keepsFacing(soup, fan, facing)) return fan;
        soup.vertices.pop_back();
    }

    std::vector<DVector3D> corners(ring.size());
    std::ranges::transform(ring, corners.begin(), [&](std::uint32_t vertex) { return at(soup, vertex); });
    const std::vector<DVector3D> beyond(ring.size(), facing);
    std::vector<std::array<int, 3>> ears;
    if (!fillRing(corners, beyond, std::numeric_limits<double>::infinity(), ears)) return std::nullopt;
    fan.clear();
    for (const auto& [a, b, c] : ears) fan.push_back({ring[a], ring[b], ring[c]});
    return fan;
}

/// Keeps a split point that lies on two edges of triangle `t`, near the corner where they meet, on the nearer one only:
/// the fan would otherwise reach it twice, once each way round, and fold.
void keepOnNearestEdge(const Soup& soup, const Triangle& t, std::vector<std::uint32_t>& ring,
                       std::vector<int>& edgeOf) {
    const auto distanceTo = [&](std::uint32_t vertex, int edge) {
        return distanceToLine(soup, vertex, t[edge], t[(edge + 1) % 3]);
    };
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (edgeOf[i] < 0) continue;
        for (std::size_t j = i + 1; j < ring.size(); ++j) {
            // A corner of the triangle on its own split edge is left to `fanOver`.
            if (ring[j] != ring[i] || edgeOf[j] < 0) continue;
            const std::size_t farther = distanceTo(ring[j], edgeOf[j]) < distanceTo(ring[i], edgeOf[i]) ? i : j;
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(farther));
            edgeOf.erase(edgeOf.begin() + static_cast<std::ptrdiff_t>(farther));
            if (farther == i) --i;
            break;
        }
    }
}

/// The points that split edges.
struct Splits {
    PointKeyIndex of;                                // by edge key, into `points`
    std::vector<std::vector<std::uint32_t>> points;  // from the lower vertex to the higher one
    // Few triangles have two corners at the ends of split edges, and only they can have such an edge.
    std::vector<std::uint8_t> endsSplit;  // by vertex

    bool reachesTwoCorners(const Triangle& t) const { return endsSplit[t[0]] + endsSplit[t[1]] + endsSplit[t[2]] >= 2; }
};

/// Where a split point of an edge lies beside the triangle, outside it near a corner, and nearer another edge of it,
/// that edge is split there as well, in both of its triangles: a fan that reached the point along the first edge
/// would fold. `keepOnNearestEdge` then keeps it on that edge alone.
void splitBesideCorners(const Soup& soup, Splits& splits) {
    struct Beside {
        std::uint32_t low, high, point;
    };
    std::vector<Beside> found;
    for (const Triangle& t : soup.triangles) {
        if (!splits.reachesTwoCorners(t) || isDegenerate(t)) continue;
        for (int k = 0; k < 3; ++k) {
            const int split = splits.of.find(edgeKey(t[k], t[(k + 1) % 3]));
            if (split == PointKeyIndex::kAbsent) continue;
            for (const std::uint32_t point : splits.points[split]) {
                const double own = distanceToLine(soup, point, t[k], t[(k + 1) % 3]);
                for (const int other : {(k + 1) % 3, (k + 2) % 3}) {
                    const std::uint32_t a = t[other], b = t[(other + 1) % 3];
                    if (point == a || point == b || distanceToLine(soup, point, a, b) >= own) continue;
                    if (placeOnEdge(soup, point, a, b)) found.push_back({std::min(a, b), std::max(a, b), point});
                }
            }
        }
    }
    for (const auto& [low, high, point] : found) {
        const int split = splits.of.findOrAdd(edgeKey(low, high), static_cast<int>(splits.points.size()));
        if (split == std::ssize(splits.points)) splits.points.emplace_back();
        std::vector<std::uint32_t>& on = splits.points[split];
        if (std::ranges::find(on, point) != on.end()) continue;
        on.push_back(point);
        const DVector3D from = at(soup, low), along = at(soup, high) - from;
        std::ranges::sort(on, {}, [&](std::uint32_t v) { return DVector3D::dotProduct(at(soup, v) - from, along); });
        splits.endsSplit[low] = splits.endsSplit[high] = 1;
    }
}

/// The corners of triangle `t` with the split points of its edges, in its order, each with the edge that it splits
/// (-1 for a corner).
void ringOf(const Triangle& t, const Splits& splits, std::vector<std::uint32_t>& ring, std::vector<int>& edgeOf) {
    ring.clear();
    edgeOf.clear();
    for (int k = 0; k < 3; ++k) {
        const std::uint32_t from = t[k], to = t[(k + 1) % 3];
        ring.push_back(from);
        edgeOf.push_back(-1);
        const int split = splits.of.find(edgeKey(from, to));
        if (split == PointKeyIndex::kAbsent) continue;
        const std::vector<std::uint32_t>& on = splits.points[split];
        if (from < to) {
            ring.insert(ring.end(), on.begin(), on.end());
        } else {
            ring.insert(ring.end(), on.rbegin(), on.rend());
        }
        edgeOf.resize(ring.size(), k);
    }
}

}  // namespace

bool splitAtJunctions(Soup& soup, EdgeBalance& balance, const std::vector<OpenEdge>& open) {
    if (open.empty()) return false;
    const CornerBuckets buckets(soup, open);
    Splits splits;
    splits.of.reserve(open.size());
    splits.endsSplit.assign(soup.vertices.size(), 0);
    for (const auto& edge : open) {
        std::vector<std::uint32_t> on = buckets.onEdge(edge.low, edge.high);
        if (on.empty()) continue;
        splits.of.set(edgeKey(edge.low, edge.high), static_cast<int>(splits.points.size()));
        splits.points.push_back(std::move(on));
        splits.endsSplit[edge.low] = splits.endsSplit[edge.high] = 1;
    }
    if (splits.points.empty()) return false;
    splitBesideCorners(soup, splits);

    const std::size_t count = soup.triangles.size();
    std::vector<std::uint32_t> ring;
    std::vector<int> edgeOf;  // by place in the ring
    for (std::size_t i = 0; i < count; ++i) {
        const Triangle t = soup.triangles[i];
        if (!splits.reachesTwoCorners(t)) continue;
        if (isDegenerate(t)) continue;  // its edges cancel out
        ringOf(t, splits, ring, edgeOf);
        keepOnNearestEdge(soup, t, ring, edgeOf);
        int splitEdges = 0, lastSplit = 0;
        for (int k = 0; k < 3; ++k) {
            if (std::ranges::find(edgeOf, k) == edgeOf.end()) continue;
            ++splitEdges;
            lastSplit = k;
        }
        if (splitEdges == 0) continue;

        const std::optional<std::vector<Triangle>> pieces = fanOver(soup, t, ring, splitEdges, lastSplit);
        if (!pieces) continue;
        const std::vector<Triangle>& fan = *pieces;
        balance.run(t, -1);
        if (fan.empty()) {
            drop(soup, i);
            continue;
        }
        soup.triangles[i] = fan.front();
        soup.replaced.push_back(i);
        soup.triangles.insert(soup.triangles.end(), fan.begin() + 1, fan.end());
        for (const Triangle& piece : fan) balance.run(piece, 1);
    }
    return true;
}

}  // namespace seam
