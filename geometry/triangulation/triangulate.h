#pragma once

#include <array>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "geometry/triangulation/delaunay_triangulate.h"
#include "geometry/triangulation/noding_trees.h"
#include "geometry/triangulation/seg_inter_scan.h"

/// A counter-clockwise triangle of Delaunay point indices.
struct TriangulateTri {
    /// The types are bits, so that a mask selects several.
    static constexpr int kUnreached = 0;
    static constexpr int kOutside = 1;
    static constexpr int kHole = 2;     ///< inside an even number of constraint rings
    static constexpr int kSolid = 4;    ///< inside an odd number
    static constexpr int kDeleted = 8;  ///< gave way to a constraint

    int a = 0, b = 0, c = 0;
    int type = kUnreached;

    int corner(int k) const { return k == 0 ? a : k == 1 ? b : c; }
};

/// Cuts paths into grid segments that meet only at their ends (noding), and fills the plane with a constrained
/// Delaunay triangulation of those, classified into outside, solid and holes. One thread at a time.
///
/// Calling order: `clear`, one of the `preprocess` calls, `triangulatePathsSimple`, `getTrisByType`. A caller that
/// fills `delaunay` and `constraintEdges` itself calls `delaunay.triangulate()` and `triangulate()` in place of the
/// middle two.
class Triangulate {
public:
    using RepairIndex = std::unordered_map<unsigned long long, int>;
    using RepairLabels = std::unordered_map<unsigned long long, std::vector<int>>;

    /// `scale`: grid units per unit of float paths. In the alternative mode paths go to `scan`, and nothing is noded.
    Triangulate(double scale, bool alternativeMode);

    void clear();
    void clearTree();
    /// Starts over with no segments, unless the trees exist over exactly this box.
    void resetTree(int minX, int maxX, int minY, int maxY);

    // Noding. The result is `nodedSegments`; crossings are rounded to the grid. `rebuild` forces new trees.
    // Coordinates are held to 500,000,000 grid units either way, where the arithmetic is exact.

    /// Closed paths. The float form adds to the paths held, the grid form replaces them.
    void preprocessPaths(const std::vector<std::vector<FVector2D>>& paths, bool rebuild);
    void preprocessPaths(const std::vector<std::vector<PairInt>>& paths, bool rebuild);
    /// Also enters each crossing into `pnts` and `index` (by point key), and copies the `labels` of a split edge (by
    /// directed key of such indices) to its longest piece. Throws `std::out_of_range` for a point missing in `index`.
    void preprocessPaths_modelAutoRepair(const std::vector<std::vector<PairInt>>& paths, std::vector<PairInt>& pnts,
                                         RepairIndex& index, RepairLabels& labels, bool rebuild);
    /// Segments given as consecutive pairs. With `useBox` the trees cover the given box, else the points' extent.
    void preprocessPathSegs(const std::vector<PairInt>& pairs, bool rebuild, bool useBox, int minX, int maxX, int minY,
                            int maxY);
    /// The same by linear scans, for a few segments. The result may hold pairs of two equal points.
    void preprocessPathSegs_simple(const std::vector<PairInt>& pairs);

    // Triangulation.

    /// `clear`, `preprocessPaths` and `triangulatePathsSimple` in one.
    void triangulatePathsStrict(const std::vector<std::vector<FVector2D>>& paths, bool rebuild);
    /// Triangulates the ends of `nodedSegments`, with every segment as a constraint.
    void triangulatePathsSimple();
    /// Forces `constraintEdges` and `keptEdges` into the triangles of `delaunay`, then classifies them.
    void triangulate();

    /// Three entries for each triangle whose type has a bit of `mask`.
    void getTrisByType(std::vector<int>& tris, int mask) const;
    void getTrisByType(std::vector<PairInt>& tris, int mask) const;
    void getTrisByType(std::vector<FVector2D>& tris, int mask) const;

    /// Twice the signed area of a closed ring of Delaunay point indices.
    int64_t area2(const std::vector<int>& ring) const;

    // The steps of the noding. Those that return bool tell whether they split anything. Making a segment moves the
    // others, so pointers to them do not last.

