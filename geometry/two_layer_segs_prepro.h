#pragma once

#include <array>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/math/int_points.h"
#include "foundation/math/vectors.h"
#include "geometry/spatial/quad_leaf_grid.h"
#include "geometry/spatial/quad_tree.h"
#include "geometry/triangulation/point_key_index.h"

/// On which of the two layers something lies.
enum LayerBits : std::uint8_t { kFirstLayer = 1, kSecondLayer = 2, kBothLayers = 3 };

struct TwoLayerSegsPreproPnt {
    int index = 0;
    PairInt point;
    std::uint8_t layerBits = 0;   ///< the layers whose contours pass through the point
    std::uint8_t vertexBits = 0;  ///< the layers whose input has it as a vertex
};

struct TwoLayerSegsPreproSeg {
    int a = 0;  ///< point indices, in the direction of the contour that the segment came from
    int b = 0;
    std::uint8_t layerBits = 0;
    /// For each layer, how often its contours run from a to b, less how often they run back.
    std::array<int, 2> runs{};
    bool dead = false;  ///< cut into pieces, or merged into its double
    /// Of its two ends, kept beside the fields that every search for its neighbours reads, not looked up in the points.
    QuadTreeIntBox box;
    /// An input edge that the segment is a piece of, and whether it runs that edge's way.
    struct Origin {
        std::uint8_t layer = 0;
        bool along = true;
        int edge = 0;
    };
    /// Mostly one, two where both layers run the segment: those two without allocating.
    class Origins {
    public:
        void push_back(const Origin& origin) {
            if (count_ < 2) {
                first_[count_++] = origin;
            } else {
                rest_.push_back(origin);
            }
        }
        template <class Visit>
        void forEach(Visit visit) const {
            for (int i = 0; i < count_; ++i) visit(first_[i]);
            for (const Origin& origin : rest_) visit(origin);
        }

    private:
        std::array<Origin, 2> first_{};
        int count_ = 0;
        std::vector<Origin> rest_;
    };
    Origins origins;

    bool endsAt(int point) const { return a == point || b == point; }
};

/// An input edge from `a` to `b`, and the points that noding put on it, in their order from `a`.
struct NodedEdge {
    PairInt a, b;
    std::vector<PairInt> inner;
};

/// A piece of an edge of each layer that both layers run once noded, and the two input edges it is a piece of.
struct SharedPiece {
    PairInt from, to;
    std::array<std::array<PairInt, 2>, 2> edges;  ///< by layer: the input edge's ends, in its own direction
};

/// Nodes the contours of two neighbouring layers together on one grid: afterwards the live segments meet only at
/// their ends, and an edge that both layers share is there once. One thread at a time.
class TwoLayerSegsPrepro {
public:
    using Rings = std::vector<std::vector<FVector2D>>;
    using GridRings = std::vector<std::vector<PairInt>>;

    /// Where one layer's contour leaves an end of the other's segment and runs back along it through points less than
    /// a grid unit beside it, `kZip` cuts the segment at those points, so that both layers run the same pieces
    /// there: once on the input, and again wherever the cuts at crossings make such a run.
    enum class RunBacks : std::uint8_t { kLeave, kZip };

    /// Due before every `preprocess` but the first.
    void clear();
    void preprocess(const Rings& firstLayer, const Rings& secondLayer, RunBacks runBacks = RunBacks::kLeave);
    /// The same on rings that lie on the grid already.
    void preprocessGrid(std::vector<std::vector<PairInt>> firstLayer, std::vector<std::vector<PairInt>> secondLayer,
                        RunBacks runBacks = RunBacks::kLeave);
    /// The same with `kZip`, with the same result, on rings that are mostly noded already, as rings cut at the points
    /// that an earlier noding of them made are: where a check finds nothing left to cut, the passes are skipped. True
    /// then.
    bool preprocessNoded(const GridRings& firstLayer, const GridRings& secondLayer);
    /// Each edge of the layer's input that noding cut, with its pieces' points: layer 0 is the first.
    void appendNodedEdges(int layer, std::vector<NodedEdge>& out) const;
    /// Each piece that both layers run, as the last noding left it.
    void appendSharedPieces(std::vector<SharedPiece>& out) const;

