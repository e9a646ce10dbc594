// Pieces of a surface that were built apart meet in two kinds of seam. Where one piece put a corner on the other's
// edge, the edge is run once whole and once in parts: a T-junction, which splitting the whole edge mends. Where the
// pieces missed each other, a narrow ring of edges is run one way only, and a fill of its own mends it.

#include "hollow/seam_closing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>

#include "foundation/huge_pages.h"
#include "foundation/mesh/weld_table.h"
#include "geometry/triangulation/point_key_index.h"
#include "hollow/ring_fill.h"

namespace {

// mm; a corner this near an edge lies on it. Contours are noded on grids as fine as 0.002 mm, which moves a corner by
// up to that much along each axis.
constexpr double kOnEdge = 0.0015;
// mm; how far a fill may reach from the ring that it closes. Pieces that miss each other leave slivers; a wider ring
// is an opening, and a fill would cover what should stay open, or cut through the solid where the ring is curved.
constexpr double kWidestGap = 0.01;
constexpr double kCellSize = 1.0;  // mm; buckets of the corners of open edges
constexpr int kSplitRounds = 4;    // a split can bring another corner onto a new edge
// On a closed surface of triangles, each vertex is a corner of six of them on average.
constexpr std::size_t kCornersPerVertex = 6;

using Triangle = std::array<std::uint32_t, 3>;

struct Soup {
    std::vector<FVector3D> vertices;
    std::vector<Triangle> triangles;    // the given ones in their order, then those added
    std::vector<std::size_t> replaced;  // triangles that were changed in place
    std::vector<std::size_t> dropped;   // triangles whose edges all cancel out once split, left as a single point
};

Soup weld(std::span<const FVector3D> corners) {
    static_assert(WeldTable::kBatch % 3 == 0);
    Soup soup;
    soup.triangles = largeVector<Triangle>(corners.size() / 3);
    WeldTable table;
    table.reserve(corners.size() / kCornersPerVertex);
    reserveLarge(soup.vertices, corners.size() / kCornersPerVertex);
    std::array<FVector3D, WeldTable::kBatch> batch;
    std::array<std::uint32_t, WeldTable::kBatch> positions{};
    const std::size_t count = 3 * soup.triangles.size();
    for (std::size_t start = 0; start < count; start += WeldTable::kBatch) {
        const std::size_t n = std::min(WeldTable::kBatch, count - start);
        // Adding zero turns -0 into 0, which is the same point.
        for (std::size_t i = 0; i < n; ++i) batch[i] = corners[start + i] + FVector3D(0, 0, 0);
        table.weld(std::span(batch.data(), n), soup.vertices, positions.data());
        for (std::size_t i = 0; i < n; ++i) soup.triangles[(start + i) / 3][(start + i) % 3] = positions[i];
    }
    return soup;
}

/// Writes the soup over the corners that it was welded from, of which the first `given` triangles are still in place.
void writeBack(const Soup& soup, std::size_t given, std::vector<FVector3D>& corners) {
    const auto write = [&](std::size_t t) {
        for (int k = 0; k < 3; ++k) corners[3 * t + k] = soup.vertices[soup.triangles[t][k]];
    };
    corners.resize(3 * given);
    // Welding changes no point but -0, into 0.
    for (FVector3D& corner : corners) corner += FVector3D(0, 0, 0);
    for (const std::size_t t : soup.replaced) {
        if (t < given) write(t);
    }
    corners.resize(3 * soup.triangles.size());
    for (std::size_t t = given; t < soup.triangles.size(); ++t) write(t);
    if (soup.dropped.empty()) return;

    std::vector<bool> isDropped(soup.triangles.size());
    for (const std::size_t t : soup.dropped) isDropped[t] = true;
    std::size_t kept = 0;
    for (std::size_t t = 0; t < soup.triangles.size(); ++t) {
        if (isDropped[t]) continue;
        std::copy_n(corners.begin() + static_cast<std::ptrdiff_t>(3 * t), 3,
                    corners.begin() + static_cast<std::ptrdiff_t>(3 * kept++));
    }
    corners.resize(3 * kept);
}

std::uint64_t edgeKey(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::uint64_t>(std::min(a, b)) << 32 | std::max(a, b);
}

/// For each edge, how often it is run from its lower to its higher vertex, less how often back. Open edges come back in
/// the order in which their edges were first run.
class Balance {
public:
    struct OpenEdge {
        std::uint32_t low, high;
        int excess;
    };

