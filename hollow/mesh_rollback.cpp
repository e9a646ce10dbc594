#include "hollow/mesh_rollback.h"

#include "model/tri_model_base.h"

MeshRollback::MeshRollback(TriModelBase& model) : model_(model), translation_(model.translation) {
    const RWMutex::ReadMutex lock(model.modelMutex);
    for (const auto& block : model.mesh.elements()) blocks_.push_back({block->indices, block->vertices});
}

MeshRollback::~MeshRollback() {
    if (committed_) return;
    const RWMutex::WriteMutex lock(model_.modelMutex);
    VertexElements& mesh = model_.mesh;
    while (mesh.size() > blocks_.size()) mesh.popElement();
    for (std::size_t i = 0; i < mesh.size(); ++i) {
        VertexElement& block = *mesh.elements()[i];
        block.clearMap();
        block.indices = std::move(blocks_[i].indices);
        block.vertices = std::move(blocks_[i].vertices);
    }
    mesh.refreshCurElement();
    model_.calculateModelSize();
    model_.translation = translation_;
    model_.setReBindVboAppending(true);
}
