#pragma once

#include <vector>

#include "geometry/polygon/paths_contain_int.h"
#include "geometry/polygon/retain_method.h"
#include "geometry/polygon/ring_tracer.h"
#include "geometry/triangulation/triangulate.h"

/// Booleans and offsets of closed rings on an integer grid. Outer rings run counter-clockwise, holes clockwise.
///
/// The rings are cut where they meet, traced into rings that do not cross, nested, and kept or dropped by their winding
/// count. An edge that is present in both directions comes back as a ring of two points. Each operation replaces the
/// result of the last and reuses its memory, so keep an instance for many. One thread at a time.
///
/// The unnamed float arguments have no effect.
class PathBoolOp {
public:
    using FloatRings = std::vector<std::vector<FVector2D>>;
    using GridRings = std::vector<std::vector<PairInt>>;

    /// `scale`: grid units per unit of the float rings. `mode` is the triangulator's alternative mode.
    PathBoolOp(double scale, bool mode);
    PathBoolOp(const PathBoolOp&) = delete;
    PathBoolOp& operator=(const PathBoolOp&) = delete;
    ~PathBoolOp() = default;

    /// With `filter`, ends in `filterResultPaths`.
    void unionOp(const FloatRings& paths, PathBoolOpRetainMethod method, bool filter, float, float tolerance);
    /// The steps of `unionOp`: it is the method that makes the intersection.
    void intersectionOp(const FloatRings& paths, PathBoolOpRetainMethod method, bool filter, float, float tolerance);
    void unionOpInt(const GridRings& paths, PathBoolOpRetainMethod method, bool filter, float, float tolerance);
    /// Selects with `PathsContainInt::mark_slice`; `nesting.visitNumbers` then holds one number per result ring.
    void unionOpInt_slice(const GridRings& paths, PathBoolOpRetainMethod method, bool filter, float, float tolerance);

    /// Cutting and tracing alone: the result is every traced ring.
    void simplifyOp(const FloatRings& paths);
    void simplifyOpInt(const GridRings& paths);
    /// Traces by right-most turns, turns all rings counter-clockwise and traces again. The three containers are those
    /// of `Triangulate::preprocessPaths_modelAutoRepair`.
    void simplifyOpInt_modelAutoRepair(const GridRings& paths, std::vector<PairInt>& pnts,
                                       Triangulate::RepairIndex& index, Triangulate::RepairLabels& labels);

    /// Grows the region by `distance`, or shrinks it by a negative one. The arcs at the corners have steps from 90
    /// degrees at `smoothness` 0 to 0.1 degrees at 1. Leaves the clockwise rings of `paths` reversed.
    void offsetOp(FloatRings& paths, float distance, float smoothness, float, float tolerance);
    /// The same with outer rings and clockwise holes apart; a positive distance grows the solid in both.
    void offsetOp(const FloatRings& outers, float outerDistance, const FloatRings& holes, float holeDistance,
                  float smoothness, float, float tolerance);
    /// Appends the raw offset, which may cross itself, of the outline of the region where `paths` wind positively: a
    /// ring for each of its counter-clockwise rings, and a clockwise ring for each of its holes.
    void offsetOpCcwCommon(const FloatRings& paths, float distance, float smoothness, float, float, FloatRings& out);

    /// Replace `out` by the result.
    void getResultPaths(GridRings& out) const;
    void getResultPaths(FloatRings& out) const;

    // The stages.

    /// Trace the edges last counted, and append to `rings`.
    void collectPathsCommon();
    void collectPathsCommon_modelAutoRepair_();
    /// Select among `rings`.
    void boolOpCommon(PathBoolOpRetainMethod method, bool filter, float, float tolerance);
    void boolOpCommon_slice_(PathBoolOpRetainMethod method, bool filter, float, float tolerance);
    /// Merges neighbouring points that are within `tolerance` (float units) on both axes.
    void filterResultPaths(float, float tolerance);

    void resetTree(int minX, int maxX, int minY, int maxY);

    const double scale;
    /// The result of the last operation.
    GridRings rings;
    PathsContainInt nesting;

private:
    void countNodedPieces();
    void countEdge(const PairInt& a, const PairInt& b);
    void nestRings();
    PathBoolOpRetainMethod sliceMethodFor(int root, PathBoolOpRetainMethod method) const;

    Triangulate triangulator_;
    DelaunayTriangulate pointIndex_;
    RingTracer tracer_;
};
