#pragma once

#include <optional>

#include "host/mesh/ray.h"
#include "host/mesh/tri_mesh.h"

namespace orbit_kernel {

/// What an element of a support tree is. The host's generator builds no cross bridges and no diff bridges.
enum class SlaUserType { Head = 1, Pillar, Junction, Bridge, CrossBridge, DiffBridge, Pedestal, Anchor };

/// Type values run from 0 to one below this.
constexpr int kSlaTypeCount = 11;

}  // namespace orbit_kernel

namespace slaWrapper {

/// The shape of an element: a truncated cone and a ball, either of which may be missing. In the scene's mm.
struct ElementShape {
    QVector3D from;
    QVector3D to;  ///< equal to `from` for no cone
    float fromRadius = 0;
    float toRadius = 0;
    QVector3D ballCenter{};
    float ballRadius = 0;  ///< 0 for no ball

    static ElementShape ball(const QVector3D& center, float radius) { return {center, center, 0, 0, center, radius}; }

    void appendTo(hostmesh::TriMesh& mesh) const;

    /// The nearest distance between `nearest` and `farthest` at which a ray of unit direction meets the surface.
    std::optional<float> firstHit(const viewkit_3d::Ray& ray, float nearest, float farthest) const;
};

/// It never changes, so the tree, the display and the undo steps share it. Triangles are made only for drawing.
using ElementShapePtr = std::shared_ptr<const ElementShape>;

/// One element of a tree. All elements of a support have its id, and no two of them the same type.
struct SupportData2MeshLink {
    enum Phase { kDragStart = 1, kDragStep = 2 };

    long id = -1;
    orbit_kernel::SlaUserType type{};
    ElementShapePtr mesh{};
    int phase = 0;
};

/// Indexed by type value.
using LinkGroups = std::vector<std::vector<SupportData2MeshLink>>;

}  // namespace slaWrapper