    void preprocessPathsCommon();
    /// Without `insertInTree`, searches miss the segment until `preprocessPathsCommon` files all at once.
    void addNewPathSeg(std::vector<int>& list, PairInt a, PairInt b, bool insertInTree, bool = false);
    void insertPnt_(const PairInt& p);
    bool checkPntsOnSeg2(TriangulatePathSeg* s);
    bool checkSegInterSegs2(TriangulatePathSeg* s);
    bool checkPntOnSegs2(PairInt p);
    void tryAddPnt_modelAutoRepair(const PairInt& p);
    void splitSeg_modelAutoRepair(const PairInt& a, const PairInt& m, const PairInt& b);

    /// `inside` receives the distinct `points` strictly inside ab, from a to b.
    static bool checkPntsOnSeg_(PairInt a, PairInt b, const std::vector<PairInt>& points, std::vector<PairInt>& inside);
    static bool checkPntsOnSegs2_(std::vector<PairInt>& pairs, const std::vector<PairInt>& points);
    static bool checkSegsInterSegs2_(std::vector<PairInt>& pairs, std::vector<PairInt>& points);

    // The steps of the triangulation.

    /// Inserts the constraints and kept edges in the order of their keys. One that runs through a vertex is replaced by
    /// its pieces; one that would cross another (which noding rules out) is not inserted.
    void processConstrainedEdges();
    void classifyTris();
    /// Takes triangle `t` out of the mesh, along with its side of the crossed edge whose key is given.
    void deleteTri(int t, unsigned long long key);
    /// Adds a counter-clockwise triangle and joins it to its neighbours; nothing if two corners are equal.
    void addNewTri(int a, int b, int c);

    /// Consecutive pairs, each in the direction of its source edge: uncut edges first, then the pieces. Edges that
    /// overlap are not merged.
    std::vector<PairInt> nodedSegments;
    DelaunayTriangulate delaunay;
    /// `VexaMathHelper::edgeKey` of two Delaunay point indices.
    std::unordered_set<unsigned long long> constraintEdges;
    /// Edges forced into the triangles as `constraintEdges` are, which the classification passes over: the triangles
    /// on both sides of one get the same type. The same keys.
    std::unordered_set<unsigned long long> keptEdges;
    const double scale;
    const bool alternativeMode;
    std::vector<TriangulateTri> triangles;
    SegInterScan scan;

private:
    /// The caller's containers, for the length of one `preprocessPaths_modelAutoRepair`.
    struct Repair {
        std::vector<PairInt>& points;
        RepairIndex& index;
        RepairLabels& labels;
    };

    void nodeHeldPaths(bool rebuild);
    GridBox confinePaths();
    void makeTrees(const GridBox& extent);
    std::vector<int>& nextList() { return lists_[1 - currentList_]; }
    void passLabelsOn(const PairInt& a, const PairInt& b, const PairInt& pieceA, const PairInt& pieceB);

    int tail(int halfEdge) const { return triangles[halfEdge / 3].corner(halfEdge % 3); }
    int head(int halfEdge) const { return triangles[halfEdge / 3].corner((halfEdge + 1) % 3); }
    bool isConstraint(int halfEdge) const;
    /// A constraint, or a kept edge.
    bool isForced(int halfEdge) const;
    void takeOverDelaunay();
    int halfEdgeToward(int u, int v) const;
    int insertFirstPiece(int u, int v);
    void fillCavitySide(std::span<const int> chain);

    std::vector<std::vector<PairInt>> paths_;
    PointKeyIndex pointKeys_;  // the points that insertPnt_ has entered
    TriangulatePathSegTree segmentTree_;
    TriangulatePathPntTree pointTree_;
    bool hasTrees_ = false;
    GridBox treeBounds_;
    std::array<std::vector<int>, 2> lists_;  // segment indices: this pass and the next
    int currentList_ = 0;
    int passesDone_ = 0;
    Repair* repair_ = nullptr;
    std::vector<PairInt> foundPoints_;
    std::vector<int> foundSegments_;

    std::vector<int> twins_;                                   // as in DelaunayTriangulate; -1 also beside a cavity
    std::vector<int> leaving_;                                 // per point, a half-edge that starts there
    std::unordered_map<unsigned long long, int> cavityEdges_;  // half-edges that wait for a twin, by directed key
    std::vector<int> crossedEdges_, leftChain_, rightChain_;
};
