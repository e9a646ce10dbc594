#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/math/matrix.h"
#include "foundation/math/quaternion.h"
#include "foundation/math/vectors.h"
#include "foundation/mesh/mesh_owner.h"
#include "foundation/mesh/vertex_element.h"
#include "foundation/mesh/vertex_for_each.h"
#include "foundation/rw_mutex.h"

/// The triangle store of every mesh: a list of blocks, in each of which corners with identical bits share a vertex.
/// Faces, vertices and index words are numbered globally through the blocks in order; deleted faces keep their number.
///
/// One thread at a time fills or edits a store, holding the owning model's lock exclusively. Any number may read it
/// in between; look-ups of single faces take no lock. The store's own lock serialises changes of the block list,
/// of face statuses and of the shell tables.
class VertexElements {
public:
    using IdxStatus = VertexElement::IdxStatus;
    using Blocks = std::vector<std::unique_ptr<VertexElement>>;

    explicit VertexElements(std::string name = {});
    ~VertexElements();
    VertexElements(const VertexElements&) = delete;
    VertexElements& operator=(const VertexElements&) = delete;

    const std::string& name() const { return mName; }
    void setName(const std::string& name) { mName = name; }

    /// The model that embeds the store, or null; without one, iterators take no lock.
    const MeshOwner* owner() const { return mOwner; }
    void setOwner(const MeshOwner* owner) { mOwner = owner; }

    // Filling

    /// Adds a face. One with a non-finite coordinate is dropped; a degenerate one is stored.
    void triangle(const FVector3D& a, const FVector3D& b, const FVector3D& c);
    void triangle(const FVector3D* corners) { triangle(corners[0], corners[1], corners[2]); }
    /// `triangle` for every three corners, several times as fast on large meshes. They must not lie in the store.
    void triangles(std::span<const FVector3D> corners);
    /// Makes room for this many faces to come through `triangles`, as far as the current block takes them.
    void reserveFaces(std::size_t faces);
    /// Adds indexed faces. A bad index or an incomplete face raises `std::out_of_range`; the faces before it stay.
    void setGeometry(const std::vector<FVector3D>& vertices, const std::vector<unsigned>& indices);
    /// The block that receives the next face; opens one when there is none or it is full.
    VertexElement* getCurrentElement();
    /// Opens a new block, even when the current one is empty.
    void switchToNewElement();
    /// Makes the last block current.
    void refreshCurElement();
    /// Announces bulk filling. Only a hint: the welding table grows with its content either way.
    void setReserveVertexHashFlag(bool reserve) { mReserveVertexHash = reserve; }
    bool reserveVertexHashFlag() const { return mReserveVertexHash; }
    /// A block takes faces while it has fewer index words than this.
    static constexpr int elementIndexDataMaxSize() { return 8'333'333; }
    void proceseModelAfterLoad();

    // Blocks

    const Blocks& elements() const { return mBlocks; }
    std::size_t size() const { return mBlocks.size(); }
    /// Appends a block without making it current.
    void addElement(std::unique_ptr<VertexElement> block);
    /// Take a block out of the list; null when there is no such block.
    std::unique_ptr<VertexElement> popElement();
    std::unique_ptr<VertexElement> removeEle(const VertexElement* block);
    void clear();
    void clearAllElement() { clear(); }
    /// Deletes the blocks without vertices at the end of the list.
    void trimTailEmptyElement();
    /// Stores keep no backups: neither call changes anything, and restoring reports false.
    void backupToSimpleVertex(SimpleVertexs& /*backup*/) const {}
    bool restoreFromSimpleVertex(SimpleVertexs& /*backup*/) { return false; }
    void setReBindVboAppendingFlag(bool reBind);
    void resetElePickIndex(int pickIndex);
    /// The global position of a block's first index word; `std::out_of_range` for a bad block number.
    std::size_t firstIndexPosition(int element) const;

    // Faces by address. A bad address changes nothing in the setter and raises `std::out_of_range` in a reader.

    void setFIdxStatus(const fIndex_t& face, IdxStatus status);
    unsigned getFlag(const fIndex_t& face) const;
    /// Writes three corners; `normal` and `flag` (the status) may be null.
    void getVertexNormaFlag(const fIndex_t& face, FVector3D* corners, FVector3D* normal, int* flag) const;
    int getTriIdxByPhaseSize(const fIndex_t& face) const;
    /// The global number of a face, unchecked: the faces of the blocks before it plus its own number.
    int getTriIdx(const fIndex_t& face) const;

    // Faces by global number, for the blocks as they are now.

    /// Writes nothing for a bad number.
    void getVertexNormaFlag(int face, FVector3D* corners, FVector3D* normal, int* flag) const;
    /// False, with `out` untouched, for a bad number.
    bool getTriIdx(int face, fIndex_t& out) const;
    /// These raise `std::out_of_range` for a bad number.
    void getFaceIdxByPhaseSize(int face, fIndex_t& out) const;
    int getTriBelEleIdx(int face) const;
    void getTriPntsByPhaseSize(int face, FVector3D* corners) const;
    /// The global vertex numbers of a face's corners.
    std::array<std::uint64_t, 3> getTriangle(std::size_t face) const;

