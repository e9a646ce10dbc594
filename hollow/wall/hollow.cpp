// The heights of the inner wall, and the two workers that walk them.

#include "hollow/wall/hollow.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "driver/std_thread.h"
#include "foundation/numeric_cast.h"
#include "hollow/dig_empty_base.h"
#include "hollow/seam_closing.h"
#include "hollow/wall/hollow_worker.h"
#include "model/model_base.h"
#include "slicing/layer/slicer_element.h"

namespace {

constexpr double kClearOfFlatFaces = 0.0001;  // mm

}  // namespace

Hollow::Hollow(DigEmptyBase* owner)
    : owner_(owner), workers_{std::make_unique<HollowWorker>(), std::make_unique<HollowWorker>()} {}

Hollow::~Hollow() = default;

void Hollow::clear() {
    heights.clear();
    bottomRings.clear();
    sliceSource_.reset();
    wallTris_ = std::vector<FVector3D>();
    wallClosed_ = false;
    for (const auto& worker : workers_) {
        worker->window.clear();
        worker->related.clear();
        worker->wallTris = std::vector<FVector3D>();
        worker->flatsOnPrevious = {};
        worker->flatsOnCurrent = {};
    }
}

void Hollow::init(float precision, float thickness) {
    const int n = truncateTo(precision * 10 + 3);
    subSteps_ = n;
    thickness_ = thickness;
    layerStep_ = thickness / static_cast<float>(n);

    offsetProfile.assign(windowSize(), 0);
    offsetProfile[n] = thickness;
    for (int k = 1; k < n; ++k) {
        const double rise = k * static_cast<double>(thickness) / n;
        offsetProfile[n - k] = offsetProfile[n + k] =
            static_cast<float>(std::sqrt(thickness * thickness - rise * rise));
    }
    for (const auto& worker : workers_) worker->related.resize(windowSize());
}

void Hollow::hollowOneModel(SlicerElement& element, bool directOutput, bool openBottom, ModelBase* model,
                            std::shared_ptr<VertexForEach> sliceSource, bool largestPaths, bool finalPaths) {
    sliceSource_ = std::move(sliceSource);
    wallTris_.clear();
    wallClosed_ = false;
    workersRunning_ = false;
    for (const auto& worker : workers_) {
        worker->wallTris.clear();
        worker->flatsOnPrevious = {};
        worker->flatsOnCurrent = {};
    }
    maxFinalPathRecords = {};
    finalPathRecords = {};
    directOutput_ = directOutput;
    openBottom_ = openBottom;
    largestPaths_ = largestPaths;
    finalPaths_ = finalPaths;
    model_ = model;
    if (largestPaths && finalPaths) return;

    owner_->setProgress(1);
    hollowOneModel(element);
    // Each strip nodes its layers' contours against those of its own neighbour only, and rounds its crossings to the
    // grid, so neighbouring strips meet in T-junctions and slivers.
    wallClosed_ = closeSeams(wallTris_) == 0;

    // Not any sooner: the workers were slicing this very mesh.
    if (directOutput_) {
        const RWMutex::WriteMutex lock(model_->modelMutex);
        element.mesh->triangles(std::exchange(wallTris_, {}));
    }
}

void Hollow::hollowOneModel(const SlicerElement& element) {
    layOutHeights();
    if (std::ssize(heights) < windowSize() + (openBottom_ ? 0 : 1)) return;

    // The lowest height that the upward worker processes is the one its window is centred on first.
    const int lowestProcessed = openBottom_ ? 0 : subSteps_;
    const int highestProcessed = static_cast<int>(heights.size()) - 1 - subSteps_;
    // The downward worker's window must not reach below the first height.
    meetingIndex_ = std::clamp((lowestProcessed + highestProcessed) / 2, subSteps_, highestProcessed);

    nextIndex_[kUpward] = initLayers(element, /*upward=*/true);
    nextIndex_[kDownward] = initLayers(element, /*upward=*/false);
    upDataProgress(0);
    firstStep_ = true;
    startHollow(element);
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
    const std::deque<HollowLayerInfo>& window = workers_[workerOf(upward)]->window;
    // As if the model went straight on below its open bottom: then no floor is left there.
    if (upward && openBottom_) {
        for (int copy = 0; copy < subSteps_; ++copy) appendLayer(element, upward, heights.front());
    }
    int index = upward ? 0 : static_cast<int>(heights.size()) - 1;
    for (; std::ssize(window) < windowSize() - 1; index += upward ? 1 : -1)
        appendLayer(element, upward, heights[index]);
    return index;
}

void Hollow::appendLayer(const SlicerElement& element, bool upward, float z) {
    std::deque<HollowLayerInfo>& window = workers_[workerOf(upward)]->window;
    HollowLayerInfo& layer = window.emplace_back();
    layer.z = z;
    layerSlice(element, upward, z, layer.paths);
    genOriPathsInfos(layer, upward);
    if (window.size() == 1) {
        layer.chainDepth.assign(layer.paths.size(), 0);
    } else {
        preprocessTwoNeiLayers(window[window.size() - 2], layer, upward);
    }
}

void Hollow::startHollow(const SlicerElement& element) {
    workerFailed_ = false;
    std::exception_ptr firstError;
    StdThread threads[2];
    workersRunning_ = true;
    for (const int worker : {kUpward, kDownward}) {
        threads[worker].setCallBackFunc([this, worker, element, &firstError] {
            try {
                hollowOneModelConcur(worker, element);
            } catch (...) {
                if (!workerFailed_.exchange(true)) firstError = std::current_exception();
            }
        });
        threads[worker].start(/*blocking=*/false);
    }
    for (StdThread& thread : threads) thread.wait();
    workersRunning_ = false;
    if (firstError) std::rethrow_exception(firstError);
    // Both end on the layer where they met, and hold what their strips laid flat on it.
    HollowWorker &upward = *workers_[kUpward], &downward = *workers_[kDownward];
    upward.flatsOnPrevious.cancel(downward.flatsOnPrevious);
    upward.flatsOnPrevious.release(wallTris_);
    wallTris_.insert(wallTris_.end(), downward.wallTris.begin(), downward.wallTris.end());
    downward.wallTris = {};
    downward.flatsOnPrevious.release(wallTris_);
    owner_->throwIfStopped();
}

void Hollow::hollowOneModelConcur(int worker, const SlicerElement& element) {
    do {
        if (owner_->getCancelFlag() || workerFailed_) return;
        upDataProgress(0);
        appendLayer(element, worker == kUpward, heights[nextIndex_[worker]]);
        processCurLayer(worker);
        workers_[worker]->window.pop_front();
    } while (claimNextLayer(worker));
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

void Hollow::appendToWall(int worker, const std::vector<FVector3D>& corners) {
    std::vector<FVector3D>& to = worker == kDownward && workersRunning_ ? workers_[worker]->wallTris : wallTris_;
    to.insert(to.end(), corners.begin(), corners.end());
}
