#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "geometry/polygon/path_bool_op.h"
#include "geometry/polygon/paths_containment.h"
#include "geometry/two_layer_segs_prepro.h"
#include "hollow/wall/hollow.h"
#include "hollow/wall/hollow_layer_info.h"
#include "hollow/wall/pool_work.h"
#include "hollow/wall/shared_pieces.h"
#include "hollow/wall/two_layer_match_paths.h"
#include "hollow/wall/wall_strip_tables.h"

/// One part of a processed layer: what it was decided from, and the cavity in it once that is built.
struct HollowPart {
    /// Contours of the current layer, holes included, and of the layer before it.
    std::vector<int> members;
    std::vector<int> previousMembers;
    /// One for each height of the window, the lowest first.
    std::vector<const HollowInset*> insets;
    /// The section of each: where the cavity has no room of its own, it may end over that of a neighbouring layer,
    /// whose window but for its far end lies in this one.
    std::vector<const HollowLayerInfo*> layers;
    /// Where the neighbouring steps ask for the insets that the cavity of the layer below (first) and above (second)
    /// is cut from: one for each entry of `layers`, null (or none at all) where neither step has that inset.
    std::array<std::vector<const HollowInset*>, 2> neighbourInsets;
    /// The part lies on an open bottom, where no layer lies below it: the window's copies of it there only stand for
    /// the model going on.
    bool onOpenBottom = false;
    /// Over an open bottom, where the window still holds copies of the first height: the cavity on the layer below
    /// that the part goes on from, grid units. The copies stand for the model going on below the cut only under the
    /// cavity that opens there: a piece of the part's cavity that goes on from none of it lies over a model that ends
    /// at its underside, and is left out until a window of the model's own sections gives it a floor a wall thick.
    std::optional<ClipperLib::Paths> cavityBelow;
    Hollow::Paths finals;
    /// Where the final paths' rings begin among those of the layer.
    std::size_t firstRing = 0;
    /// The strip from the layer before to the cavity, with the edges of each of the two layers that it noded, where it
    /// was made ahead of its step.
    std::vector<FVector3D> strip;
    std::vector<NodedEdge> nodedPrevious, nodedCurrent;
    /// What the last noding of the strip left where the rounds of the flight before the part's own took it through
    /// them, with the part's rings that it was noded from. `nodedPrevious` and `nodedCurrent` are its edges until the
    /// part's own flight takes it up.
    struct {
        Hollow::GridRings rings;
        std::unique_ptr<TwoLayerSegsPrepro> noded;
    } fromFlightBefore;
};

/// One layer that a worker has decided on: its parts, in the order that they were found.
struct HollowStep {
    const HollowLayerInfo* windowStart = nullptr;
    HollowLayerInfo* current = nullptr;
    HollowLayerInfo* previous = nullptr;
    bool onOpenBottom = false;
    /// The layer where the workers meet. Only the upward worker cuts its cavity; the downward worker's parts there take
    /// theirs from it, so that the strips on both sides of the layer end on the same paths.
    bool meeting = false;
    /// The downward worker's layer next to the meeting one, whose pair with it is noded once both workers are done.
    bool beforeMeeting = false;
    std::vector<HollowPart> parts;
    /// The final paths of this step and of the next one noded together, where the pool did it along with their cuts.
    std::optional<NodedPair> nodedWithNext;

    /// The step ends on the meeting layer or on the one before it, and is built once both workers are done.
    bool waitsForTheMeeting() const { return meeting || beforeMeeting; }
};

/// A worker's held steps, parted; a step that the walk lacks is null.
struct HollowHeldSteps {
    /// All of them, in the order of the walk.
    std::span<HollowStep> all;
    /// The first of them: the walk's last flight, which waited with the rest.
    std::span<HollowStep> lastFlight;
    /// The downward worker's step on the layer next to the meeting one.
    HollowStep* beforeMeeting = nullptr;
    HollowStep* meeting = nullptr;
};

/// What `Hollow::ringsOfPairs` makes of a run of steps.
struct HollowStepRings {
    /// One set for each step.
    std::vector<Hollow::GridRings> rings;
    /// The points that the last step's pair put on the layer of the step after it, which that step starts from; without
    /// steps, those that the steps before left there.
    std::vector<NodedEdge> onNext;
};

/// Steps whose insets and cuts are being made on the pool.
struct HollowFlight {
    std::vector<HollowStep> steps;
    std::vector<Hollow::InsetRequest> missing;
    HollowWallStats stats;  // its own, until it lands
    /// Its offsets, done once those of every flight before it are: its parts may take insets that those make.
    PoolWork offsets;
    /// Its cuts and the noding of its neighbouring steps, once its offsets are done. A flight's cuts take nothing from
    /// another's, so those of several flights go on at once.
    PoolWork cuts;
};

