#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "foundation/fast_hash.h"
#include "geometry/triangulation/triangulate.h"
#include "model/boolean/grid_box_tree.h"
#include "model/boolean/snapped_solid.h"
#include "model/boolean/tris_bool_op_records.h"
#include "model/candi_element.h"

class FlatPatch;
class ModelBase;

enum class TrisBoolOpType : std::int8_t {
    Union,
    Difference,  ///< the first model minus the second
    Intersection,
    Imprint,  ///< the first model alone, with edges along the curve where the second meets it
};

/// The boolean of two closed meshes. Where their boxes overlap, the triangles are snapped to an integer grid, cut along
/// the curves where they meet, sorted into outside and inside, and written back. The result is true to within a grid
/// unit, and may have cracks of that width. One call at a time; different objects may work on different threads.
class TrisBoolOp {
public:
    static constexpr double kUsualScale = 200;

    /// `scale`: grid units per mm. A call lowers it for itself when a triangle is larger than 40 mm, and as far as
    /// exact arithmetic requires.
    explicit TrisBoolOp(double scale);

    /// Leaves the result in `first`: removed faces are marked deleted, new ones start a new block, and the bounds are
    /// measured again. Translation and lift place the models; rotation and scale are the caller's to apply, and the
    /// models' bounds must be up to date. Nothing changes when a model is null or both are the same, nor when an
    /// exception comes out.
    /// `rate` is kept with the call's state and changes nothing.
    void exec(ModelBase* first, ModelBase* second, TrisBoolOpType type, float rate);

    /// Frees the working state of the last call.
    void clear_();
    /// A store with a triangle for every three points.
    static std::unique_ptr<VertexElements> convertInputTrisToEles_(const std::vector<FVector3D>& corners);

private:
    using Tri = TrisBoolOpTri;
    using Edge = TrisBoolOpEdge;
    using Place = TrisBoolOpPlace;
    using PntKind = TrisBoolOpPntOnEdgeType;
    using Pnts = std::array<int, 3>;
    using GridCorners = std::array<QelTripleInt, 3>;
    /// Small sets of point indices, in the order of insertion.
    using PntSets = std::unordered_map<std::uint64_t, std::vector<int>>;
    /// For each point, the edges of the segments that end there.
    using SegmentGraph = std::vector<std::vector<int>>;
    using HoleGraph = std::map<int, std::set<int>>;
    struct Piece;
    struct Hole;

    static constexpr std::uint64_t kNoEdge = UINT64_MAX;
    struct GridHash {
        std::uint32_t hash(std::uint64_t key) const { return (key * 0x9E3779B97F4A7C15) >> 32; }
        std::uint32_t hash(const QelTripleInt& p) const;
        bool equal(const auto& a, const auto& b) const { return a == b; }
    };

    /// The result before it enters the store.
    struct Emitted {
        std::vector<FVector3D> corners;
        FastHash<std::uint64_t, int, GridHash> edgeCounts{kNoEdge};  // triangles on each edge
    };

    void execCommon_();

    // mesh_graph.cpp
    void init_();
    void chooseScale_();
    void convertToInteger_();
    int getPntIdxInt_(int x, int y, int z, ModelBits bits) { return getPntIdxInt_(QelTripleInt(x, y, z), bits); }
    int getPntIdxInt_(const FVector3D& p, ModelBits bits) { return getPntIdxInt_(snapToGrid(p, scale), bits); }
    int getPntIdxInt_(const QelTripleInt& p, ModelBits bits);
    bool edgeAddTri_(int a, int b, int c, const TripleInt64& normal, int model, bool index);
    void addNewTri_(const Pnts& pnt, const GridCorners& pts, const TripleInt64& normal, int model, bool index);
    bool enterTri_(const Pnts& pnt, int model, bool index);
    Edge& addEdge_(int a, int b, ModelBits bits, Place::Bits type, bool index);
    static TrisBoolOpBox getBound_(const QelTripleInt& p, const QelTripleInt& q) { return getBound_(p, q, q); }
    static TrisBoolOpBox getBound_(const QelTripleInt& p, const QelTripleInt& q, const QelTripleInt& r);
    /// Raises `std::out_of_range` for an edge that the graph lacks.
    int edgeIndex_(std::uint64_t key) const;
    Pnts edgesOf_(const Tri& tri) const;
    GridCorners cornersOf_(const Pnts& pnt) const { return {intPnts[pnt[0]], intPnts[pnt[1]], intPnts[pnt[2]]}; }

