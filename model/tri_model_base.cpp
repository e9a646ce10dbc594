#include "model/tri_model_base.h"

#include <utility>

TriModelBase::TriModelBase(std::string initialName, ModelBaseType modelKind)
    : modelName(std::move(initialName)), type(modelKind) {
    mesh.setOwner(this);
}

TriModelBase::~TriModelBase() { leaveRegistry(); }

void TriModelBase::setReBindVboAppending(bool rebind) {
    mesh.setReBindVboAppendingFlag(rebind);
    reBindVboAppending = rebind;
}

void TriModelBase::calculateModelSize() {
    size = mesh.calculateModelSize(minPnt, maxPnt);
    centre = (maxPnt + minPnt) * 0.5f;
}

void TriModelBase::measureOrZero() {
    calculateModelSize();
    if (minPnt.x > maxPnt.x) minPnt = maxPnt = size = centre = {};
}

void TriModelBase::placeModelCenterToCenter(bool addToTranslation) {
    if (centre != FVector3D()) mesh.offset(-centre);
    if (addToTranslation) translation += centre;
    maxPnt = size * 0.5f;
    minPnt = -maxPnt;
}

void TriModelBase::proceseModelAfterLoad(bool /*unused*/, bool addToTranslation) {
    mesh.proceseModelAfterLoad();
    vertexIndexCount = static_cast<std::int32_t>(getVertexIndexCount(VertexElement::AnyStatus));
    measureOrZero();
    placeModelCenterToCenter(addToTranslation);
    recaculateZPosUpdataTrans();
    loadSize = size;
    elementCount = static_cast<std::int32_t>(mesh.size());
    translation.z = size.z / 2;
    clearLoadMap();
}

void TriModelBase::removeDeleteIdx() {
    for (const auto& block : mesh.elements()) {
        RWMutex::WriteMutex lock(modelMutex);
        std::erase_if(block->indices,
                      [](auto word) { return VertexElement::statusOf(word) == VertexElement::Deleted; });
    }
}

void TriModelBase::clearLoadMap() {
    for (const auto& block : mesh.elements()) block->clearMap();
}

void TriModelBase::clearAllVetexElement() { mesh.clearAllElement(); }

unsigned TriModelBase::numberIndexWordsFrom(unsigned first) {
    firstPickIndex = first;
    return first + static_cast<unsigned>(getVertexIndexCount(VertexElement::AnyStatus));
}

bool TriModelBase::getPickVertextAndNormal(int pickIndex, FVector3D& normal, FVector3D* tri) {
    RWMutex::ReadMutex lock(modelMutex);
    mesh.resetElePickIndex(-1);
    if (std::cmp_less(pickIndex, firstPickIndex)) return false;

    std::size_t word = static_cast<unsigned>(pickIndex) - firstPickIndex;
    for (const auto& block : mesh.elements()) {
        if (word < block->indices.size()) {
            block->pickIndex = static_cast<int>(word);
            block->readFace(block->pickIndex / 3, tri, &normal, nullptr);
            return true;
        }
        word -= block->indices.size();
    }
    return false;
}

TriOpData TriOpData::fIdx2TriOpData(const fIndex_t& face, const TriModelBase* model) {
    return fIdx2TriOpData(std::vector{face}, model).front();
}

std::vector<TriOpData> TriOpData::fIdx2TriOpData(const std::vector<fIndex_t>& faces, const TriModelBase* model) {
    RWMutex::ReadMutex lock(model->modelMutex);
    std::vector<TriOpData> triangles;
    triangles.reserve(faces.size());
    for (const fIndex_t& face : faces) {
        FVector3D corners[3];
        model->mesh.getVertexNormaFlag(face, corners, nullptr, nullptr);
        triangles.push_back({corners[0], corners[1], corners[2], face.element});
    }
    return triangles;
}
