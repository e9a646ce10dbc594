// The heights of the inner wall, and the two workers that walk them.

#include "hollow/wall/hollow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <iterator>
#include <limits>
#include <ranges>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "driver/parallel_for.h"
#include "driver/std_thread.h"
#include "foundation/huge_pages.h"
#include "foundation/mesh/vertex_elements.h"
#include "foundation/numeric_cast.h"
#include "hollow/dig_empty_base.h"
#include "hollow/seams/seam_closing.h"
#include "hollow/wall/hollow_worker.h"
#include "hollow/wall/layer_flats.h"
#include "hollow/wall/layer_pinches.h"
#include "hollow/wall/mesh_shells.h"
#include "hollow/wall/section_insets.h"
#include "hollow/wall/shared_layer.h"
#include "model/model_base.h"
#include "slicing/layer/slicer_element.h"

namespace {

// mm; the first and last layers lie this far inside the model's height, so that neither cuts along a flat face at
// its bottom or top.
constexpr double kClearOfFlatFaces = 0.0001;
// Layers that a worker decides before it has them built: enough offsets to keep the pool busy, few enough windows
// to keep in memory.
constexpr int kBatchLayers = 8;
// Batches on the pool at a time, for each worker: the pool has work while a worker decides, and while one worker
// goes on alone.
constexpr int kBatchesAhead = 3;
// Batches that each worker has sliced on the pool beyond the one it decides. Slicing a batch shares the pool with the
// offsets and cuts of both workers, and takes longer than deciding one: a worker that waits for it hands the pool no
// new flight meanwhile.
constexpr std::size_t kBatchesSlicedAhead = 2;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Adds the sections offset in a flight to its worker's log; returns how many of them it had offset before.
long long logOffsetSections(HollowWorker& own, const std::vector<Hollow::InsetRequest>& offset) {
    long long repeats = 0;
    for (const auto& [layer, inset] : offset) {
        if (inset->distance != 0 && !own.offsetSections.emplace(layer->z, inset->distance, inset->contours).second)
            ++repeats;
    }
    return repeats;
}

/// How many sections both workers offset. Their windows overlap only round the meeting layer, so only the highest
/// heights of the upward worker's log are looked up.
long long offsetByBoth(const HollowWorker& upward, const HollowWorker& downward) {
    if (downward.offsetSections.empty()) return 0;
    const float lowest = std::get<0>(*downward.offsetSections.begin());
    long long both = 0;
    for (auto section = upward.offsetSections.lower_bound({lowest, std::numeric_limits<float>::lowest(), {}});
         section != upward.offsetSections.end(); ++section) {
        both += static_cast<long long>(downward.offsetSections.contains(*section));
    }
    return both;
}

}  // namespace

HollowWallStats& HollowWallStats::operator+=(const HollowWallStats& other) {
    layers += other.layers;
    parts += other.parts;
    unsettledPairs += other.unsettledPairs;
    unusedSlices += other.unusedSlices;
    unsettledFlights += other.unsettledFlights;
    cutsOnBuiltLayers += other.cutsOnBuiltLayers;
    insets += other.insets;
    insetPoints += other.insetPoints;
    repeatedInsets += other.repeatedInsets;
    decideSeconds += other.decideSeconds;
    insetSeconds += other.insetSeconds;
    clipSeconds += other.clipSeconds;
    emitSeconds += other.emitSeconds;
    flightWaitSeconds += other.flightWaitSeconds;
    waitSeconds += other.waitSeconds;
    buildSeconds = std::max(buildSeconds, other.buildSeconds);
    return *this;
}

Hollow::Hollow(DigEmptyBase* owner)
    : owner_(owner), workers_{std::make_unique<HollowWorker>(), std::make_unique<HollowWorker>()} {}

Hollow::~Hollow() = default;

