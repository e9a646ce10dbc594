#pragma once

#include <QString>
#include <optional>

#include "host/mesh/mesh_tree.h"
#include "host/scene/placement.h"

namespace zvkernel {

struct ModelNData;

/// What a model merged with its supports was made from, so that the supports can be edited or taken away again.
struct SupportOrigin {
    QString name;
    std::shared_ptr<const ModelNData> data;
    orbit_kernel::Placement placement;
    QByteArray supportPoints;  ///< the generator's point file
};

struct ModelCreateInput {
    TriMeshPtr mesh;  ///< taken over: the caller must not use it afterwards
    QString fileName;
    QString name;
    int type = 0;  ///< 0 for a user's model, 1 for a model merged with its supports
    std::optional<SupportOrigin> origin{};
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
    std::optional<SupportOrigin> origin;
};

using ModelNDataPtr = std::shared_ptr<const ModelNData>;

/// Slow for a large mesh, and safe on any thread. `tracer` may be null.
ModelNDataPtr createModelNData(ModelCreateInput input, hostcore::Tracer* tracer = nullptr,
                               const ModelNDataCreateParam& param = {});

}  // namespace zvkernel
