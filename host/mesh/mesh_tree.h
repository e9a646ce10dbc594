#pragma once

#include <optional>

#include "host/mesh/ray.h"
#include "host/mesh/tri_mesh.h"

namespace hostmesh {

/// A bounding-volume tree over the faces of a mesh, which must outlive it and stay unchanged. Safe to query from
/// several threads.
class MeshTree {
public:
    struct Hit {
        float distance;  ///< in lengths of the ray's direction
        int face;
    };

    explicit MeshTree(const TriMesh& mesh);

    /// The nearest face that `ray` meets, from either side, at a distance between `from` and `to`.
    std::optional<Hit> firstHit(const viewkit_3d::Ray& ray, float from = 0, float to = FLT_MAX) const;

private:
    /// A leaf holds `count` entries of `m_faces` from `first`. An inner node has no count; its children are the
    /// next node and node `first`.
    struct Node {
        Box box;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    Box build(const std::vector<std::uint64_t>& keys, std::uint32_t first, std::uint32_t last);

    const TriMesh& m_mesh;
    std::vector<Node> m_nodes;
    std::vector<std::uint32_t> m_faces;
};

}  // namespace hostmesh
