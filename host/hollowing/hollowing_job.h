#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "hollow/dig_empty_base.h"
#include "hollow/mesh_rollback.h"

/// What the user chooses. Lengths in mm.
struct HollowingSettings {
    float wallThickness = 2;
    float precision = 0.3f;   ///< 0.01 gives 3 layers for each wall thickness, 0.3 gives 6
    bool openBottom = false;  ///< for a flat base; not together with cross infill
    InfillKind infill = InfillKind::None;
    float density = 25;      ///< percent, of cross infill
    float columnSize = 8;    ///< from corner to corner
    float columnGap = 1.2f;  ///< the wall between two columns
    bool sideHoles = true;   ///< without them each closed column traps its resin
    float sideHoleSize = 6;  ///< the distance between side holes, six times their diameter
    /// Above the lowest point, where the columns end and the model stays solid; none: at the top.
    std::optional<float> columnHeight = std::nullopt;
    /// Removes the cavities of a hollow model; nothing else counts then.
    bool fillSolid = false;
};

struct HollowingOutcome {
    /// The finished model, in the place of its source, with rotation and scale applied and without supports. It is
    /// closed wherever its source was, every edge run as often one way as the other, but for `openEdges`; openings of
    /// the source stay open but below the cut of an open bottom. Null when the source was not hollowed.
    std::unique_ptr<ModelBase> model;
    /// For the user: why there is no model, or else a warning. May be empty only with a model.
    std::string message;
    /// The cavity keeps its resin: it is closed, or opens only where resin cannot run out. It needs a drain hole.
    bool trapsResin = false;
    /// Edges where the wall, the infill and the model met in a seam that could not be closed, each counted once however
    /// often it is run one way more than the other. The model is still whole, but has a gap there.
    std::size_t openEdges = 0;
    /// Edges where the wall's own pieces did not meet as they were built, each counted as often as it was run one way
    /// more than the other, which closing its seams then mended but for any of `openEdges`: 0 when the wall came out
    /// closed.
    std::size_t wallSeamsMended = 0;
    /// Pairs of the wall's neighbouring layers that were still changing when their noding stopped: their strips may
    /// meet only through the seams' closing. 0 when every pair settled.
    std::size_t unsettledPairs = 0;
    /// Runs of the wall's layers whose strips were still changing those layers' contours when making them again
    /// stopped: they stay as first made, and may meet only through the seams' closing. 0 when every run settled.
    std::size_t unsettledFlights = 0;
    /// The same, counted where the pieces of the result meet one another: the wall, the infill, and the model's own
    /// faces where its bottom was remade: along the cut of an open bottom, or round the base of open columns, which is
    /// the model's own with the feet cut out of it (or, where that cannot be cut, one laid on the columns' grid). 0
    /// when they met as built.
    std::size_t seamsMended = 0;
};

/// One hollowing run, as the application and the example do it. It works on copies, so the sources never change; a
/// model that is hollow already keeps the thickness of its wall and gets the infill. Without an infill, and under
/// columns with an open bottom, its closed cavities are filled and it is hollowed anew; a cavity that opens through
/// its base stays. Cross infill needs a closed bottom: over an open one, every model is hollowed as without infill.
///
/// Start it with `digEmpty` (the shared pool must exist), cancel it with `setCancelFlag`, and let it go after
/// `waitForEnd`.
class HollowingJob final : public DigEmptyBase {
public:
    /// Copies the sources before it returns.
    static std::shared_ptr<HollowingJob> Create(const std::vector<const ModelBase*>& sources,
                                                const HollowingSettings& settings);
    HollowingJob(const std::vector<const ModelBase*>& sources, const HollowingSettings& settings);
    ~HollowingJob() override;
    HollowingJob(const HollowingJob&) = delete;
    HollowingJob& operator=(const HollowingJob&) = delete;

    /// Set both before the start. They are called off the main thread: the first with the share done of the whole
    /// run, which only rises, from 0 to 1; the second once, however the run ends.
    std::function<void(float)> onProgress;
    std::function<void()> onEnd;

    /// From `onEnd` on: one for each source. After a cancel or an error, those that were not finished say so.
    std::vector<HollowingOutcome> takeOutcomes() { return std::move(outcomes_); }

private:
    void hollowStart() override;
    void hollowModelStart(ModelBase* model) override;
    void hollowModelResult(ModelBase* model, int result) override;
    void hollowEnd() override;

    void reportProgress(float percentOfModel);
    /// Sets `openEdges` and `seamsMended` of the outcome.
    void assemble(ModelBase& model, HollowingOutcome& outcome);
    void addLattice(std::vector<FVector3D>& corners) const;
    bool cavityReachesPlate() const;
    /// Why the model was refused, or "" where nothing tells. Where the model is hollow already, whether filling it
    /// would help: that may take the wall built once more.
    std::string refusalReason(ModelBase& model) const;

    const HollowingSettings settings_;
    std::vector<std::unique_ptr<ModelBase>> copies_;

    // Of the current model. Cross infill turns its mesh, and solid fill moves it onto the plate.
    DetermHollowResultInfo cavities_;
    std::optional<MeshRollback> unturnedMesh_;
    FVector3D translation_;
    const char* shapeLack_ = "";  // what the source lacks for any cavity, or ""
    std::size_t sourceOpenEdges_ = 0;

    std::vector<HollowingOutcome> outcomes_;
    std::unique_lock<std::mutex> prepassTurn_;  // from the start to the end of a run with columns
    std::size_t modelsStarted_ = 0;
    float shareDone_ = 0;
};
