#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/math/bound_box.h"
#include "foundation/math/int_points.h"
#include "foundation/rw_mutex.h"
#include "hollow/wall/hidden_gaps.h"
#include "hollow/wall/idle_pool.h"

class DigEmptyBase;
class ModelBase;
class PathBoolOp;
class PathsContainment;
class Triangulate;
class TwoLayerMatchPaths;
class TwoLayerSegsPrepro;
class VertexElements;
class VertexForEach;
struct HollowInset;
struct HollowLayerCuts;
struct HollowLayerInfo;
struct HollowPart;
struct HollowHeldSteps;
struct HollowStep;
struct HollowStepRings;
struct HollowStrip;
struct HollowStripTools;
struct WallStripTables;
struct HollowWorker;
struct NodedEdge;
struct NodedPair;
class SharedLayer;
struct SlicerElement;
namespace ClipperLib {
struct IntPoint;
}

/// The cavity at one height, for columns with an open bottom: its outermost paths, and the holes directly in each.
struct HollowMaxFinalPath {
    float z = 0;
    std::vector<std::vector<FVector2D>> paths;
    std::vector<std::vector<std::vector<FVector2D>>> holes;
    std::vector<BoundBox2D> pathBounds;
    std::vector<std::vector<BoundBox2D>> holeBounds;
};

/// The cavity at one height, for columns with a closed bottom.
struct HollowFinalPaths {
    std::vector<std::vector<FVector2D>> paths;
    float z = 0;
    int height = 0;  ///< the index of z in the heights
};

/// What one build of the wall did, to measure it by. Seconds are wall time.
struct HollowWallStats {
    int layers = 0;  ///< processed; the meeting layer counts for both workers
    int parts = 0;
    int unsettledPairs = 0;    ///< pairs of layers that their last noding again still cut, used all the same
    int unusedSlices = 0;      ///< layers sliced ahead of a worker's walk that no step of it took
    int unsettledFlights = 0;  ///< runs of steps whose strips still cut their layers when noding them again stopped
    /// Strips whose last noding cut a layer that the strip on its other side was built on already: they meet that
    /// strip only in the points that the layer puts into its triangles.
    int cutsOnBuiltLayers = 0;
    long long insets = 0;          ///< offsets computed
    long long insetPoints = 0;     ///< points handed to them
    long long repeatedInsets = 0;  ///< of those, ones that had been computed before, on a copy of the same section
    double decideSeconds = 0;      ///< slicing, matching and finding the parts
    double insetSeconds = 0;       ///< offsetting, added up over the threads that did it
    double clipSeconds = 0;        ///< cutting the offsets with each other, the same way
    double emitSeconds = 0;        ///< strips and caps
    double flightWaitSeconds = 0;  ///< a worker waiting for the offsets and cuts of the layers it has decided
    double waitSeconds = 0;        ///< for the other worker, at the end
    double buildSeconds = 0;       ///< from slicing the first layer to the last strip

    HollowWallStats& operator+=(const HollowWallStats& other);
};

/// Builds the inner wall: the surface that the centre of a ball with the wall's thickness for its radius can reach
/// inside a model. Each layer of it (its "final paths") is what a window of 2n + 1 sections around that height leaves
/// free, n steps being one thickness. Two workers slide such windows towards each other, and meet in one layer: the
/// middle one, so that the wall is the same however the threads take turns. Each worker decides a few layers ahead
/// of what it builds, and leaves their offsets and cuts to the shared pool, in the order that it asked for them.
///
/// For each model: `clear`, `init`, `hollowOneModel`. Paths do not repeat their first point; outer ones run
/// counter-clockwise.
class Hollow {
public:
    using Path = std::vector<FVector2D>;
    using Paths = std::vector<Path>;
    using GridRing = std::vector<PairInt>;
    using GridRings = std::vector<GridRing>;
    /// Some contours of a layer to move inward.
    using InsetRequest = std::pair<const HollowLayerInfo*, HollowInset*>;