    double scale = 500.0;  ///< grid units per mm
    std::deque<TwoLayerSegsPreproPnt> pnts;
    PointKeyIndex pntIdxMap;
    std::deque<TwoLayerSegsPreproSeg> segs;  ///< the dead ones too

private:
    using Pnt = TwoLayerSegsPreproPnt;
    using Seg = TwoLayerSegsPreproSeg;

    /// The input's points and segments, not yet in the trees.
    void init(const GridRings& firstLayer, const GridRings& secondLayer);
    /// Cuts a segment of one layer where the other's contour runs back along it from one of its ends, through points
    /// that lie within a grid unit beside it, at those points, and so on along the pieces and the segments that
    /// meet them: a side that both layers run opposite ways within the grid's rounding comes out one side that both
    /// run, with no sliver between them. True where it cut one. Due right after `init`, or after the passes.
    bool cutWhereRunBack();
    /// A live segment of one layer alone that runs its contour's way once, as `cutWhereRunBack` looks at it: its
    /// layer's points before `a` and after `b` too, where there is one alone.
    struct ZipCandidate {
        int index = 0;
        int layer = 0, other = 0;
        int a = 0, b = 0;
        PairInt from, to;
        int before = 0, after = 0;
    };
    /// Each layer's successor and predecessor of each of its points, and the segment that leaves it, where it has one
    /// alone.
    void linkLayers();
    /// The segment, where the zip may cut it.
    std::optional<ZipCandidate> zipCandidate(int index) const;
    /// Into `runBack_`: the other layer's points that its contour runs back along the segment through, from either end.
    void findRunBack(const ZipCandidate& seg);
    /// Those from one end, which `step` leaves toward the other end.
    void followRunBack(const ZipCandidate& seg, int end, const std::vector<int>& step, bool towardA);
    /// Whether the other contour, at `point` on its way back, crosses the segment there rather than runs along it.
    bool turnsAway(const ZipCandidate& seg, int point, const std::vector<int>& step, bool towardA) const;
    /// Whether a cut at the point would make the segment's own contour pass a point twice or cross itself.
    bool foldsOver(const ZipCandidate& seg, int point) const;
    /// Cuts the segment at the points of `runBack_`, and queues its pieces and the other layer's segments at them.
    void cutAtRunBack(const ZipCandidate& seg);
    /// Queues the segments of `layer` that leave the point and that arrive at it.
    void queueOtherSegmentsAt(int layer, int point);
    /// Whether another live segment of the same layer joins the same two points: a side that the layer's contours run
    /// there and back, as two of them that touch along it do, and that bounds nothing. For `cutWhereRunBack`, which
    /// leaves such sides whole, as it leaves them once the passes have merged the two into one that neither way runs.
    /// The segments' table is made at the first ask after `clearDoubles`, and again once many pieces were cut since.
    bool hasDouble(int index);
    void clearDoubles() { byEndsCovers_ = 0; }
    /// The passes, on the input that `init` laid out.
    void node(RunBacks runBacks);
    /// Cuts the runs back that the passes made, and passes again over the pieces, for a few rounds at most. True where
    /// it cut any.
    bool zipWhatThePassesLeft();
    /// Bounds the grids round the points. The grids are made when first asked.
    void plantTrees();
    /// The segments by number, made at its first search since `plantTrees`.
    QuadLeafGrid& segGrid();
    /// With `swept`, the first pass leaves the segments that the last `markWhatMayCut` found nothing to cut on and that
    /// no piece made since comes near: their checks would find nothing. That sweep is due after the last change to
    /// the points and segments before this.
    void rollProcess(bool swept = false);
    /// Marks each segment that a point lies strictly inside, each that meets another but at an end that they share,
    /// and each that runs between the same two points as another; notes the segments that merge into a double of
    /// theirs. True where a point or a crossing is to be cut: false where the passes would cut nothing.
    bool markWhatMayCut();
    /// Links the segments of each set with the same two points, in their order, from the first of them.
    void chainDoubles();
    /// What `checkSegInterSegs2` does to a segment that the sweep found crossing none: it takes its live doubles.
    void absorbDoubles(int index);
    /// Where the segments made since the sweep's (`first` on) may come near `box`.
    bool piecesSinceNear(std::size_t first, const QuadTreeIntBox& box) const;
    /// What the passes do where they cut nothing: each segment takes the later ones between the same two points.
    /// True where any did.
    bool mergeDoubles();
    static void absorb(Seg& seg, Seg& other);

