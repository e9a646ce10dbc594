#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/math/bound_box.h"
#include "foundation/mesh/vertex_element.h"

/// A solid truncated cone with flat ends, round the axis from `from` to `to`.
struct Frustum {
    FVector3D from;
    FVector3D to;
    float fromRadius = 0;
    float toRadius = 0;

    /// The stretch between two distances (mm) from `from`.
    Frustum between(float start, float end) const;
    float length() const { return from.distanceToPoint(to); }
};

/// Two unit vectors at right angles to each other and to the unit vector `axis`.
std::array<FVector3D, 2> acrossAxis(const FVector3D& axis);

/// A copy of a mesh's live faces in a bounding-box tree. A mesh that is inside out is turned the right way round.
/// Queries change nothing and may run on several threads at once.
class SurfaceIndex {
public:
    /// The part of a face over one line x = const, from `yLow` up to but without `yHigh`. The faces of a closed mesh
    /// share out their edges and corners, so every vertical line enters it as often as it leaves.
    struct Span {
        bool covers(double y) const { return yLow <= y && y < yHigh; }
        double zAt(double y) const { return zAtLow + (zAtHigh - zAtLow) * (y - yLow) / (yHigh - yLow); }

        double yLow = 0;
        double yHigh = 0;
        double zAtLow = 0;
        double zAtHigh = 0;
        bool facesDown = false;
    };

    struct Face {
        std::array<FVector3D, 3> corners;
        fIndex_t address;

        /// A unit vector however small the face is; zero only without any area.
        FVector3D normal() const;
        Span spanAt(double x) const;
    };

    struct Hit {
        float distance = 0;  ///< mm from the start of the segment or piece
        FVector3D point;
        const Face* face = nullptr;
    };

    /// Which crossings of a segment count.
    enum class Sense { Any, Entering, Leaving };

    explicit SurfaceIndex(const VertexElements& mesh);

    /// Faces that are close in space are mostly close in this list.
    const std::vector<Face>& faces() const { return faces_; }
    BoundBox bounds() const { return nodes_.empty() ? BoundBox() : nodes_.front().box; }
    /// The faces, in the same order, with equal corners welded across all blocks of the mesh.
    void weldInto(VertexElement& block) const;

    /// The crossing nearest to `from`.
    std::optional<Hit> firstCrossing(const FVector3D& from, const FVector3D& to, Sense sense = Sense::Any) const;
    /// A face that has a point in the piece, or null.
    const Face* anyFaceIn(const Frustum& piece) const;
    /// How far the piece gets from its start before it meets a face, to 0.001 mm; `point` is on its axis.
    std::optional<Hit> firstContact(const Frustum& piece) const;
    /// Whether `point` lies in material, seen both from below and from above; so a hole in the mesh hides nothing.
    bool encloses(const FVector3D& point) const;
    /// The stretches of the vertical line through (`x`, `y`) that lie in material, as (bottom, top) pairs, bottom up:
    /// entered where a face looks down and left where one looks up. Empties `stretches` first.
    void materialAlong(float x, float y, std::vector<std::pair<float, float>>& stretches) const;

private:
    struct Node {
        BoundBox box;
        std::uint32_t first = 0;  // a leaf's first face, or else the second child; the first child follows its parent
        std::uint32_t count = 0;  // of a leaf's faces
    };

    std::uint32_t addNode(const std::vector<std::uint64_t>& keys, std::uint32_t first, std::uint32_t last);
    template <class Visit>
    void visitNear(const FVector3D& from, const FVector3D& to, float radius, Visit visit) const;

    std::vector<Face> faces_;
    std::vector<Node> nodes_;
};