    /// Runs each triangle of the soup once. The edges are grouped by their lower vertex: a flat table that a mesh of
    /// millions of edges fills without hashing, and that stays in cache where neighbouring triangles share vertices.
    explicit Balance(const Soup& soup);

    void run(std::uint32_t from, std::uint32_t to, int times) {
        if (from == to) return;
        const int way = from < to ? times : -times;
        const std::uint32_t low = std::min(from, to), high = std::max(from, to);
        if (const std::optional<std::uint32_t> edge = counted(low, high)) {
            edges_[*edge].excess += way;
            if (!listed_[*edge]) {
                listed_[*edge] = true;
                maybeOpen_.push_back({edges_[*edge].firstRun, low, *edge});
            }
            return;
        }
        const auto next = static_cast<int>(later_.size());
        const int edge = laterIndex_.findOrAdd(edgeKey(low, high), next);
        if (edge == next) later_.push_back({low, high, 0});
        later_[edge].excess += way;
    }
    void run(const Triangle& t, int times) {
        for (int k = 0; k < 3; ++k) run(t[k], t[(k + 1) % 3], times);
    }

    std::vector<OpenEdge> openEdges();

private:
    struct Edge {
        std::uint32_t high;
        std::uint32_t firstRun;  // corner of the soup that first runs it: three for each triangle
        int excess;
    };

    struct Counted {
        std::uint32_t firstRun, low, index;  // into `edges_`
    };

    /// Where the edge is in the table, if it is among those of the soup that the table was made from.
    std::optional<std::uint32_t> counted(std::uint32_t low, std::uint32_t high) const {
        if (low + 1 >= firstEdgeOf_.size()) return std::nullopt;
        for (std::uint32_t e = firstEdgeOf_[low]; e < firstEdgeOf_[low + 1]; ++e) {
            if (edges_[e].high == high) return e;
        }
        return std::nullopt;
    }

    std::vector<std::uint32_t> firstEdgeOf_;  // by lower vertex, into `edges_`; one more than there are vertices
    std::vector<Edge> edges_;                 // by lower vertex, then in the order first run
    std::vector<Counted> maybeOpen_;          // open when counted, or run since, by first run
    std::vector<bool> listed_;                // by index into `edges_`: whether in `maybeOpen_`
    // Edges first run after the table was made, such as those of the fans of split triangles, in that order.
    PointKeyIndex laterIndex_;
    std::vector<OpenEdge> later_;
};

Balance::Balance(const Soup& soup) : firstEdgeOf_(soup.vertices.size() + 1, 0) {
    const auto eachRun = [&](auto onRun) {
        for (std::size_t i = 0; i < soup.triangles.size(); ++i) {
            const Triangle& t = soup.triangles[i];
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t from = t[k], to = t[(k + 1) % 3];
                if (from != to) onRun(from, to, static_cast<std::uint32_t>(3 * i + k));
            }
        }
    };
    // Count the runs from each lower vertex, then lay them out in place, each vertex's in the order of the corners.
    eachRun([&](std::uint32_t from, std::uint32_t to, std::uint32_t) { ++firstEdgeOf_[std::min(from, to) + 1]; });
    std::partial_sum(firstEdgeOf_.begin(), firstEdgeOf_.end(), firstEdgeOf_.begin());
    edges_ = largeVector<Edge>(firstEdgeOf_.back());
    std::vector<std::uint32_t> nextOf(firstEdgeOf_.begin(), firstEdgeOf_.end() - 1);
    eachRun([&](std::uint32_t from, std::uint32_t to, std::uint32_t corner) {
        edges_[nextOf[std::min(from, to)]++] = {std::max(from, to), corner, from < to ? 1 : -1};
    });

    // Merge the runs of each edge into its first. A vertex has few edges, and a search among them is quicker than a
    // sort.
    std::uint32_t kept = 0, begin = 0;
    for (std::size_t low = 0; low + 1 < firstEdgeOf_.size(); ++low) {
        const std::uint32_t end = firstEdgeOf_[low + 1];
        const std::uint32_t first = firstEdgeOf_[low] = kept;
        for (std::uint32_t r = begin; r < end; ++r) {
            const Edge run = edges_[r];
            const auto same = std::find_if(edges_.begin() + first, edges_.begin() + kept,
                                           [&](const Edge& edge) { return edge.high == run.high; });
            if (same != edges_.begin() + kept) {
                same->excess += run.excess;
            } else {
                edges_[kept++] = run;
            }
        }
        begin = end;
    }
    firstEdgeOf_.back() = kept;
    edges_.resize(kept);
    listed_.resize(kept);
    for (std::uint32_t low = 0; low + 1 < firstEdgeOf_.size(); ++low) {
        for (std::uint32_t e = firstEdgeOf_[low]; e < firstEdgeOf_[low + 1]; ++e) {
            if (edges_[e].excess == 0) continue;
            maybeOpen_.push_back({edges_[e].firstRun, low, e});
            listed_[e] = true;
        }
    }
}

