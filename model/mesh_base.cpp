#include "model/mesh_base.h"

#include <unordered_map>
#include <utility>

#include "foundation/system/uuid_generator.h"

namespace {

struct MeshUUIdStruct {
    MeshBase* mesh;
    std::string uuid;
};

struct MeshRegistry {
    RWMutex registryMutex;
    std::unordered_map<const MeshBase*, MeshUUIdStruct> entries;
};

MeshRegistry& meshRegistry() {
    // Never destroyed: meshes held by other process-wide objects leave it during exit.
    static auto* const registry = new MeshRegistry;
    return *registry;
}

}  // namespace

MeshBase::MeshBase() : uuid(UUIDGenerator::Generate()) {
    MeshRegistry& registry = meshRegistry();
    RWMutex::WriteMutex lock(registry.registryMutex);
    registry.entries.insert_or_assign(this, MeshUUIdStruct{this, uuid});
    registered = true;  // NOLINT(cppcoreguidelines-prefer-member-initializer): only once it is in the registry
}

MeshBase::~MeshBase() {
    leaveRegistry();
    clearHandVertexInstance();
}

void MeshBase::leaveRegistry() {
    if (!std::exchange(registered, false)) return;
    MeshRegistry& registry = meshRegistry();
    RWMutex::WriteMutex lock(registry.registryMutex);
    registry.entries.erase(this);
}

void MeshBase::setHandVertexInstance(RenderInstance* instance) {
    RWMutex::WriteMutex lock(meshMutex);
    handVertexInstance.reset(instance);
}

void MeshBase::setMeshStatus(MeshStatus status) {
    RWMutex::WriteMutex lock(meshMutex);
    meshStatus = status;
}

MeshBase::MeshStatus MeshBase::getMeshStauts() const {
    RWMutex::ReadMutex lock(meshMutex);
    return meshStatus;
}

void MeshBase::setUUID(const std::string& newUuid) {
    MeshRegistry& registry = meshRegistry();
    RWMutex::WriteMutex registryLock(registry.registryMutex);
    RWMutex::WriteMutex meshLock(meshMutex);
    uuid = newUuid;
    if (const auto entry = registry.entries.find(this); entry != registry.entries.end()) entry->second.uuid = newUuid;
}

std::string MeshBase::getUUID() const {
    RWMutex::ReadMutex lock(meshMutex);
    return uuid;
}

bool MeshBase::meshIsExist(const MeshBase* mesh) {
    if (!mesh) return false;
    MeshRegistry& registry = meshRegistry();
    RWMutex::ReadMutex lock(registry.registryMutex);
    return registry.entries.contains(mesh) && mesh->getMeshStauts() != MeshStatus::Deleted;
}

MeshBase* MeshBase::getMeshBaseAcorddingUUID(const std::string& uuid) {
    MeshRegistry& registry = meshRegistry();
    RWMutex::ReadMutex lock(registry.registryMutex);
    for (const auto& [address, entry] : registry.entries) {
        if (entry.uuid == uuid && entry.mesh->getMeshStauts() != MeshStatus::Deleted) return entry.mesh;
    }
    return nullptr;
}

void MeshBase::gatherMatrix4x4(FMatrix4x4& m, const MeshBase* /*sub*/, bool withTranslation) const {
    gatherTranslationAndRotation(m, withTranslation);
    if (isScaled()) m.scale(FVector3D(pendingScale()));
}

void MeshBase::gatherTranslationAndRotation(FMatrix4x4& m, bool withTranslation) const {
    if (withTranslation) m.translate(translation + layoutOffset + FVector3D(0, 0, zDistanceFromPlatform));
    if (m.isIdentity()) {
        m = rotationMatrix;
    } else if (!rotationMatrix.isIdentity()) {
        m *= rotationMatrix;
    }
}

bool MeshBase::isScaled() const { return scale.x != baseScale.x || scale.y != baseScale.y || scale.z != baseScale.z; }

DVector3D MeshBase::pendingScale() const {
    return {scale.x / baseScale.x, scale.y / baseScale.y, scale.z / baseScale.z};
}
