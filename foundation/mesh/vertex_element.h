#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "foundation/math/vectors.h"
#include "foundation/mesh/weld_table.h"

class VertexElements;
class VertexElementTravel;

/// The address of a face in a store: its block's position in the list, and its number in that block.
struct fIndex_t {
    int element = -1;
    int face = -1;

    friend bool operator==(const fIndex_t&, const fIndex_t&) = default;
};

/// One block of a triangle store: vertices, and three index words for each face in winding order.
/// Both lists may be written directly, as long as every word names a vertex of this block.
class VertexElement {
public:
    /// Bits 0-27: a position in `vertices`. Bits 28-31: the face's status, the same in its three words.
    using vIndex_t = std::uint32_t;
    static constexpr int kStatusShift = 28;
    static constexpr vIndex_t kPositionMask = (1u << kStatusShift) - 1;

    enum IdxStatus : std::int32_t {
        AnyStatus = -1,  ///< Never stored: counts every word.
        Live = 0,
        Deleted = 1,   ///< The face stays where it is and counts in every number and bound.
        Reversed = 3,  ///< Never stored: setting it reverses the face's winding.
    };

    static constexpr std::uint32_t positionOf(vIndex_t word) { return word & kPositionMask; }
    static constexpr unsigned statusOf(vIndex_t word) { return word >> kStatusShift; }

    /// A block does not remember its store.
    explicit VertexElement(VertexElements* owner = nullptr);
    ~VertexElement();
    VertexElement(const VertexElement&) = delete;
    VertexElement& operator=(const VertexElement&) = delete;

    /// Adds one corner, welded to an earlier one with the same bits; every third corner completes a face.
    void tryToInsertVertexOrig(FVector3D v);
    /// The same for many corners, which must not lie in `vertices`.
    void insertCorners(std::span<const FVector3D> points);
    /// Makes room for this many more faces, and half as many vertices as a closed mesh has, so that welding them
    /// copies no list. The table still grows for a run on the pool that could bring more vertices than it has room for.
    void reserveFaces(std::size_t faces);
    /// Frees the welding table; later corners no longer find the present vertices.
    void clearMap();
    /// The step after loading. Welding leaves the vertices in their final order, so it has nothing to do.
    void reArrangeVertex() {}

    /// Stores the low four bits of `status`, or reverses the winding. A bad face number changes nothing.
    void setFIdxStatus(int face, IdxStatus status);
    /// The status of a face; `std::out_of_range` for a bad number.
    unsigned getFlag(int face) const;

    int faceCount() const { return static_cast<int>(indices.size() / 3); }
    bool hasFace(int face) const { return face >= 0 && face < faceCount(); }

    /// Unchecked access for inner loops.
    const FVector3D& vertexOfWord(std::size_t word) const { return vertices[positionOf(indices[word])]; }
    bool isDeleted(int face) const { return statusOf(indices[3 * static_cast<std::size_t>(face)]) == Deleted; }
    std::array<FVector3D, 3> corners(int face) const {
        const std::size_t word = 3 * static_cast<std::size_t>(face);
        return {vertexOfWord(word), vertexOfWord(word + 1), vertexOfWord(word + 2)};
    }

    /// Unchecked too. Writes three corners; `normal` and `flag` (the status) may be null.
    void readFace(int face, FVector3D* points, FVector3D* normal, int* flag) const;

    /// The block's own slicing accelerator.
    VertexElementTravel& travel() const { return *mTravel; }

    std::vector<vIndex_t> indices;
    std::vector<FVector3D> vertices;
    bool reBindVboAppending = false;   ///< For the renderer: the block needs uploading again.
    std::atomic<bool> closed = false;  ///< Set by the store when the block is full.
    int pickIndex = -1;                ///< Position of the picked index word, or -1.

private:
    std::unique_ptr<VertexElementTravel> mTravel;
    WeldTable mVertexMap;
    std::array<vIndex_t, 3> mPendingCorners{};
    std::size_t mCornerCount = 0;
};

/// Makes `flags` as long as the block's vertex list, with 1 for every vertex that an index word names.
void collectValidVertex(const VertexElement* block, std::vector<char>& flags);

/// The buffers of a mesh backup.
struct SimpleVertexs {
    void clear() { buffers.clear(); }

    std::vector<std::unique_ptr<std::byte[]>> buffers;
};
