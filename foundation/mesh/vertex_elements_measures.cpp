#include <algorithm>
#include <cfloat>
#include <cstring>

#include "foundation/fast_hash.h"
#include "foundation/math/bound_box.h"
#include "foundation/mesh/vertex_elements.h"

namespace {

using Blocks = VertexElements::Blocks;

template <class Visit>
void forUsedVertices(const Blocks& blocks, Visit visit) {
    std::vector<char> used;
    for (const auto& block : blocks) {
        collectValidVertex(block.get(), used);
        for (std::size_t i = 0; i < used.size(); ++i) {
            if (used[i]) visit(block->vertices[i]);
        }
    }
}

template <class Map>
FVector3D measureBox(const Blocks& blocks, FVector3D* min, FVector3D* max, Map map) {
    BoundBox box;
    forUsedVertices(blocks, [&](const FVector3D& vertex) { box.combine(map(vertex)); });
    if (min != nullptr) *min = box.min;
    if (max != nullptr) *max = box.max;
    return box.size();
}

/// One coordinate of `p` under a column-major matrix, without the translation.
template <class Real>
Real linearRow(const float (&m)[4][4], int row, const Vector3<Real>& p) {
    return p.x * m[0][row] + p.y * m[1][row] + p.z * m[2][row];
}

FVector3D measureMappedBox(const Blocks& blocks, const float (&m)[4][4], FVector3D* min, FVector3D* max) {
    return measureBox(blocks, min, max, [&m](const FVector3D& p) {
        return FVector3D(linearRow(m, 0, p), linearRow(m, 1, p), linearRow(m, 2, p));
    });
}

template <class Real>
Real lowestProjectedZ(const Blocks& blocks, const float (&m)[4][4], const Vector3<Real>& scale) {
    Real lowest = FLT_MAX;
    forUsedVertices(blocks, [&](const FVector3D& vertex) {
        const Vector3<Real> p(vertex.x * scale.x, vertex.y * scale.y, vertex.z * scale.z);
        lowest = std::min(lowest, (linearRow(m, 2, p) + m[3][2]) / (linearRow(m, 3, p) + m[3][3]));
    });
    return lowest;
}

/// Ordered so that the greatest verdict of a vertex's faces holds.
enum class Standing : char { Unused, Lowest, HasLowerNeighbour };

std::vector<Standing> classifyVertices(const VertexElement& block) {
    std::vector<Standing> standings(block.vertices.size(), Standing::Unused);
    for (int face = 0; face < block.faceCount(); ++face) {
        const auto corners = block.corners(face);
        const float lowest = std::min({corners[0].z, corners[1].z, corners[2].z});
        for (int corner = 0; corner < 3; ++corner) {
            Standing& standing = standings[VertexElement::positionOf(block.indices[3 * face + corner])];
            standing = std::max(standing, corners[corner].z <= lowest ? Standing::Lowest : Standing::HasLowerNeighbour);
        }
    }
    return standings;
}

}  // namespace

FVector3D VertexElements::calculateModelSize(FVector3D& min, FVector3D& max) const {
    return caculateModelSize(&min, &max);
}

FVector3D VertexElements::caculateModelSize(FVector3D* min, FVector3D* max) const {
    return measureBox(mBlocks, min, max, [](const FVector3D& p) { return p; });
}

FVector3D VertexElements::calculateModelSize(const float* matrix, FVector3D& min, FVector3D& max) const {
    float columns[4][4];
    std::memcpy(columns, matrix, sizeof columns);
    return measureMappedBox(mBlocks, columns, &min, &max);
}

FVector3D VertexElements::caculateModelSize(const FMatrix4x4& matrix, FVector3D* min, FVector3D* max) const {
    return matrix.isIdentity() ? caculateModelSize(min, max) : measureMappedBox(mBlocks, matrix.m, min, max);
}

float VertexElements::caculateSupZMin(const FMatrix4x4& matrix) const {
    const bool identity = matrix.isIdentity();
    float lowest = FLT_MAX;
    for (const auto& block : mBlocks) {
        for (const FVector3D& p : block->vertices)
            lowest = std::min(lowest, identity ? p.z : linearRow(matrix.m, 2, p));
    }
    return lowest;
}

double VertexElements::recaculateZPosition(const FMatrix4x4& matrix, double /*unused*/) const {
    const RWMutex::ReadMutex lock(mMutex);
    return lowestProjectedZ(mBlocks, matrix.m, FVector3D(1, 1, 1));
}

double VertexElements::recaculateZPosition(const FMatrix4x4& matrix, double scaleX, double scaleY,
                                           double scaleZ) const {
    const RWMutex::ReadMutex lock(mMutex);
    return lowestProjectedZ(mBlocks, matrix.m, DVector3D(scaleX, scaleY, scaleZ));
}

void VertexElements::gatherLowestPnts(std::vector<FVector3D>& out) const {
    const RWMutex::ReadMutex lock(mMutex);
    std::vector<std::vector<Standing>> standings;
    for (const auto& block : mBlocks) standings.push_back(classifyVertices(*block));
    const auto forVertices = [&](Standing wanted, auto visit) {
        for (std::size_t block = 0; block < standings.size(); ++block) {
            for (std::size_t i = 0; i < standings[block].size(); ++i) {
                if (standings[block][i] == wanted) visit(mBlocks[block]->vertices[i]);
            }
        }
    };
    if (mBlocks.size() == 1) {
        forVertices(Standing::Lowest, [&out](const FVector3D& p) { out.push_back(p); });
        return;
    }

    // A point that several blocks share counts once, and only if it is lowest in all of them.
    std::size_t candidates = 0;
    forVertices(Standing::Lowest, [&candidates](const FVector3D&) { ++candidates; });
    FastHash<FVector3D, int> isLowest({FLT_MAX, FLT_MAX, FLT_MAX});
    isLowest.reserve(3 * candidates);
    forVertices(Standing::Lowest, [&isLowest](const FVector3D& p) { isLowest.insert(p, 1); });
    forVertices(Standing::HasLowerNeighbour, [&isLowest](const FVector3D& p) {
        if (const int slot = isLowest.find(p); slot != decltype(isLowest)::kNoSlot) isLowest.valueAt(slot) = 0;
    });
    for (int slot = 0; slot < isLowest.capacity(); ++slot) {
        if (!isLowest.isFree(slot) && isLowest.valueAt(slot) == 1) out.push_back(isLowest.keyAt(slot));
    }
}
