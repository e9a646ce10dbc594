#include "model/candi_element.h"

#include <gtest/gtest.h>

#include "foundation/mesh/vertex_elements.h"
#include "geometry/vexa_math_helper.h"
#include "tests/kit/shapes.h"

namespace {

TEST(CandiElement, SelectsLiveFacesWithTheirEdges) {
    VertexElements mesh;
    kit::fill(mesh, kit::joined(kit::box({0, 0, 0}, {1, 1, 1}), kit::box({5, 5, 5}, {6, 6, 6})));
    CandiElement set;
    set.genCandiElements(mesh, BoundBox2D(1, 2, 1, 2));  // touches one upright edge
    EXPECT_EQ(set.triangles.size(), 8u);
    set.genCandiElements(mesh, std::vector{BoundBox({-1, -1, -1}, {2, 2, 2}), BoundBox({0, 0, 0}, {9, 9, 4})});
    EXPECT_EQ(set.triangles.size(), 12u);
    set.genCandiElements(mesh, 6, 6, CandiElementMethod::Z);
    EXPECT_EQ(set.triangles.size(), 10u);
    set.genCandiElements(mesh, 0, 9, CandiElementMethod{3});
    EXPECT_TRUE(set.triangles.empty());

    mesh.setFIdxStatus({0, 0}, VertexElement::Deleted);
    set.genCandiElements(mesh, 0, 0);
    set.genEdgeInfo(0, 0);
    EXPECT_EQ(set.triangles.front().face, (fIndex_t{0, 1}));
    EXPECT_EQ(std::ranges::count_if(set.edges, [](const auto& edge) { return edge.second.tris.size() == 1; }), 3);
    EXPECT_EQ(set.addPnt({0, 0, 0}), 16);
    EXPECT_EQ(set.addPnt({-0.0f, 0, 0}), 17);
    EXPECT_EQ(set.addTri(std::array{4, 4, 7}.data(), /*withEdges=*/true), -1);
}

TEST(CandiElement, EntersEachTriangleOnItsEdgesOnEveryCall) {
    CandiElement set;
    const FVector3D first[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, second[] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    set.addTri(first, {0, 0});
    set.addTri(second, {0, 1});
    ASSERT_EQ(set.points.size(), 4u);
    set.genEdgeInfo(0, 0);
    set.genEdgeInfo(0, 0);  // adds to what is there

    ASSERT_EQ(set.edges.size(), 5u);
    const CandiElesEdgeInfo& shared = set.edges.at(VexaMathHelper::edgeKey(1, 2));
    EXPECT_EQ(shared.tris, (std::vector{0, 1, 0, 1}));
    EXPECT_EQ(shared.oppositePnts, (std::vector{0, 3, 0, 3}));
    for (const auto& [key, edge] : set.edges) EXPECT_EQ(edge.tris.size(), &edge == &shared ? 4u : 2u) << key;
}

}  // namespace
