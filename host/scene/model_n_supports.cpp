#include "host/mesh/tracer.h"
#include "host/scene/model_n.h"
#include "host/supports/editable/support_data.h"
#include "host/supports/editable/support_stage.h"
#include "host/supports/support_models.h"

namespace orbit_kernel {

bool ModelN::hasSupport() const { return isSupportModel(*this) || !m_supportData->supportWrapper()->isEmpty(); }

void ModelN::clearSupports() { m_supportData->clear(); }

void ModelN::buildSupports(hostcore::Tracer* tracer) {
    // A support model takes no supports, so there is nothing to generate on it; finding its underside would only
    // cost the time of a large mesh, on the main thread when the edit mode clears it.
    if (!isSupportModel(*this)) m_supportData->supportWrapper()->prepare();
    if (tracer) tracer->progress(1);
}

TriMeshPtr ModelN::createSupportFromPoint(const QVector3D& position, const QVector3D& normal,
                                          const slaWrapper::SLA_Support_Params& params, bool preview, bool fromBelow) {
    if (isSupportModel(*this)) return nullptr;
    if (!preview) {
        m_supportData->addSupport({position, normal}, params);
        return nullptr;
    }
    auto mesh = std::make_shared<hostmesh::TriMesh>();
    for (const auto& element : m_supportData->supportWrapper()->planSupport({position, normal}, params).elements) {
        if (!fromBelow || element.type != SlaUserType::Pedestal) element.mesh->appendTo(*mesh);
    }
    return mesh;
}

void ModelN::getSupportPoint(std::vector<QVector3D>& points, std::vector<QVector3D>& normals) const {
    for (const auto& support : m_supportData->supportWrapper()->tree().supports) {
        points.push_back(support->contact.point);
        normals.push_back(support->contact.normal);
    }
}

void ModelN::regeneratePad() { m_supportData->regeneratePad(); }

void ModelN::setUsePad(bool use) { m_supportData->setUsePad(use); }

void ModelN::setGenerateSupportsFilterFaceids(const std::vector<int>& faces) {
    m_supportData->supportWrapper()->setFilterFaces(faces);
}

bool ModelN::traitManyTriangles(const std::vector<int>& faces, std::vector<QVector3D>& corners,
                                std::vector<QVector3D>& normals, float offset) const {
    const QMatrix4x4 matrix = globalMatrix();
    const QMatrix4x4 toNormal = matrix.inverted().transposed();
    corners.clear();
    normals.clear();
    for (const int face : faces) {
        if (face < 0 || face >= std::ssize(m_data->mesh->faces)) continue;
        const std::array<QVector3D, 3> triangle = m_data->mesh->corners(face);
        const QVector3D normal = toNormal.mapVector(hostmesh::unitNormal(triangle)).normalized();
        for (const QVector3D& corner : triangle) {
            corners.push_back(matrix.map(corner) + normal * offset);
            normals.push_back(normal);
        }
    }
    return !corners.empty();
}

void ModelN::enterSupportStatus() {
    m_supportLook.showsOverhangs = !isSupportModel(*this);
    updateRenderModel(this);
}

void ModelN::leaveSupportStatus() {
    m_supportLook.showsOverhangs = false;
    updateRenderModel(this);
}

void ModelN::setSupportCos(float cosine) {
    m_supportLook.overhangCos = cosine;
    updateRenderModel(this);
}

void ModelN::setWaterPoint(const QVector3D& point) {
    m_supportLook.waterPoint = point;
    updateRenderModel(this);
}

void ModelN::unSetWaterPoint() {
    if (std::exchange(m_supportLook.waterPoint, std::nullopt)) updateRenderModel(this);
}

void ModelN::modelSupportView(bool shown) {
    m_supportLook.showsPad = shown;
    updateRenderModel(this);
}

void ModelN::hideBySupport() {
    m_hiddenBySupport = m_hiddenBySupport || m_visible;
    setVisible(false);
}

void ModelN::restoreSupportVisible() {
    if (std::exchange(m_hiddenBySupport, false)) setVisible(true);
}

}  // namespace orbit_kernel