    int addPnt(const PairInt& p, std::uint8_t layerBits, bool isVertex);
    Seg& addNewPathSeg(std::vector<int>& list, int a, int b, std::uint8_t layerBits, std::array<int, 2> runs);
    /// A piece of `whole`, the same way round.
    Seg& addPiece(std::vector<int>& list, int a, int b, const Seg& whole);

    /// The points that lie strictly inside the segment, of those within the bounds of the points' grid: in any order.
    void pointsStrictlyInside(const Seg& seg, std::vector<int>& inside);
    bool checkPntsOnSeg2(Seg& seg);
    /// The ends of the segment take its layers, as `checkPntsOnSeg2` gives them.
    void markEnds(const Seg& seg);
    bool checkSegInterSegs2(Seg& seg, bool snap);
    bool checkPntOnSegs2(int point);
    void cutAtCrossing(Seg& seg, Seg& other, const PairInt& crossing);

    std::vector<std::vector<PairInt>> gridPaths_[2];
    std::vector<std::array<int, 2>> inputEdges_[2];  // point indices of the ends
    /// The points by number, once a segment through many grid points has asked: those within `pntTreeBounds_`.
    QuadLeafGrid pntGrid_;
    bool pntsPlanted_ = false;
    QuadTreeIntBox pntTreeBounds_;
    /// The segments by number, once planted; the order in which a search reports them decides which crossing is cut
    /// first.
    QuadLeafGrid segGrid_;
    bool segsPlanted_ = false;
    /// What never changes of each segment, by number.
    struct SegEnds {
        int a = 0, b = 0;
        QuadTreeIntBox box;
    };
    std::vector<SegEnds> segEnds_;
    /// Where each point lies, as in `pnts`, side by side for the passes and the zip, which read it most.
    std::vector<PairInt> places_;
    std::vector<int> thisPass_;  // segment indices
    std::vector<int> nextPass_;
    // For the sweep of `markWhatMayCut`, kept between nodings.
    struct SweptSeg {
        PairInt ends[2];
        int a = 0, b = 0;  // point indices
        int index = 0;
        QuadTreeIntBox box;
        std::pair<int64_t, int64_t> sweep;  // where the sweep line meets it first and last
    };
    std::vector<std::pair<int64_t, int>> sweepOrder_;  // where the sweep line meets a segment first, and its number
    std::vector<SweptSeg> swept_;                      // in the order that the sweep meets them
    std::vector<std::pair<int64_t, PairInt>> sweptPnts_;
    std::vector<SweptSeg> crossed_;  // by the sweep line, as far as it has come
    std::vector<int> doubleOf_;      // by segment: the first with the same two points, or itself
    enum SweptMark : std::uint8_t { kHoldsPoint = 1, kCrossesSegment = 2, kHasDouble = 4 };
    std::vector<std::uint8_t> sweptMarks_;  // by segment, of those that the last sweep met
    std::vector<int> nextDouble_;           // by segment: the next with the same two points, or -1
    std::vector<int> lastDouble_;           // by segment that comes first of its doubles: the last of them so far
    std::vector<int> nextOnLayer_[2];       // by point, along the layer's contours as they stand: for `cutWhereRunBack`
    std::vector<int> previousOnLayer_[2];
    std::vector<int> leavingOnLayer_[2];                 // segment indices
    std::vector<std::pair<std::uint64_t, int>> byEnds_;  // live segments of one layer by their ends: for `hasDouble`
    std::size_t byEndsCovers_ = 0;                       // the segments made before it; 0 while there is none
    std::vector<int> cuts_;                              // for `checkPntsOnSeg2`: points inside a segment
    std::vector<int> runBackQueue_;
    std::vector<int> runBack_;
};