std::vector<Balance::OpenEdge> Balance::openEdges() {
    std::ranges::sort(maybeOpen_, {}, &Counted::firstRun);
    std::erase_if(maybeOpen_, [&](const Counted& edge) {
        if (edges_[edge.index].excess != 0) return false;
        listed_[edge.index] = false;
        return true;
    });
    std::vector<OpenEdge> open;
    open.reserve(maybeOpen_.size());
    for (const auto& [firstRun, low, index] : maybeOpen_)
        open.push_back({low, edges_[index].high, edges_[index].excess});
    std::ranges::copy_if(later_, std::back_inserter(open), [](const OpenEdge& edge) { return edge.excess != 0; });
    return open;
}

DVector3D at(const Soup& soup, std::uint32_t vertex) { return DVector3D(soup.vertices[vertex]); }

double distanceToLine(const Soup& soup, std::uint32_t vertex, std::uint32_t from, std::uint32_t to) {
    const DVector3D a = at(soup, from), along = at(soup, to) - a;
    return DVector3D::crossProduct(at(soup, vertex) - a, along).length() / along.length();
}

/// Whether the vertex lies on the edge between its ends, within `kOnEdge`.
bool liesOnEdge(const Soup& soup, std::uint32_t vertex, std::uint32_t from, std::uint32_t to) {
    const DVector3D a = at(soup, from), ab = at(soup, to) - a, av = at(soup, vertex) - a;
    const double lengthSq = DVector3D::dotProduct(ab, ab);
    if (lengthSq == 0) return false;
    const double t = DVector3D::dotProduct(av, ab) / lengthSq;
    const DVector3D off = av - ab * t;
    return t > 0 && t < 1 && DVector3D::dotProduct(off, off) <= kOnEdge * kOnEdge;
}

/// Where a part of a surface was given without the rest of it.
class PartBorder {
public:
    /// The part is the soup's first `partTriangles` triangles.
    PartBorder(const Soup& soup, std::size_t partTriangles, float top)
        : soup_(soup), givenVertices_(soup.vertices.size()), top_(top) {
        if (partTriangles == 0) return;  // every given vertex is in other pieces
        inOtherPieces_.resize(givenVertices_);
        for (std::size_t t = partTriangles; t < soup.triangles.size(); ++t) {
            for (const std::uint32_t vertex : soup.triangles[t]) inOtherPieces_[vertex] = true;
        }
    }

    bool contains(std::uint32_t vertex) const {
        const bool inOtherPieces = vertex < givenVertices_ && (inOtherPieces_.empty() || inOtherPieces_[vertex]);
        return soup_.vertices[vertex].z > top_ && !inOtherPieces;
    }

private:
    const Soup& soup_;
    std::size_t givenVertices_;
    std::vector<bool> inOtherPieces_;  // by given vertex; empty when there is no part
    float top_;
};

/// The open edges but those along the border of the part.
std::vector<Balance::OpenEdge> seamsOf(Balance& balance, const PartBorder& border) {
    std::vector<Balance::OpenEdge> open = balance.openEdges();
    std::erase_if(
        open, [&](const Balance::OpenEdge& edge) { return border.contains(edge.low) && border.contains(edge.high); });
    return open;
}

/// The corners of open edges, bucketed by position.
class CornerBuckets {
public:
    CornerBuckets(const Soup& soup, const std::vector<Balance::OpenEdge>& open) : soup_(soup) {
        std::vector<std::uint32_t> corners;
        corners.reserve(2 * open.size());
        for (const auto& edge : open) corners.insert(corners.end(), {edge.low, edge.high});
        std::ranges::sort(corners);
        corners.erase(std::ranges::unique(corners).begin(), corners.end());
        for (const std::uint32_t corner : corners) cells_[cellOf(at(soup, corner))].push_back(corner);
    }