    /// The workers.
    static constexpr int kUpward = 0;
    static constexpr int kDownward = 1;
    /// Grid units per mm.
    static constexpr double kScale = 500;
    /// mm. The finest detail that a final path keeps: neighbouring points nearer than this become one.
    static constexpr float kFinestDetail = 0.1f;
    /// mm. A piece of a cavity's section that is nowhere this wide has no room of its own, and is left out but where it
    /// ends over a roomy neighbour, as a tip or a ridge does. Where the cavity is narrower, dropping its finest detail
    /// folds its sides over each other, and the strips to a neighbour as thin cross it. Twice `kFinestDetail` as its
    /// float holds it.
    static constexpr double kNarrowestCavity = 2 * double{kFinestDetail};
    /// Grid units. A hole hidden between two heights is opened by this before a section loses it: the faces of a
    /// sloped side lie between the two outlines and reach into both only by their rounding, and the tip of a fold or
    /// crease of the surface narrower than twice this (0.04 mm) is no hole that the cavity could pass through.
    static constexpr int kHiddenOpening = 10;

    explicit Hollow(DigEmptyBase* owner);
    ~Hollow();
    Hollow(const Hollow&) = delete;
    Hollow& operator=(const Hollow&) = delete;

    /// Keeps the records.
    void clear();
    /// `precision` from 0 to 1 gives n from 3 to 13.
    void init(float precision, float thickness);
    /// mm; the spacing of the heights that `init` with these values lays out, but for their rounding to the model.
    static float layerStepOf(float precision, float thickness);

    /// Finds the shells of the mesh for its next build, which then takes them as they are: the mesh must not change
    /// until then. For a caller that has other work on the mesh to do meanwhile; without it, the build finds them.
    void findShells(const VertexElements& mesh);
    /// Builds the wall, or with one of the last two flags the records in its place. A model that is too low gives
    /// nothing. With `directOutput` the wall ends up in the element's mesh, not in the list.
    /// Throws `qel::ExceptionBase` when the owner is stopped, and whatever a worker threw first.
    void hollowOneModel(SlicerElement& element, bool directOutput, bool openBottom, ModelBase* model,
                        std::shared_ptr<VertexForEach> sliceSource, bool largestPaths, bool finalPaths);

    /// Three corners for each triangle, facing into the cavity. Closed but where an open bottom leaves it open.
    std::vector<FVector3D>& getHollowTriVec() { return wallTris_; }
    /// Whether the last build ended with a closed wall, each edge run as often one way as the other.
    bool wallClosed() const { return wallClosed_; }
    /// How many more times the last build ran its edges one way than the other before its seams were closed, but for
    /// the rim that an open bottom leaves open for the skirt.
    std::size_t seamsAsBuilt() const { return seamsAsBuilt_; }
    /// Whether the mesh of the last build had two shells or more, faces joined through edges counting as one.
    bool foundSeveralShells() const { return !faceShells_.empty(); }
    /// How high the highest of those shells reaches above its own lowest point, mm: the whole model's height where it
    /// has one shell. Of the last build, also one too low for a wall; 0 before any, and after one asked for both
    /// records.
    float tallestShell() const { return tallestShell_; }

    /// Reports a positive value as it is, and otherwise how far the workers are.
    void upDataProgress(float value);

    /// Of the last build, both workers together.
    HollowWallStats stats() const;

    /// Ascending.
    std::vector<float> heights;
    /// How far the section at each position of a window keeps the cavity from its outline, mm.
    std::vector<float> offsetProfile;
    /// With an open bottom, where the cavity reaches down to the first height and lies wholly over the model's outline
    /// at the cut: the cavity's rings there, left open for the skirt, with the points that the first strip put on them.
    /// They run clockwise round the cavity and repeat their first point; a tip of the cavity, of one or two points, has
    /// none.
    Paths bottomCavityRings;
    /// The pieces below the cut (`DigEmptyBase::bottomPieces`) that those rings open through. Ascending.
    std::vector<std::uint32_t> bottomOpenedPieces;
    /// Whether the first layer floored a cavity that reached beyond the outline at the cut, as on a closed bottom.
    /// Its floor lies on the model's underside there, so the task hollows such a model again over a closed bottom.
    bool bottomFlooredCavity = false;
    /// Where the wall's triangles have a point of a final path: on the grid, as every piece that meets them must have
    /// it too.
    static FVector2D wallPoint(const FVector2D& point);
    /// By worker, one for each layer in the order of its walk. Both end with the layer where they met.
    std::array<std::vector<HollowMaxFinalPath>, 2> maxFinalPathRecords;
    /// As above; once the build is done, each holds only the cavity that lies over or under that of a neighbouring
    /// layer, where the wall would have room.
    std::array<std::vector<HollowFinalPaths>, 2> finalPathRecords;