void Hollow::clear() {
    heights.clear();
    bottomCavityRings.clear();
    bottomOpenedPieces.clear();
    bottomFlooredCavity = false;
    sliceSource_.reset();
    hiddenGaps_.clear();
    wallTris_ = std::vector<FVector3D>();
    wallClosed_ = false;
    seamsAsBuilt_ = 0;
    for (const auto& worker : workers_) {
        worker->window.clear();
        worker->related.clear();
        worker->wallPieces = {};
        worker->held = {};
        worker->heldNoded = {};
        worker->behind = {};
        // A build that failed may leave steps behind, and what their strips' nodings kept.
        dropFlights(*worker);
        worker->heldSteps.clear();
        worker->cavitiesNearBase.clear();
    }
    bottomFinals_.clear();
    idleNodings_.clear();
    idleStripTools_.clear();
}

int Hollow::subStepsOf(float precision) { return truncateTo(precision * 10 + 3); }

float Hollow::layerStepOf(float precision, float thickness) {
    return thickness / static_cast<float>(subStepsOf(precision));
}

void Hollow::init(float precision, float thickness) {
    const int n = subStepsOf(precision);
    subSteps_ = n;
    thickness_ = thickness;
    layerStep_ = layerStepOf(precision, thickness);

    offsetProfile.assign(windowSize(), 0);
    offsetProfile[n] = thickness;
    for (int k = 1; k < n; ++k) {
        const double rise = k * static_cast<double>(thickness) / n;
        offsetProfile[n - k] = offsetProfile[n + k] =
            static_cast<float>(std::sqrt(thickness * thickness - rise * rise));
    }
    for (const auto& worker : workers_) {
        worker->related.resize(windowSize());
        worker->span = windowSize();
    }
}

void Hollow::hollowOneModel(SlicerElement& element, bool directOutput, bool openBottom, ModelBase* model,
                            std::shared_ptr<VertexForEach> sliceSource, bool largestPaths, bool finalPaths) {
    sliceSource_ = std::move(sliceSource);
    wallTris_.clear();
    wallClosed_ = false;
    seamsAsBuilt_ = 0;
    tallestShell_ = 0;
    building_ = false;
    for (const auto& worker : workers_) {
        worker->wallPieces.clear();
        worker->held.clear();
        worker->heldNoded.clear();
        worker->behind.clear();
        worker->stats = {};
        worker->offsetSections.clear();
        worker->pending.clear();
        worker->missing.clear();
        worker->flights.clear();
        worker->heldSteps.clear();
        dropSlicing(*worker);
    }
    bottomFinals_.clear();
    maxFinalPathRecords = {};
    finalPathRecords = {};
    directOutput_ = directOutput;
    openBottom_ = openBottom;
    largestPaths_ = largestPaths;
    finalPaths_ = finalPaths;
    model_ = model;
    const bool shellsFound = std::exchange(shellsFoundFor_, nullptr) == element.mesh;
    if (largestPaths && finalPaths) return;

    owner_->setProgress(1);
    hollowOneModel(element, shellsFound);
    if (finalPaths_) keepRecordedRoom();
    closeWallSeams();

    // Not any sooner: the workers were slicing this very mesh.
    if (directOutput_) {
        const RWMutex::WriteMutex lock(model_->modelMutex);
        element.mesh->triangles(std::exchange(wallTris_, {}));
    }
}

void Hollow::closeWallSeams() {
    // The pieces of the wall meet in the same points, so this is a safety net that should find nothing to close: what
    // it finds are seams built wrong.
    const float top = std::numeric_limits<float>::infinity();
    // On an open bottom the wall's first layer is left open for the skirt where the cavity reaches down to it over the
    // base. Where the cavity ends above the first layer, its floor is a strip's, as on a closed bottom; where it
    // reaches beyond the base, the first layer floors it; and a wall that only records its paths for the columns has no
    // faces.
    const bool recordsOnly = largestPaths_ || finalPaths_;
    const bool rimLeftOpen = openBottom_ && !recordsOnly && !bottomCavityRings.empty();
    if (!rimLeftOpen) {
        wallClosed_ = closeSeams(wallTris_, 0, top, /*mayFold=*/false, &seamsAsBuilt_) == 0;
        return;
    }
    // The net would take the open rim for a seam as well, and split it at any point of the layer that lies near one of
    // its edges. So the seams are counted with the rim lidded, and the net runs only where one was built wrong, rim
    // and all; otherwise the wall stays as built, open at the rim.
    seamsAsBuilt_ = seamsAboveOpenBottom(wallTris_);
    wallClosed_ = false;
    if (seamsAsBuilt_ > 0) wallClosed_ = closeSeams(wallTris_, 0, top, /*mayFold=*/false) == 0;
}