    /// The corners that lie on the edge between its ends, by their distance from `from`.
    std::vector<std::uint32_t> onEdge(std::uint32_t from, std::uint32_t to) const {
        const DVector3D a = at(soup_, from), b = at(soup_, to), ab = b - a;
        const double lengthSq = DVector3D::dotProduct(ab, ab);
        std::vector<std::pair<double, std::uint32_t>> found;
        if (lengthSq == 0) return {};
        const auto test = [&](std::uint32_t vertex) {
            if (vertex == from || vertex == to) return;
            const DVector3D av = at(soup_, vertex) - a;
            const double t = DVector3D::dotProduct(av, ab) / lengthSq;
            if (t <= 0 || t >= 1) return;
            const DVector3D off = av - ab * t;
            if (DVector3D::dotProduct(off, off) <= kOnEdge * kOnEdge) found.emplace_back(t, vertex);
        };
        const Cell low = cellOf(DVector3D(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)) - kMargin);
        const Cell high = cellOf(DVector3D(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)) + kMargin);
        const double span = double(high[0] - low[0] + 1) * double(high[1] - low[1] + 1) * double(high[2] - low[2] + 1);
        if (span > static_cast<double>(cells_.size())) {
            for (const auto& [cell, vertices] : cells_) std::ranges::for_each(vertices, test);
        } else {
            for (std::int64_t x = low[0]; x <= high[0]; ++x) {
                for (std::int64_t y = low[1]; y <= high[1]; ++y) {
                    for (std::int64_t z = low[2]; z <= high[2]; ++z) {
                        if (const auto it = cells_.find({x, y, z}); it != cells_.end())
                            std::ranges::for_each(it->second, test);
                    }
                }
            }
        }
        std::ranges::sort(found);
        std::vector<std::uint32_t> vertices(found.size());
        std::ranges::transform(found, vertices.begin(), &std::pair<double, std::uint32_t>::second);
        return vertices;
    }

private:
    using Cell = std::array<std::int64_t, 3>;
    struct CellHash {
        std::size_t operator()(const Cell& c) const {
            return std::hash<std::int64_t>()((c[0] * 73856093) ^ (c[1] * 19349663) ^ (c[2] * 83492791));
        }
    };
    static constexpr DVector3D kMargin{kOnEdge, kOnEdge, kOnEdge};

    static Cell cellOf(const DVector3D& p) {
        return {static_cast<std::int64_t>(std::floor(p.x / kCellSize)),
                static_cast<std::int64_t>(std::floor(p.y / kCellSize)),
                static_cast<std::int64_t>(std::floor(p.z / kCellSize))};
    }

    const Soup& soup_;
    std::unordered_map<Cell, std::vector<std::uint32_t>, CellHash> cells_;
};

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
    const DVector3D facing = DVector3D::crossProduct(at(soup, t[1]) - at(soup, t[0]), at(soup, t[2]) - at(soup, t[0]));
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

/// Where a split point of an edge lies beside the triangle, outside it near a corner, and nearer another edge of it,
/// that edge is split there as well, in both of its triangles: a fan that reached the point along the first edge
/// would fold. `keepOnNearestEdge` then keeps it on that edge alone.
void splitBesideCorners(const Soup& soup, PointKeyIndex& splitOf, std::vector<std::vector<std::uint32_t>>& splits,
                        std::vector<std::uint8_t>& endsSplit) {
    struct Beside {
        std::uint32_t low, high, point;
    };
    std::vector<Beside> found;
    for (const Triangle& t : soup.triangles) {
        if (endsSplit[t[0]] + endsSplit[t[1]] + endsSplit[t[2]] < 2) continue;
        if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) continue;
        for (int k = 0; k < 3; ++k) {
            const int split = splitOf.find(edgeKey(t[k], t[(k + 1) % 3]));
            if (split == PointKeyIndex::kAbsent) continue;
            for (const std::uint32_t point : splits[split]) {
                const double own = distanceToLine(soup, point, t[k], t[(k + 1) % 3]);
                for (const int other : {(k + 1) % 3, (k + 2) % 3}) {
                    const std::uint32_t a = t[other], b = t[(other + 1) % 3];
                    if (point == a || point == b || distanceToLine(soup, point, a, b) >= own) continue;
                    if (liesOnEdge(soup, point, a, b)) found.push_back({std::min(a, b), std::max(a, b), point});
                }
            }
        }
    }
    for (const auto& [low, high, point] : found) {
        const int split = splitOf.findOrAdd(edgeKey(low, high), static_cast<int>(splits.size()));
        if (split == std::ssize(splits)) splits.emplace_back();
        std::vector<std::uint32_t>& on = splits[split];
        if (std::ranges::find(on, point) != on.end()) continue;
        on.push_back(point);
        const DVector3D from = at(soup, low), along = at(soup, high) - from;
        std::ranges::sort(on, {}, [&](std::uint32_t v) { return DVector3D::dotProduct(at(soup, v) - from, along); });
        endsSplit[low] = endsSplit[high] = 1;
    }
}

