#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/math/bound_box.h"
#include "foundation/mesh/vertex_element.h"

struct CandiTri {
    fIndex_t face;  ///< in the source mesh; -1, -1 for a triangle that was added by indices
    std::array<int, 3> pnt{};
    bool flag = false;  ///< for the user of the set
};

/// The triangles on one undirected edge, and for each of them the corner that is not on the edge.
struct CandiElesEdgeInfo {
    std::vector<int> oppositePnts;
    std::vector<int> tris;
    bool searched = false;
};

/// The axis of a selection by range.
enum class CandiElementMethod : int { Z = 0, X = 1, Y = 2 };

/// A part of a mesh, copied out with its corners welded bit for bit: 0.0 and -0.0 stay apart. One thread at a time.
class CandiElement {
public:
    // Selections replace the content by the live faces whose bounds meet the closed region, in store order, and hold
    // the mesh's read lock meanwhile. They end with `clearHash`.

    void genCandiElements(const VertexElements& mesh, const BoundBox2D& box);
    void genCandiElements(const VertexElements& mesh, const std::vector<BoundBox2D>& boxes);
    void genCandiElements(const VertexElements& mesh, const BoundBox& box);
    void genCandiElements(const VertexElements& mesh, const std::vector<BoundBox>& boxes);
    /// An unknown method selects nothing.
    void genCandiElements(const VertexElements& mesh, float lower, float upper, CandiElementMethod method);
    /// All live faces.
    void genCandiElements(const VertexElements& mesh, int /*unused*/, int /*unused*/);

    void addTri(const FVector3D* corners, fIndex_t face);
    /// The index of the welded point.
    int addPnt(const FVector3D& point);
    /// The index of the new triangle, or -1, with nothing added, when two of the three indices are equal.
    int addTri(const int* pnt, bool withEdges);

    /// Enters every triangle into `edges`, whether it is there already or not.
    void genEdgeInfo(int /*unused*/, int /*unused*/);
    void genTriNorms();
    void clearEdgeSearch();
    /// Frees the welding table: later corners no longer find the present points.
    void clearHash() { pointMap_ = WeldTable(); }
    void clear();

    std::vector<FVector3D> points;
    std::vector<CandiTri> triangles;
    /// By `VexaMathHelper::edgeKey`. A record stays where it is until `clear`.
    std::unordered_map<std::uint64_t, CandiElesEdgeInfo> edges;
    /// Unit normals, or zero, as of the last `genTriNorms`.
    std::vector<FVector3D> triNorms;

private:
    template <class Takes>
    void select(const VertexElements& mesh, Takes takes);
    void enterEdges(int triangle);

    WeldTable pointMap_;
};