std::size_t Hollow::seamsAboveOpenBottom(std::vector<FVector3D> wall) const {
    // Each ring of the cavity where the bottom is open, run the other way by a fan: a lid as the skirt would be.
    for (const Path& ring : bottomCavityRings) {
        const float z = heights.front();
        for (std::size_t i = 1; i + 2 < ring.size(); ++i) {
            wall.insert(wall.end(), {FVector3D(ring[0], z), FVector3D(ring[i + 1], z), FVector3D(ring[i], z)});
        }
    }
    return openRuns(wall);
}

void Hollow::findShells(const VertexElements& mesh) {
    takeShellsOf(mesh);
    shellsFoundFor_ = &mesh;
}

void Hollow::takeShellsOf(const VertexElements& mesh) {
    faceShells_ = edgeConnectedShells(mesh);
    hollowOwners_ = faceShells_.empty() ? std::vector<std::pair<int, int>>() : hollowsOfBodies(mesh, faceShells_);
}

int Hollow::bodyOf(int shell) const {
    const auto owner = std::ranges::lower_bound(hollowOwners_, shell, {}, &std::pair<int, int>::first);
    return owner != hollowOwners_.end() && owner->first == shell ? owner->second : shell;
}

float Hollow::tallestShellOf(const VertexElements& mesh) const {
    if (faceShells_.empty()) return model_->maxPnt.z - model_->minPnt.z;
    // A shell is named by its lowest face, so each name is a face number.
    std::vector<float> lowest(faceShells_.size(), std::numeric_limits<float>::max());
    std::vector<float> highest(faceShells_.size(), std::numeric_limits<float>::lowest());
    float tallest = 0;
    for (std::size_t face = 0; face < faceShells_.size(); ++face) {
        const int shell = faceShells_[face];
        if (shell < 0) continue;
        std::array<FVector3D, 3> corners;
        mesh.getVertexNormaFlag(static_cast<int>(face), corners.data(), nullptr, nullptr);
        for (const FVector3D& corner : corners) {
            lowest[shell] = std::min(lowest[shell], corner.z);
            highest[shell] = std::max(highest[shell], corner.z);
        }
        tallest = std::max(tallest, highest[shell] - lowest[shell]);
    }
    return tallest;
}

void Hollow::hollowOneModel(const SlicerElement& element, bool shellsFound) {
    if (!shellsFound) takeShellsOf(*element.mesh);
    tallestShell_ = tallestShellOf(*element.mesh);
    layOutHeights();
    // A window centred on the lowest layer to process reaches the top: over a closed bottom that layer lies n heights
    // up, over an open one it is the first.
    const int lowestProcessed = openBottom_ ? 0 : subSteps_;
    if (std::ssize(heights) < lowestProcessed + subSteps_ + 2) return;
    hiddenGaps_.build(*element.mesh, heights, kScale, kHiddenOpening);

    const int highestProcessed = static_cast<int>(heights.size()) - 1 - subSteps_;
    // The downward worker's window reaches below the first height only over an open bottom, where it takes copies of
    // that height as the upward worker's does; and only where the model is too low to meet any higher.
    meetingIndex_ =
        std::clamp((lowestProcessed + highestProcessed) / 2, std::min(subSteps_, highestProcessed), highestProcessed);

    workers_[kUpward]->cavitiesNearBase.assign(openBottom_ ? subSteps_ : 0, {});
    const Clock::time_point start = Clock::now();
    nextIndex_[kUpward] = initLayers(element, /*upward=*/true);
    nextIndex_[kDownward] = initLayers(element, /*upward=*/false);
    upDataProgress(0);
    firstStep_ = true;
    startHollow(element);
    workers_[kUpward]->stats.buildSeconds = secondsSince(start);
}