/// Replaces each triangle that has one of the `open` edges through other corners by a fan over all of its corners: from
/// its third corner when only one edge is split, else from a new point at its centre. Returns whether any was split.
bool splitAtJunctions(Soup& soup, Balance& balance, const std::vector<Balance::OpenEdge>& open) {
    if (open.empty()) return false;
    const CornerBuckets buckets(soup, open);
    PointKeyIndex splitOf;  // by edge key, into `splits`
    splitOf.reserve(open.size());
    std::vector<std::vector<std::uint32_t>> splits;  // from the lower vertex to the higher one
    // Few triangles have two corners at the ends of split edges, and only they can have such an edge.
    std::vector<std::uint8_t> endsSplit(soup.vertices.size(), 0);  // by vertex
    for (const auto& edge : open) {
        std::vector<std::uint32_t> on = buckets.onEdge(edge.low, edge.high);
        if (on.empty()) continue;
        splitOf.set(edgeKey(edge.low, edge.high), static_cast<int>(splits.size()));
        splits.push_back(std::move(on));
        endsSplit[edge.low] = endsSplit[edge.high] = 1;
    }
    if (splits.empty()) return false;
    splitBesideCorners(soup, splitOf, splits, endsSplit);

    const std::size_t count = soup.triangles.size();
    std::vector<std::uint32_t> ring;
    std::vector<int> edgeOf;  // by place in the ring: the edge that a split point lies on, -1 for a corner
    for (std::size_t i = 0; i < count; ++i) {
        const Triangle t = soup.triangles[i];
        if (endsSplit[t[0]] + endsSplit[t[1]] + endsSplit[t[2]] < 2) continue;
        if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) continue;  // its edges cancel out
        ring.clear();
        edgeOf.clear();
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t from = t[k], to = t[(k + 1) % 3];
            ring.push_back(from);
            edgeOf.push_back(-1);
            const int split = from == to ? PointKeyIndex::kAbsent : splitOf.find(edgeKey(from, to));
            if (split == PointKeyIndex::kAbsent) continue;
            const std::vector<std::uint32_t>& on = splits[split];
            if (from < to) {
                ring.insert(ring.end(), on.begin(), on.end());
            } else {
                ring.insert(ring.end(), on.rbegin(), on.rend());
            }
            edgeOf.resize(ring.size(), k);
        }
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
            soup.triangles[i] = {t[0], t[0], t[0]};
            soup.dropped.push_back(i);
            continue;
        }
        soup.triangles[i] = fan.front();
        soup.replaced.push_back(i);
        soup.triangles.insert(soup.triangles.end(), fan.begin() + 1, fan.end());
        for (const Triangle& piece : fan) balance.run(piece, 1);
    }
    return true;
}

/// Chains the half-edges that would close the open edges into rings that visit no corner twice.
class RingChainer {
public:
    explicit RingChainer(const std::vector<Balance::OpenEdge>& open) {
        for (const auto& edge : open) {
            // The fill runs each edge against the way that the surface runs it.
            const std::uint32_t from = edge.excess > 0 ? edge.high : edge.low;
            const std::uint32_t to = edge.excess > 0 ? edge.low : edge.high;
            for (int n = 0; n < std::abs(edge.excess); ++n) {
                halfEdges_.emplace_back(from, to);
                outgoing_[from].push_back(halfEdges_.size() - 1);
            }
        }
        used_.assign(halfEdges_.size(), false);
    }