    // Counts, vertices and index words

    std::size_t triangleSize() const;
    std::size_t getVertexCount() const;
    std::size_t vertexNrNoDuplicate() const { return getVertexCount(); }
    /// The number of index words (three for each face) with that status.
    std::size_t getVertexIndexCount(IdxStatus status) const;
    /// `std::out_of_range` for a bad number.
    FVector3D getVertex(std::size_t vertex) const;
    /// The vertex that a global index word names, or null.
    FVector3D* getVertexFromIndex(long long word) const;
    /// The normal of the face that holds a global index word, or null. Valid until this thread's next call.
    FVector3D* getNormalFromIndex(long long word) const;

    // Shells: sets of faces, joined by whoever writes the parent table.

    /// Records the running face totals of the blocks. The look-ups walk the blocks and do not need it.
    void genElesPhaseSize();
    /// Makes every face of the blocks as they are now its own shell.
    void initParent();
    /// The root of a face's shell; `std::out_of_range` for a face beyond the table, `std::runtime_error` for a table
    /// that leads round in a circle.
    int getParent(int face);
    std::vector<std::atomic<int>>& getParent() { return mParents; }
    void clearPhaseParent();
    void getAllShells(std::vector<int>& roots);
    void getShellByTriIdx(int face, std::vector<fIndex_t>& out);

    // Walks and queries

    /// The store's own front: `forEach().begin()` starts a walk.
    VertexForEach& forEach() const { return *mFront; }
    /// A front for height queries along `axis` (0 x, 1 y, 2 z), with buckets of `height` mm and up.
    /// The faces are only read, so several threads may build and query fronts of one store at once.
    std::shared_ptr<VertexForEach> newPreProcessSlice(int axis, double height) const;
    /// A front for box queries, with cells of `cell` mm and up.
    std::shared_ptr<VertexForEach> newPreProcessSliceXY(double cell) const;

    // Measures. The boxes hold the vertices that faces use, deleted faces included, and the result is max - min.
    // A matrix acts without its translation, except in `recaculateZPosition`.

    FVector3D calculateModelSize(FVector3D& min, FVector3D& max) const;
    /// `matrix` is 16 floats, column after column.
    FVector3D calculateModelSize(const float* matrix, FVector3D& min, FVector3D& max) const;
    /// `min` and `max` may be null.
    FVector3D caculateModelSize(FVector3D* min, FVector3D* max) const;
    FVector3D caculateModelSize(const FMatrix4x4& matrix, FVector3D* min, FVector3D* max) const;
    /// The lowest z of all vertices, used or not. Like the next two, FLT_MAX for an empty store.
    float caculateSupZMin(const FMatrix4x4& matrix) const;
    /// The lowest z under the whole matrix, computed in float.
    double recaculateZPosition(const FMatrix4x4& matrix, double /*unused*/) const;
    /// The same in double, with the vertices scaled first.
    double recaculateZPosition(const FMatrix4x4& matrix, double scaleX, double scaleY, double scaleZ) const;
    /// Appends every vertex that has no lower neighbour.
    void gatherLowestPnts(std::vector<FVector3D>& out) const;

    // Transforms. They leave every front stale; the `apply` ones also drop the blocks' own slicing tables.

    void offset(FVector3D shift);
    void zTranslate(float dz);
    /// Lowers the mesh by `dz`.
    void calulateModelSizeAndAdjustZ(float dz);
    /// Negates one coordinate and keeps the faces facing outwards. An axis other than 0, 1 or 2 changes nothing.
    void mirror(int axis);
    /// Turn the axes so that x (or y) becomes z, and back.
    void change_X_to_Z();
    void rev_change_X_to_Z();
    void change_Y_to_Z();
    void rev_change_Y_to_Z();
    /// Maps the vertices without the translation: in place, or replacing the content of `destination`.
    void applyMatrix(const FMatrix4x4& matrix, VertexElements* destination = nullptr);
    /// Turns counter-clockwise about z, in radians.
    void applyZRot(double angle);
    void applyQuaternion(const DQuaternion& rotation);
    void applyQuaternionKeepZ(const DQuaternion& rotation);

private:
    std::unique_ptr<VertexElement> takeBlock(Blocks::iterator position);
    const VertexElement& blockOf(const fIndex_t& face) const;
    int rootOf(int face);
    void dropSlicingTables();

    std::unique_ptr<VertexForEach> mFront;
    VertexElement* mCurrent = nullptr;
    Blocks mBlocks;
    std::string mName;
    std::vector<int> mPhases;
    std::vector<std::atomic<int>> mParents;
    mutable RWMutex mMutex;
    const MeshOwner* mOwner = nullptr;
    bool mReserveVertexHash = false;
};
