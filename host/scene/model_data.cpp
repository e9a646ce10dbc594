#include "host/scene/model_data.h"

#include "host/mesh/tracer.h"

namespace zvkernel {

ModelNDataPtr createModelNData(ModelCreateInput input, hostcore::Tracer* tracer, const ModelNDataCreateParam& param) {
    auto data = std::make_shared<ModelNData>();
    hostmesh::TriMesh& mesh = *input.mesh;
    if (param.dumplicate) hostmesh::dumplicateMesh(&mesh);
    if (param.toCenter) {
        data->offset = mesh.bounds().center();
        for (QVector3D& vertex : mesh.vertices) vertex -= data->offset;
    }
    if (tracer) tracer->progress(0.5f);

    if (param.buildTree) data->tree = std::make_unique<hostmesh::MeshTree>(mesh);
    data->box = mesh.bounds();
    data->mesh = std::move(input.mesh);
    data->fileName = input.fileName;
    data->name = input.name;
    data->type = input.type;
    data->origin = std::move(input.origin);
    if (tracer) tracer->progress(1);
    return data;
}

}  // namespace zvkernel