    // intersections.cpp
    void recordInters_();
    void meetEdge_(Edge& first, Edge& second, PntSets& crossings);
    void meetTriangle_(Edge& edge, const Tri& tri, const PntSets& crossings);
    void addPntOnEdge_(std::vector<TrisBoolOpPntOnEdge>& list, int index, PntKind kind, int other) const;
    TrisBoolOpPntOnEdge pntOnEdge_(int index, PntKind kind, int other) const;
    void determineEdgeTypes_();
    void sortPntsOnEdge_(Edge& edge);
    int signOf_(const TrisBoolOpPntOnEdge& entry, ModelBits otherModel) const;
    int getPntOnEdgeFace_(ModelBits model, const std::vector<int>& triangles) const;
    void sortIntersOnSegs_();
    /// Intersection points stay where rounding puts them.
    static void adjustInterPnt_(QelTripleInt&, char, char, QelTripleInt&) {}
    static void adjustInterPnt_(QelTripleInt&, TrisBoolOpSameCoord, QelTripleInt&) {}

    // inner_segments.cpp
    bool genTriInnerSegsAndSearch_();
    void genPairSegs_(Tri& first, Tri& second);
    void tryAddInnerSeg_(std::vector<std::uint64_t>& segs, const Pnts& triEdges, int p, int q) const;
    void completeSegs_(Tri& tri);
    bool searchSegs_(const SegmentGraph& graph);
    bool isSafeSeed_(const SegmentGraph& graph, int seed) const;

    // splitting.cpp
    bool determineTriTypes_();
    void splitTri_(Tri& tri);
    std::optional<std::vector<Piece>> piecesByEdgeTypes_(const Tri& tri, FlatPatch& patch);
    std::vector<Piece> piecesByInsideTest_(const Tri& tri, FlatPatch& patch);
    std::int64_t outlineArea2_(const Tri& tri, const FlatPatch& patch) const;
    void classifyByEdges_(Tri& tri);
    void classifyUndecided_();
    Piece placePiece_(const Tri& whole, const Pnts& pnt);
    static void applyPlace_(Tri& tri, const Piece& piece);
    // Both solids are made before any triangle is classified.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    SnappedSolid& otherSolid_(const Tri& tri) { return *solids[tri.models == kFirstModel ? 1 : 0]; }

    // result.cpp
    void genResult_();
    int windingInResult_(const Tri& tri) const;
    void genOneTri_(Pnts pnt, Emitted& emitted, bool reversed) const;
    void copyOuterTris_(std::vector<FVector3D>& corners) const;
    /// The store needs no further step after a boolean.
    void updateModel0_() {}

    // hole_closing.cpp
    void postProcess_(Emitted& emitted);
    HoleGraph findHoleEdges_(const Emitted& emitted) const;
    Hole collectHole_(const HoleGraph& graph, int start);
    HoleGraph fillHole_(const Hole& hole, Emitted& emitted);
    void cutEars_(HoleGraph graph, const Hole& hole, Emitted& emitted) const;
    void genFillTri_(const Pnts& pnt, const Hole& hole, Emitted& emitted) const;

    TrisBoolOpType opType = TrisBoolOpType::Union;
    ModelBase* model0 = nullptr;
    ModelBase* model1 = nullptr;
    CandiElement candi0, candi1;
    FVector3D translation0, translation1;
    float rate = 0;
    bool overlapping = false;
    BoundBox overlapBox;
    const double givenScale;
    double scale;

    std::vector<FVector3D> floatPnts;  // the candidates' points on the platform, the first model's first
    std::vector<QelTripleInt> intPnts;
    std::vector<int> intToFloat;  // intersection points lie beyond its end
    std::vector<ModelBits> pntModels;
    FastHash<QelTripleInt, int, GridHash> pntMap{QelTripleInt(INT_MIN, INT_MIN, INT_MIN)};
    std::vector<std::vector<int>> pntTris;  // input triangles only
    std::deque<Edge> edges;
    FastHash<std::uint64_t, int, GridHash> edgeMap{kNoEdge};
    std::deque<Tri> tris;
    int inputTriCount = 0;

    // A search only wants the other model's records, so each model has trees of its own, without the shared ones.
    GridBoxTree edgeTree;  // of the second model
    std::array<GridBoxTree, 2> triTrees;
    std::array<std::optional<SnappedSolid>, 2> solids;

    PntSets edgeTriPnts;  // by edgeKey2(edge, triangle): where the two meet
    std::array<Place::Bits, 2> keepType{}, oppositeType{};
    Triangulate triangulator;
    std::vector<TrisBoolOpSegInterSort> segSorts;
    QelTripleInt sortRef, sortDir;
};
