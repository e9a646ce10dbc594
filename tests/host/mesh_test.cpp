#include <QMatrix4x4>
#include <numbers>
#include <random>

#include "host/mesh/library_mesh.h"
#include "host/mesh/mesh_tree.h"
#include "host/mesh/standard_shapes.h"
#include "model/model_base.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/qt/near_vectors.h"

namespace {

using namespace hostmesh;
using kit::IsNear;
using std::numbers::pi;

TEST(HostMesh, StandardShapesAreClosedAndHaveTheirVolume) {
    const std::pair<TriMesh, double> shapes[] = {
        {makeCuboid({2, 3, 4}), 24},      {makeSphere(3), 4 * pi * 9},           {makeCylinder(2, 5), pi * 4 * 5},
        {makeCone(3, 4), pi * 9 * 4 / 3}, {makeTube(3, 2, 4), pi * (9 - 4) * 4}, {makeTorus(5, 1), 2 * pi * pi * 5},
    };
    for (const auto& [mesh, volume] : shapes) {
        SCOPED_TRACE(volume);
        const kit::Triangles triangles = kit::liveFaces(toLibraryModel(mesh, "shape")->mesh);
        EXPECT_TRUE(kit::isClosed(triangles));
        EXPECT_NEAR(kit::volume(triangles), volume, volume / 200);
        EXPECT_EQ(mesh.bounds().min.z(), 0);
    }
}

TEST(HostMesh, AMirroredMeshKeepsItsPlaceAndVolumeThroughTheLibrary) {
    QMatrix4x4 matrix;
    matrix.translate(10, 20, 30);
    matrix.scale(-2, 1, 1);
    TriMesh mesh;
    mesh.append(makeCuboid({2, 4, 6}), matrix);

    const auto model = toLibraryModel(mesh, "box");
    const TriMeshPtr back = fromLibraryModel(*model);
    EXPECT_THAT(back->bounds().min, IsNear(QVector3D(8, 18, 30), 1e-5f));
    EXPECT_NEAR(back->volume(), 96, 1e-3);

    model->mesh.setFIdxStatus({0, 3}, VertexElement::Deleted);
    EXPECT_EQ(fromLibraryModel(*model)->faces.size(), 11u);
}

TEST(HostMesh, TheTreeFindsWhatTryingEveryFaceFinds) {
    std::mt19937 random(3);
    const auto point = [&](float reach) {
        std::uniform_real_distribution<float> within(-reach, reach);
        return QVector3D{within(random), within(random), within(random)};
    };
    TriMesh soup;
    for (int i = 0; i < 1500; ++i) {
        const QVector3D at = i % 5 ? point(20) : QVector3D();  // many share one cell of the curve
        soup.addTriangle(at + point(2), at + point(2), at + point(2));
    }
    const MeshTree tree(soup);

    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        const viewkit_3d::Ray ray{point(20), i % 3 ? point(1).normalized() : QVector3D(0, 0, -1)};
        float nearest = FLT_MAX;
        for (std::size_t face = 0; face < soup.faces.size(); ++face) {
            const auto c = soup.corners(face);
            const QVector3D normal = unitNormal(c);
            QVector3D at;
            if (!viewkit_3d::lineCollidePlane(c[0], normal, ray, at)) continue;
            const auto leftOf = [&](int a, int b) {
                return QVector3D::dotProduct(QVector3D::crossProduct(c[b] - c[a], at - c[a]), normal) >= 0;
            };
            if (leftOf(0, 1) && leftOf(1, 2) && leftOf(2, 0))
                nearest = std::min(nearest, at.distanceToPoint(ray.start));
        }
        const auto hit = tree.firstHit(ray);
        EXPECT_NEAR(hit ? hit->distance : FLT_MAX, nearest, 1e-2);
        hits += hit.has_value();
    }
    EXPECT_GT(hits, 50);
    EXPECT_FALSE(MeshTree(TriMesh()).firstHit({{}, {0, 0, 1}}));
}

}  // namespace
