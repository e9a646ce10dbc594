#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "foundation/math/vectors.h"

/// Cuts openings into a flat surface given as triangles, keeping every point of the surface where it is: its outer
/// rim stays run by the same vertices and edges, whatever their spacing, and the openings' corners are added to it.
/// An opening's sides are run whole, through no point but other openings' corners: points of the surface on them are
/// taken out.
/// Seen from above, triangles and openings are counter-clockwise. Orientation is decided exactly, on a lattice of
/// 2^-30 mm that holds every float coordinate of 1/64 mm and more as it is.
///
/// Any step returns false where the surface is no plain triangulation (an edge run twice the same way), where an
/// opening leaves it or reaches its rim, or where openings cross; the surface is then of no use. One thread.
class BaseOpenings {
public:
    using Triangle = std::array<int, 3>;

    /// Every step in one, for openings given as outlines.
    static bool cut(const std::vector<FVector3D>& points, const std::vector<Triangle>& triangles,
                    const std::vector<std::vector<FVector3D>>& openings, std::vector<std::array<FVector3D, 3>>& result);

    bool start(const std::vector<FVector3D>& points, const std::vector<Triangle>& triangles);
    /// Every opening's corners first, then their sides; openings may share corners and sides.
    bool addCorner(const FVector3D& corner, int& vertex);
    bool addSide(int from, int to);
    /// Takes out what lies within the sides added, and gives the rest, facing down.
    bool finish(std::vector<std::array<FVector3D, 3>>& result);

private:
    struct Point {
        std::int64_t x, y;
    };
    struct Located {
        int triangle = -1;
        int edge = -1;    // the side from corner `edge` to the next, where the point lies on it
        int corner = -1;  // where it is that corner
    };

    static std::uint64_t directed(int from, int to) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) | static_cast<std::uint32_t>(to);
    }
    static std::uint64_t undirected(int a, int b) { return a < b ? directed(a, b) : directed(b, a); }
    int orient(int a, int b, int c) const;
    int orient(int a, int b, const Point& c) const;
    bool encloses(const Triangle& triangle, const Point& p, Located& where) const;
    /// Which corner of live triangle `t` the vertex is, or -1.
    int cornerOf(int t, int vertex) const;
    bool aroundIsClosed(int vertex) const;

    int addPoint(const FVector3D& point);
    int addTriangle(const Triangle& triangle, int origin);
    void removeTriangle(int t);
    void setTriangle(int t, const Triangle& triangle);
    bool locate(const Point& p, Located& where) const;
    /// How far the triangle reaches along x between two heights, on the lattice.
    std::pair<double, double> spanInRow(const Triangle& triangle, std::int64_t low, std::int64_t high) const;
    /// The triangle round `vertex` that `towards` lies in or on the far side of, or -1.
    int leavingTriangle(int vertex, int towards, int& through) const;
    /// Takes a vertex within the surface out, and fills the hole: one of the surface's own points that an opening's
    /// side runs through would split the side where the opening's own edge has no point.
    bool takeOut(int vertex);
    bool fill(std::vector<int> ring);

    std::vector<FVector3D> points_;
    std::vector<Point> fixed_;
    std::vector<Triangle> triangles_;
    std::vector<bool> alive_;
    std::vector<int> origin_;                    // the given triangle that each lies within
    std::vector<std::vector<int>> pieces_;       // for each given triangle, the triangles now within it
    std::unordered_map<std::uint64_t, int> by_;  // directed edge → the triangle that runs it
    std::vector<int> aTriangleAt_;               // of each vertex
    std::unordered_set<std::uint64_t> sides_;    // undirected, of the openings
    std::unordered_set<int> corners_;            // of the openings
    std::vector<std::pair<int, int>> insides_;   // directed sides of openings, the opening on the left
    std::vector<Triangle> given_;
    bool broken_ = false;
    bool sidesBegun_ = false;
    // The given triangles by buckets of a grid over their extent, for finding a point.
    std::int64_t gridX_ = 0, gridY_ = 0, cell_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<int>> buckets_;
};
