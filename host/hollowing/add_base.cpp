#include "host/hollowing/add_base.h"

#include <cmath>

#include "hollow/solid/solid_fill.h"
#include "hollow/solid/tooth_stuff_full.h"
#include "model/baked_copy.h"

namespace {

void turnOver(ModelBase& model) {
    model.mesh.mirror(/*axis=*/2);
    model.calculateModelSize();
}

HollowingOutcome failure(std::string message) { return {nullptr, std::move(message)}; }

}  // namespace

HollowingOutcome addBase(const ModelBase& source, float height, OpeningSide side) {
    if (!(height > 0 && std::isfinite(height))) return failure("The height of the base must be above 0.");

    std::unique_ptr<ModelBase> model = bakedCopy(source);
    const bool openUp =
        side == OpeningSide::Up || (side == OpeningSide::Automatic && !SolidFill::checkBottomHollow_(model.get()));
    if (openUp) turnOver(*model);
    if (!SolidFill::checkBottomHollow_(model.get()))
        return failure("The model has no opening that a base could close.");

    ToothStuffFull closer;
    closer.rimChoice = ToothStuffFull::RimChoice::Widest;
    closer.setModel(model.get(), height, ToothStuffFull::kFineScale);
    if (!closer.stuffFull()) return failure("The opening cannot be closed: it needs a flat rim without gaps.");

    if (openUp) turnOver(*model);
    model->translation.z += openUp ? 0 : height;
    refreshInPlace(*model);
    return {std::move(model), {}};
}
