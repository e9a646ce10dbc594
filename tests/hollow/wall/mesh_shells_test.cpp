#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/mesh/vertex_elements.h"
#include "hollow/wall/mesh_shells.h"
#include "tests/kit/shapes.h"
#include "tests/kit/shared_pool.h"
#include "tests/kit/support_fixtures.h"

namespace {

/// Brute force: faces that share two distinct corners, by their coordinates, are on one shell; each shell is
/// numbered by its lowest face, and a deleted face gets -1.
std::vector<int> shellsByPairs(const kit::Triangles& faces, const std::vector<bool>& deleted) {
    const auto shareAnEdge = [&](const kit::Triangle& a, const kit::Triangle& b) {
        std::vector<FVector3D> shared;
        for (const FVector3D& corner : a) {
            const bool inB = std::ranges::find(b, corner) != b.end();
            if (inB && std::ranges::find(shared, corner) == shared.end()) shared.push_back(corner);
        }
        return shared.size() >= 2;
    };
    std::vector<int> shell(faces.size(), -1);
    for (std::size_t seed = 0; seed < faces.size(); ++seed) {
        if (deleted[seed] || shell[seed] >= 0) continue;
        std::vector<std::size_t> open = {seed};
        shell[seed] = static_cast<int>(seed);
        while (!open.empty()) {
            const std::size_t face = open.back();
            open.pop_back();
            for (std::size_t other = 0; other < faces.size(); ++other) {
                if (deleted[other] || shell[other] >= 0 || !shareAnEdge(faces[face], faces[other])) continue;
                shell[other] = static_cast<int>(seed);
                open.push_back(other);
            }
        }
    }
    return shell;
}

int shellCount(const std::vector<int>& shell) {
    int count = 0;
    for (std::size_t face = 0; face < shell.size(); ++face) count += shell[face] == static_cast<int>(face);
    return count;
}

struct Case {
    std::string name;
    kit::Triangles faces;
    int shells;
};

std::vector<Case> cases() {
    const kit::Triangles unit = kit::box({0, 0, 0}, {1, 1, 1});
    return {
        {"one box", unit, 1},
        {"two boxes apart", kit::joined(unit, kit::box({3, 0, 0}, {4, 1, 1})), 2},
        {"two boxes on one corner", kit::joined(unit, kit::box({1, 1, 1}, {2, 2, 2})), 2},
        {"two boxes on one edge", kit::joined(unit, kit::box({1, 1, 0}, {2, 2, 1})), 1},
        {"a box round a cavity and a ring",
         kit::joined(kit::joined(kit::box({-5, -5, -5}, {5, 5, 5}), kit::flipped(kit::sphere({}, 3, 24))),
                     kit::torus({20, 0, 0}, 4, 1, 24)),
         3},
        // Tips with many faces round them, touching.
        {"two cones tip to tip", kit::joined(kit::cone({}, 2, 3, 64), kit::flipped(kit::cone({0, 0, 6}, 2, -3, 64))),
         2},
    };
}

TEST(MeshShells, FacesThatShareAnEdgeShareAShellAndAPointIsNotEnough) {
    for (const auto& [name, faces, shells] : cases()) {
        SCOPED_TRACE(name);
        VertexElements mesh;
        kit::fill(mesh, faces);
        ASSERT_EQ(mesh.triangleSize(), faces.size());
        const std::vector<int> expected = shellsByPairs(faces, std::vector<bool>(faces.size()));
        ASSERT_EQ(shellCount(expected), shells);
        const std::vector<int> found = edgeConnectedShells(mesh);
        if (shells < 2) {
            EXPECT_THAT(found, testing::IsEmpty());
        } else {
            EXPECT_EQ(found, expected);
        }
    }
}

TEST(MeshShells, BlocksShareVerticesByCoordinatesAndDeletedFacesBelongToNone) {
    // A box split over two blocks, a ball beside it in the second, and a face of each deleted.
    const kit::Triangles box = kit::box({0, 0, 0}, {1, 1, 1});
    const kit::Triangles ball = kit::sphere({5, 0, 0}, 1, 12);
    VertexElements mesh;
    kit::fill(mesh, kit::Triangles(box.begin(), box.begin() + 5));
    mesh.switchToNewElement();
    kit::fill(mesh, kit::joined(kit::Triangles(box.begin() + 5, box.end()), ball));
    ASSERT_EQ(mesh.size(), 2u);
    mesh.setFIdxStatus({0, 1}, VertexElement::Deleted);
    mesh.setFIdxStatus({1, 10}, VertexElement::Deleted);

    const kit::Triangles faces = kit::joined(box, ball);
    std::vector<bool> deleted(faces.size());
    deleted[1] = deleted[5 + 10] = true;
    const std::vector<int> expected = shellsByPairs(faces, deleted);
    ASSERT_EQ(shellCount(expected), 2);
    EXPECT_EQ(edgeConnectedShells(mesh), expected);
}

TEST(MeshShells, ShellsWhoseFacesLieScatteredOverALargeMeshAreEachNamedByTheirLowestFaceWithAPoolAtWork) {
    // Balls in a row, their faces shuffled together: more faces and vertices than a thread takes at a time, so the
    // pool files the edges, and over two blocks sorts the vertices too.
    constexpr int kBalls = 40;
    kit::Triangles balls;
    std::vector<int> ballOf;
    for (int ball = 0; ball < kBalls; ++ball) {
        const kit::Triangles one = kit::sphere({3.0f * static_cast<float>(ball), 0, 0}, 1, 64);
        balls.insert(balls.end(), one.begin(), one.end());
        ballOf.insert(ballOf.end(), one.size(), ball);
    }
    std::vector<std::size_t> order(balls.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    kit::Triangles faces;
    std::vector<int> lowestFace(kBalls, -1), expected;
    for (const std::size_t from : order) {
        const int ball = ballOf[from];
        if (lowestFace[ball] < 0) lowestFace[ball] = static_cast<int>(faces.size());
        expected.push_back(lowestFace[ball]);
        faces.push_back(balls[from]);
    }

    const kit::SharedPool pool(8);
    for (const std::size_t blocks : {1u, 2u}) {
        SCOPED_TRACE(blocks);
        VertexElements mesh;
        const auto half = faces.begin() + static_cast<std::ptrdiff_t>(faces.size() / 2);
        if (blocks == 1) {
            kit::fill(mesh, faces);
        } else {
            kit::fill(mesh, kit::Triangles(faces.begin(), half));
            mesh.switchToNewElement();
            kit::fill(mesh, kit::Triangles(half, faces.end()));
        }
        ASSERT_EQ(mesh.size(), blocks);
        ASSERT_GT(mesh.getVertexCount(), 1u << 16);
        for (int run = 0; run < 2; ++run) EXPECT_EQ(edgeConnectedShells(mesh), expected);
    }
}

TEST(MeshShells, AHollowBelongsToTheBodyRoundItWhateverOrderTheFacesComeIn) {
    // A tower on a wide plinth with a closed hollow in the tower, its base cut away as the open bottom leaves it: the
    // outside is open along the plate, so what it encloses depends on where it is measured from.
    kit::Triangles outside = kit::united(kit::box({-20, -20, 0}, {20, 20, 3}), kit::box({-7, -7, 3}, {7, 7, 43}));
    std::erase_if(outside, [](const kit::Triangle& face) {
        return std::ranges::all_of(face, [](const FVector3D& corner) { return corner.z == 0; });
    });
    const auto height = [](const kit::Triangle& face) { return face[0].z + face[1].z + face[2].z; };
    kit::Triangles topFirst = outside;
    std::ranges::stable_sort(topFirst, std::greater<>(), height);
    kit::Triangles bottomFirst = outside;
    std::ranges::stable_sort(bottomFirst, std::less<>(), height);
    const kit::Triangles hollow = kit::flipped(kit::box({-4, -4, 12}, {4, 4, 36}));

    const struct {
        const char* name;
        kit::Triangles faces;
        int hollowFace, outsideFace;  // a face of each
    } orders[] = {{"outside top first", kit::joined(topFirst, hollow), static_cast<int>(topFirst.size()), 0},
                  {"outside bottom first", kit::joined(bottomFirst, hollow), static_cast<int>(bottomFirst.size()), 0},
                  {"hollow first", kit::joined(hollow, topFirst), 0, static_cast<int>(hollow.size())}};
    for (const auto& [name, faces, hollowFace, outsideFace] : orders) {
        SCOPED_TRACE(name);
        VertexElements mesh;
        kit::fill(mesh, faces);
        const std::vector<int> shells = edgeConnectedShells(mesh);
        ASSERT_EQ(shellCount(shells), 2);
        const std::vector<std::pair<int, int>> expected = {{shells[hollowFace], shells[outsideFace]}};
        EXPECT_EQ(hollowsOfBodies(mesh, shells), expected);
    }
}

}  // namespace