    // ---- The steps. Each touches only the window and the tools of its worker.

    /// `inLine`: for each point of each contour, whether it lies on a straight side of the model between two corners.
    /// `bodies`: for each contour, the bodies (`bodyOf`) of the faces that it keeps a point of.
    void layerSlice(const SlicerElement& element, bool upward, float z, Paths& out,
                    std::vector<std::vector<bool>>& inLine, std::vector<std::vector<int>>* bodies = nullptr);
    void genOriPathsInfos(HollowLayerInfo& layer, bool upward);
    void matchTwoLayerPaths(HollowLayerInfo& older, HollowLayerInfo& newer, bool upward);
    /// Matches, and carries the chain depths on.
    void preprocessTwoNeiLayers(HollowLayerInfo& older, HollowLayerInfo& newer, bool upward);
    /// The same steps on the given tools, so that any thread may take them.
    void sliceWith(const SlicerElement& element, PathBoolOp& boolOp, float z, Paths& out,
                   std::vector<std::vector<bool>>& inLine, std::vector<std::vector<int>>* bodies = nullptr) const;
    static void describeWith(PathsContainment& containment, HollowLayerInfo& layer);
    /// Once for each section, however many insets are cut from it.
    void prepareInsetSources(HollowLayerInfo& layer) const;
    static void matchWith(TwoLayerMatchPaths& matcher, HollowLayerInfo& older, HollowLayerInfo& newer);
    static void carryChainDepths(const HollowLayerInfo& older, HollowLayerInfo& newer);
    /// The cavity in a part, from the insets of its window, less each piece that goes on from none of the part's
    /// `cavityBelow`.
    void genCurFinalPaths(const HollowPart& part, Paths& out) const;
    static void convertClipperPaths(const std::vector<std::vector<ClipperLib::IntPoint>>& in, Paths& out);

    /// Decides the parts of the worker's current layer; `buildOldestFlight` builds them once the pool has cut them.
    void processCurLayer(int worker);
    /// Whether a contour of the current layer goes on to the front of the window.
    bool checkNxtCanReachEnd(int path, int worker) const;
    /// The contours of the current layer that form one part with `path`.
    void collectCurRelPaths(int path, int worker, std::vector<int>& out);
    /// Fill the related rows behind and ahead of `position`.
    void collectLayersRelPathsPre(int position, int worker);
    void collectLayersRelPathsNxt(int position, int worker);
    void updatePartParent(int worker);
    void collectRelCwPaths(int worker);
    /// The final paths of `previous` that the given contours of it lead to, by their index there, ascending.
    static std::vector<int> getPreFinalPaths(const HollowLayerInfo& previous, const std::vector<int>& previousMembers);
    void recordMaxFinalPath_(HollowLayerInfo& layer, float z, int worker);
    void recordFinalPaths_(const HollowLayerInfo& layer, float z, int worker);
    /// The caps of the final paths of `layer` that the next one does not continue, on the points of `noded`.
    std::vector<FVector3D> triangulateLeftPreFinals(const HollowLayerInfo& layer, int worker, const SharedLayer& noded);
    /// The area inside the rings at height `z`, facing up where they run counter-clockwise round it.
    static std::vector<FVector3D> flatOf(const GridRings& rings, float z, Triangulate& triangulator);

