#include "host/hollowing/wall_once_filled.h"

#include <algorithm>
#include <iterator>

#include "host/hollowing/base_opening.h"
#include "host/hollowing/cavity_shells.h"
#include "model/baked_copy.h"

namespace {

/// Takes the stages of a job for a model of its own, on the job's thread. It is never started.
class Trial final : public DigEmptyBase {
public:
    // The trial goes as far as the wall, with cross infill at most: of the job's settings these are all that it reads.
    // Those of the columns alone (their model's place in the layout, their top, side holes and density) it never
    // reaches.
    explicit Trial(const DigEmptyBase& job) : job_(job) {
        wallThickness = job.wallThickness;
        precision = job.precision;
        bottomMode = job.openBottomColumns ? BottomMode::Open : job.bottomMode;
        // The columns are laid out for the job's own models, not for this copy. The room that closed columns see is
        // the room that the wall has, so the wall alone answers for them.
        infillKind = job.hasColumnInfill() ? InfillKind::None : job.infillKind;
        cellsPerWall = job.cellsPerWall;
    }

    void hollowModelResult(ModelBase* /*model*/, int /*result*/) override {}
    void hollowStart() override {}
    void hollowEnd() override {}
    // The wall's workers report every layer they take: the moment to pass on a cancel of the job.
    void setProgress(float /*value*/) override {
        if (job_.getCancelFlag()) setCancelFlag(true);
    }
    // And each stage that looks for a stop between its steps: the fill, the cut and the shells' search report nothing.
    bool stopCond() override { return job_.getCancelFlag(); }

private:
    const DigEmptyBase& job_;
};

}  // namespace

DigEmptyBase::WallLack wallLackOnceFilled(const ModelBase& model, const DigEmptyBase& job) {
    const std::unique_ptr<ModelBase> filled = bakedCopy(model);
    Trial trial(job);
    // As a fill finds the cavities: closed ones by their faces, one that opens through the base by its opening.
    DetermHollowResultInfo cavities;
    cavities.shells = findCavityShells(filled->mesh);
    std::ranges::move(findLatticeShells(filled->mesh, cavities.shells), std::back_inserter(cavities.shells));
    if (opensThroughBase(*filled, trial.wallThickness)) cavities.shells.emplace_back().open = true;
    trial.hollowMode = HollowMode::FillSolid;
    trial.hollowResults = {{filled->getUUID(), &cavities}};
    // Where the opening cannot be closed, it stays as it was, and the wall's answer with it.
    trial.digOneModel(filled.get());
    refreshInPlace(*filled);

    trial.hollowMode = HollowMode::NewCavity;
    trial.hollowResults.clear();
    trial.clear();
    return trial.trialWall(filled.get());
}