    /// Calls `onRing` with each ring; returns the number of half-edges on chains that do not close.
    template <class OnRing>
    std::size_t chain(OnRing onRing) {
        std::size_t stranded = 0;
        std::vector<std::uint32_t> path;
        std::unordered_map<std::uint32_t, std::size_t> positionOf;
        for (std::size_t first = 0; first < halfEdges_.size(); ++first) {
            if (used_[first]) continue;
            used_[first] = true;
            path = {halfEdges_[first].first};
            positionOf = {{path[0], 0}};
            std::uint32_t at = halfEdges_[first].second;
            while (true) {
                if (const auto seen = positionOf.find(at); seen != positionOf.end()) {
                    const std::size_t start = seen->second;
                    onRing(std::span(path).subspan(start));
                    for (std::size_t k = start; k < path.size(); ++k) positionOf.erase(path[k]);
                    path.resize(start);
                    if (path.empty()) break;
                }
                positionOf[at] = path.size();
                path.push_back(at);
                const std::optional<std::size_t> next = nextFrom(at);
                if (!next) {
                    stranded += path.size() - 1;
                    break;
                }
                at = halfEdges_[*next].second;
            }
        }
        return stranded;
    }

private:
    std::optional<std::size_t> nextFrom(std::uint32_t vertex) {
        const auto it = outgoing_.find(vertex);
        if (it == outgoing_.end()) return std::nullopt;
        for (const std::size_t edge : it->second) {
            if (used_[edge]) continue;
            used_[edge] = true;
            return edge;
        }
        return std::nullopt;
    }

    std::vector<std::pair<std::uint32_t, std::uint32_t>> halfEdges_;
    std::unordered_map<std::uint32_t, std::vector<std::size_t>> outgoing_;
    std::vector<bool> used_;
};

/// For each half-edge of the rings, the facing of the triangle that runs it the other way.
std::vector<std::vector<DVector3D>> facingBeyond(const Soup& soup,
                                                 const std::vector<std::vector<std::uint32_t>>& rings) {
    const auto directed = [](std::uint32_t from, std::uint32_t to) { return std::uint64_t{from} << 32 | to; };
    PointKeyIndex wanted;  // by the half-edge that the surface runs, into `facings`
    std::vector<DVector3D> facings;
    std::vector<int> slots;  // by half-edge of the rings, into `facings`
    std::vector<bool> onRing(soup.vertices.size());
    for (const auto& ring : rings) {
        for (std::size_t k = 0; k < ring.size(); ++k) {
            onRing[ring[k]] = true;
            const auto next = static_cast<int>(facings.size());
            slots.push_back(wanted.findOrAdd(directed(ring[(k + 1) % ring.size()], ring[k]), next));
            if (slots.back() == next) facings.emplace_back();
        }
    }
    for (const Triangle& t : soup.triangles) {
        if (!onRing[t[0]] && !onRing[t[1]]) continue;  // no edge of it is on a ring
        for (int k = 0; k < 3; ++k) {
            const int found = wanted.find(directed(t[k], t[(k + 1) % 3]));
            if (found == PointKeyIndex::kAbsent || facings[found] != DVector3D()) continue;
            facings[found] = DVector3D::crossProduct(at(soup, t[1]) - at(soup, t[0]), at(soup, t[2]) - at(soup, t[0]));
        }
    }
    std::vector<std::vector<DVector3D>> beyond;
    std::size_t next = 0;
    for (const auto& ring : rings) {
        beyond.emplace_back(ring.size());
        for (DVector3D& facing : beyond.back()) facing = facings[slots[next++]];
    }
    return beyond;
}

/// Closes the rings that are slivers, and returns how many edges the others have. With `mayFold`, where no fill of a
/// sliver is without a fold, it gets one with folds.
std::size_t fillSlivers(Soup& soup, const std::vector<std::vector<std::uint32_t>>& rings, bool mayFold) {
    const std::vector<std::vector<DVector3D>> beyond = facingBeyond(soup, rings);
    std::size_t stillOpen = 0;
    std::vector<DVector3D> corners;
    std::vector<std::array<int, 3>> fill;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const std::vector<std::uint32_t>& ring = rings[r];
        corners.resize(ring.size());
        std::ranges::transform(ring, corners.begin(), [&](std::uint32_t vertex) { return at(soup, vertex); });
        fill.clear();
        const bool filled = ring.size() <= kLongestRing && (fillRing(corners, beyond[r], kWidestGap, fill) ||
                                                            (mayFold && fillRing(corners, {}, kWidestGap, fill)));
        if (!filled) {
            stillOpen += ring.size();
            continue;
        }
        for (const auto& [a, b, c] : fill) soup.triangles.push_back({ring[a], ring[b], ring[c]});
    }
    return stillOpen;
}

