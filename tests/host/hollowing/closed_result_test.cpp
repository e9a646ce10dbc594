// Every hollowed model must be a closed surface: each edge run once in each direction, between equal points. A saved
// model is opened by other programs, and supports, booleans and drain holes start from it.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>

#include "host/hollowing/add_base.h"
#include "host/hollowing/hollowing_job.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shared_pool.h"
#include "tests/kit/support_fixtures.h"

namespace {

struct Case {
    const char* name;
    kit::Triangles solid;
    HollowingSettings settings;
    /// The pillars of a cross infill pass into the wall and into each other: closed bodies, but not one surface.
    bool bodiesPassThroughEachOther = false;
};

HollowingOutcome hollow(const kit::Triangles& solid, const HollowingSettings& settings) {
    const auto source = modelOf(solid);
    const auto job = HollowingJob::Create({source.get()}, settings);
    job->digEmpty();
    job->waitForEnd();
    return std::move(job->takeOutcomes().at(0));
}

std::vector<Case> cases() {
    using enum InfillKind;
    const kit::Triangles sphere = kit::sphere({0, 0, 10}, 10, 32);
    const kit::Triangles ring = kit::translated(kit::rotated(kit::torus({}, 10, 4, 32), {1, 0, 0}, 60), {0, 0, 14});
    const kit::Triangles cube = kit::box({-10, -10, 0}, {10, 10, 20});
    const kit::Triangles column = kit::cylinder({1, 2, 0}, 8, 12, 24);
    return {
        {"sphere", sphere, {}},
        {"tilted ring", ring, {}},
        {"sphere, cross infill", sphere, {.infill = Cross}, true},
        {"cube, hexagonal columns", cube, {.infill = HexColumns}},
        {"cube, square columns", cube, {.infill = SquareColumns}},
        {"cube, open bottom", cube, {.openBottom = true}},
        {"column, open bottom", column, {.openBottom = true}},
        {"cube, open bottom, hexagonal columns", cube, {.openBottom = true, .infill = HexColumns}},
        {"cube, open bottom, square columns", cube, {.openBottom = true, .infill = SquareColumns}},
    };
}

TEST(ClosedResult, EveryHollowedModelIsClosed) {
    const kit::SharedPool pool(4);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const HollowingOutcome outcome = hollow(c.solid, c.settings);
        ASSERT_TRUE(outcome.model) << outcome.message;
        const kit::Triangles faces = kit::liveFaces(outcome.model->mesh);
        EXPECT_EQ(c.bodiesPassThroughEachOther ? kit::unpairedRunCount(faces) : kit::openEdgeCount(faces), 0);
        EXPECT_EQ(kit::coincidentFacePairs(faces), 0);
        EXPECT_EQ(outcome.openEdges, 0u);
        // Closing the seams must not cover the cavity: it stays as large as the wall leaves it.
        EXPECT_LT(kit::volume(faces), 0.8 * kit::volume(c.solid));
    }
}

TEST(ClosedResult, EveryFaceOfTheFloorUnderAnOpenBottomFacesThePlate) {
    // The outline where a round model is cut has corners far closer than a coarse grid's steps.
    const kit::SharedPool pool(4);
    for (const int segments : {200, 720}) {
        SCOPED_TRACE(segments);
        const HollowingOutcome outcome = hollow(kit::cylinder({}, 10, 20, segments), {.openBottom = true});
        ASSERT_TRUE(outcome.model) << outcome.message;
        const kit::Triangles faces = kit::liveFaces(outcome.model->mesh);
        const float plate = kit::bounds(faces).min.z;
        int floor = 0;
        for (const kit::Triangle& t : faces) {
            if (t[0].z != plate || t[1].z != plate || t[2].z != plate) continue;
            ++floor;
            EXPECT_LT(FVector3D::crossProduct(t[1] - t[0], t[2] - t[0]).z, 0);
        }
        EXPECT_GT(floor, 0);
        EXPECT_EQ(kit::openEdgeCount(faces), 0);
    }
}

