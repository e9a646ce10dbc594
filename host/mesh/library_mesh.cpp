#include "host/mesh/library_mesh.h"

#include <QCoreApplication>
#include <QFile>
#include <stdexcept>

#include "driver/progress_base.h"
#include "host/mesh/tracer.h"
#include "model/model_base.h"
#include "model/stl/stl_mesh_load.h"
#include "model/stl/stl_writer.h"

namespace hostmesh {
namespace {

constexpr std::size_t kFacesPerReport = 1 << 16;

FVector3D toLibrary(const QVector3D& v) { return {v.x(), v.y(), v.z()}; }

QVector3D fromLibrary(const FVector3D& v) { return {v.x, v.y, v.z}; }

[[noreturn]] void fail(const QString& reason) { throw std::runtime_error(reason.toStdString()); }

}  // namespace

std::unique_ptr<ModelBase> toLibraryModel(const TriMesh& mesh, const QString& name) {
    auto model = std::make_unique<ModelBase>(name.toStdString());
    VertexElement* block = model->mesh.getCurrentElement();
    block->vertices.resize(mesh.vertices.size());
    std::ranges::transform(mesh.vertices, block->vertices.begin(), toLibrary);
    block->indices.reserve(3 * mesh.faces.size());
    for (const TriMesh::Face& face : mesh.faces) block->indices.insert(block->indices.end(), face.begin(), face.end());

    model->proceseModelAfterLoad(false, /*addToTranslation=*/true);
    model->translation = model->centre;  // finishing has stood it on the platform
    return model;
}

TriMeshPtr fromLibraryModel(const TriModelBase& model) {
    auto mesh = std::make_shared<TriMesh>();
    const FVector3D offset = model.getOffset();
    for (const auto& block : model.mesh.elements()) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const FVector3D& vertex : block->vertices) mesh->vertices.push_back(fromLibrary(vertex + offset));
        for (int face = 0; face < block->faceCount(); ++face) {
            const auto vertex = [&](int corner) {
                return first + VertexElement::positionOf(block->indices[3 * face + corner]);
            };
            if (!block->isDeleted(face)) mesh->faces.push_back({vertex(0), vertex(1), vertex(2)});
        }
    }
    return mesh;
}

TriMeshPtr readStl(const QString& path, hostcore::Tracer& tracer) {
    qel::ProgressBase progress;
    progress.setCallProgressBackFunc([&tracer](float percent, int, qel::ProgressBase*) {
        if (tracer.interrupt()) fail("interrupt");
        tracer.progress(percent / 100);
    });

    TriModelBase model;
    const int result = STLMeshLoad().load(QFile::encodeName(path).constData(), &model, &progress, /*process=*/false);
    if (result == MeshLoadBase::kCannotOpen) fail(QCoreApplication::translate("StlFile", "The file cannot be read."));
    if (result != MeshLoadBase::kSuccess) {
        fail(QCoreApplication::translate("StlFile", "The file is damaged or is not an STL file."));
    }
    TriMeshPtr mesh = fromLibraryModel(model);
    if (mesh->faces.empty()) fail(QCoreApplication::translate("StlFile", "The file holds no triangles."));
    return mesh;
}

bool writeStl(const QString& path, const TriMesh& mesh, hostcore::Tracer* tracer) {
    stl::BinaryWriter writer(QFile::encodeName(path).toStdString());
    for (std::size_t face = 0; face < mesh.faces.size() && writer.good(); ++face) {
        if (tracer && face % kFacesPerReport == 0) {
            if (tracer->interrupt()) return false;
            tracer->progress(static_cast<float>(face) / static_cast<float>(mesh.faces.size()));
        }
        const auto corners = mesh.corners(face);
        writer.addFacet(toLibrary(unitNormal(corners)), toLibrary(corners[0]), toLibrary(corners[1]),
                        toLibrary(corners[2]));
    }
    return writer.commit();
}

}  // namespace hostmesh
