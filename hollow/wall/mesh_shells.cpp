// The edge-connected shells of a mesh.

#include "hollow/wall/mesh_shells.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <tuple>

#include "foundation/mesh/vertex_elements.h"

namespace {

/// Each corner's vertex, with a vertex that several blocks hold under one number. Within a block, corners with
/// identical coordinates share their vertex already.
std::vector<std::uint32_t> cornersOf(const VertexElements& mesh, std::size_t& vertexCount) {
    std::vector<std::uint32_t> corners;
    std::vector<const FVector3D*> vertices;
    for (const auto& block : mesh.elements()) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const FVector3D& vertex : block->vertices) vertices.push_back(&vertex);
        for (const auto word : block->indices) corners.push_back(first + VertexElement::positionOf(word));
    }
    vertexCount = vertices.size();
    if (mesh.size() < 2) return corners;

    std::vector<std::uint32_t> order(vertices.size());
    std::iota(order.begin(), order.end(), 0);
    const auto key = [&](std::uint32_t v) { return std::tuple(vertices[v]->x, vertices[v]->y, vertices[v]->z); };
    std::ranges::sort(order, [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
    std::vector<std::uint32_t> same(vertices.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        same[order[i]] = i > 0 && key(order[i]) == key(order[i - 1]) ? same[order[i - 1]] : order[i];
    }
    for (std::uint32_t& corner : corners) corner = same[corner];
    return corners;
}

}  // namespace

std::vector<int> edgeConnectedShells(const VertexElements& mesh) {
    std::size_t vertexCount = 0;
    const std::vector<std::uint32_t> corners = cornersOf(mesh, vertexCount);
    const std::size_t faceCount = corners.size() / 3;
    std::vector<bool> live(faceCount);
    std::size_t face = 0;
    for (const auto& block : mesh.elements()) {
        for (int inBlock = 0; inBlock < block->faceCount(); ++inBlock) live[face++] = !block->isDeleted(inBlock);
    }

    // The faces round each vertex, in one list: each vertex's count, summed up to its end, then filled from the
    // last face back, which leaves each start where the vertex's faces begin, in ascending order.
    std::vector<std::uint32_t> firstAt(vertexCount + 1, 0);
    for (std::size_t f = 0; f < faceCount; ++f) {
        if (!live[f]) continue;
        for (int k = 0; k < 3; ++k) ++firstAt[corners[3 * f + k]];
    }
    std::partial_sum(firstAt.begin(), firstAt.end(), firstAt.begin());
    std::vector<std::uint32_t> facesAt(firstAt.back());
    for (std::size_t f = faceCount; f-- > 0;) {
        if (!live[f]) continue;
        for (int k = 3; k-- > 0;) facesAt[--firstAt[corners[3 * f + k]]] = static_cast<std::uint32_t>(f);
    }

    std::vector<int> shell(faceCount);
    std::iota(shell.begin(), shell.end(), 0);
    const auto root = [&](int f) {
        while (shell[f] != f) f = shell[f] = shell[shell[f]];
        return f;
    };
    for (std::size_t f = 0; f < faceCount; ++f) {
        if (!live[f]) continue;
        const int own = root(static_cast<int>(f));  // stays the root: only other roots are hung under it
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = corners[3 * f + k];
            const std::uint32_t b = corners[3 * f + (k + 1) % 3];
            if (a == b) continue;
            for (std::uint32_t i = firstAt[a]; i < firstAt[a + 1]; ++i) {
                const std::uint32_t other = facesAt[i];
                if (other <= f || std::find(&corners[3 * other], &corners[3 * other] + 3, b) == &corners[3 * other] + 3)
                    continue;
                shell[root(static_cast<int>(other))] = own;
            }
        }
    }

    int shells = 0;
    for (std::size_t f = 0; f < faceCount; ++f) {
        shell[f] = live[f] ? root(static_cast<int>(f)) : -1;
        shells += live[f] && shell[f] == static_cast<int>(f);
    }
    if (shells < 2) shell.clear();
    return shell;
}
