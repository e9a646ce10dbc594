#include "hollow/columns/base_openings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kLattice = 1073741824.0;  // 2^30 lattice steps per mm
constexpr int kMostBucketsAlong = 256;

using Wide = __int128_t;

int signOf(Wide value) { return (value > 0) - (value < 0); }

}  // namespace

bool BaseOpenings::cut(const std::vector<FVector3D>& points, const std::vector<Triangle>& triangles,
                       const std::vector<std::vector<FVector3D>>& openings,
                       std::vector<std::array<FVector3D, 3>>& result) {
    BaseOpenings surface;
    if (!surface.start(points, triangles)) return false;
    std::vector<std::vector<int>> corners(openings.size());
    for (std::size_t k = 0; k < openings.size(); ++k) {
        for (const FVector3D& corner : openings[k]) {
            if (!surface.addCorner(corner, corners[k].emplace_back())) return false;
        }
    }
    for (const std::vector<int>& opening : corners) {
        for (std::size_t k = 0; k < opening.size(); ++k) {
            if (!surface.addSide(opening[k], opening[(k + 1) % opening.size()])) return false;
        }
    }
    return surface.finish(result);
}

int BaseOpenings::orient(int a, int b, int c) const { return orient(a, b, fixed_[c]); }

int BaseOpenings::orient(int a, int b, const Point& c) const {
    const Point& p = fixed_[a];
    const Point& q = fixed_[b];
    return signOf(Wide{q.x - p.x} * (c.y - p.y) - Wide{q.y - p.y} * (c.x - p.x));
}

bool BaseOpenings::encloses(const Triangle& triangle, const Point& p, Located& where) const {
    int onSides = 0;
    int side = -1;
    for (int k = 0; k < 3; ++k) {
        const Point& corner = fixed_[triangle[k]];
        if (corner.x == p.x && corner.y == p.y) {
            where.corner = k;
            return true;
        }
        const int turn = orient(triangle[k], triangle[(k + 1) % 3], p);
        if (turn < 0) return false;
        if (turn == 0) {
            ++onSides;
            side = k;
        }
    }
    if (onSides > 1) return false;  // on a corner, which the test above finds in another triangle
    where.edge = side;
    return true;
}

int BaseOpenings::addPoint(const FVector3D& point) {
    points_.push_back(point);
    fixed_.push_back(
        {std::llround(static_cast<double>(point.x) * kLattice), std::llround(static_cast<double>(point.y) * kLattice)});
    aTriangleAt_.push_back(-1);
    return static_cast<int>(points_.size()) - 1;
}

int BaseOpenings::addTriangle(const Triangle& triangle, int origin) {
    const int t = static_cast<int>(triangles_.size());
    triangles_.push_back({-1, -1, -1});
    alive_.push_back(false);
    origin_.push_back(origin);
    if (origin >= 0) pieces_[origin].push_back(t);
    setTriangle(t, triangle);
    return t;
}

void BaseOpenings::removeTriangle(int t) {
    if (!alive_[t]) return;
    const Triangle& old = triangles_[t];
    for (int k = 0; k < 3; ++k) {
        const auto found = by_.find(directed(old[k], old[(k + 1) % 3]));
        if (found != by_.end() && found->second == t) by_.erase(found);
    }
    alive_[t] = false;
}

void BaseOpenings::setTriangle(int t, const Triangle& triangle) {
    removeTriangle(t);
    triangles_[t] = triangle;
    alive_[t] = true;
    for (int k = 0; k < 3; ++k) {
        // An edge run twice the same way: the triangles overlap, or the surface folds.
        if (!by_.emplace(directed(triangle[k], triangle[(k + 1) % 3]), t).second) broken_ = true;
        aTriangleAt_[triangle[k]] = t;
    }
}

