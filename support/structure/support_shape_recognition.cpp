#include <algorithm>
#include <cmath>

#include "geometry/vexa_math_helper.h"
#include "support/structure/support.h"

namespace {

constexpr float kTolerance = 0.002f;  // mm

/// About 8, 16, or 32 and more vertices.
enum class Fineness { Coarse, Medium, Fine };

Fineness finenessOf(std::size_t vertexCount) {
    // The nearest of those counts wins, and the smaller one on a tie.
    return vertexCount > 24 ? Fineness::Fine : vertexCount > 12 ? Fineness::Medium : Fineness::Coarse;
}

enum class Facet {
    Flat,
    AxisWall,     ///< vertical, along x or y
    ObliqueWall,  ///< vertical, in any other direction
    Sloped,       ///< with a horizontal edge
    Irregular,    ///< without one
};

bool same(float a, float b) { return std::abs(a - b) < kTolerance; }

Facet classify(const std::array<FVector3D, 3>& corners) {
    if (same(corners[1].z, corners[0].z) && same(corners[2].z, corners[0].z)) return Facet::Flat;
    for (int i = 0; i < 3; ++i) {
        const FVector3D& p = corners[i];
        const FVector3D& q = corners[(i + 1) % 3];
        if (!same(p.z, q.z)) continue;
        const FVector2D apex(corners[(i + 2) % 3]);
        const auto standsOn = [&](const FVector3D& end) {
            return VexaMathHelper::isSamePnt(apex, FVector2D(end), kTolerance);
        };
        if (!standsOn(p) && !standsOn(q)) return Facet::Sloped;
        return same(p.x, q.x) || same(p.y, q.y) ? Facet::AxisWall : Facet::ObliqueWall;
    }
    return Facet::Irregular;
}

/// The first sloped or irregular facet; failing that, an oblique wall if there is one, else `AxisWall`.
Facet tellingFacet(const VertexElements& mesh) {
    Facet walls = Facet::AxisWall;
    for (const auto& block : mesh.elements()) {
        for (int face = 0; face < block->faceCount(); ++face) {
            const Facet facet = classify(block->corners(face));
            if (facet == Facet::Sloped || facet == Facet::Irregular) return facet;
            if (facet == Facet::ObliqueWall) walls = facet;
        }
    }
    return walls;
}

ShapeCode plateShape(const VertexElements& mesh) {
    switch (tellingFacet(mesh)) {
        case Facet::AxisWall:
            return ShapeCode::CrossGridRaft;
        case Facet::ObliqueWall:
            return ShapeCode::HexagonalGridRaft;
        default:
            return ShapeCode::SkateRaft;
    }
}

}  // namespace

ShapeCode Support::getShape() const {
    using enum ShapeCode;
    constexpr ShapeCode kStraight[] = {Cube, Prism, Cylinder};
    constexpr ShapeCode kTapered[] = {TaperedCube, Pyramid, Cone};
    constexpr ShapeCode kUnknown[] = {UnknownCoarse, UnknownMedium, UnknownFine};
    const auto fineness = static_cast<int>(finenessOf(mesh.vertexNrNoDuplicate()));

    switch (type) {
        case SupportType::UpwardHorn:
        case SupportType::DownwardHorn:
            return kTapered[fineness];
        case SupportType::Main:
        case SupportType::Slim:
            return kStraight[fineness];
        case SupportType::Stable:
            return Cone;
        case SupportType::UpwardTouch:
        case SupportType::DownwardTouch:
        case SupportType::Joint:
            return Sphere;
        case SupportType::Raft:
            return hasEndPoints() ? BottomConnectedRaft : plateShape(mesh);
        case SupportType::Bottom: {
            const Facet facet = tellingFacet(mesh);
            if (facet == Facet::Irregular) return Irregular;
            return facet == Facet::Sloped ? kTapered[fineness] : kStraight[fineness];
        }
        default:
            return kUnknown[fineness];
    }
}

void Support::updateInfo() {
    switch (getShape()) {
        case ShapeCode::Cube:
        case ShapeCode::TaperedCube:
            shapeName = "Cube";
            break;
        case ShapeCode::Prism:
            shapeName = "Prism";
            break;
        case ShapeCode::Pyramid:
            shapeName = "Pyramid";
            break;
        case ShapeCode::Cylinder:
            shapeName = "Cylinder";
            break;
        case ShapeCode::Cone:
            shapeName = "Cylinder_Rough";
            break;  // the mesh that tapered round pieces are made from
        case ShapeCode::Sphere:
            shapeName = "Sphere";
            break;
        default:
            break;
    }
}