/// Layers of a worker's walk, sliced, described and matched with each other on the pool while the worker goes on.
struct HollowSlicedBatch {
    /// The index of the first height. Over an open bottom the downward worker's may fall below 0, where it takes
    /// copies of the first height.
    int first = 0;
    int count = 0;
    std::vector<HollowLayerInfo> layers;
    PoolWork work;
};

/// What a strip is built with, once it is noded: each set is used by one thread at a time, and keeps nothing from one
/// strip to the next but the room that it took.
struct HollowStripTools {
    Triangulate triangulator{Hollow::kScale, false};
    WallStripTables tables;
};

/// The strip of one part of a flight, from the layer before to the part's cavity: noded first, and built from its last
/// noding once the rounds of its flight have settled the rings of its layers. In a flight of many parts, one that cut
/// nothing is built at once, and again if a round nodes it again.
struct HollowStrip {
    /// The worker whose walk the strip lies in, which it faces by.
    int worker = Hollow::kUpward;
    const HollowStep* step = nullptr;
    HollowPart* part = nullptr;
    /// What the last noding left, without the room that it worked in, until the strip is built from it; null where
    /// the strip is built, or there is none.
    std::unique_ptr<TwoLayerSegsPrepro> noded;
    /// The strip belongs to the step after the flight, and is noded only for what it cuts on the flight's last layer.
    bool forNextStep = false;
};

/// All that one worker of a `Hollow` has to itself.
struct HollowWorker {
    /// In the order of the walk. The window is the last `span` layers, and the current layer is the middle one; the
    /// layers before it stay until the steps that still need them are built.
    std::deque<HollowLayerInfo> window;
    int span = 0;
    HollowLayerInfo& at(int position) { return window[window.size() - span + position]; }
    const HollowLayerInfo& at(int position) const { return window[window.size() - span + position]; }

    /// The layers of the next batch, sliced and matched, to join the window one by one.
    std::vector<HollowLayerInfo> ahead;
    /// The batches after it, in the order of the walk.
    std::deque<std::unique_ptr<HollowSlicedBatch>> slicing;
    /// For each position of the window, the contours that belong to the part being decided.
    std::vector<std::vector<int>> related;
    /// Decided, in the order of the walk, and not built yet; with the insets that no step has asked for before.
    std::vector<HollowStep> pending;
    std::vector<Hollow::InsetRequest> missing;
    /// The steps held back until both workers are done: those that end on the layer where the workers meet or on the
    /// downward worker's layer before it, and the walk's last flight before them. Then the pair across the meeting
    /// layer can be noded, and the strips of both layers that it joins take its points from the start.
    std::vector<HollowStep> heldSteps;
    /// Batches of decided steps whose insets and cuts are made on the pool while the worker goes on; oldest first.
    std::deque<std::shared_ptr<HollowFlight>> flights;
    /// For each final path of the previous layer: a part of the current layer continues it.
    std::vector<bool> usedMarks;
    /// Over an open bottom, the upward worker's cavity on each height whose window holds copies of the first, and on
    /// the first: for each part, its contours and its final paths on the grid. Each flight writes the heights it cut,
    /// once the flight before it is done.
    struct PartCavity {
        std::vector<int> members;
        ClipperLib::Paths cavity;
    };
    std::vector<std::vector<PartCavity>> cavitiesNearBase;
    /// The wall that this worker built, three corners for each triangle, as the pieces came.
    std::vector<std::vector<FVector3D>> wallPieces;
    /// The strips of the last step built, until the other side of their current layer is made; with the edges of that
    /// layer as they noded them.
    std::vector<FVector3D> held;
    std::vector<NodedEdge> heldNoded;
    /// The points that noding the final paths of the step built last with those of the next one put on the next one's.
    std::vector<NodedEdge> behind;
    HollowWallStats stats;
    /// Every section that this worker offset in the build, by height, distance and contours: to count the repeats.
    /// Its flights add theirs one after the other, each once the flight before it is done.
    std::set<std::tuple<float, float, std::vector<int>>> offsetSections;

    PathBoolOp boolOp{Hollow::kScale, false};
    TwoLayerMatchPaths matcher;
    TwoLayerSegsPrepro preprocessor;
    Triangulate triangulator{Hollow::kScale, false};
    WallStripTables stripTables;
    PathsContainment containment;
};