    /// Gives each part of a step, which holds no final paths yet, the final paths of `cavity` that lie in its contours,
    /// and those that lie in none a part of their own, which continues nothing. Returns the index in `cavity` of each
    /// final path that the parts then hold, in their order.
    static std::vector<std::size_t> takeMeetingCavity(HollowStep& step, Paths cavity);

    /// Appends the strip between the worker's previous and current layer; an empty side gives a flat cap.
    void triangulateTwoLayerPaths(int worker, const Paths& previous, float zPrevious, const Paths& current,
                                  float zCurrent);

private:
    static int workerOf(bool upward) { return upward ? kUpward : kDownward; }
    static int subStepsOf(float precision);
    int windowSize() const { return 2 * subSteps_ + 1; }
    /// The most that two neighbouring points of a final path lie apart, mm.
    double finalSpacing() const { return std::max<double>(layerStep_, 0.1); }

    void hollowOneModel(const SlicerElement& element, bool shellsFound);
    /// Cuts from each layer's record of final paths what lies over no cavity of the layer below and under none of the
    /// layer above.
    void keepRecordedRoom();
    /// The safety net: closes the seams that the pieces of the wall left open, and counts them in `seamsAsBuilt_`.
    void closeWallSeams();
    /// The runs that `wall` leaves open once the rings of the open bottom's cavity are lidded.
    std::size_t seamsAboveOpenBottom(std::vector<FVector3D> wall) const;
    void layOutHeights();
    /// `sliceWith`'s section at one height, from its cuts alone; `bodiesAt` (may be null) gets the body of each
    /// segment's ends.
    void sectionAt(const SlicerElement& element, PathBoolOp& boolOp, float z, Paths& out,
                   std::vector<std::vector<bool>>& inLine, std::vector<std::pair<std::uint64_t, int>>* bodiesAt) const;
    /// Takes from the section at a height what a hole of the model hides between it and a neighbouring height:
    /// no height cuts such a hole, so without it the cavity would run through it. A section at a height that is not
    /// one of `heights` keeps all it has.
    void takeHiddenHoles(const SlicerElement& element, float z, Paths& out,
                         std::vector<std::vector<bool>>& inLine) const;
    /// Of the mesh that `faceShells_` were found for.
    float tallestShellOf(const VertexElements& mesh) const;
    /// `faceShells_` and `hollowOwners_` of the mesh.
    void takeShellsOf(const VertexElements& mesh);
    /// The body that a shell bounds, by the name of its outer shell.
    int bodyOf(int shell) const;
    /// Fills the worker's window with all its layers but the last, which each step appends, and returns the index of
    /// the height that comes next.
    int initLayers(const SlicerElement& element, bool upward);
    /// Slices, describes and matches the layers of the worker's next batch, on the pool; and starts slicing the
    /// batches after it there, while the worker goes on.
    void sliceAhead(const SlicerElement& element, int worker);
    /// Slices and describes the layers at `count` heights from the index `first` on, `step` apart, and matches each
    /// with the one before it, on the pool.
    void sliceLayers(const SlicerElement& element, int first, int step, int count,
                     std::vector<HollowLayerInfo>& out) const;
    /// Moves the worker's sliced layer `ahead` to the back of its window, where the walk goes on, and carries the
    /// chain depths of its contours on from the layer before.
    void appendSlicedLayer(int worker, std::size_t ahead);
    /// Walks both workers to the meeting layer, builds the steps that they held back for it, and closes the wall
    /// there. Throws what a worker threw first, or once the task is stopped.
    void startHollow(const SlicerElement& element);
    /// Runs both workers' walks on two threads of their own, until both have ended; then throws what either threw
    /// first.
    void walkBothWorkers(const SlicerElement& element);
    /// Frees the tools that the pool built strips with, and gives the room that they took back to the system.
    void releaseBuildingRoom();
    void hollowOneModelConcur(int worker, const SlicerElement& element);
    bool claimNextLayer(int worker);
    /// The index of the height that the worker's current layer has.
    int currentIndex(int worker) const {
        return worker == kUpward ? nextIndex_[kUpward] - subSteps_ : nextIndex_[kDownward] + subSteps_;
    }
    /// Builds the steps that both workers held back: each walk's last flight, the downward worker's step before the
    /// meeting layer, and both steps on the meeting layer, the downward one on the upward worker's cavity there. The
    /// pair across the meeting layer is noded once, and its points go through the last flights of both walks; the
    /// strips of all these steps, the one across the meeting layer too, go through one set of rounds, so both sides of
    /// every layer from each walk's last flight to the meeting layer start from the same rings. The first strip of a
    /// last flight may still cut the layer before it, which is built. Builds nothing once the build is cancelled.
    void buildMeetingSteps();
    /// Gives every held step its rings: the pairs of both walks noded, with the pair across the meeting layer, their
    /// points passed up each walk to the meeting layer and down again; the downward meeting step takes the upward
    /// one's rings, ring i being its ring `meetingRings[i]`.
    void takeHeldRings(const HollowHeldSteps& up, const HollowHeldSteps& down,
                       const std::vector<std::size_t>& meetingRings);
    /// The strips of both workers' held steps, made in one set of rounds, in which the meeting layer is one layer.
    void makeMeetingStrips(const HollowHeldSteps& up, const HollowHeldSteps& down,
                           const std::vector<std::size_t>& meetingRings);
    /// Builds the steps, whose strips are made, in the order of the worker's walk.
    void buildHeldSteps(int worker, std::span<HollowStep> steps);
    /// The contour of the layer that lies closest round the point, or -1.
    static int innermostContourAround(const HollowLayerInfo& layer, const FVector2D& point);