void Hollow::layOutHeights() {
    const float lowest = model_->minPnt.z;
    const float highest = model_->maxPnt.z;
    const double first = lowest + (openBottom_ ? DigEmptyBase::kBottomCutHeight : 0) + kClearOfFlatFaces;
    const double last = highest - kClearOfFlatFaces;
    const int steps = truncateTo((highest - lowest) / layerStep_ + 0.5);

    heights.push_back(static_cast<float>(first));
    for (int i = 1; i < steps; ++i) heights.push_back(static_cast<float>(first + (last - first) * i / steps));
    heights.push_back(static_cast<float>(last));
}

int Hollow::initLayers(const SlicerElement& element, bool upward) {
    HollowWorker& own = *workers_[workerOf(upward)];
    std::deque<HollowLayerInfo>& window = own.window;
    const int step = upward ? 1 : -1;
    const int index = upward ? 0 : static_cast<int>(heights.size()) - 1;
    // As if the model went straight on below its open bottom: then no floor is left there. That holds only under the
    // cavity that opens through the bottom, and the cavity of these layers keeps only what goes on from it
    // (`cutInsets`).
    std::vector<HollowLayerInfo> copies, layers;
    if (upward && openBottom_) sliceLayers(element, index, /*step=*/0, subSteps_, copies);
    const int missing = std::max(windowSize() - 1 - static_cast<int>(window.size() + copies.size()), 0);
    if (missing > 0) sliceLayers(element, index, step, missing, layers);
    for (std::vector<HollowLayerInfo>* group : {&copies, &layers}) {
        for (std::size_t i = 0; i < group->size(); ++i) {
            HollowLayerInfo& layer = window.emplace_back(std::move((*group)[i]));
            if (window.size() == 1) {
                layer.chainDepth.assign(layer.paths.size(), 0);
                continue;
            }
            // The layers of a group are matched with each other already.
            if (i == 0) matchWith(own.matcher, window[window.size() - 2], layer);
            carryChainDepths(window[window.size() - 2], layer);
        }
    }
    return index + step * missing;
}

void Hollow::sliceAhead(const SlicerElement& element, int worker) {
    HollowWorker& own = *workers_[worker];
    // The step at next index i processes height i - n going up, i + n going down, and the last is the meeting one.
    const auto left = [&](int next) {
        return worker == kUpward ? meetingIndex_ - (next - subSteps_) + 1 : next + subSteps_ - meetingIndex_ + 1;
    };
    const int step = worker == kUpward ? 1 : -1;
    const int next = nextIndex_[worker];
    const int count = std::clamp(left(next), 1, kBatchLayers);
    if (!own.slicing.empty() && own.slicing.front()->first == next) {
        own.slicing.front()->work.finish();
        own.ahead.swap(own.slicing.front()->layers);
        own.slicing.pop_front();
    } else {
        own.stats.unusedSlices += dropSlicing(own);
        sliceLayers(element, next, step, count, own.ahead);
    }
    // The batches after this one are sliced on the pool while the worker decides and builds this one.
    int first =
        own.slicing.empty() ? next + step * count : own.slicing.back()->first + step * own.slicing.back()->count;
    while (own.slicing.size() < kBatchesSlicedAhead && left(first) > 0) {
        HollowSlicedBatch& batch = *own.slicing.emplace_back(std::make_unique<HollowSlicedBatch>());
        batch.first = first;
        batch.count = std::min(left(first), kBatchLayers);
        batch.work.start(
            [this, &element, &batch, step] { sliceLayers(element, batch.first, step, batch.count, batch.layers); });
        first += step * batch.count;
    }
    matchWith(own.matcher, own.window.back(), own.ahead.front());
}

int Hollow::dropSlicing(HollowWorker& own) {
    int dropped = 0;
    for (const auto& batch : own.slicing) {
        batch->work.drop();
        dropped += batch->count;
    }
    own.slicing.clear();
    return dropped;
}

void Hollow::sliceLayers(const SlicerElement& element, int first, int step, int count,
                         std::vector<HollowLayerInfo>& out) const {
    out.resize(count);
    // Each section on tools of its own: none of them keeps anything from one use to the next that could change a
    // result.
    qel::parallelFor(out.size(), [&](std::size_t i) {
        HollowLayerInfo& layer = out[i];
        layer = {};
        // Below the first height, as if the model went straight on below its open bottom.
        layer.height = std::max(first + step * static_cast<int>(i), 0);
        layer.z = heights[layer.height];
        PathBoolOp boolOp(kScale, false);
        sliceWith(element, boolOp, layer.z, layer.paths, layer.inLine, &layer.bodies);
        PathsContainment containment;
        describeWith(containment, layer);
        prepareInsetSources(layer);
    });
    // And each pair of neighbours on a matcher of its own.
    qel::parallelFor(out.size() - 1, [&](std::size_t i) {
        TwoLayerMatchPaths matcher;
        matchWith(matcher, out[i], out[i + 1]);
    });
}