/// Drops each triangle whose three edges are all run more often its own way than back, and each pair of neighbours
/// whose four outer edges are: they are too many, as where a piece laid faces the wrong way round over what was to stay
/// open. Returns whether there was one.
bool dropSurplusFaces(Soup& soup, Balance& balance, const std::vector<Balance::OpenEdge>& open) {
    PointKeyIndex openAt;  // by edge
    std::vector<int> excess;
    for (const Balance::OpenEdge& edge : open) {
        openAt.set(edgeKey(edge.low, edge.high), static_cast<int>(excess.size()));
        excess.push_back(edge.excess);
    }
    // Where the edge is run more often this way than back, how much more.
    const auto surplusAt = [&](std::uint32_t from, std::uint32_t to) -> int* {
        const int at = openAt.find(edgeKey(from, to));
        if (at == PointKeyIndex::kAbsent || (from < to ? excess[at] : -excess[at]) < 1) return nullptr;
        return &excess[at];
    };
    const auto drop = [&](std::size_t i) {
        Triangle& t = soup.triangles[i];
        for (int k = 0; k < 3; ++k) {
            if (int* surplus = surplusAt(t[k], t[(k + 1) % 3])) *surplus -= t[k] < t[(k + 1) % 3] ? 1 : -1;
        }
        balance.run(t, -1);
        t = {t[0], t[0], t[0]};
        soup.dropped.push_back(i);
    };

    // Those with two such edges, by their third one.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> byOtherEdge;
    bool any = false;
    for (std::size_t i = 0; i < soup.triangles.size(); ++i) {
        const Triangle& t = soup.triangles[i];
        if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) continue;
        int other = -1, surplus = 0;
        for (int k = 0; k < 3; ++k) {
            if (surplusAt(t[k], t[(k + 1) % 3])) {
                ++surplus;
            } else {
                other = k;
            }
        }
        if (surplus == 3) {
            drop(i);
            any = true;
        } else if (surplus == 2) {
            byOtherEdge[edgeKey(t[other], t[(other + 1) % 3])].push_back(i);
        }
    }
    const auto runs = [](const Triangle& t, std::uint32_t from, std::uint32_t to) {
        for (int k = 0; k < 3; ++k) {
            if (t[k] == from && t[(k + 1) % 3] == to) return true;
        }
        return false;
    };
    const auto stillSpare = [&](std::size_t i) {
        const Triangle& t = soup.triangles[i];
        int spare = 0;
        for (int k = 0; k < 3; ++k) spare += surplusAt(t[k], t[(k + 1) % 3]) != nullptr;
        return spare == 2;
    };
    // The edges in the order that they were found, so that the same soup always loses the same faces.
    std::vector<std::uint64_t> edges;
    for (const auto& [edge, triangles] : byOtherEdge) edges.push_back(edge);
    std::ranges::sort(edges);
    for (const std::uint64_t edge : edges) {
        const std::vector<std::size_t>& triangles = byOtherEdge[edge];
        const auto low = static_cast<std::uint32_t>(edge >> 32), high = static_cast<std::uint32_t>(edge);
        // A pair that runs its shared edge both ways, and still has all four outer ones to spare.
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            for (std::size_t j = i + 1; j < triangles.size() && stillSpare(triangles[i]); ++j) {
                const Triangle &a = soup.triangles[triangles[i]], &b = soup.triangles[triangles[j]];
                if (runs(a, low, high) == runs(b, low, high) || !stillSpare(triangles[j])) continue;
                drop(triangles[i]);
                drop(triangles[j]);
                any = true;
                break;
            }
        }
    }
    return any;
}