    bool isOnOpenBottom(int worker) const { return worker == kUpward && openBottom_ && firstStep_; }
    /// Only the upward worker cuts the cavity of the layer where the workers meet. The downward worker's parts there
    /// ask for no insets, and take their final paths from it once both are done, in `buildMeetingSteps`.
    static bool takesMeetingCavity(int worker, const HollowStep& step);
    bool emitsTriangles(const HollowStep& step) const;
    void processPart(int path, int worker, HollowStep& step);
    /// Asks for the insets of the part that the related rows describe, and computes those asked for, on the pool.
    void requestInsets(int worker, HollowPart& part);
    HollowWallStats computeInsets(const std::vector<InsetRequest>& missing);
    /// The final paths of each part, on the pool. Over an open bottom the upward worker cuts the layers whose windows
    /// hold copies of the first height one after the other, each once the one below it is cut, so the flight before
    /// this one must be cut already.
    HollowWallStats cutInsets(int worker, std::vector<HollowStep>& steps);
    /// Whether the step's cavity is cut from a window that holds copies of the open bottom's first height, where it
    /// may only go on from the cavity below.
    bool goesOnFromBelow(int worker, const HollowStep& step) const;
    /// The upward worker keeps the cavity of each height below the n-th over an open bottom, for the step above it.
    bool keepsCavityNearBase(int worker, const HollowStep& step) const;
    /// Whether the step is the open bottom's first height, whose cavity the next height goes on from.
    bool isFirstHeightNearBase(int worker, const HollowStep& step) const;
    void keepCavityNearBase(int worker, const HollowStep& step);
    /// Gives the part the cavity below it that it goes on from, once the step below is cut.
    void takeCavityBelow(int worker, const HollowStep& step, HollowPart& part) const;
    /// Hands the decided steps to the pool for their insets and cuts.
    void startPendingSteps(int worker);
    /// Waits for the oldest steps on the pool, then adds their strips and caps in order.
    void buildOldestFlight(int worker);
    /// Cancelled, or the other worker failed: the wall will not be used, and the pool skips what is left of it.
    bool stopping() const;
    /// Builds none of the steps on the pool and slices no more layers there; returns once no thread works on them.
    static void dropFlights(HollowWorker& own);
    /// Slices no more layers on the pool; returns once no thread slices them, with how many layers it dropped.
    static int dropSlicing(HollowWorker& own);
    /// Builds the step, whose final paths are taken already; `stripsMade` says that its parts have their strips.
    void buildStep(int worker, HollowStep& step, bool stripsMade = false);
    /// Gives the current layer of the step the final paths of its parts, and `rings`, one for each, on the grid. On an
    /// open bottom the rings of each part also go to the skirt (`bottomFinals_`), unless the wall only records its
    /// paths.
    void takeFinals(HollowStep& step, const GridRings& rings);
    /// The final paths of the step and of the next one noded together once, as both strips of each layer will take
    /// them: for each of the two, the edges that the other cuts; and the pieces that both run.
    static NodedPair nodeWithNext(TwoLayerSegsPrepro& noding, const HollowStep& step, const HollowStep& next);
    /// The final paths of the step on the grid, one for each in order, with the points of the edges on them.
    static GridRings ringsOf(const HollowStep& step, const std::vector<NodedEdge>& behind,
                             const std::vector<NodedEdge>& ahead);
    /// `nodeWithNext` for each step of a flight and the next one in it, once their cuts are made, on the pool.
    void nodeWithinFlight(int worker, std::span<HollowStep> steps);
    /// The pairs of the steps' layers, each step's with the next one's and the last's with `next`, noded, with the
    /// points of the pairs before each passed up the walk.
    std::vector<NodedPair> pairsOfSteps(int worker, std::span<HollowStep> steps, const HollowStep* next);
    /// The rings of the steps, once the points of the pairs after each are passed down the walk, and what the last
    /// pair leaves on the layer after them; `ahead`: the edges that the pair beyond the last step noded on its layer,
    /// if any. The first step's rings take the points of the worker's `behind`.
    HollowStepRings ringsOfPairs(int worker, std::span<HollowStep> steps, std::vector<NodedPair>& pairs,
                                 const std::vector<NodedEdge>* ahead);
    /// Takes the rings of a run of steps, makes their strips and builds them, `next` being the step after the last;
    /// leaves in `behind` the points that they put on its layer.
    void buildSteps(int worker, std::span<HollowStep> steps, HollowStep* next);
    /// The same, for the steps' rings made already. The strips of `next`, if given, are noded with theirs, and left
    /// for the next step's own build; its layer gets no rings here.
    void buildStepsOfRings(int worker, std::span<HollowStep> steps, const std::vector<GridRings>& rings,
                           HollowStep* next = nullptr);
    /// Makes the strips of the steps' parts on the pool, once each step has taken its final paths. Those of `next`, if
    /// given, go through the rounds too, on the rings lent to its layer, so that what they cut on the last layer goes
    /// into it; they are not built.
    void makeStrips(int worker, std::span<HollowStep> steps, HollowStep* next = nullptr);
    /// Appends the strips of the steps' parts, each taking up what the flight before left of its noding where its
    /// rings are the same, and the indices of those still to node.
    void gatherStrips(int worker, std::span<HollowStep> steps, std::vector<HollowStrip>& strips,
                      std::vector<std::size_t>& unnoded);
    /// Nodes the strips at `which` on the pool, and takes the edges of each layer that it cut into its part. Each keeps
    /// what its noding left until it is built; with `buildUncut`, one that cut nothing is built at once instead.
    void nodeStrips(std::span<HollowStrip> strips, std::span<const std::size_t> which, bool buildUncut);
    /// The rounds: writes the strips' cuts into the rings of `layers`, those that the rounds may write, and nodes the
    /// strips on those layers again, until none cuts. False where they went on cutting, and all is left as first noded.
    bool settleStripCuts(std::span<HollowLayerCuts> layers, std::span<HollowStrip> strips);
    /// The strip from what its noding left, with building tools from the pool.
    std::vector<FVector3D> stripOf(const HollowStrip& strip, TwoLayerSegsPrepro& noded);
    /// Builds each strip that keeps what its last noding left, on the pool, and frees that.
    void buildNodedStrips(std::span<HollowStrip> strips);
    /// The rings of `getPreFinalPaths`, on the grid as the steps of `previous` took them.
    static GridRings ringsBefore(const HollowLayerInfo& previous, const std::vector<int>& previousMembers);
    /// The strip that `triangulateTwoLayerPaths` appends, and if asked for the edges of each layer that it noded.
    std::vector<FVector3D> wallStrip(int worker, const Paths& previous, float zPrevious, const Paths& current,
                                     float zCurrent, std::vector<NodedEdge>* nodedPrevious = nullptr,
                                     std::vector<NodedEdge>* nodedCurrent = nullptr);
    static std::vector<FVector3D> wallStrip(TwoLayerSegsPrepro& preprocessor, Triangulate& triangulator,
                                            WallStripTables& tables, bool upward, const GridRings& previous,
                                            float zPrevious, const GridRings& current, float zCurrent,
                                            std::vector<NodedEdge>* nodedPrevious,
                                            std::vector<NodedEdge>* nodedCurrent);
    /// The first half of `wallStrip`: nodes the pair into `preprocessor`, and appends the edges of each layer that
    /// that cut. False where both layers are empty, and there is no strip.
    static bool nodeStrip(TwoLayerSegsPrepro& preprocessor, const GridRings& previous, const GridRings& current,
                          std::vector<NodedEdge>* nodedPrevious, std::vector<NodedEdge>* nodedCurrent);
    /// The second half: the strip of the pair that `preprocessor` noded last, which it leaves spent.
    static std::vector<FVector3D> stripOfNoded(TwoLayerSegsPrepro& preprocessor, Triangulate& triangulator,
                                               WallStripTables& tables, bool upward, float zPrevious, float zCurrent);
    /// Makes `bottomCavityRings` of `bottomFinals_`, with the points of the first strip that `layer` holds, for the
    /// cavity of each part that lies wholly over the base; gives the floor at the first height, facing up, of the rest.
    std::vector<FVector3D> nodeBottomRings(const SharedLayer& layer, Triangulate& triangulator);
    void appendToWall(int worker, std::vector<FVector3D>&& corners);
    /// The wall's pieces in one list: the upward worker's, then the downward one's, each in the order made.
    void joinWallPieces();

