#include "hollow/solid/solid_fill.h"

#include "geometry/polygon/paths_containment.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/bottom/cut_bottom.h"
#include "model/model_base.h"

namespace {

constexpr double kProbeHeight = 0.2;       // mm above the lowest point
constexpr double kSmallestOpening = 0.01;  // share of the outline's area

}  // namespace

bool SolidFill::solidFill(ModelBase* model, const DetermHollowResultInfo& info,
                          const std::vector<std::int32_t>& shells) {
    bool anyOpen = false;
    std::vector<fIndex_t> cavityFaces;
    for (const std::int32_t number : shells) {
        const HollowShellRecord& shell = info.shells.at(number);
        anyOpen |= shell.open;
        if (shell.open) continue;
        for (const std::int32_t face : shell.faces) model->mesh.getFaceIdxByPhaseSize(face, cavityFaces.emplace_back());
    }
    {
        const RWMutex::WriteMutex lock(model->modelMutex);
        for (const fIndex_t& face : cavityFaces) model->mesh.setFIdxStatus(face, VertexElement::Deleted);
    }
    if (!cavityFaces.empty()) model->removeDeleteIdx();

    const bool closed = !anyOpen || stuffFull_bottom_(model);
    model->setReBindVboAppending(true);
    model->proceseModelAfterLoad(false, /*addToTranslation=*/false);
    return closed;
}

bool SolidFill::stuffFull_bottom_(ModelBase* model) {
    closer_.setModel(model, /*depth=*/0, ToothStuffFull::kFineScale);
    return closer_.stuffFull();
}

bool SolidFill::checkBottomHollow_(ModelBase* model) {
    std::vector<std::vector<FVector2D>> contours;
    std::vector<fIndex_t> unusedFaces;
    std::vector<FVector3D> unusedCorners;
    const auto z = static_cast<float>(model->minPnt.z + kProbeHeight);
    CutBottom::Cut(model, z, contours, unusedFaces, unusedCorners, /*pathsOnly=*/true);

    PathsContainment nesting;
    nesting.determineContainment(contours, /*keep=*/true, /*useGiven=*/false, {});
    std::vector<int> outlines;
    for (int i = 0; i < std::ssize(contours); ++i) {
        if (nesting.parent[i] == i) outlines.push_back(i);
    }
    if (outlines.size() != 1) return false;

    const auto area = static_cast<float>(VexaMathHelper::area(contours[outlines.front()]));
    float openings = 0;
    for (const int hole : nesting.children[outlines.front()]) {
        openings = static_cast<float>(openings + VexaMathHelper::area(contours[hole]));
    }
    return area > 0 && area * kSmallestOpening < std::abs(openings);
}