bool BaseOpenings::start(const std::vector<FVector3D>& points, const std::vector<Triangle>& triangles) {
    for (const FVector3D& point : points) addPoint(point);
    given_ = triangles;
    pieces_.resize(triangles.size());
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const Triangle& triangle = triangles[t];
        if (orient(triangle[0], triangle[1], triangle[2]) <= 0) return false;
        addTriangle(triangle, static_cast<int>(t));
    }
    if (broken_ || points.empty()) return false;

    Point low = fixed_.front();
    Point high = low;
    for (const Point& p : fixed_) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const int along =
        std::clamp(static_cast<int>(std::sqrt(static_cast<double>(triangles.size()))), 1, kMostBucketsAlong);
    gridX_ = low.x;
    gridY_ = low.y;
    cell_ = std::max<std::int64_t>(1, (std::max(high.x - low.x, high.y - low.y) + along) / along);
    columns_ = static_cast<int>((high.x - low.x) / cell_) + 1;
    rows_ = static_cast<int>((high.y - low.y) / cell_) + 1;
    buckets_.assign(static_cast<std::size_t>(columns_) * rows_, {});
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        std::int64_t x0 = std::numeric_limits<std::int64_t>::max(), y0 = x0;
        std::int64_t x1 = std::numeric_limits<std::int64_t>::min(), y1 = x1;
        for (const int corner : triangles[t]) {
            x0 = std::min(x0, fixed_[corner].x);
            x1 = std::max(x1, fixed_[corner].x);
            y0 = std::min(y0, fixed_[corner].y);
            y1 = std::max(y1, fixed_[corner].y);
        }
        const std::int64_t firstColumn = (x0 - gridX_) / cell_;
        const std::int64_t lastColumn = (x1 - gridX_) / cell_;
        for (auto row = (y0 - gridY_) / cell_; row <= (y1 - gridY_) / cell_; ++row) {
            // Only the buckets that the triangle's part in this row reaches, a bucket wider each way for rounding: a
            // sliver across the surface would fill most of its bounds.
            const auto [low, high] = spanInRow(triangles[t], gridY_ + row * cell_, gridY_ + (row + 1) * cell_);
            const auto from = std::max(firstColumn, static_cast<std::int64_t>((low - gridX_) / cell_) - 1);
            const auto to = std::min(lastColumn, static_cast<std::int64_t>((high - gridX_) / cell_) + 1);
            for (auto column = from; column <= to; ++column) {
                buckets_[row * columns_ + column].push_back(static_cast<int>(t));
            }
        }
    }
    return true;
}

std::pair<double, double> BaseOpenings::spanInRow(const Triangle& triangle, std::int64_t low, std::int64_t high) const {
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    for (int k = 0; k < 3; ++k) {
        const Point& p = fixed_[triangle[k]];
        const Point& q = fixed_[triangle[(k + 1) % 3]];
        const std::int64_t bottom = std::max(low, std::min(p.y, q.y));
        const std::int64_t top = std::min(high, std::max(p.y, q.y));
        if (bottom > top) continue;
        const auto at = [&](std::int64_t y) {
            return static_cast<double>(p.x) +
                   static_cast<double>(q.x - p.x) * static_cast<double>(y - p.y) / static_cast<double>(q.y - p.y);
        };
        const std::array<double, 2> ends = p.y == q.y ? std::array{static_cast<double>(p.x), static_cast<double>(q.x)}
                                                      : std::array{at(bottom), at(top)};
        left = std::min({left, ends[0], ends[1]});
        right = std::max({right, ends[0], ends[1]});
    }
    return {left, right};
}

bool BaseOpenings::locate(const Point& p, Located& where) const {
    if (p.x < gridX_ || p.y < gridY_) return false;
    const auto column = (p.x - gridX_) / cell_;
    const auto row = (p.y - gridY_) / cell_;
    if (column >= columns_ || row >= rows_) return false;
    for (const int given : buckets_[row * columns_ + column]) {
        Located within;
        if (!encloses(given_[given], p, within)) continue;
        for (const int t : pieces_[given]) {
            where = {};
            if (alive_[t] && encloses(triangles_[t], p, where)) {
                where.triangle = t;
                return true;
            }
        }
    }
    return false;
}