/// How many more times the edges that lie wholly above `z` are run one way than the other, by brute force.
int unpairedRunsAbove(const kit::Triangles& triangles, float z) {
    std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> runs;
    for (const kit::Triangle& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            const FVector3D &a = t[k], &b = t[(k + 1) % 3];
            const std::array<float, 3> from{a.x, a.y, a.z}, to{b.x, b.y, b.z};
            if (from < to) ++runs[{from, to}];
            if (to < from) --runs[{to, from}];
        }
    }
    int unpaired = 0;
    for (const auto& [edge, excess] : runs) {
        if (std::min(edge.first[2], edge.second[2]) > z) unpaired += std::abs(excess);
    }
    return unpaired;
}

TEST(ClosedResult, TellsHowManyEdgesAreLeftOpen) {
    // The count told must be the count that is there, but for the model's own openings away from the remade bottom.
    // The wall of the first three once met the rest in seams that no fill closed; the edges of the window where the
    // cut passes through it are told, its top is the model's own.
    const kit::SharedPool pool(4);
    struct Seams {
        const char* name;
        kit::Triangles solid;
    };
    const Seams cases[] = {
        {"sphere, tilted", kit::rotated(kit::sphere({}, 12, 96), {1, 0.4f, 0}, 13)},
        {"cone on its point, tilted", kit::rotated(kit::cone({}, 12, 20, 200), {1, 0.4f, 0}, 227)},
        {"cube", kit::box({-10, -10, 0}, {10, 10, 20})},
        {"cube with a low window", kit::cubeWithLowWindow()},
    };
    std::size_t told = 0;
    for (const Seams& c : cases) {
        SCOPED_TRACE(c.name);
        const HollowingOutcome outcome = hollow(c.solid, {.openBottom = true});
        ASSERT_TRUE(outcome.model) << outcome.message;
        // The cut lies 0.2 mm above the foot, and what meets the wall there is remade up to 0.01 mm above it.
        const int own = unpairedRunsAbove(c.solid, kit::bounds(c.solid).min.z + 0.21f);
        EXPECT_EQ(outcome.openEdges, std::size_t(kit::unpairedRunCount(kit::liveFaces(outcome.model->mesh)) - own));
        told += outcome.openEdges;
    }
    EXPECT_GT(told, 0u);
}

/// The faces of `source` that reach below `top` (mm) and lie beyond `aside` (mm) of the z axis, that `result` lacks:
/// both as placed, corner for corner within a float's rounding.
int facesLost(const kit::Triangles& source, const kit::Triangles& result, float top, float aside = -1) {
    const auto near = [](const kit::Triangle& a, const kit::Triangle& b) {
        for (int k = 0; k < 3; ++k) {
            if ((a[k] - b[k]).length() > 1e-4f) return false;
        }
        return true;
    };
    return static_cast<int>(std::ranges::count_if(source, [&](const kit::Triangle& face) {
        const bool below = std::ranges::min(face, {}, &FVector3D::z).z < top;
        const bool beyond = std::ranges::all_of(face, [&](const FVector3D& p) { return std::hypot(p.x, p.y) > aside; });
        return below && beyond &&
               std::ranges::none_of(result, [&](const kit::Triangle& kept) { return near(face, kept); });
    }));
}

