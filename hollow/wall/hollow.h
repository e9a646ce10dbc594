#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include "foundation/math/bound_box.h"
#include "foundation/rw_mutex.h"

class DigEmptyBase;
class ModelBase;
class VertexForEach;
struct HollowLayerInfo;
struct HollowWorker;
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
};

/// Builds the inner wall: the surface that the centre of a ball with the wall's thickness for its radius can reach
/// inside a model. Each layer of it (its "final paths") is what a window of 2n + 1 sections around that height leaves
/// free, n steps being one thickness. Two workers slide such windows towards each other, and meet in one layer: the
/// middle one, so that the wall is the same however the threads take turns.
///
/// For each model: `clear`, `init`, `hollowOneModel`. Paths do not repeat their first point; outer ones run
/// counter-clockwise.
class Hollow {
public:
    using Path = std::vector<FVector2D>;
    using Paths = std::vector<Path>;

    /// The workers.
    static constexpr int kUpward = 0;
    static constexpr int kDownward = 1;
    /// Grid units per mm.
    static constexpr double kScale = 500;

    explicit Hollow(DigEmptyBase* owner);
    ~Hollow();
    Hollow(const Hollow&) = delete;
    Hollow& operator=(const Hollow&) = delete;

    /// Keeps the records.
    void clear();
    /// `precision` from 0 to 1 gives n from 3 to 13.
    void init(float precision, float thickness);

    /// Builds the wall, or with one of the last two flags the records in its place. A model that is too low gives
    /// nothing. With `directOutput` the wall ends up in the element's mesh, not in the list.
    /// Throws `qel::ExceptionBase` when the owner is stopped, and whatever a worker threw first.
    void hollowOneModel(SlicerElement& element, bool directOutput, bool openBottom, ModelBase* model,
                        std::shared_ptr<VertexForEach> sliceSource, bool largestPaths, bool finalPaths);

    /// Three corners for each triangle, facing into the cavity. Closed but where an open bottom leaves it open.
    std::vector<FVector3D>& getHollowTriVec() { return wallTris_; }
    /// Whether the last build ended with a closed wall, each edge run as often one way as the other.
    bool wallClosed() const { return wallClosed_; }

    /// Reports a positive value as it is, and otherwise how far the workers are.
    void upDataProgress(float value);

    /// Ascending.
    std::vector<float> heights;
    /// How far the section at each position of a window keeps the cavity from its outline, mm.
    std::vector<float> offsetProfile;
    /// With an open bottom: the model's contours at the first height, then the cavity's. Only those are reversed and
    /// repeat their first point.
    Paths bottomRings;
    static bool isCavityRing(const Path& ring) { return ring.size() > 3 && ring.front() == ring.back(); }
    /// By worker, one for each layer in the order of its walk. Both end with the layer where they met.
    std::array<std::vector<HollowMaxFinalPath>, 2> maxFinalPathRecords;
    std::array<std::vector<HollowFinalPaths>, 2> finalPathRecords;

    // ---- The steps. Each touches only the window and the tools of its worker.

    void layerSlice(const SlicerElement& element, bool upward, float z, Paths& out);
    void genOriPathsInfos(HollowLayerInfo& layer, bool upward);
    void matchTwoLayerPaths(HollowLayerInfo& older, HollowLayerInfo& newer, bool upward);
    /// Matches, and carries the chain depths on.
    void preprocessTwoNeiLayers(HollowLayerInfo& older, HollowLayerInfo& newer, bool upward);
    /// The cavity in the part that the worker's related rows describe.
    void genCurFinalPaths(int worker, Paths& out);
    static void convertClipperPaths(const std::vector<std::vector<ClipperLib::IntPoint>>& in, Paths& out);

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
    void getPreFinalPaths(int worker, Paths& out);
    void recordMaxFinalPath_(HollowLayerInfo& layer, float z, int worker);
    void recordFinalPaths_(const HollowLayerInfo& layer, float z, int worker);
    /// Caps the final paths of `layer` that the next one does not continue.
    void triangulateLeftPreFinals(const HollowLayerInfo& layer, int worker);

    /// Appends the strip between the worker's previous and current layer; an empty side gives a flat cap.
    void triangulateTwoLayerPaths(int worker, const Paths& previous, float zPrevious, const Paths& current,
                                  float zCurrent);

private:
    static int workerOf(bool upward) { return upward ? kUpward : kDownward; }
    int windowSize() const { return 2 * subSteps_ + 1; }

    void hollowOneModel(const SlicerElement& element);
    void layOutHeights();
    /// Fills all of a window but its front, and returns the index of the height that comes next.
    int initLayers(const SlicerElement& element, bool upward);
    void appendLayer(const SlicerElement& element, bool upward, float z);
    void startHollow(const SlicerElement& element);
    void hollowOneModelConcur(int worker, const SlicerElement& element);
    bool claimNextLayer(int worker);

    bool isOnOpenBottom(int worker) const { return worker == kUpward && openBottom_ && firstStep_; }
    bool emitsTriangles(int worker) const { return !largestPaths_ && !finalPaths_ && !isOnOpenBottom(worker); }
    void processPart(int path, int worker);
    /// The strip that `triangulateTwoLayerPaths` appends.
    std::vector<FVector3D> wallStrip(int worker, const Paths& previous, float zPrevious, const Paths& current,
                                     float zCurrent);
    void appendToWall(int worker, const std::vector<FVector3D>& corners);

    DigEmptyBase* const owner_;
    ModelBase* model_ = nullptr;
    std::shared_ptr<VertexForEach> sliceSource_;
    float thickness_ = 0;
    int subSteps_ = 0;  // n, which is also the position of the current layer in a window
    float layerStep_ = 0;
    bool directOutput_ = false;
    bool openBottom_ = false;
    bool largestPaths_ = false;
    bool finalPaths_ = false;

    std::array<std::unique_ptr<HollowWorker>, 2> workers_;
    bool firstStep_ = true;  // the upward worker's alone
    std::atomic<bool> workerFailed_ = false;

    /// Each worker moves only its own; the other reads it for the progress.
    std::array<std::atomic<int>, 2> nextIndex_{};
    int meetingIndex_ = 0;  // of the height that both workers process

    /// While both workers run, the downward one's triangles wait in its own list, to follow the upward one's.
    bool workersRunning_ = false;
    std::vector<FVector3D> wallTris_;
    bool wallClosed_ = false;
};
