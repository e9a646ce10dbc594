#pragma once

#include <boost/container/small_vector.hpp>
#include <vector>

#include "foundation/math/bound_box.h"
#include "geometry/triangulation/point_key_index.h"
#include "slicing/contour/cut_end_grid.h"

/// The segment that the plane cuts out of one face. Its direction means nothing; the normal tells the outside.
struct SlicerTriSegs {
    FVector2D first;
    FVector2D last;
    FVector3D normal;
    bool standsOnPlane = false;  ///< The segment is the face's bottom edge.
};

/// One end of an edge of the cut graph. Every edge is listed at both of its points, with the same normal.
struct SlicerPntConn {
    int other = 0;
    FVector3D normal;
};

/// The edges at each point; on a clean surface there are exactly two.
using SlicerPntConns = std::vector<boost::container::small_vector<SlicerPntConn, 2>>;

/// Not positive when `normal` lies to the right of `step`, as it does along a counter-clockwise outer boundary.
inline float normalSide(const FVector2D& step, const FVector3D& normal) {
    return FVector2D::crossProduct(step, FVector2D(normal));
}

/// The cut of one element as a graph of welded points. Its memory is reused from one cut to the next.
class CutGraph {
public:
    static constexpr double kSamePointTolerance = 1e-4;  // mm
    static constexpr float kWeldCellsPerMm = 300;

    /// Splits the segments where an end of another lies on them, welds their points, and cancels the edges of faces
    /// that stand back to back; faces that lie on one another with the outside on the same hand give an edge each.
    /// Only ends inside `junctionArea` split a segment.
    void build(const std::vector<SlicerTriSegs>& segments, const BoundBox2D& junctionArea);

    /// Puts a point in the middle of every edge between two points where a walk may stop, such as the corners at which
    /// solids touch. Walks start from points that none has met, so they would miss such an edge, and its ring would be
    /// closed across the solid. An edge that stands alone stays as it is.
    void halveEdgesBetweenJunctions();

    /// Whether the edges form separate rings, each with all its normals on one side.
    bool isPlainRings() const;

    std::vector<FVector2D> points;
    SlicerPntConns connections;  ///< Parallel to `points`.

private:
    /// A point on the way along one segment.
    struct Stop {
        FVector2D point;
        int number = 0;
    };

    bool passesThrough(int point) const;
    void collectEnds(const std::vector<SlicerTriSegs>& segments, const BoundBox2D& junctionArea);
    void collectStops(const SlicerTriSegs& segment);
    void weldStops();
    void addEdge(const Stop& from, const Stop& to, const FVector3D& normal);

    CutEndGrid mEnds;
    PointKeyIndex mRegistry;
    std::vector<Stop> mStops;
};
