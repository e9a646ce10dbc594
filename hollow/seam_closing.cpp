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
#include <unordered_map>

#include "foundation/huge_pages.h"
#include "foundation/mesh/weld_table.h"
#include "geometry/triangulation/point_key_index.h"

namespace {

// mm; a corner this near an edge lies on it. Contours are noded on grids as fine as 0.002 mm, which moves a corner by
// up to that much along each axis.
constexpr double kOnEdge = 0.0015;
// mm; the widest that a ring may be on average, twice its area over its length, to count as a gap. Pieces that miss
// each other leave slivers; a wider ring is an opening, and a fill would cover what should stay open.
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

/// The fan that replaces triangle `t` whose corners, with the split points of its edges, run round `ring`: from its
/// third corner when only the edge from corner `lastSplit` is split, else from a new vertex at its centre. The fan is
/// empty where the triangle is a sliver whose third corner splits the edge across, and nothing else does.
std::vector<Triangle> fanOver(Soup& soup, const Triangle& t, std::vector<std::uint32_t>& ring, int splitEdges,
                              int lastSplit) {
    std::vector<Triangle> fan;
    if (splitEdges == 1) {
        // From the first corner of the split edge along it, to its other end.
        std::ranges::rotate(ring, std::ranges::find(ring, t[lastSplit]));
        const std::uint32_t apex = t[(lastSplit + 2) % 3];
        const std::uint32_t end = t[(lastSplit + 1) % 3];
        for (std::size_t k = 0; ring[k] != end; ++k) {
            // A sliver's third corner may lie on the split edge itself; the pieces that reach it there run their edges
            // both ways, and cancel out.
            if (ring[k] == apex || ring[k + 1] == apex) continue;
            fan.push_back({ring[k], ring[k + 1], apex});
        }
        return fan;
    }
    DVector3D centre;
    for (const std::uint32_t corner : t) centre += at(soup, corner) / 3.0;
    const auto middle = static_cast<std::uint32_t>(soup.vertices.size());
    soup.vertices.emplace_back(centre);
    for (std::size_t k = 0; k < ring.size(); ++k) fan.push_back({ring[k], ring[(k + 1) % ring.size()], middle});
    return fan;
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

    const std::size_t count = soup.triangles.size();
    std::vector<std::uint32_t> ring;
    for (std::size_t i = 0; i < count; ++i) {
        const Triangle t = soup.triangles[i];
        if (endsSplit[t[0]] + endsSplit[t[1]] + endsSplit[t[2]] < 2) continue;
        if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) continue;  // its edges cancel out
        ring.clear();
        int splitEdges = 0, lastSplit = 0;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t from = t[k], to = t[(k + 1) % 3];
            ring.push_back(from);
            const int split = from == to ? PointKeyIndex::kAbsent : splitOf.find(edgeKey(from, to));
            if (split == PointKeyIndex::kAbsent) continue;
            ++splitEdges;
            lastSplit = k;
            const std::vector<std::uint32_t>& on = splits[split];
            if (from < to) {
                ring.insert(ring.end(), on.begin(), on.end());
            } else {
                ring.insert(ring.end(), on.rbegin(), on.rend());
            }
        }
        if (splitEdges == 0) continue;

        balance.run(t, -1);
        const std::vector<Triangle> fan = fanOver(soup, t, ring, splitEdges, lastSplit);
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

/// Twice the area that the ring spans, along its mean normal.
DVector3D areaVector(const Soup& soup, std::span<const std::uint32_t> ring) {
    DVector3D normal;
    const DVector3D origin = at(soup, ring[0]);
    for (std::size_t k = 0; k < ring.size(); ++k) {
        normal += DVector3D::crossProduct(at(soup, ring[k]) - origin, at(soup, ring[(k + 1) % ring.size()]) - origin);
    }
    return normal;
}

bool isGap(const Soup& soup, std::span<const std::uint32_t> ring) {
    double length = 0;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        length += (at(soup, ring[(k + 1) % ring.size()]) - at(soup, ring[k])).length();
    }
    return areaVector(soup, ring).length() <= kWidestGap * length;
}

/// Cuts ears off a ring, seen along its mean normal; the triangles keep the ring's order, so they run its edges as it
/// does. A ring whose outline is too crooked for an ear anywhere is finished as a fan.
void fillRing(const Soup& soup, std::span<const std::uint32_t> ring, std::vector<Triangle>& out) {
    const DVector3D normal = areaVector(soup, ring);
    // Look along the largest component of the normal, so that the ring turns counter-clockwise.
    const double components[3] = {std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)};
    const int axis = static_cast<int>(std::ranges::max_element(components) - components);
    const double sign = (axis == 0 ? normal.x : axis == 1 ? normal.y : normal.z) < 0 ? -1 : 1;
    const auto flat = [&](std::uint32_t vertex) {
        const DVector3D p = at(soup, vertex);
        const double u = axis == 0 ? p.y : axis == 1 ? p.z : p.x;
        const double v = axis == 0 ? p.z : axis == 1 ? p.x : p.y;
        return DVector2D(u, sign * v);
    };
    const auto turn = [](const DVector2D& a, const DVector2D& b, const DVector2D& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };

    std::vector<std::uint32_t> left(ring.begin(), ring.end());
    std::vector<DVector2D> points(left.size());
    std::ranges::transform(left, points.begin(), flat);
    while (left.size() > 3) {
        const std::size_t n = left.size();
        std::size_t ear = n;
        for (std::size_t k = 0; k < n && ear == n; ++k) {
            const DVector2D& a = points[(k + n - 1) % n];
            const DVector2D& b = points[k];
            const DVector2D& c = points[(k + 1) % n];
            if (turn(a, b, c) <= 0) continue;
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                if (j == k || j == (k + 1) % n || j == (k + n - 1) % n) continue;
                const DVector2D& p = points[j];
                empty = !(turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0);
            }
            if (empty) ear = k;
        }
        if (ear == n) break;
        out.push_back({left[(ear + n - 1) % n], left[ear], left[(ear + 1) % n]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    for (std::size_t k = 1; k + 1 < left.size(); ++k) out.push_back({left[0], left[k], left[k + 1]});
}

}  // namespace

bool isClosed(std::span<const FVector3D> corners) {
    const Soup soup = weld(corners);
    return Balance(soup).openEdges().empty();
}

std::size_t closeSeams(std::vector<FVector3D>& corners, std::size_t partCorners, float partTop) {
    Soup soup = weld(corners);
    const std::size_t given = soup.triangles.size();
    const PartBorder border(soup, std::min(partCorners / 3, given), partTop);
    Balance balance(soup);
    std::vector<Balance::OpenEdge> seams = seamsOf(balance, border);
    if (seams.empty()) return 0;

    for (int round = 0; round < kSplitRounds && splitAtJunctions(soup, balance, seams); ++round) {
        seams = seamsOf(balance, border);
    }

    std::size_t stillOpen = 0;
    std::vector<Triangle> fill;
    RingChainer rings(seams);
    const std::size_t stranded = rings.chain([&](std::span<const std::uint32_t> ring) {
        if (ring.size() >= 3 && ring.size() <= kLongestRing && isGap(soup, ring)) {
            fillRing(soup, ring, fill);
        } else {
            stillOpen += ring.size();
        }
    });
    soup.triangles.insert(soup.triangles.end(), fill.begin(), fill.end());

    writeBack(soup, given, corners);
    return stillOpen + stranded;
}
