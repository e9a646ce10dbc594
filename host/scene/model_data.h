#pragma once

#include <QString>

#include "host/mesh/mesh_tree.h"

namespace zvkernel {

struct ModelCreateInput {
    TriMeshPtr mesh;  ///< taken over: the caller must not use it afterwards
    QString fileName;
    QString name;
    int type = 0;  ///< 0 for a user's model, 1 for a model merged with its supports
};

struct ModelNDataCreateParam {
    bool dumplicate = true;  ///< merge equal vertices
    bool toCenter = true;    ///< move the centre of the mesh's box to the origin
    bool buildTree = true;   ///< without the tree a model cannot be picked
};

/// The shape of a model. It never changes, so clones, undo steps and jobs share it freely.
struct ModelNData {
    std::shared_ptr<const hostmesh::TriMesh> mesh;
    std::unique_ptr<const hostmesh::MeshTree> tree;
    hostmesh::Box box;
    QVector3D offset;  ///< where the mesh's origin lay in the input: the position that leaves it in place
    QString fileName;
    QString name;
    int type = 0;
};

using ModelNDataPtr = std::shared_ptr<const ModelNData>;

/// Slow for a large mesh, and safe on any thread. `tracer` may be null.
ModelNDataPtr createModelNData(ModelCreateInput input, hostcore::Tracer* tracer = nullptr,
                               const ModelNDataCreateParam& param = {});

}  // namespace zvkernel
