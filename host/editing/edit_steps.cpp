#include "host/editing/edit_steps.h"

#include <stdexcept>

#include "foundation/huge_pages.h"
#include "model/baked_copy.h"

namespace {

template <class Visit>
void forLiveFaces(const TriModelBase& model, Visit visit) {
    for (const auto& block : model.mesh.elements()) {
        for (int face = 0; face < block->faceCount(); ++face) {
            if (!block->isDeleted(face)) visit(block->corners(face));
        }
    }
}

}  // namespace

EditOutcome runEdit(const std::function<EditedModels()>& edit) {
    try {
        return {edit(), {}};
    } catch (const std::runtime_error& refusal) {
        return {{}, refusal.what()};
    } catch (const std::exception& error) {
        return {{}, std::string("The model could not be changed: ") + error.what()};
    }
}

void stopIfCancelled(const CancelCheck& cancelled) {
    if (cancelled && cancelled()) throw EditCancelled();
}

Corners liveCorners(const TriModelBase& model) {
    Corners corners;
    reserveLarge(corners, 3 * model.mesh.triangleSize());
    forLiveFaces(model, [&](const auto& face) { corners.insert(corners.end(), face.begin(), face.end()); });
    return corners;
}

std::unique_ptr<ModelBase> modelLike(const ModelBase& like, const Corners& corners) {
    auto model = std::make_unique<ModelBase>(like.modelName);
    model->name = like.name;
    model->translation = like.translation;
    model->zDistanceFromPlatform = like.zDistanceFromPlatform;
    model->mesh.triangles(corners);
    refreshInPlace(*model);
    return model;
}

SolidMeasures measureSolid(const TriModelBase& model, const FVector3D& origin) {
    const DVector3D apex(origin - model.getOffset());
    SolidMeasures measures;
    forLiveFaces(model, [&](const auto& face) {
        const DVector3D a(face[0]), b(face[1]), c(face[2]);
        const DVector3D areaVector = DVector3D::crossProduct(b - a, c - a) / 2;
        measures.volume += DVector3D::dotProduct(a - apex, areaVector) / 3;
        measures.opening += areaVector;
        measures.area += areaVector.length();
    });
    return measures;
}