bool BaseOpenings::addCorner(const FVector3D& corner, int& vertex) {
    if (broken_ || sidesBegun_) return false;
    const Point p{std::llround(static_cast<double>(corner.x) * kLattice),
                  std::llround(static_cast<double>(corner.y) * kLattice)};
    Located where;
    if (!locate(p, where)) return false;
    const int t = where.triangle;
    const Triangle triangle = triangles_[t];
    if (where.corner >= 0) {
        // A point of the surface already: one within it takes the opening's height, one of the rim is the model's.
        vertex = triangle[where.corner];
        if (!aroundIsClosed(vertex)) return false;
        points_[vertex] = corner;
        corners_.insert(vertex);
        return true;
    }
    if (where.edge >= 0) {
        const int u = triangle[where.edge];
        const int w = triangle[(where.edge + 1) % 3];
        const int x = triangle[(where.edge + 2) % 3];
        const auto across = by_.find(directed(w, u));
        if (across == by_.end()) return false;  // on the rim
        const int t2 = across->second;
        const Triangle other = triangles_[t2];
        const int k = cornerOf(t2, w);
        const int y = other[(k + 2) % 3];
        vertex = addPoint(corner);
        setTriangle(t, {u, vertex, x});
        addTriangle({vertex, w, x}, origin_[t]);
        setTriangle(t2, {w, vertex, y});
        addTriangle({vertex, u, y}, origin_[t2]);
        corners_.insert(vertex);
        return !broken_;
    }
    vertex = addPoint(corner);
    setTriangle(t, {triangle[0], triangle[1], vertex});
    addTriangle({triangle[1], triangle[2], vertex}, origin_[t]);
    addTriangle({triangle[2], triangle[0], vertex}, origin_[t]);
    corners_.insert(vertex);
    return !broken_;
}

int BaseOpenings::cornerOf(int t, int vertex) const {
    if (t < 0 || !alive_[t]) return -1;
    const auto corner = std::ranges::find(triangles_[t], vertex);
    return corner == triangles_[t].end() ? -1 : static_cast<int>(corner - triangles_[t].begin());
}

bool BaseOpenings::aroundIsClosed(int vertex) const {
    const int first = aTriangleAt_[vertex];
    int t = first;
    for (std::size_t step = 0; step <= triangles_.size(); ++step) {
        const Triangle& triangle = triangles_[t];
        const int k = cornerOf(t, vertex);
        if (k < 0) return false;
        const auto next = by_.find(directed(vertex, triangle[(k + 2) % 3]));
        if (next == by_.end()) return false;
        t = next->second;
        if (t == first) return true;
    }
    return false;
}

int BaseOpenings::leavingTriangle(int vertex, int towards, int& through) const {
    const Point& a = fixed_[vertex];
    const Point& b = fixed_[towards];
    const int first = aTriangleAt_[vertex];
    int t = first;
    for (std::size_t step = 0; step <= triangles_.size(); ++step) {
        const Triangle& triangle = triangles_[t];
        const int k = cornerOf(t, vertex);
        if (k < 0) return -1;
        const int u = triangle[(k + 1) % 3];
        const int w = triangle[(k + 2) % 3];
        const int turnU = orient(vertex, u, b);
        const Point& pu = fixed_[u];
        if (turnU == 0 && Wide{pu.x - a.x} * (b.x - a.x) + Wide{pu.y - a.y} * (b.y - a.y) > 0) {
            through = u;
            return t;
        }
        if (turnU > 0 && orient(vertex, w, b) < 0) {
            through = -1;
            return t;
        }
        const auto next = by_.find(directed(vertex, w));
        if (next == by_.end()) return -1;  // the vertex is on the rim
        t = next->second;
        if (t == first) return -1;
    }
    return -1;
}

bool BaseOpenings::addSide(int from, int to) {
    if (broken_) return false;
    sidesBegun_ = true;
    while (from != to) {
        int end = to;
        if (!by_.contains(directed(from, to)) && !by_.contains(directed(to, from))) {
            int through = -1;
            const int t = leavingTriangle(from, to, through);
            if (t < 0) return false;
            if (through >= 0) {
                end = through;
                if (end != to && !corners_.contains(end)) {
                    if (!takeOut(end)) return false;
                    continue;
                }
            } else {
                // Take out the triangles that the side crosses, and fill what lies on either side of it.
                const Triangle& first = triangles_[t];
                const int k = cornerOf(t, from);
                int right = first[(k + 1) % 3];
                int left = first[(k + 2) % 3];
                std::vector<int> rights = {right};
                std::vector<int> lefts = {left};
                std::vector<int> crossed = {t};
                for (;;) {
                    if (sides_.contains(undirected(right, left))) return false;  // openings cross
                    const auto across = by_.find(directed(left, right));
                    if (across == by_.end()) return false;  // the side leaves the surface
                    const Triangle& next = triangles_[across->second];
                    crossed.push_back(across->second);
                    const int j = cornerOf(across->second, left);
                    const int beyond = next[(j + 2) % 3];
                    if (beyond == to) break;
                    const int turn = orient(from, to, beyond);
                    if (turn == 0) {
                        end = beyond;
                        break;
                    }
                    if (turn > 0) {
                        left = beyond;
                        lefts.push_back(beyond);
                    } else {
                        right = beyond;
                        rights.push_back(beyond);
                    }
                }
                if (end != to && !corners_.contains(end)) {
                    if (!takeOut(end)) return false;
                    continue;
                }
                for (const int gone : crossed) removeTriangle(gone);
                std::vector<int> below = {from};
                below.insert(below.end(), rights.begin(), rights.end());
                below.push_back(end);
                std::vector<int> above = {from, end};
                above.insert(above.end(), lefts.rbegin(), lefts.rend());
                if (!fill(std::move(below)) || !fill(std::move(above))) return false;
            }
        }
        sides_.insert(undirected(from, end));
        insides_.emplace_back(from, end);
        from = end;
    }
    return !broken_;
}