void Hollow::appendSlicedLayer(int worker, std::size_t ahead) {
    std::deque<HollowLayerInfo>& window = workers_[worker]->window;
    HollowLayerInfo& layer = window.emplace_back(std::move(workers_[worker]->ahead[ahead]));
    carryChainDepths(window[window.size() - 2], layer);
}

void Hollow::walkBothWorkers(const SlicerElement& element) {
    workerFailed_ = false;
    std::exception_ptr firstError;
    StdThread threads[2];
    std::array<Clock::time_point, 2> ends;
    building_ = true;
    for (const int worker : {kUpward, kDownward}) {
        threads[worker].setCallBackFunc([this, worker, element, &firstError, &ends] {
            try {
                hollowOneModelConcur(worker, element);
            } catch (...) {
                if (!workerFailed_.exchange(true)) firstError = std::current_exception();
            }
            ends[worker] = Clock::now();
        });
        threads[worker].start(/*blocking=*/false);
    }
    for (StdThread& thread : threads) thread.wait();
    for (const int worker : {kUpward, kDownward}) {
        workers_[worker]->stats.waitSeconds =
            std::chrono::duration<double>(std::ranges::max(ends) - ends[worker]).count();
    }
    releaseBuildingRoom();
    if (firstError) {
        building_ = false;
        std::rethrow_exception(firstError);
    }
}

void Hollow::startHollow(const SlicerElement& element) {
    walkBothWorkers(element);
    // The strips to the layer where they met, on the cavity that the upward worker cut there, and the last flights
    // of both walks, which waited for it. They take the tools of the pool again.
    buildMeetingSteps();
    releaseBuildingRoom();
    // Every step is built: no layer before a window's span is needed any more.
    for (const auto& worker : workers_) {
        while (std::ssize(worker->window) > worker->span) worker->window.pop_front();
    }
    // Both end on the layer where they met, each with its own points on it.
    HollowWorker &upward = *workers_[kUpward], &downward = *workers_[kDownward];
    const float meeting = heights[meetingIndex_];
    SharedLayer layer(kScale);
    const int below = layer.add(upward.heldNoded);
    const int above = layer.add(downward.heldNoded);
    layer.merge();
    // Where the first strip was the meeting's own, the floor of its first layer joins the upward worker's last strips.
    if (!bottomFinals_.empty()) {
        const std::vector<FVector3D> floor = nodeBottomRings(layer, upward.triangulator);
        upward.held.insert(upward.held.end(), floor.begin(), floor.end());
    }
    layer.split(upward.held, meeting, below);
    layer.split(downward.held, meeting, above);
    LayerFlats(upward.preprocessor, upward.triangulator, kScale)
        .cancelFacing({{{&upward.held}, {&downward.held}}}, meeting);
    liftPinchedEdges({{{&upward.held}, {&downward.held}}}, meeting, kScale);
    appendToWall(kUpward, std::move(upward.held));
    appendToWall(kDownward, std::move(downward.held));
    for (HollowWorker* worker : {&upward, &downward}) {
        worker->held.clear();
        worker->heldNoded.clear();
    }
    joinWallPieces();
    building_ = false;
    owner_->throwIfStopped();
}

