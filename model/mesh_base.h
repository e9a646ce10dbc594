#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/math/matrix.h"
#include "foundation/math/vectors.h"
#include "foundation/rw_mutex.h"

/// What the renderer keeps for one mesh. The mesh owns it and ends its life through `dispose`.
class RenderInstance {
public:
    virtual void dispose() = 0;

protected:
    ~RenderInstance() = default;
};

/// Root of every mesh object: identity, status and the local transform.
///
/// Live meshes stand in one process-wide registry, so any thread may ask whether a pointer is still good.
/// Identity and status are thread-safe; the public fields are guarded by whoever owns the mesh.
class MeshBase {
public:
    enum class MeshStatus : std::int32_t { Live = 0, Deleted = 1 };

    MeshBase();
    virtual ~MeshBase();
    MeshBase(const MeshBase&) = delete;
    MeshBase& operator=(const MeshBase&) = delete;

    /// Multiplies translation * rotation * scale onto `m` from the right.
    /// `sub` is the support element being placed, or null; only a `ModelBase` looks at it.
    virtual void gatherMatrix4x4(FMatrix4x4& m, const MeshBase* sub, bool withTranslation) const;
    virtual std::string getName() const { return name; }

    /// Takes ownership of `instance` and disposes of the previous one.
    void setHandVertexInstance(RenderInstance* instance);
    void clearHandVertexInstance() { setHandVertexInstance(nullptr); }

    void setMeshStatus(MeshStatus status);
    MeshStatus getMeshStauts() const;
    void setUUID(const std::string& newUuid);
    std::string getUUID() const;

    /// Whether `mesh` points to a mesh that is neither destroyed nor marked deleted. Any pointer may be asked about.
    static bool meshIsExist(const MeshBase* mesh);
    /// Some existing mesh with that UUID, or null. Scans all meshes.
    static MeshBase* getMeshBaseAcorddingUUID(const std::string& uuid);

    bool reBindVboAppending = true;  ///< the render buffers are out of date
    FMatrix4x4 rotationMatrix;
    DVector3D baseScale{1, 1, 1};  ///< already applied to the vertices
    DVector3D scale{1, 1, 1};      ///< in force; the transform applies `scale / baseScale`
    FVector3D translation;         ///< of the mesh's centre, mm
    FVector3D layoutOffset;
    float zDistanceFromPlatform = 0;  ///< the lift, mm
    std::string name;

protected:
    /// The first statement of every derived destructor: a half-destroyed mesh must not count as existing.
    void leaveRegistry();

    void gatherTranslationAndRotation(FMatrix4x4& m, bool withTranslation) const;
    bool isScaled() const;
    /// `scale / baseScale`, per axis.
    DVector3D pendingScale() const;

private:
    struct Dispose {
        void operator()(RenderInstance* instance) const { instance->dispose(); }
    };

    mutable RWMutex meshMutex;  // guards the next three; taken after the registry's lock, never before
    std::unique_ptr<RenderInstance, Dispose> handVertexInstance;
    std::string uuid;
    MeshStatus meshStatus = MeshStatus::Live;
    bool registered = false;
};
