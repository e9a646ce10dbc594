#include "model/boolean/tris_bool_op.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "model/model_base.h"
#include "tests/kit/mesh_oracles.h"

namespace {

using enum TrisBoolOpType;
using kit::Triangles;

std::unique_ptr<ModelBase> modelOf(const Triangles& triangles) {
    auto model = std::make_unique<ModelBase>();
    kit::fill(model->mesh, triangles);
    model->calculateModelSize();
    return model;
}

Triangles combined(const Triangles& a, const Triangles& b, TrisBoolOpType type, double scale = 200) {
    const auto first = modelOf(a);
    TrisBoolOp(scale).exec(first.get(), modelOf(b).get(), type, 0);
    return kit::liveFaces(first->mesh);
}

Triangles cube(float from, float to) { return kit::box({from, from, from}, {to, to, to}); }
Triangles tilted(const Triangles& triangles) { return kit::rotated(triangles, {1, 2, 3}, 37); }

/// The winding number also shows a missing, doubled or reversed patch, by being no whole number.
void expectTrueSets(const Triangles& a, const Triangles& b, double scale = 200) {
    const Triangles results[] = {combined(a, b, Union, scale), combined(a, b, Difference, scale),
                                 combined(a, b, Intersection, scale)};
    const double total = kit::volume(a) + kit::volume(b);
    EXPECT_NEAR(kit::volume(results[0]) + kit::volume(results[2]), total, 1e-3 * total);
    EXPECT_NEAR(kit::volume(results[1]) + kit::volume(results[2]), kit::volume(a), 1e-3 * total);

    std::mt19937 random(1);
    const BoundBox box = kit::bounds(kit::joined(a, b));
    int wrong = 0;
    for (int sample = 0; sample < 100; ++sample) {
        FVector3D point;
        for (int k = 0; k < 3; ++k) point[k] = std::uniform_real_distribution(box.min[k], box.max[k])(random);
        const bool inA = kit::isInside(a, point), inB = kit::isInside(b, point);
        const bool expected[] = {inA || inB, inA && !inB, inA && inB};
        for (int k = 0; k < 3; ++k) wrong += std::abs(kit::windingNumber(results[k], point) - expected[k]) > 0.01;
    }
    EXPECT_EQ(wrong, 0);

    const Triangles imprinted = combined(a, b, Imprint, scale);
    EXPECT_NEAR(kit::volume(imprinted), kit::volume(a), 1e-3 * total);
    EXPECT_NEAR(kit::surfaceArea(imprinted), kit::surfaceArea(a), 1e-3 * kit::surfaceArea(a));
}

TEST(MeshBoolean, GivesTheTrueSets) {
    const Triangles ball = kit::sphere({1, 2, 3}, 9, 24);
    const Triangles tube =
        combined(kit::cylinder({7, 2, -5}, 1.5f, 20, 12), kit::cylinder({7, 2, -6}, 1, 22, 12), Difference);
    const Triangles bored = combined(cube(-20, 30), kit::cylinder({7, 2, -25}, 1, 60, 12), Difference);
    const Triangles sheet = {{{{1, 1, 6}, {9, 2, 7}, {7, 9, 8}}}};
    const std::tuple<const char*, Triangles, Triangles> pairs[] = {
        {"boxes", cube(0, 10), kit::box({3, 4, 5}, {14, 17, 12})},
        {"tilted boxes", cube(0, 10), tilted(cube(2, 13))},
        {"diagonals that cross", cube(0, 10), cube(5, 15)},
        {"ball and box", ball, cube(0, 15)},
        {"ball and ring", ball, tilted(kit::torus({}, 9, 3, 24))},
        {"a rod through single faces", cube(0, 10), kit::cylinder({7, 2, -5}, 1, 20, 12)},
        {"a tube through single faces", cube(0, 10), tube},
        {"a bore through single faces", cube(0, 10), bored},
        {"far apart", cube(0, 10), cube(20, 25)},
        {"apart in overlapping boxes", ball, cube(8, 14)},
        {"second in first", ball, cube(0, 4)},
        {"first in second", cube(0, 4), ball},
        {"identical", ball, ball},
        {"untouched shells", kit::joined(cube(0, 3), cube(8, 14)), kit::joined(cube(-1, 10), cube(11, 13))},
        {"face to face", cube(0, 10), kit::box({10, 2, 3}, {15, 14, 8})},
        {"four common planes", cube(0, 10), kit::box({4, 0, 0}, {16, 10, 10})},
        {"flush inside", cube(0, 10), kit::cylinder({5, 4, 0}, 3, 10, 12)},
        {"faces back to back", cube(5, 15), kit::joined(cube(0, 10), kit::joined(sheet, kit::flipped(sheet)))},
        {"large faces", cube(0, 150), tilted(cube(60, 190))},
        {"a prism with its corners on the other's faces", cube(0, 10), kit::cylinder({5, 5, 0}, 5, 10, 4)},
        {"an octahedron with its corners on the other's faces", kit::sphere({5, 5, 5}, 5, 4), cube(0, 10)},
    };
    for (const auto& [name, a, b] : pairs) {
        SCOPED_TRACE(name);
        expectTrueSets(a, b);
    }
}

TEST(MeshBoolean, HoldsForBoxesOnACoarseLattice) {
    std::mt19937 random(2);
    const auto latticeBox = [&] {
        const auto pick = [&](int from) { return static_cast<float>(from + random() % 3); };
        const FVector3D corner{pick(0), pick(0), pick(0)};
        return kit::box(corner * 4, (corner + FVector3D{pick(1), pick(1), pick(1)}) * 4);
    };
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        const Triangles a = latticeBox();
        expectTrueSets(a, latticeBox());
    }
}