void Hollow::releaseBuildingRoom() {
    idleNodings_.clear();
    idleStripTools_.clear();
    // The strips were made on every thread of the pool, and each thread's share of the heap keeps the most that it
    // held: what none of them uses any more goes back to the system before the next stage takes more.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Hollow::hollowOneModelConcur(int worker, const SlicerElement& element) {
    HollowWorker& own = *workers_[worker];
    try {
        for (bool more = true; more;) {
            // Before each batch too: slicing it is most of what a worker does between two of its layers.
            if (stopping()) return dropFlights(own);
            const Clock::time_point start = Clock::now();
            sliceAhead(element, worker);
            std::size_t taken = 0;
            for (; taken < own.ahead.size() && more; ++taken) {
                if (stopping()) return dropFlights(own);
                upDataProgress(0);
                appendSlicedLayer(worker, taken);
                processCurLayer(worker);
                more = claimNextLayer(worker);
            }
            own.stats.unusedSlices += static_cast<int>(own.ahead.size() - taken);
            own.stats.decideSeconds += secondsSince(start);
            startPendingSteps(worker);
            while (std::ssize(own.flights) > kBatchesAhead) buildOldestFlight(worker);
        }
        while (!own.flights.empty()) buildOldestFlight(worker);
        // The batches are laid out to end at the meeting layer, where the walk ends: counted, for none should be left.
        own.stats.unusedSlices += dropSlicing(own);
    } catch (...) {
        dropFlights(own);
        throw;
    }
}

bool Hollow::stopping() const { return owner_->getCancelFlag() || workerFailed_; }

void Hollow::dropFlights(HollowWorker& own) {
    // Stopped or failed: the offsets and sections still waiting for a thread are not wanted, and would only delay the
    // end. The latest first, so that no work left running waits for one dropped.
    for (const auto& flight : own.flights | std::views::reverse) {
        flight->cuts.drop();
        flight->offsets.drop();
    }
    own.flights.clear();
    dropSlicing(own);
}

void Hollow::startPendingSteps(int worker) {
    HollowWorker& own = *workers_[worker];
    const std::shared_ptr<HollowFlight> flight = std::make_shared<HollowFlight>();
    flight->steps.swap(own.pending);
    flight->missing.swap(own.missing);
    std::shared_ptr<HollowFlight> before = own.flights.empty() ? nullptr : own.flights.back();
    const bool cutsOnFromBelow =
        std::ranges::any_of(flight->steps, [&](const HollowStep& step) { return goesOnFromBelow(worker, step); });
    std::shared_ptr<HollowFlight> cutBefore = cutsOnFromBelow ? before : nullptr;
    flight->offsets.start([this, worker, &landing = *flight, before = std::move(before)]() mutable {
        landing.stats += computeInsets(landing.missing);
        if (before) before->offsets.finish();
        before.reset();
        copySharedOffsets(landing.missing);
        landing.stats.repeatedInsets = logOffsetSections(*workers_[worker], landing.missing);
    });
    flight->cuts.start([this, worker, &landing = *flight, cutBefore = std::move(cutBefore)]() mutable {
        landing.offsets.finish();
        if (cutBefore) cutBefore->cuts.finish();
        cutBefore.reset();
        landing.stats += cutInsets(worker, landing.steps);
        nodeWithinFlight(worker, landing.steps);
    });
    own.flights.push_back(flight);
}

void Hollow::buildOldestFlight(int worker) {
    HollowWorker& own = *workers_[worker];
    HollowFlight& flight = *own.flights.front();
    Clock::time_point start = Clock::now();
    flight.cuts.finish();
    own.stats.flightWaitSeconds += secondsSince(start);
    own.stats += flight.stats;

    start = Clock::now();
    // The strips beyond the last step are those of the next flight's first.
    HollowStep* const next = own.flights.size() > 1 ? &own.flights[1]->steps.front() : nullptr;
    // The steps that end on the meeting layer or on the downward worker's layer before it are the last of the walk,
    // and wait for both workers. A flight that holds one, or whose next step is one, waits whole with them: the pair
    // across the meeting layer puts points on the pieces that its last layer shares with the next, and its strips go
    // through one set of rounds with theirs.
    if (std::ranges::any_of(flight.steps, &HollowStep::waitsForTheMeeting) || (next && next->waitsForTheMeeting())) {
        std::ranges::move(flight.steps, std::back_inserter(own.heldSteps));
    } else {
        if (next) own.flights[1]->cuts.finish();
        buildSteps(worker, flight.steps, next);
    }
    own.stats.emitSeconds += secondsSince(start);
    own.stats.layers += static_cast<int>(flight.steps.size());
    own.flights.pop_front();

    // Keep the windows of the steps still to build, and of the next one but its front.
    const HollowLayerInfo* keepFrom = !own.heldSteps.empty() ? own.heldSteps.front().windowStart
                                      : own.flights.empty()  ? nullptr
                                                             : own.flights.front()->steps.front().windowStart;
    while (&own.window.front() != keepFrom && std::ssize(own.window) >= own.span) own.window.pop_front();
}

