#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/mesh/vertex_elements.h"
#include "model/mesh_base.h"

/// A mesh that owns its triangles and knows their bounding box.
///
/// It is created empty, filled through `mesh` and finished with `proceseModelAfterLoad`. A stored vertex lies at
/// `vertex + getOffset()` on the platform. Counting, measuring and placing take no lock.
class TriModelBase : public MeshBase, private MeshOwner {
public:
    enum class ModelBaseType : std::int32_t { Model = 0, Support = 1, Raft = 2 };

    explicit TriModelBase(std::string initialName = {}, ModelBaseType modelKind = ModelBaseType::Model);
    ~TriModelBase() override;
    TriModelBase(const TriModelBase&) = delete;
    TriModelBase& operator=(const TriModelBase&) = delete;

    virtual void setReBindVboAppending(bool rebind);
    /// A hook that runs once a loaded mesh has been centred.
    virtual double recaculateZPosUpdataTrans() { return 0; }

    /// `type`, for classes that hide that name with a type of their own.
    ModelBaseType modelType() const { return type; }
    void setZDistanceFromPlatform(float lift) { zDistanceFromPlatform = lift; }
    /// Translation plus lift.
    FVector3D getOffset() const { return translation + FVector3D(0, 0, zDistanceFromPlatform); }

    auto getVertex(std::size_t index) const { return mesh.getVertex(index); }
    auto getTriangle(std::size_t index) const { return mesh.getTriangle(index); }
    auto getVertexCount() const { return mesh.getVertexCount(); }
    auto getVertexIndexCount(VertexElement::IdxStatus status) const { return mesh.getVertexIndexCount(status); }
    auto getNormalFromIndex(int index) const { return mesh.getNormalFromIndex(index); }
    static int elementIndexDataMaxSize() { return VertexElements::elementIndexDataMaxSize(); }
    std::uint32_t getModelVertexCount() const { return static_cast<std::uint32_t>(mesh.getVertexCount()); }

    /// Measures `minPnt`, `maxPnt`, `centre` and `size`. An empty mesh gets the inverted, empty box.
    void calculateModelSize();
    /// Moves the vertices by `-centre`; `centre` itself keeps its value.
    void placeModelCenterToCenter(bool addToTranslation);
    /// Counts, measures and centres a freshly filled mesh, stands it on z = 0 and ends welding.
    /// An empty mesh gets a zero box.
    void proceseModelAfterLoad(bool /*unused*/, bool addToTranslation);
    /// Drops the faces marked deleted; vertices stay. Waits until no iterator of the mesh is alive.
    void removeDeleteIdx();
    /// Frees the welding tables: triangles added later no longer share the present vertices.
    void clearLoadMap();
    void clearAllVetexElement();

    /// Gives the index words the pick numbers from `first` on (0 until then) and answers the next free number.
    unsigned numberIndexWordsFrom(unsigned first);
    /// Picks the triangle that holds the index word with that number and writes its three corners
    /// to `tri`. False for a miss; any earlier pick is forgotten either way.
    bool getPickVertextAndNormal(int pickIndex, FVector3D& normal, FVector3D* tri);

    /// Shared by readers of `mesh` (every iterator holds it for its whole life), exclusive for edits.
    mutable RWMutex modelMutex;
    FVector3D size;
    FVector3D centre;
    FVector3D maxPnt;
    FVector3D minPnt;
    FVector3D loadSize;             ///< `size` when loading finished
    std::int32_t elementCount = 1;  ///< blocks of `mesh` when loading finished
    std::string modelName;
    VertexElements mesh;
    std::int32_t vertexIndexCount = 0;  ///< index words of `mesh` when loading finished
    ModelBaseType type;

protected:
    /// `calculateModelSize`, but an empty mesh gets a zero box.
    void measureOrZero();

private:
    RWMutex& meshLock() const override { return modelMutex; }

    unsigned firstPickIndex = 0;
};

/// One face copied out of a model.
struct TriOpData {
    FVector3D p0, p1, p2;
    std::int32_t element = 0;  ///< the block it came from

    /// Throws `std::out_of_range` for a face that the model does not have.
    static TriOpData fIdx2TriOpData(const fIndex_t& face, const TriModelBase* model);
    static std::vector<TriOpData> fIdx2TriOpData(const std::vector<fIndex_t>& faces, const TriModelBase* model);
};
