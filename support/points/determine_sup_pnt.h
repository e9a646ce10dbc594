#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <vector>

#include "model/display/detect_suspend_model.h"
#include "support/points/determine_sup_pnt_params.h"
#include "support/points/keel_edges.h"

class ModelBase;

namespace qel {
class ProgressBase;
}

/// Finds where a model needs support: at the lowest point of every island, and all over its overhangs.
/// The results are in `params`, in model coordinates, and are the same on any number of threads.
///
/// It works on a copy of the mesh, taken when first needed: call `deleteGrid` after the mesh has changed.
/// One thread at a time, except for `surface`. What the progress callback throws reaches the caller.
class DetermineSupPnt {
public:
    /// Ids of intervals (`DetermineSupPntParams::idOf`), followed by those of vertices. Others are ignored.
    using AreaIds = std::unordered_set<int>;

    static constexpr int kGridProgress = 1;
    static constexpr int kPointProgress = 2;

    /// Both are borrowed and may be null.
    explicit DetermineSupPnt(ModelBase* owner, qel::ProgressBase* reporter = nullptr);
    ~DetermineSupPnt();
    DetermineSupPnt(const DetermineSupPnt&) = delete;
    DetermineSupPnt& operator=(const DetermineSupPnt&) = delete;

    /// The model's faces, for geometric queries.
    const SurfaceIndex& surface() const;

    /// Builds the grid unless it is up to date, and with `withLowPnts` runs `determineLowPnts`.
    void determineIntervalsAndLowPnts(bool withLowPnts, int progressType);
    /// A whole detection: `init`, `determineSupPnts`, `deleteNearSupPnt` and `recordResultSupPnts`.
    void determine(bool area, int progressType);

    // The steps of a detection

    /// Builds the grid unless it is up to date, takes over the support parameters and forgets the last points.
    void init();
    /// Starts afresh with only the low points, in `touchPnts`, lowest first.
    void determineLowPnts();
    /// Chooses the points. For an `area`, only on the selected intervals and the picked vertices, and only where
    /// the tips that the model still has do not reach.
    void determineSupPnts(bool area);
    /// Drops points that share the spot of an earlier one or, for an `area`, of a tip that the model has.
    void deleteNearSupPnt(bool area);
    /// Fills `touchPnts`. The points replace `allResultPnts`, or with any ids only those in the selection.
    void recordResultSupPnts(const AreaIds& areaIds);

    void markSelAreaPnts(const AreaIds& areaIds, bool on);
    void clearGridSupPntEffectCells();

    /// Stores the model's round holes in it: the centre of each mouth, the axis pointing out, the squared radius.
    void determineInsertHolePnts();
    /// Fills `suspendAreas` with the first slice of every island, and replaces the model's display models of them.
    void determineSuspendAreas();

    /// Sets `needDetermine` to `rerun`, and wipes the support-effect marks unless `keep`. The results stay.
    void clear(bool rerun, bool keep);
    /// Forgets the grid, the copy of the mesh and the low points.
    void deleteGrid();
    /// Back to the state of a new object.
    void clearAll();

    DetermineSupPntParams params;
    std::vector<FVector3D> touchPnts;
    std::vector<DetermineSupPntVertPntSort> pickedVertices;  ///< set before an area run
    /// An area's size value is its `nearRange`, and its own point the first of `points`.
    std::vector<SuspendArea> suspendAreas;
    ModelBase* const model;
    qel::ProgressBase* progress;

private:
    void report(float percent, int progressType) const;
    void ensureGrid();
    std::vector<FVector3D> lowPntsToSupport() const;
    std::vector<FVector3D> remainingTips() const;
    bool isSelected(const FVector3D& surfacePnt) const;
    void addPickedPnts(const std::vector<FVector3D>& lowPnts);
    void publishResults(bool area);

    mutable std::mutex surfaceMutex;
    mutable std::unique_ptr<SurfaceIndex> ownedSurface;
    mutable std::atomic<const SurfaceIndex*> readySurface = nullptr;
    std::optional<std::vector<FVector3D>> islandStarts;  // whatever the settings
    std::optional<std::vector<KeelEdge>> keelEdges;      // the same
};
