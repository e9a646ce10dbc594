#pragma once

#include <vector>

#include "foundation/mesh/vertex_element.h"

class TriModelBase;

/// Gives a model its present mesh back, bit for bit, when the scope ends without `commit`. Blocks may be changed and
/// added meanwhile. Takes the model's lock, so this thread must hold neither that nor an iterator at either end.
class MeshRollback {
public:
    explicit MeshRollback(TriModelBase& model);
    ~MeshRollback();
    MeshRollback(const MeshRollback&) = delete;
    MeshRollback& operator=(const MeshRollback&) = delete;

    void commit() { committed_ = true; }

private:
    struct Block {
        std::vector<VertexElement::vIndex_t> indices;
        std::vector<FVector3D> vertices;
    };

    TriModelBase& model_;
    std::vector<Block> blocks_;
    FVector3D translation_;
    bool committed_ = false;
};