    DigEmptyBase* const owner_;
    ModelBase* model_ = nullptr;
    std::shared_ptr<VertexForEach> sliceSource_;
    HiddenGaps hiddenGaps_;  // of the model being built, filed by its heights
    float thickness_ = 0;
    int subSteps_ = 0;  // n, which is also the position of the current layer in a window
    float layerStep_ = 0;
    bool directOutput_ = false;
    bool openBottom_ = false;
    bool largestPaths_ = false;
    bool finalPaths_ = false;
    /// The mesh's shell of each face, or nothing where it has only one (see `matchWith`).
    std::vector<int> faceShells_;
    /// Of `faceShells_`: each shell that bounds a hollow of a body, with that body's outer shell (`hollowsOfBodies`).
    std::vector<std::pair<int, int>> hollowOwners_;
    float tallestShell_ = 0;
    const VertexElements* shellsFoundFor_ = nullptr;  // the mesh whose next build takes `faceShells_` as they are

    std::array<std::unique_ptr<HollowWorker>, 2> workers_;
    bool firstStep_ = true;  // the upward worker's alone
    std::atomic<bool> workerFailed_ = false;

    /// Each worker moves only its own; the other reads it for the progress.
    std::array<std::atomic<int>, 2> nextIndex_{};
    int meetingIndex_ = 0;  // of the height that both workers process

    /// During a build each worker's triangles wait in its own pieces, and the downward worker's follow all of the
    /// upward one's at its end, so that the wall is the same however the threads took turns. The wall is made of them
    /// once, at its size.
    bool building_ = false;
    /// The cavity's rings of the open bottom, by part, until the first strip has noded them.
    std::vector<GridRings> bottomFinals_;
    /// For the pairs noded and the strips made on the pool: nodings, each of which a strip holds from when it is noded
    /// until it is built, and what a strip is built with.
    IdlePool<TwoLayerSegsPrepro> idleNodings_;
    IdlePool<HollowStripTools> idleStripTools_;
    std::vector<FVector3D> wallTris_;
    bool wallClosed_ = false;
    std::size_t seamsAsBuilt_ = 0;
};
