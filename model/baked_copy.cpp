#include "model/baked_copy.h"

#include <algorithm>

namespace {

bool mirrors(const FMatrix4x4& matrix) {
    const FVector3D normal = FVector3D::crossProduct(matrix.map({1, 0, 0}), matrix.map({0, 1, 0}));
    return FVector3D::dotProduct(normal, matrix.map({0, 0, 1})) < 0;
}

}  // namespace

void refreshInPlace(ModelBase& model) {
    const FVector3D translation = model.translation;
    model.removeDeleteIdx();
    model.proceseModelAfterLoad(false, /*addToTranslation=*/false);
    model.translation = translation + model.centre;
    model.centre = {};
    model.setReBindVboAppending(true);
}

std::unique_ptr<ModelBase> bakedCopy(const ModelBase& source) {
    FMatrix4x4 matrix;
    source.getRotScaleMat(matrix, nullptr);
    auto copy = std::make_unique<ModelBase>(source.modelName);
    {
        const RWMutex::ReadMutex lock(source.modelMutex);
        for (const auto& block : source.mesh.elements()) {
            auto twin = std::make_unique<VertexElement>(&copy->mesh);
            twin->indices = block->indices;
            twin->vertices = block->vertices;
            if (mirrors(matrix)) std::ranges::reverse(twin->indices);
            copy->mesh.addElement(std::move(twin));
        }
    }
    copy->mesh.applyMatrix(matrix);
    copy->name = source.name;
    copy->translation = source.translation;
    copy->zDistanceFromPlatform = source.zDistanceFromPlatform;
    refreshInPlace(*copy);
    return copy;
}