/// Drops each pair of triangles that lie on each other, running their corners opposite ways: they enclose nothing,
/// and other programs trip on them. Returns whether there was one.
bool dropFacesOnTheirReverse(Soup& soup) {
    struct Face {
        std::array<std::uint32_t, 3> corners;  // ascending
        bool turned;                           // the corners run the other way round than ascending
        std::uint32_t index;

        auto key() const { return std::tuple(corners[0], corners[1], corners[2], turned, index); }
    };
    const auto faceOf = [&](std::size_t i) {
        const Triangle& t = soup.triangles[i];
        const int first = static_cast<int>(std::ranges::min_element(t) - t.begin());
        Face face{t, t[(first + 1) % 3] > t[(first + 2) % 3], static_cast<std::uint32_t>(i)};
        std::ranges::sort(face.corners);
        return face;
    };

    // Few triangles share their corners with another one; they are found by a hash of the corners first.
    constexpr int kBits = 21;
    const bool packable = soup.vertices.size() < (std::size_t{1} << kBits);
    PointKeyIndex firstWith;  // by the corners, packed
    std::vector<Face> faces;
    // One of the two takes every face; the other stays small.
    if (packable) {
        firstWith.reserve(soup.triangles.size());
    } else {
        faces.reserve(soup.triangles.size());
    }
    for (std::size_t i = 0; i < soup.triangles.size(); ++i) {
        const Triangle& t = soup.triangles[i];
        if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) continue;
        if (!packable) {
            faces.push_back(faceOf(i));
            continue;
        }
        const Face face = faceOf(i);
        const std::uint64_t key =
            std::uint64_t{face.corners[0]} << (2 * kBits) | std::uint64_t{face.corners[1]} << kBits | face.corners[2];
        const int first = firstWith.findOrAdd(key, static_cast<int>(i));
        if (first == static_cast<int>(i)) continue;
        faces.push_back(face);
        faces.push_back(faceOf(static_cast<std::size_t>(first)));
    }
    if (faces.empty()) return false;

    std::ranges::sort(faces, {}, &Face::key);
    faces.erase(
        std::unique(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.index == b.index; }),
        faces.end());
    const std::size_t before = soup.dropped.size();
    for (std::size_t begin = 0, end = 0; begin < faces.size(); begin = end) {
        while (end < faces.size() && faces[end].corners == faces[begin].corners) ++end;
        // Ascending first, then turned: pair them off from the middle out.
        std::size_t ascending = begin;
        while (ascending < end && !faces[ascending].turned) ++ascending;
        for (std::size_t a = ascending, b = ascending; a > begin && b < end; ++b) {
            for (const std::uint32_t i : {faces[--a].index, faces[b].index}) {
                soup.triangles[i] = {soup.triangles[i][0], soup.triangles[i][0], soup.triangles[i][0]};
                soup.dropped.push_back(i);
            }
        }
    }
    return soup.dropped.size() > before;
}

}  // namespace

bool isBalanced(std::span<const FVector3D> corners) {
    const Soup soup = weld(corners);
    return Balance(soup).openEdges().empty();
}

std::size_t openRuns(std::span<const FVector3D> corners) {
    const Soup soup = weld(corners);
    std::size_t runs = 0;
    for (const Balance::OpenEdge& edge : Balance(soup).openEdges())
        runs += static_cast<std::size_t>(std::abs(edge.excess));
    return runs;
}

std::size_t closeSeams(std::vector<FVector3D>& corners, std::size_t partCorners, float partTop, bool mayFold,
                       std::size_t* found) {
    Soup soup = weld(corners);
    const std::size_t given = soup.triangles.size();
    const PartBorder border(soup, std::min(partCorners / 3, given), partTop);
    Balance balance(soup);
    std::vector<Balance::OpenEdge> seams = seamsOf(balance, border);
    if (found) {
        *found = 0;
        for (const Balance::OpenEdge& seam : seams) *found += static_cast<std::size_t>(std::abs(seam.excess));
    }
    // Where pieces pass through each other on purpose, or a part meets what was not given, faces may lie on each other.
    const bool droppedSurplus =
        !mayFold && partCorners == 0 && !seams.empty() && dropSurplusFaces(soup, balance, seams);
    if (droppedSurplus) seams = seamsOf(balance, border);
    if (seams.empty()) {
        if (dropFacesOnTheirReverse(soup) || droppedSurplus) writeBack(soup, given, corners);
        return 0;
    }

    for (int round = 0; round < kSplitRounds && splitAtJunctions(soup, balance, seams); ++round) {
        seams = seamsOf(balance, border);
    }

    std::vector<std::vector<std::uint32_t>> rings;
    const std::size_t stranded = RingChainer(seams).chain(
        [&](std::span<const std::uint32_t> ring) { rings.emplace_back(ring.begin(), ring.end()); });
    const std::size_t stillOpen = fillSlivers(soup, rings, mayFold);
    dropFacesOnTheirReverse(soup);
    // The rings run an edge once for each time it is run one way more than the other, but it is one edge left open.
    const std::size_t open = stillOpen + stranded == 0 ? 0 : [&] {
        Balance after(soup);
        return seamsOf(after, border).size();
    }();

    writeBack(soup, given, corners);
    return open;
}
