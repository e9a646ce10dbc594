#include <gtest/gtest.h>

#include <numbers>

#include "host/editing/drill_hole.h"
#include "host/editing/lettering.h"
#include "host/editing/mesh_repair.h"
#include "host/editing/split_model.h"
#include "tests/kit/layer_paths.h"
#include "tests/kit/mesh_oracles.h"

namespace {

using kit::Triangles;

std::unique_ptr<ModelBase> modelOf(const Triangles& triangles) {
    auto model = std::make_unique<ModelBase>();
    kit::fill(model->mesh, triangles);
    return model;
}

Triangles onPlatform(const EditOutcome& outcome, std::size_t index = 0) {
    EXPECT_EQ(outcome.message, "");
    const ModelBase& model = *outcome.models.at(index);
    return kit::translated(kit::liveFaces(model.mesh), model.getOffset());
}

Triangles hollowBall() {
    return kit::joined(kit::sphere({3, 4, 12}, 12, 32), kit::flipped(kit::sphere({3, 4, 12}, 10, 28)));
}

/// A square frame of 32 mm², clockwise as fonts have it, and a bar that overlaps it by 1 mm² and adds 2.
std::vector<std::vector<FVector2D>> letterOutlines() {
    return {
        {{-3, -3}, {-3, 3}, {3, 3}, {3, -3}}, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {{2, 1}, {2, 2}, {5, 2}, {5, 1}}};
}

TEST(Editing, HolesOpenTheCavityAndStay) {
    const auto ball = modelOf(hollowBall());
    const EditOutcome once = drillHole(*ball, {{15, 4, 12}, {1, 0, 0}});
    ASSERT_EQ(once.models.size(), 1u) << once.message;
    const Triangles twice = onPlatform(drillHole(*once.models[0], {{3, 4, 24}, {0, 0, 1}}));

    EXPECT_NEAR(kit::volume(hollowBall()) - kit::volume(twice), 2 * std::numbers::pi * 1.5 * 1.5 * 2, 0.6);
    EXPECT_NEAR(kit::windingNumber(twice, {14, 4, 12}), 0, 0.01);
    EXPECT_NEAR(kit::windingNumber(twice, {3, 4, 23}), 0, 0.01);
    EXPECT_NEAR(kit::windingNumber(twice, {14, 6, 12}), 1, 0.01);
    EXPECT_EQ(kit::liveFaces(ball->mesh), hollowBall());
}

TEST(Editing, HolesOpenTheCavityInTheSlicedLayers) {
    constexpr float kPitch = 0.1f;  // mm, of the pixels and the layers
    const FVector3D centre(3, 4, 12);
    // From the top, the side, obliquely from below and from above: layers meet each hole at another angle.
    const FVector3D directions[] = {
        {0, 0, 1}, {1, 0, 0}, FVector3D(-1, 1, -1).normalized(), FVector3D(0, -2, 1).normalized()};
    const auto holeAt = [&](const FVector3D& direction) { return DrillHole{centre + direction * 12, direction}; };
    // Half-way through the cavity's wall of 2 mm, and the box round a hole that is 6 mm deep.
    const auto inCavity = [&](const FVector3D& direction) { return centre + direction * 9; };
    const auto aroundHole = [&](const FVector3D& direction) { return BoundBox(centre + direction * 12).offsetCpy(8); };

    const auto ball = modelOf(hollowBall());
    for (std::size_t k = 0; k < std::size(directions); ++k) {
        const FVector3D& first = directions[k];
        const FVector3D& second = directions[(k + 1) % std::size(directions)];
        SCOPED_TRACE(k);
        ASSERT_EQ(kit::layerPathFrom(*ball, inCavity(first), aroundHole(first), kPitch), kit::LayerPath::Closed);
        ASSERT_EQ(kit::layerPathFrom(*ball, centre + first * 11, aroundHole(first), kPitch), kit::LayerPath::InSolid);

        const EditOutcome once = drillHole(*ball, holeAt(first));
        ASSERT_EQ(once.models.size(), 1u) << once.message;
        EXPECT_EQ(kit::layerPathFrom(*once.models[0], inCavity(first), aroundHole(first), kPitch),
                  kit::LayerPath::Open);

        // The next hole elsewhere leaves this one open.
        const EditOutcome twice = drillHole(*once.models[0], holeAt(second));
        ASSERT_EQ(twice.models.size(), 1u) << twice.message;
        EXPECT_EQ(kit::layerPathFrom(*twice.models[0], inCavity(first), aroundHole(first), kPitch),
                  kit::LayerPath::Open);
        EXPECT_EQ(kit::layerPathFrom(*twice.models[0], inCavity(second), aroundHole(second), kPitch),
                  kit::LayerPath::Open);
    }
}

TEST(Editing, DrillsAModelAsItIsScaledAndPlaced) {
    const auto model = modelOf(kit::box({-5, -5, -5}, {5, 5, 5}));
    model->scale = {2, 1, 1};
    model->translation = {30, 0, 5};
    model->zDistanceFromPlatform = 4;
    const Triangles drilled = onPlatform(drillHole(*model, {{38, 1, 14}, {0, 0, 1}, 2, 3}));
    EXPECT_NEAR(kit::volume(drilled), 2000 - 3 * std::numbers::pi, 0.1);
    EXPECT_EQ(kit::bounds(drilled), BoundBox({20, -5, 4}, {40, 5, 14}));
    EXPECT_FALSE(kit::isInside(drilled, {38, 1, 11.1f}));
    EXPECT_TRUE(kit::isInside(drilled, {38, 1, 10.9f}));
}

TEST(Editing, HalvesAreClosedAndAddUp) {
    const Triangles whole = hollowBall();
    for (const SplitPlane plane : {SplitPlane{0, 5.3f}, {1, 4}, {2, 12}, {2, 23}}) {
        SCOPED_TRACE(plane.position);
        const EditOutcome outcome = splitModel(*modelOf(whole), plane);
        const Triangles below = onPlatform(outcome, 0), above = onPlatform(outcome, 1);
        EXPECT_NEAR(kit::volume(below) + kit::volume(above), kit::volume(whole), 1e-3 * kit::volume(whole));
        EXPECT_NEAR(kit::bounds(below).max[plane.axis], plane.position, 0.005);
        EXPECT_NEAR(kit::bounds(above).min[plane.axis], plane.position, 0.005);
        EXPECT_TRUE(kit::isClosed(below) && kit::isClosed(above));
    }
}

TEST(Editing, LettersReadFromOutsideAndFollowTheSurface) {
    const Triangles post = kit::cylinder({0, 0, 0}, 10, 20, 64);
    for (const bool raised : {true, false}) {
        const Lettering lettering{
            .outlines = letterOutlines(), .place{0, -10, 10}, .normal{0, -1, 0}, .raised = raised};
        const Triangles result = onPlatform(addLettering(*modelOf(post), lettering));
        EXPECT_NEAR(kit::volume(result) - kit::volume(post), raised ? 34 : -34, 1);

        // Half-way through the bar's end, where the post has fallen back by 1.07 mm, and through its mirror image.
        const float y = -8.93f + (raised ? -0.5f : 0.5f);
        EXPECT_EQ(kit::isInside(result, {4.5f, y, 11.5f}), raised);
        EXPECT_NE(kit::isInside(result, {-4.5f, y, 11.5f}), raised);
    }
}

TEST(Editing, RefusesWithAMessage) {
    const auto cube = modelOf(kit::box({0, 0, 0}, {8, 8, 8}));
    Triangles open = kit::box({0, 0, 0}, {8, 8, 8});
    open.pop_back();
    const CancelCheck cancel = [] { return true; };
    const EditOutcome refusals[] = {
        drillHole(*cube, {{4, 4, 30}, {0, 0, 1}}),
        drillHole(*cube, {{4, 4, 8}, {}}),
        drillHole(*cube, {{4, 4, 8}, {0, 0, 1}, NAN}),
        drillHole(*cube, {{4, 4, 8}, {0, 0, 1}, 30, 30}),
        drillHole(*cube, {{4, 4, 8}, {0, 0, 1}}, cancel),
        splitModel(*cube, {2, 8}),
        splitModel(*cube, {3, 4}),
        splitModel(*modelOf(open), {2, 4}),
        splitModel(*cube, {2, 4}, cancel),
        addLettering(*cube, {{}, {4, 4, 8}, {0, 0, 1}}),
        addLettering(*cube, {letterOutlines(), {4, 4, 8}, {0, 0, 1}}),
        repairMesh(*modelOf({open[0]})),
        repairMesh(*modelOf({})),
        repairMesh(*modelOf(open), cancel),
    };
    for (const EditOutcome& outcome : refusals) {
        EXPECT_TRUE(outcome.models.empty() && !outcome.message.empty()) << "case " << &outcome - refusals;
    }
    EXPECT_FALSE(countMeshFaults(*cube, cancel));
}

TEST(Editing, CountsAndRepairsFaults) {
    const Triangles cube = kit::box({0, 0, 0}, {8, 8, 8});
    Triangles torn = cube;
    std::erase_if(torn, [](const kit::Triangle& face) { return face[0].z + face[1].z + face[2].z == 24; });
    std::ranges::reverse(torn[0]);
    const Triangles spike = {{{{1, 2, 4}, {2, 1, 4}, {1, 1, 9}}}};

    const struct {
        const char* name;
        Triangles mesh;
        int shells, reversed, badEdges, holes, intersecting;
        double volume;
    } cases[] = {
        {"sound and hollow", hollowBall(), 2, 0, 0, 0, 0, kit::volume(hollowBall())},
        {"torn", torn, 1, 1, 4, 1, 0, 512},
        {"inside out", kit::flipped(cube), 1, 12, 0, 0, 0, 512},
        {"hollow and inside out", kit::joined(kit::flipped(cube), kit::box({1, 2, 1}, {3, 5, 3})), 2, 24, 0, 0, 0, 500},
        {"pierced", kit::joined(cube, kit::translated(spike, {0.3f, 2.6f, 0})), 2, 0, 3, 1, 2, 512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshFaults faults = countMeshFaults(*modelOf(c.mesh)).value();
        EXPECT_EQ(faults.faces, std::ssize(c.mesh));
        EXPECT_EQ(
            std::tie(faults.shells, faults.reversedFaces, faults.badEdges, faults.holes, faults.intersectingFaces),
            std::tie(c.shells, c.reversed, c.badEdges, c.holes, c.intersecting));
        const Triangles repaired = onPlatform(repairMesh(*modelOf(c.mesh)));
        EXPECT_TRUE(kit::isClosed(repaired));
        EXPECT_NEAR(kit::volume(repaired), c.volume, 0.01);
    }
}

}  // namespace