TEST(MeshBoolean, FineGridsDoNotOverflow) {
    for (const double scale : {2e3, 1e7}) expectTrueSets(cube(0, 39), tilted(cube(10, 35)), scale);
}

TEST(MeshBoolean, PlacesByTranslationAndLiftAndMeasuresTheResult) {
    const auto first = modelOf(cube(-5, 5)), second = modelOf(cube(-5, 5));
    first->translation = {20.1f, 0, 5};
    second->translation = {26.1f, 3, 5};
    second->zDistanceFromPlatform = 2;
    TrisBoolOp(200).exec(first.get(), second.get(), Union, 0);

    EXPECT_NEAR(kit::volume(kit::liveFaces(first->mesh)), 2000 - 4 * 7 * 8, 0.1);
    EXPECT_TRUE(kit::isClosed(kit::liveFaces(first->mesh)));
    EXPECT_LT(first->maxPnt.distanceToPoint({11, 8, 7}), 1e-4);
    EXPECT_LT(first->centre.distanceToPoint({3, 1.5f, 1}), 1e-4);
    EXPECT_EQ(first->translation, FVector3D(20.1f, 0, 5));
    EXPECT_EQ(first->mesh.size(), 2u);
    EXPECT_GT(first->getVertexIndexCount(VertexElement::Deleted), 0u);
}

TEST(MeshBoolean, LaterCallsNeitherReviveFacesNorCoarsenTheGrid) {
    TrisBoolOp op(200);
    const auto large = modelOf(cube(0, 400));
    for (int round = 0; round < 3; ++round) op.exec(large.get(), modelOf(cube(390, 500)).get(), Difference, 0);

    const auto model = modelOf(cube(0, 10));
    op.exec(model.get(), modelOf(kit::box({2.005f, 2, -1}, {4, 5, 11})).get(), Difference, 0);
    op.exec(model.get(), modelOf(kit::box({3, 1, -1}, {7, 3, 11})).get(), Difference, 0);
    const double expected = 1000 - 10 * (1.995 * 3 + 4 * 2 - 1);
    EXPECT_NEAR(kit::volume(kit::liveFaces(model->mesh)), expected, 0.01);

    const auto apart = modelOf(cube(20, 21));
    op.exec(apart.get(), model.get(), Union, 0);
    EXPECT_NEAR(kit::volume(kit::liveFaces(apart->mesh)), expected + 1, 0.01);
}

TEST(MeshBoolean, LeavesTheModelAloneWhenThereIsNothingToDo) {
    const Triangles ball = kit::sphere({}, 10, 16);
    const auto model = modelOf(ball);
    TrisBoolOp op(200);
    op.exec(model.get(), nullptr, Union, 0);
    op.exec(nullptr, model.get(), Union, 0);
    op.exec(model.get(), model.get(), Difference, 0);
    for (const auto invalid : {TrisBoolOpType{4}, TrisBoolOpType{-1}})
        op.exec(model.get(), modelOf(cube(0, 20)).get(), invalid, 0);
    op.exec(model.get(), modelOf(cube(6.5f, 20)).get(), Difference, 0);
    op.exec(model.get(), modelOf(cube(30, 40)).get(), Imprint, 0);
    op.exec(model.get(), modelOf({}).get(), Union, 0);
    EXPECT_EQ(kit::liveFaces(model->mesh), ball);
}

TEST(MeshBoolean, ObjectsOnTwoThreadsShareTheSecondModel) {
    const Triangles ball = kit::sphere({1, 2, 3}, 9, 24);
    const auto box = modelOf(tilted(cube(0, 12)));
    const Triangles alone = combined(ball, kit::liveFaces(box->mesh), Difference);

    std::array<std::unique_ptr<ModelBase>, 2> results{modelOf(ball), modelOf(ball)};
    std::array<std::jthread, 2> threads;
    for (std::size_t k = 0; k < threads.size(); ++k) {
        threads[k] = std::jthread([&, k] { TrisBoolOp(200).exec(results[k].get(), box.get(), Difference, 0); });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& result : results) EXPECT_EQ(kit::liveFaces(result->mesh), alone);
}

TEST(MeshBoolean, AnOpenBoundaryStaysOpen) {
    Triangles open = cube(0, 10);
    std::erase_if(open, [](const kit::Triangle& face) { return face[0].x == 0 && face[1].x == 0 && face[2].x == 0; });
    const Triangles result = combined(open, kit::box({8, 2, 3}, {12, 5, 7}), Difference);
    EXPECT_EQ(kit::openEdgeCount(result), 4);
    EXPECT_NEAR(kit::surfaceArea(result), 500 + 2 * 14, 0.01);
}

}  // namespace
