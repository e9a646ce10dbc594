#pragma once

#include <vector>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/triangulation/point_key_index.h"

/// A counter-clockwise triangle of point indices.
struct DelaunayTriangulateTri {
    struct Circle {
        double centreX, centreY;
        double squaredRadius, radius;
    };

    /// In grid units. Worked out on demand, since the triangulation decides by an exact test instead.
    Circle circumcircle(const std::vector<PairInt>& points) const;

    int a, b, c;
};

/// The Delaunay triangulation of grid points inside a large start rectangle; also an index that gives each distinct
/// grid point one number. One thread at a time.
///
/// The result is that of Bowyer-Watson insertion in index order, in which a point on a circle counts as inside it.
/// It includes the triangles at the rectangle's corners, which are the last four points.
class DelaunayTriangulate {
public:
    /// `scale`: grid units per unit of the float entry and the float output.
    explicit DelaunayTriangulate(float scale) : scale(scale) {}

    /// Due before every new set of points.
    void clear();

    void addPnt(const PairInt& p, int& index);
    void addPathSeg(const PairInt& a, const PairInt& b, int& ia, int& ib);

    /// Triangulates `points`: `genBound`, then `insertPnts`.
    void triangulate();
    /// Clears, then triangulates `pts`. `pntIdx` receives the index of each input's grid point.
    void triangulate(const std::vector<FVector2D>& pts, std::vector<int>& pntIdx);

    /// Appends the four corners to `points` and makes the two start triangles.
    void genBound();
    void insertPnts();

    /// The undirected keys of the four sides of the start rectangle.
    void getBoundEdges(std::vector<unsigned long long>& edges) const;
    /// Three entries per triangle.
    void getResultTris(std::vector<int>& tris) const;
    void getResultTris(std::vector<FVector2D>& tris) const;

    /// Twice the signed area of a chain of point indices; a closed ring repeats its first index.
    int64_t area2(const std::vector<int>& ring) const;

    /// In order of first addition. A caller with distinct points may fill it directly: only `addPnt` needs the index.
    std::vector<PairInt> points;
    PointKeyIndex pointIndex;
    double scale;
    /// In order of creation: `a` is the corner that was inserted last.
    std::vector<DelaunayTriangulateTri> triangles;
    /// Half-edge 3t + k leaves corner k of triangle t. Its twin runs back along it; -1 on the start rectangle.
    std::vector<int> twins;
    GridBox startRectangle;
};
