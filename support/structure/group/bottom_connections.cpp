// The bars and pads of a bottom-connected raft.

#include <array>

#include "geometry/vexa_math_helper.h"
#include "support/structure/generate_support.h"
#include "support/structure/support_group_base.h"

namespace {

using Points = std::vector<FVector3D>;

void addTriangle(const std::array<FVector3D, 3>& corners, const FVector3D& direction, Points& tris, Points& normals) {
    tris.insert(tris.end(), corners.begin(), corners.end());
    normals.insert(normals.end(), 3, direction);
}

Support* bottomConnPiece(const Points& tris, float width, float height, const FVector2D& a, const FVector2D& b) {
    Support* piece = SupportGroupBase::createSupport(SupportType::Raft, tris, {});
    piece->topPnt = {a, 0};
    piece->bottomPnt = {b, 0};
    piece->topRadius = width;
    piece->bottomRadius = height;
    return piece;
}

}  // namespace

Support* SupportGroupBase::createSupport(SupportType type, const Points& tris, const Points& /*normals*/) {
    std::unique_ptr<Support> element(GenerateSupport::genSupportObj(type, kNoTopPnt, kNoBottomPnt, 1.0f, 1.0f));
    element->mesh.setReserveVertexHashFlag(false);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) element->mesh.triangle(&tris[i]);
    element->mesh.setReserveVertexHashFlag(true);
    return element.release();
}

Support* SupportGroupBase::createBottomConnBarSup(float width, float height, const FVector2D& a,
                                                  const FVector2D& b) const {
    Points tris;
    Points normals;
    getBottomConnBarTris(width, height, a, b, tris, normals);
    return bottomConnPiece(tris, width, height, a, b);
}

Support* SupportGroupBase::createBottomConnCircleSup(float diameter, float height, const FVector2D& p) const {
    Points tris;
    Points normals;
    getBottomConnCircleTris(diameter, height, tris, normals);
    const FVector3D foot(p, getZCoordGround());
    for (FVector3D& corner : tris) corner += foot;
    return bottomConnPiece(tris, diameter, height, p, p);
}

void SupportGroupBase::getBottomConnBarTris(float width, float height, const FVector2D& a, const FVector2D& b,
                                            Points& tris, Points& normals) const {
    tris.clear();
    normals.clear();
    const FVector3D forward = FVector3D(b - a, 0).normalized();
    const FVector3D right = FVector3D(forward.y, -forward.x, 0) * width * 0.5f;
    const FVector3D up(0, 0, 1);

    const float ground = getZCoordGround();
    const FVector3D aLeft = FVector3D(a, ground) - right;
    const FVector3D aRight = FVector3D(a, ground) + right;
    const FVector3D bLeft = FVector3D(b, ground) - right;
    const FVector3D bRight = FVector3D(b, ground) + right;
    const auto raised = [&](const FVector3D& corner) { return corner + up * height; };
    const auto addFace = [&](const std::array<FVector3D, 4>& c, const FVector3D& direction) {
        addTriangle({c[0], c[1], c[2]}, direction, tris, normals);
        addTriangle({c[0], c[2], c[3]}, direction, tris, normals);
    };
    const auto addWall = [&](const FVector3D& from, const FVector3D& to, const FVector3D& direction) {
        addFace({raised(from), from, to, raised(to)}, direction);
    };

    addFace({raised(bLeft), raised(aLeft), raised(aRight), raised(bRight)}, up);
    addFace({aLeft, bLeft, bRight, aRight}, -up);
    addWall(bLeft, aLeft, -right);
    addWall(aRight, bRight, right);
    addWall(bRight, bLeft, forward);
    addWall(aLeft, aRight, -forward);
}

void SupportGroupBase::getBottomConnCircleTris(float diameter, float height, Points& tris, Points& normals) {
    constexpr int kSides = 20;
    std::vector<FVector2D> ring;
    VexaMathHelper::genCircle(diameter * 0.5f, kSides, ring);
    ring.push_back(ring.front());
    const int n = static_cast<int>(ring.size());

    Points top;
    Points bottom;
    for (const FVector2D& pnt : ring) {
        top.emplace_back(pnt, height);
        bottom.emplace_back(pnt, 0);
    }
    Points wall;
    Points wallNormals;
    VexaMathHelper::triangulateBetweenTwoPathsSimple(top, bottom, wall, wallNormals, /*extra=*/0);

    for (int i = 0; i < n; ++i) {
        addTriangle({FVector3D(0, 0, height), top[i], top[VexaMathHelper::nxtIdx(i, n)]}, {0, 0, 1}, tris, normals);
    }
    tris.insert(tris.end(), wall.begin(), wall.end());
    normals.insert(normals.end(), wallNormals.begin(), wallNormals.end());
    for (int i = n - 1; i >= 0; --i) {
        addTriangle({FVector3D(), bottom[i], bottom[VexaMathHelper::preIdx(i, n)]}, {0, 0, -1}, tris, normals);
    }
}