bool BaseOpenings::takeOut(int vertex) {
    std::vector<int> fan;
    std::vector<int> ring;
    const int first = aTriangleAt_[vertex];
    int t = first;
    do {
        const int k = cornerOf(t, vertex);
        if (k < 0 || fan.size() > triangles_.size()) return false;
        fan.push_back(t);
        ring.push_back(triangles_[t][(k + 1) % 3]);
        const auto next = by_.find(directed(vertex, triangles_[t][(k + 2) % 3]));
        if (next == by_.end()) return false;  // on the rim
        t = next->second;
    } while (t != first);
    for (const int gone : fan) removeTriangle(gone);
    return fill(std::move(ring));
}

bool BaseOpenings::fill(std::vector<int> ring) {
    // By ears: the rings are the few corners round one side of an opening.
    while (ring.size() > 3) {
        bool cut = false;
        for (std::size_t i = 0; i < ring.size() && !cut; ++i) {
            const int a = ring[(i + ring.size() - 1) % ring.size()];
            const int b = ring[i];
            const int c = ring[(i + 1) % ring.size()];
            if (orient(a, b, c) <= 0) continue;
            const bool empty = std::ranges::none_of(ring, [&](int other) {
                return other != a && other != b && other != c && orient(a, b, other) >= 0 && orient(b, c, other) >= 0 &&
                       orient(c, a, other) >= 0;
            });
            if (!empty) continue;
            addTriangle({a, b, c}, -1);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut) return false;
    }
    if (orient(ring[0], ring[1], ring[2]) <= 0) return false;
    addTriangle({ring[0], ring[1], ring[2]}, -1);
    return !broken_;
}

bool BaseOpenings::finish(std::vector<std::array<FVector3D, 3>>& result) {
    if (broken_) return false;
    // Twice the area within the openings, by their sides, against twice that of the triangles taken out: equal
    // exactly unless an opening was left unclosed.
    Wide within = 0;
    for (const auto& [from, to] : insides_) {
        within += Wide{fixed_[from].x} * fixed_[to].y - Wide{fixed_[to].x} * fixed_[from].y;
    }
    Wide taken = 0;
    std::vector<bool> out(triangles_.size(), false);
    std::vector<int> reached;
    for (const auto& [from, to] : insides_) {
        const auto inside = by_.find(directed(from, to));
        if (inside == by_.end()) return false;
        reached.push_back(inside->second);
    }
    while (!reached.empty()) {
        const int t = reached.back();
        reached.pop_back();
        if (out[t]) continue;
        out[t] = true;
        const Triangle& triangle = triangles_[t];
        const Point& a = fixed_[triangle[0]];
        const Point& b = fixed_[triangle[1]];
        const Point& c = fixed_[triangle[2]];
        taken += Wide{b.x - a.x} * (c.y - a.y) - Wide{b.y - a.y} * (c.x - a.x);
        for (int k = 0; k < 3; ++k) {
            const int u = triangle[k];
            const int w = triangle[(k + 1) % 3];
            if (sides_.contains(undirected(u, w))) continue;
            const auto across = by_.find(directed(w, u));
            if (across != by_.end() && !out[across->second]) reached.push_back(across->second);
        }
    }
    if (taken != within) return false;
    for (std::size_t t = 0; t < triangles_.size(); ++t) {
        if (!alive_[t] || out[t]) continue;
        const Triangle& triangle = triangles_[t];
        result.push_back({points_[triangle[2]], points_[triangle[1]], points_[triangle[0]]});
    }
    return true;
}