TEST(ClosedResult, APieceOfTheBaseThatTheCavityDoesNotReachKeepsItsOwnFaces) {
    // Cut off and stood on a skirt, such a piece would only grow a foot; and where the cut's outline has two points
    // closer than the cut joins, the skirt would not even meet the faces above it. The fan stands on the corner of a
    // blade, where the cut passes two corners of it less than 0.002 mm apart.
    const kit::SharedPool pool(4);
    struct Base {
        const char* name;
        kit::Triangles solid;
        bool opens;
        float aside;  // mm from the axis, beyond which the base does not open
    };
    const kit::Triangles table =
        kit::united(kit::united(kit::box({-10, -10, 3}, {10, 10, 13}), kit::cylinder({0, 0, 0}, 5, 4, 48)),
                    kit::united(kit::united(kit::box({-10, -10, 0}, {-9, -9, 4}), kit::box({9, -10, 0}, {10, -9, 4})),
                                kit::united(kit::box({9, 9, 0}, {10, 10, 4}), kit::box({-10, 9, 0}, {-9, 10, 4}))));
    const Base bases[] = {
        {"fan on the corner of a blade",
         kit::placed(kit::rotated(kit::bladedFan(), {0.522452295f, 0.169616625f, -1.07882166f}, 115.643914)), false,
         -1},
        {"cone on its point", kit::placed(kit::rotated(kit::cone({}, 12, 25, 64), {1, 0.2f, 0}, 172)), false, -1},
        {"bar on an edge", kit::placed(kit::rotated(kit::box({-15, -4, -4}, {15, 4, 4}), {1, 0, 0}, 45)), false, -1},
        {"table on a wide foot and thin legs", kit::placed(table), true, 12},
    };
    for (const Base& base : bases) {
        SCOPED_TRACE(base.name);
        const HollowingOutcome outcome = hollow(base.solid, {.openBottom = true});
        ASSERT_TRUE(outcome.model) << outcome.message;
        const kit::Triangles faces = kit::translated(kit::liveFaces(outcome.model->mesh), outcome.model->getOffset());
        EXPECT_EQ(kit::openEdgeCount(faces), 0);
        EXPECT_EQ(kit::coincidentFacePairs(faces), 0);
        EXPECT_EQ(outcome.openEdges, 0u);
        EXPECT_EQ(outcome.trapsResin, !base.opens);
        if (!base.opens) {
            EXPECT_THAT(outcome.message, testing::HasSubstr("too small"));
        }
        EXPECT_EQ(facesLost(base.solid, faces, kit::bounds(base.solid).min.z + 0.21f, base.aside), 0);
    }
}

/// A cube whose top is made of two halves with a crack `gap` (mm) wide between them, along x = 0.
kit::Triangles crackedCube(float gap) {
    kit::Triangles cube = kit::box({-10, -10, 0}, {10, 10, 20});
    std::erase_if(cube, [](const kit::Triangle& t) { return t[0].z == 20 && t[1].z == 20 && t[2].z == 20; });
    for (const auto& [left, right] : {std::pair(-10.0f, 0.0f), std::pair(gap, 10.0f)}) {
        const FVector3D a(left, -10, 20), b(right, -10, 20), c(right, 10, 20), d(left, 10, 20);
        cube.insert(cube.end(), {{a, b, c}, {a, c, d}});
    }
    return cube;
}

TEST(ClosedResult, TheModelKeepsItsOwnOpeningsAwayFromTheRemadeBottom) {
    using enum InfillKind;
    const kit::SharedPool pool(4);
    // Narrow enough to pass for a seam, but the model's own, far from anything that hollowing builds.
    const kit::Triangles cracked = crackedCube(0.004f);
    const int ownOpenEdges = kit::openEdgeCount(cracked);
    ASSERT_GT(ownOpenEdges, 0);
    for (const HollowingSettings& settings :
         {HollowingSettings{.openBottom = true}, HollowingSettings{.openBottom = true, .infill = HexColumns},
          HollowingSettings{.openBottom = true, .infill = SquareColumns}}) {
        SCOPED_TRACE(static_cast<int>(settings.infill));
        const HollowingOutcome outcome = hollow(cracked, settings);
        ASSERT_TRUE(outcome.model) << outcome.message;
        EXPECT_EQ(kit::openEdgeCount(kit::liveFaces(outcome.model->mesh)), ownOpenEdges);
    }
}

TEST(ClosedResult, ABaseUnderAnOpenBottomGivesAClosedSolid) {
    const kit::SharedPool pool(4);
    const HollowingOutcome shell = hollow(kit::box({-10, -10, 0}, {10, 10, 20}), {.openBottom = true});
    ASSERT_TRUE(shell.model) << shell.message;
    const HollowingOutcome based = addBase(*shell.model, 3);
    ASSERT_TRUE(based.model) << based.message;
    EXPECT_EQ(kit::openEdgeCount(kit::liveFaces(based.model->mesh)), 0);
}

}  // namespace
