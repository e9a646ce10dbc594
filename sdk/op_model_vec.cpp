#include "sdk/op_model_vec.h"

#include <stdexcept>
#include <utility>

#include "foundation/math/bound_box.h"
#include "model/model_base.h"
#include "model/stl/stl_mesh_load.h"
#include "sdk/formats/format_manager.h"
#include "sdk/placement_matrix.h"

namespace qel {
namespace {

/// Answers the box of the moved vertices.
BoundBox bake(const FMatrix4x4& matrix, VertexElements& mesh) {
    const bool mirrors = matrix.determinant() < 0;
    BoundBox box;
    for (const auto& block : mesh.elements()) {
        for (FVector3D& vertex : block->vertices) {
            vertex = matrix.map(vertex);
            box.combine(vertex);
        }
        if (!mirrors) continue;
        for (int face = 0; face < block->faceCount(); ++face) block->setFIdxStatus(face, VertexElement::Reversed);
    }
    return box;
}

void place(ModelBase& model, const FMatrix4x4& matrix, const FVector2D& platformSize) {
    BoundBox box = bake(matrix, model.mesh);
    if (box.isEmpty()) box.set(FVector3D());
    model.proceseModelAfterLoad(false, /*addToTranslation=*/false);
    model.translation.x = box.center().x - platformSize.x / 2;
    model.translation.y = box.center().y - platformSize.y / 2;
    model.setZDistanceFromPlatform(box.min.z);
}

std::shared_ptr<ExtraModel> mergedWithSupports(ModelBase& source) {
    auto extra = std::make_shared<ExtraModel>(new ModelBase);
    ModelBase& merged = *extra->model;
    source.allSupport2Model(&merged, /*erase=*/false);
    merged.translation = source.translation;
    merged.setZDistanceFromPlatform(source.zDistanceFromPlatform);
    for (const auto& block : source.mesh.elements()) {
        merged.mesh.switchToNewElement();
        VertexElement& copy = *merged.mesh.getCurrentElement();
        copy.vertices = block->vertices;
        copy.indices = block->indices;
    }
    return extra;
}

}  // namespace

ExtraModel::~ExtraModel() {
    if (autoDelete) delete model;
}

OpModelVec::OpModelVec(bool* callerInterrupt, float* callerProgress, bool keep)
    : keepFlag(keep), progress(callerProgress), interrupt(callerInterrupt) {
    if (!interrupt || !progress) throw std::runtime_error("please input interput and progress!!, is not nullptr!!!");
}

void OpModelVec::setPlatformInfo(float width, float depth) {
    platformWidth = width;
    platformDepth = depth;
}

void OpModelVec::loadModel(const std::string& path, const float* matrix) { loadModels({path}, matrix); }

void OpModelVec::loadModels(const std::vector<std::string>& paths, const float* matrix) {
    std::vector<const float*> matrices(paths.size(), matrix);
    loadModels(paths, std::move(matrices));
}

void OpModelVec::loadModels(const std::vector<std::string>& paths, std::vector<const float*> matrices) {
    ExtraData request;
    request.progress = progress;
    request.interrupt = interrupt;
    FormatManager& manager = *request.formatManager;
    for (const std::string& path : pluginPaths) manager.addPlugin(path);
    try {
        manager.loadFile(paths, interrupt, progress, /*weight=*/1);
    } catch (...) {
        manager.end();
        throw;
    }

    matrices.resize(paths.size());
    const std::vector<ModelBase*> loaded = manager.getModels();
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const float* matrix = matrices[manager.getModelSources()[i]];
        if (matrix) place(*loaded[i], getMat(matrix, /*transpose=*/true), {platformWidth, platformDepth});
    }
    models.insert(models.end(), loaded.begin(), loaded.end());
}

void OpModelVec::modelClean() {
    for (ModelBase* model : models) delete model;
    models.clear();
}

std::vector<std::shared_ptr<ExtraModel>> OpModelVec::getEntiretyByExtraModels() const {
    std::vector<std::shared_ptr<ExtraModel>> merged;
    merged.reserve(models.size());
    for (ModelBase* model : models) merged.push_back(mergedWithSupports(*model));
    return merged;
}

int OpModelVec::allSave2Stl(const std::string& path) const {
    const auto extras = getEntiretyByExtraModels();
    std::vector<ModelBase*> merged;
    merged.reserve(extras.size());
    for (const auto& extra : extras) merged.push_back(extra->model);
    return STLMeshLoad().save(path.c_str(), merged);
}

}  // namespace qel
