#include "hollow/columns/bore_levels.h"

#include <cmath>

#include "hollow/dig_empty_base.h"
#include "model/model_base.h"

double firstBoreLevel(const DigEmptyBase& task) { return task.workModel->minPnt.z + task.sideHoleSize; }

void layOnBoreLevels(const DigEmptyBase& task, std::vector<CavityLayer>& layers) {
    const double pitch = task.sideHoleSize;
    if (!task.sideHolesEnabled || !(pitch > 0)) return;
    const float onPlate = task.workModel->getOffset().z;
    const double first = firstBoreLevel(task);
    for (CavityLayer& layer : layers) {
        // The level as the bores are placed: a whole number of pitches above the first.
        const double pitches = std::round((layer.z - first) / pitch);
        if (pitches < 0) continue;
        const double level = pitches * pitch + first;
        const auto onLevel = static_cast<float>(level);
        if (onLevel == level && layer.z != onLevel && layer.z + onPlate == onLevel + onPlate) layer.z = onLevel;
    }
}