HollowWallStats Hollow::cutInsets(int worker, std::vector<HollowStep>& steps) {
    // Parts that take the meeting layer's cavity from the other worker ask for no insets.
    const auto partsToCut = [](HollowStep& step) {
        std::vector<HollowPart*> parts;
        for (HollowPart& part : step.parts) {
            if (!part.insets.empty()) parts.push_back(&part);
        }
        return parts;
    };
    std::vector<HollowPart*> parts;
    std::vector<HollowStep*> onFromBelow;
    for (HollowStep& step : steps) {
        if (goesOnFromBelow(worker, step)) {
            onFromBelow.push_back(&step);
        } else {
            std::ranges::move(partsToCut(step), std::back_inserter(parts));
        }
    }
    std::atomic<long long> nanoseconds = 0;
    HollowWallStats stats;
    const auto cut = [&](const std::vector<HollowPart*>& some) {
        qel::parallelFor(some.size(), [&](std::size_t i) {
            if (stopping()) return;
            const Clock::time_point start = Clock::now();
            genCurFinalPaths(*some[i], some[i]->finals);
            nanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
        });
        stats.parts += static_cast<int>(some.size());
    };
    cut(parts);
    // The first height, which the next one goes on from; then each height that goes on from the one below, in turn.
    for (const HollowStep& step : steps) {
        if (isFirstHeightNearBase(worker, step)) keepCavityNearBase(worker, step);
    }
    for (HollowStep* step : onFromBelow) {
        const std::vector<HollowPart*> some = partsToCut(*step);
        for (HollowPart* part : some) takeCavityBelow(worker, *step, *part);
        cut(some);
        keepCavityNearBase(worker, *step);
    }
    stats.clipSeconds = static_cast<double>(nanoseconds) * 1e-9;
    return stats;
}

HollowWallStats Hollow::stats() const {
    HollowWallStats both = workers_[kUpward]->stats;
    both += workers_[kDownward]->stats;
    both.repeatedInsets += offsetByBoth(*workers_[kUpward], *workers_[kDownward]);
    return both;
}

bool Hollow::claimNextLayer(int worker) {
    // The current layer sits n heights behind the worker's next one.
    if (worker == kUpward) {
        if (nextIndex_[kUpward] - subSteps_ >= meetingIndex_) return false;
        ++nextIndex_[kUpward];
        firstStep_ = false;
    } else {
        if (nextIndex_[kDownward] + subSteps_ <= meetingIndex_) return false;
        --nextIndex_[kDownward];
    }
    return true;
}

void Hollow::upDataProgress(float value) {
    if (!(value > 0)) {
        const std::ptrdiff_t count = std::ssize(heights);
        const std::ptrdiff_t done = nextIndex_[kUpward] - nextIndex_[kDownward] + count - 2 * subSteps_;
        value = static_cast<float>(static_cast<float>(done * 100) / static_cast<float>(count) - 0.1);
    }
    owner_->setProgress(value);
}

void Hollow::appendToWall(int worker, std::vector<FVector3D>&& corners) {
    if (!building_) {
        wallTris_.insert(wallTris_.end(), corners.begin(), corners.end());
    } else if (!corners.empty()) {
        workers_[worker]->wallPieces.push_back(std::move(corners));
    }
}

void Hollow::joinWallPieces() {
    std::size_t corners = wallTris_.size();
    for (const auto& worker : workers_) {
        for (const std::vector<FVector3D>& piece : worker->wallPieces) corners += piece.size();
    }
    reserveLarge(wallTris_, corners);
    for (const int worker : {kUpward, kDownward}) {
        for (std::vector<FVector3D>& piece : workers_[worker]->wallPieces) {
            wallTris_.insert(wallTris_.end(), piece.begin(), piece.end());
            piece = {};
        }
        workers_[worker]->wallPieces = {};
    }
}
