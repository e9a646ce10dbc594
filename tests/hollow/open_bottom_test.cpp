#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "foundation/mesh/vertex_elements.h"
#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/bottom/base_pieces.h"
#include "hollow/bottom/cut_bottom.h"
#include "hollow/bottom/floor.h"
#include "hollow/bottom/gen_closed_paths_by_norm.h"
#include "hollow/solid/turned_faces.h"
#include "tests/hollow/slit_block.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/hollow_fixtures.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/support_fixtures.h"

namespace {

TEST(CutBottom, KeepsExactlyWhatLiesAboveThePlane) {
    // Between vertices, and through a whole ring of them.
    for (const float z : {-1.234f, 0.0f}) {
        SCOPED_TRACE(z);
        const kit::Triangles ring = kit::torus({}, 10, 4, 32);
        const auto model = modelOf(ring);
        Hollow::Paths paths;
        std::vector<fIndex_t> deleted;
        std::vector<FVector3D> kept;
        CutBottom::Cut(model.get(), z, paths, deleted, kept, /*pathsOnly=*/true);
        EXPECT_TRUE(deleted.empty() && kept.empty());
        CutBottom::Cut(model.get(), z, paths, deleted, kept, /*pathsOnly=*/false);

        ASSERT_EQ(paths.size(), 2u);
        const double area = VexaMathHelper::area(paths[0]) + VexaMathHelper::area(paths[1]);
        EXPECT_NEAR(area, kit::sectionAt(ring, z + 1e-5).area, 0.01);

        for (const fIndex_t& face : deleted) model->mesh.setFIdxStatus(face, VertexElement::Deleted);
        const kit::Triangles rest = kit::joined(kit::liveFaces(model->mesh), trianglesOf(kept));
        EXPECT_NEAR(kit::bounds(rest).min.z, z, 1e-5);
        EXPECT_NEAR(kit::sectionAt(rest, z + 0.01).area, kit::sectionAt(ring, z + 0.01).area, 0.01);
    }
}

TEST(CutBottom, LeavesTheRestOpenAtThePlaneAlone) {
    // Mirrored in the plane, what is left closes exactly: every corner on the plane is at its very height, where the
    // skirt meets it. Crossings of sloping edges, and rings of corners just above and just below the plane.
    const kit::Triangles tilted = kit::rotated(kit::sphere({0, 0, 0}, 9.7f, 160), {1, 0.3f, 0}, 23);
    const kit::Triangles ring = kit::torus({}, 10, 4, 32);
    const std::vector<std::tuple<const char*, kit::Triangles, float>> cases = {
        {"crossings", tilted, -3.3f}, {"ring above", ring, -0.0004f}, {"ring below", ring, 0.0004f}};
    for (const auto& [name, shape, z] : cases) {
        SCOPED_TRACE(name);
        const auto model = modelOf(shape);
        Hollow::Paths paths;
        std::vector<fIndex_t> deleted;
        std::vector<FVector3D> kept;
        CutBottom::Cut(model.get(), z, paths, deleted, kept, /*pathsOnly=*/false);
        for (const fIndex_t& face : deleted) model->mesh.setFIdxStatus(face, VertexElement::Deleted);
        const kit::Triangles rest = kit::joined(kit::liveFaces(model->mesh), trianglesOf(kept));

        kit::Triangles mirrored = rest;
        for (kit::Triangle& triangle : mirrored) {
            for (FVector3D& corner : triangle) corner.z = 2 * z - corner.z;
        }
        EXPECT_EQ(kit::openEdgeCount(kit::joined(rest, kit::flipped(mirrored))), 0);
        EXPECT_NEAR(kit::sectionAt(rest, z + 0.01).area, kit::sectionAt(shape, z + 0.01).area, 0.01);
    }
}

/// Bases whose flat face lies on the plane 0.2 mm above the lowest point, or within the cut's reach of it.
std::vector<std::pair<const char*, kit::Triangles>> basesWithAFaceAtTheCut() {
    return {{"foot wider than the body",
             kit::united(kit::box({0, 0, 0}, {20, 20, 0.2f}), kit::box({3, 3, 0.1f}, {17, 17, 8}))},
            {"foot narrower than the body",
             kit::united(kit::box({3, 3, 0}, {17, 17, 0.3f}), kit::box({0, 0, 0.2005f}, {20, 20, 8}))},
            {"recess in the underside",
             kit::subtracted(kit::box({0, 0, 0}, {20, 20, 8}), kit::box({6, 6, -1}, {14, 14, 0.2f}))}};
}

TEST(CutBottom, TheOutlineOnAFlatFaceIsTheSectionJustAboveIt) {
    // What the cut keeps is what lies above the plane: the faces lying in it go, and so do the outlines of what lies
    // below.
    for (const auto& [name, shape] : basesWithAFaceAtTheCut()) {
        SCOPED_TRACE(name);
        const auto model = modelOf(shape);
        Hollow::Paths paths;
        std::vector<fIndex_t> deleted;
        std::vector<FVector3D> kept;
        CutBottom::Cut(model.get(), 0.2f, paths, deleted, kept, /*pathsOnly=*/false);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_NEAR(VexaMathHelper::area(paths[0]), kit::sectionAt(shape, 0.21).area, 1e-3);

        for (const fIndex_t& face : deleted) model->mesh.setFIdxStatus(face, VertexElement::Deleted);
        const kit::Triangles rest = kit::joined(kit::liveFaces(model->mesh), trianglesOf(kept));
        EXPECT_FLOAT_EQ(kit::bounds(rest).min.z, 0.2f);
        EXPECT_EQ(std::ranges::count_if(rest,
                                        [](const kit::Triangle& t) {
                                            return std::ranges::all_of(t,
                                                                       [](const FVector3D& c) { return c.z == 0.2f; });
                                        }),
                  0);
    }
}

TEST(CutBottom, CollapsesNoFaceWhereAnEdgeShorterThanItsReachCrossesThePlane) {
    // A box whose upright edge at the origin has two vertices a step apart round the plane, both within its reach: the
    // face that spans that step and reaches up to the side's middle stays, and both of its corners go onto the plane.
    for (const float step : {0.0008f, 0.0018f}) {
        SCOPED_TRACE(step);
        const FVector3D p000(0, 0, 0), p100(20, 0, 0), p110(20, 20, 0), p010(0, 20, 0);
        const FVector3D t000(0, 0, 10), t100(20, 0, 10), t110(20, 20, 10), t010(0, 20, 10);
        const FVector3D a(0, 0, 0.2f - step / 2), b(0, 0, 0.2f + step / 2), middle(0, 10, 5);
        const kit::Triangles box = {{p000, p010, p110},   {p000, p110, p100},   {t000, t100, t110}, {t000, t110, t010},
                                    {p100, p110, t110},   {p100, t110, t100},   {p110, p010, t010}, {p110, t010, t110},
                                    {p000, a, middle},    {p000, middle, p010}, {a, b, middle},     {b, t000, middle},
                                    {middle, t000, t010}, {middle, t010, p010}, {p100, t100, t000}, {p100, t000, b},
                                    {p100, b, a},         {p100, a, p000}};
        ASSERT_EQ(kit::openEdgeCount(box), 0);
        const auto model = modelOf(box);
        Hollow::Paths paths;
        std::vector<fIndex_t> deleted;
        std::vector<FVector3D> kept;
        CutBottom::Cut(model.get(), 0.2f, paths, deleted, kept, /*pathsOnly=*/false);
        for (const fIndex_t& face : deleted) model->mesh.setFIdxStatus(face, VertexElement::Deleted);
        const kit::Triangles rest = kit::joined(kit::liveFaces(model->mesh), trianglesOf(kept));
        const auto collapsed = std::ranges::count_if(
            rest, [](const kit::Triangle& t) { return t[0] == t[1] || t[1] == t[2] || t[2] == t[0]; });
        EXPECT_EQ(collapsed, 0);
        // What stays is joined as before: each side is met once the other way, but on the plane, where the cut opens
        // it.
        using Corner = std::tuple<float, float, float>;
        std::multiset<std::pair<Corner, Corner>> sides;
        for (const kit::Triangle& t : rest) {
            for (int k = 0; k < 3; ++k) {
                const FVector3D& from = t[k];
                const FVector3D& to = t[(k + 1) % 3];
                sides.insert({{from.x, from.y, from.z}, {to.x, to.y, to.z}});
            }
        }
        int unmet = 0;
        for (const auto& [from, to] : sides) {
            const bool onPlane = std::get<2>(from) == 0.2f && std::get<2>(to) == 0.2f;
            if (!onPlane && (sides.count({from, to}) != 1 || sides.count({to, from}) != 1)) ++unmet;
        }
        EXPECT_EQ(unmet, 0);
    }
}

TEST(CutBottom, NormalsTurnTheContoursAndGapsAreClosed) {
    for (const float outward : {1.0f, -1.0f}) {
        const auto side = [&](FVector2D a, FVector2D b, FVector2D normal) {
            return PlaneCutModelInterSeg{.a = a, .b = b, .normal = FVector3D(normal * outward, 0)};
        };
        std::vector segments{side({0, 1}, {1, 1}, {0, 1}), side({0, 0}, {1, 0}, {0, -1}),
                             side({1.001f, 1}, {1, 0}, {1, 0}), side({5, 5}, {6, 5}, {0, 1})};
        Hollow::Paths contours;
        GenClosedPathsByNorm::GenClosedPaths(segments, contours);
        ASSERT_EQ(contours.size(), 1u);
        EXPECT_EQ(contours[0].size(), 5u);
        EXPECT_FLOAT_EQ(static_cast<float>(VexaMathHelper::area(contours[0])), outward);
    }
}

TEST(OpenBottom, TheWallStandsOnThePlateAllRound) {
    // The lower one has just enough layers, and a downward worker that runs out of them.
    for (const float height : {30.0f, 4.0f}) {
        SCOPED_TRACE(height);
        TaskProbe task;
        const ModelBase& cube = task.add(kit::box({0, 0, 0}, {30, 30, height}));
        task.wallThickness = 2;
        task.bottomMode = BottomMode::Open;
        task.run();
        ASSERT_EQ(task.results.at(0).code, DigEmptyBase::kHollowed);

        const kit::Triangles shell = kit::joined(kit::liveFaces(cube.mesh), task.results[0].wall);
        for (const double z : {0.001, 0.19, 0.20005, 0.21, 1.9}) {
            const kit::Section section = kit::sectionAt(shell, z);
            EXPECT_NEAR(section.area, 30 * 30 - 26 * 26, 0.5) << z;
            EXPECT_EQ(section.openEnds, 0) << z;
        }
        EXPECT_NEAR(kit::windingNumber(shell, {1, 15, 0.1f}), 1, 0.01);
        EXPECT_NEAR(kit::windingNumber(shell, {15, 15, 0.1f}), 0, 0.01);
    }
}

TEST(OpenBottom, TheSkirtMeetsTheWallInItsCorners) {
    // The wall's first layer is laid on the grid of its strips, and the skirt under it must take the same corners.
    const std::vector<std::pair<const char*, kit::Triangles>> shapes = {
        {"box", kit::box({0, 0, 0}, {30, 20, 7.3f})}, {"cylinder", kit::cylinder({0, 0, 0}, 15, 7.3f, 300)}};
    for (const auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        TaskProbe task;
        const ModelBase& model = task.add(shape);
        task.wallThickness = 2;
        task.bottomMode = BottomMode::Open;
        task.run();
        ASSERT_EQ(task.results.at(0).code, DigEmptyBase::kHollowed);

        std::set<std::array<float, 3>> wallCorners;
        for (const kit::Triangle& triangle : task.results[0].wall) {
            for (const FVector3D& corner : triangle) wallCorners.insert({corner.x, corner.y, corner.z});
        }
        // Between the cut and the wall's first layer, a step of 0.0001 mm above it, there are the skirt's corners only.
        int met = 0;
        for (const kit::Triangle& triangle : kit::liveFaces(model.mesh)) {
            for (const FVector3D& corner : triangle) {
                if (corner.z <= 0.2f || corner.z > 0.2002f) continue;
                EXPECT_TRUE(wallCorners.contains({corner.x, corner.y, corner.z})) << corner.x << " " << corner.y;
                ++met;
            }
        }
        EXPECT_GT(met, 0);
    }
}

TEST(OpenBottom, TheCutTheSkirtAndTheWallMeetAsBuilt) {
    // Closed with no seam to mend, and a floor that faces down all over. The fine cylinder's sides cross the plane at
    // heights that the interpolation misses by a float step, and at points closer together than the outline's joining
    // distance; so do the slivers round the cube's hole. The tilted figure-eight opens through two rings that meet. The
    // turned torus's cavity starts in a ring that runs out to a point and straight back. The cube's wall itself still
    // has strips that meet in seams for the wall's own safety net to close.
    const auto& fixtures = kit::hollowFixtures();
    const auto fixture = [&](const std::string& name) {
        const auto found = std::ranges::find(fixtures, name, &kit::SupportFixture::name);
        return found == fixtures.end() ? kit::Triangles() : found->make();
    };
    std::mt19937 turns = kit::turnsOf("torus", 23);
    const std::vector<std::tuple<const char*, kit::Triangles, float, float, bool>> cases = {
        {"figure-eight", kit::rotated(fixture("figure_eight"), {1, 0.4f, 0}, 17), 1.2f, 0.01f, true},
        {"cube with a hole", fixture("cube_with_hole"), 2, 0.01f, false},
        {"fine cylinder", kit::cylinder({0, 0, 0}, 4, 5, 2000), 2, 0.01f, true},
        {"turned torus", kit::randomlyTurned(fixture("torus"), turns), 1.2f, 0.3f, true}};
    for (const auto& [name, shape, wall, precision, wallAsBuilt] : cases) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(shape.empty());
        TaskProbe task;
        const ModelBase& model = task.add(shape);
        task.wallThickness = wall;
        task.precision = precision;
        task.bottomMode = BottomMode::Open;
        task.run();
        ASSERT_EQ(task.results.at(0).code, DigEmptyBase::kHollowed);
        ASSERT_TRUE(task.bottomOpened);

        const kit::Triangles faces = kit::liveFaces(model.mesh);
        int offThePlane = 0, floorFacingUp = 0;
        for (const kit::Triangle& triangle : faces) {
            offThePlane += static_cast<int>(std::ranges::count_if(triangle, [&](const FVector3D& corner) {
                return corner.z != task.bottomCutZ && std::abs(corner.z - task.bottomCutZ) < 1e-5f;
            }));
            const bool onPlate =
                std::ranges::all_of(triangle, [&](const FVector3D& c) { return c.z == model.minPnt.z; });
            if (onPlate && FVector3D::normal(triangle[0], triangle[1], triangle[2]).z >= 0) ++floorFacingUp;
        }
        EXPECT_EQ(offThePlane, 0);
        EXPECT_EQ(floorFacingUp, 0);
        EXPECT_TRUE(!wallAsBuilt || task.results[0].seamsAsBuilt == 0) << task.results[0].seamsAsBuilt;
        const kit::Triangles shell = kit::joined(faces, task.results[0].wall);
        EXPECT_EQ(kit::openEdgeCount(shell), 0);
        EXPECT_EQ(kit::coincidentFacePairs(shell), 0);
    }
}

TEST(OpenBottom, TakesAPlinthThatEndsWithinTheCutsReach) {
    // The plinth's top lies on the plane as far as the cut can tell, and goes onto it: the model stands on the cut.
    const kit::Triangles solid =
        kit::joined(kit::box({0, 0, 0}, {12, 12, 0.2005f}), kit::box({0, 0, 0.2005f}, {12, 12, 12}));
    TaskProbe task;
    const ModelBase& model = task.add(solid);
    task.bottomMode = BottomMode::Open;
    task.run();
    ASSERT_EQ(task.results.at(0).code, DigEmptyBase::kHollowed);
    const kit::Triangles shell = kit::joined(kit::liveFaces(model.mesh), task.results[0].wall);
    const kit::Section section = kit::sectionAt(shell, 0.1);
    EXPECT_NEAR(section.area, 12 * 12 - 9.6 * 9.6, 0.5);
    EXPECT_EQ(section.openEnds, 0);
}

/// The model and its wall after hollowing `shape` over an open bottom, whether or not the base was opened; empty, with
/// a failure, where it was not hollowed. Without a `precision`, at the task's own.
kit::Triangles hollowedOverAnOpenBottom(const kit::Triangles& shape, float wall,
                                        std::optional<float> precision = std::nullopt) {
    TaskProbe task;
    const ModelBase& model = task.add(shape);
    task.wallThickness = wall;
    if (precision) task.precision = *precision;
    task.bottomMode = BottomMode::Open;
    task.run();
    if (task.results.at(0).code != DigEmptyBase::kHollowed) {
        ADD_FAILURE() << "not hollowed: " << task.results[0].message;
        return {};
    }
    return kit::joined(kit::liveFaces(model.mesh), task.results[0].wall);
}

/// A solid of revolution through the points of `profile` (radius, height), from the bottom up, with flat ends.
kit::Triangles lathe(const std::vector<std::pair<float, float>>& profile, int sides) {
    const auto at = [&](std::size_t ring, int side) {
        const double turn = 2 * std::numbers::pi * side / sides;
        const auto [radius, z] = profile[ring];
        return FVector3D(static_cast<float>(radius * std::cos(turn)), static_cast<float>(radius * std::sin(turn)), z);
    };
    kit::Triangles faces;
    const FVector3D bottom(0, 0, profile.front().second), top(0, 0, profile.back().second);
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
            faces.push_back({at(ring, side), at(ring, next), at(ring + 1, next)});
            faces.push_back({at(ring, side), at(ring + 1, next), at(ring + 1, side)});
        }
        faces.push_back({bottom, at(0, next), at(0, side)});
        faces.push_back({top, at(profile.size() - 1, side), at(profile.size() - 1, next)});
    }
    return faces;
}

TEST(OpenBottom, ClosesTheCavityWhereItReachesBeyondTheOutlineOfTheCut) {
    // A foot 10 mm across up to the cut, under a body 50 mm across whose underside rises from the foot's top by
    // 0.0011 mm over 20 mm: at the wall's first height, a step of 0.0001 mm over the cut, the body is 13.6 mm across,
    // and the cavity 11.2 mm, wider than the foot's outline at the cut. Alone, and beside a box whose cavity opens
    // through its base. And a body 100 mm square on a plinth 20 mm square and 0.2 mm thick, turned so little that its
    // underside crosses the cut's reach: there the cavity at the first height crosses the plinth's outline.
    const kit::Triangles flatUnderside = lathe({{5, 0}, {5, 0.2f}, {25, 0.2011f}, {25, 8}}, 64);
    const kit::Triangles plinth = lathe({{14.142136f, 0}, {14.142136f, 0.2f}, {70.710678f, 0.2f}, {70.710678f, 10}}, 4);
    const std::vector<std::pair<const char*, kit::Triangles>> shapes = {
        {"alone", flatUnderside},
        {"beside a box", kit::joined(flatUnderside, kit::box({35, -10, 0}, {55, 10, 8}))},
        {"on a turned plinth", kit::rotated(plinth, {1, 0, 0}, 0.003)}};
    for (const auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        ASSERT_EQ(kit::openEdgeCount(shape), 0);
        const kit::Triangles shell = hollowedOverAnOpenBottom(shape, 1.2f);
        ASSERT_FALSE(shell.empty());
        EXPECT_EQ(kit::openEdgeCount(shell), 0);
        EXPECT_EQ(kit::coincidentFacePairs(shell), 0);
    }
}

TEST(OpenBottom, StandsTheBandsApartBelowAPointWhereTwoSolidsOfTheCutMeet) {
    // A body 100 mm square on a plinth 20 mm square whose top lies 0.0001 mm over the cut, turned a little about three
    // axes: the cut takes the plinth's lowest top corner onto its plane, and the body's underside round that corner
    // reaches below it, so that the outline at the cut is the plinth's and the underside's, meeting at the corner.
    // Bands down from both to one floor point had an edge of four faces there.
    const kit::Triangles plinth =
        lathe({{14.142136f, 0}, {14.142136f, 0.2001f}, {70.710678f, 0.2001f}, {70.710678f, 10}}, 4);
    const FVector3D axes[] = {{-0.524f, 0.088f, 0}, {-0.528f, -0.794f, 0}, {0.246f, 0.484f, 0}};
    for (const FVector3D& axis : axes) {
        SCOPED_TRACE(axis.x);
        const kit::Triangles shape = kit::placed(kit::rotated(plinth, axis, 0.014));
        const PlaneCut cut = CutBottom::facesAt(modelOf(shape)->mesh, 0.2f);
        std::vector<PlaneCutModelInterSeg> segments = cut.segments;
        Hollow::Paths outline;
        GenClosedPathsByNorm::GenExactClosedPaths(segments, outline);
        ASSERT_EQ(outline.size(), 2u);
        const std::set<std::pair<float, float>> plinthPoints = [&] {
            std::set<std::pair<float, float>> points;
            for (const FVector2D& point : outline[0]) points.emplace(point.x, point.y);
            return points;
        }();
        ASSERT_TRUE(std::ranges::any_of(outline[1], [&](const FVector2D& point) {
            return plinthPoints.contains({point.x, point.y});
        })) << "the rings of the outline no longer meet";

        const kit::Triangles shell = hollowedOverAnOpenBottom(shape, 2);
        ASSERT_FALSE(shell.empty());
        EXPECT_EQ(kit::openEdgeCount(shell), 0);
        EXPECT_EQ(kit::coincidentFacePairs(shell), 0);
    }
}

TEST(OpenBottom, KeepsACavityThatItClosesAWallAboveTheUnderside) {
    // The body of the test above: a foot 10 mm across under an underside that rises by 0.0011 mm from the foot to a
    // radius of 25 mm. Beyond the foot the cavity may come no nearer to the underside than most of a wall, as over a
    // closed bottom; each point of the cavity's surface there is measured straight up from the highest the underside
    // gets, which is no nearer than the underside itself.
    const kit::Triangles body = lathe({{5, 0}, {5, 0.2f}, {25, 0.2011f}, {25, 8}}, 64);
    constexpr float kWall = 1.2f, kUndersideTop = 0.2011f, kLeast = 0.7f * kWall;
    const std::pair<const char*, BottomMode> bottoms[] = {{"closed", BottomMode::Closed}, {"open", BottomMode::Open}};
    for (const auto& [name, bottom] : bottoms) {
        SCOPED_TRACE(name);
        TaskProbe task;
        task.add(body);
        task.wallThickness = kWall;
        task.bottomMode = bottom;
        task.run();
        ASSERT_EQ(task.results.at(0).code, DigEmptyBase::kHollowed) << task.results[0].message;
        int measured = 0, tooNear = 0;
        float lowest = INFINITY;
        // Points over each face, corners included: a flat cap has corners only on its rings.
        constexpr int kSteps = 8;
        for (const kit::Triangle& face : task.results[0].wall) {
            for (int i = 0; i <= kSteps; ++i) {
                for (int j = 0; i + j <= kSteps; ++j) {
                    const float a = static_cast<float>(i) / kSteps, b = static_cast<float>(j) / kSteps;
                    const FVector3D point = face[0] + (face[1] - face[0]) * a + (face[2] - face[0]) * b;
                    const float radius = std::hypot(point.x, point.y);
                    if (radius < 5.5f || radius > 23.5f) continue;  // over the foot, or in the cavity's side
                    ++measured;
                    lowest = std::min(lowest, point.z);
                    if (point.z - kUndersideTop < kLeast) ++tooNear;
                }
            }
        }
        EXPECT_GT(measured, 0);
        EXPECT_EQ(tooNear, 0) << "lowest point over the overhang at z = " << lowest;
    }
}

TEST(BasePieces, OpenUnderACavityOnlyWhereItLiesWhollyOverThem) {
    // Exact on the points: a ring a float step inside the outline lies over the base, one with a corner on it does
    // not; nor does a cavity that a hole of the base reaches into.
    const float in = std::nextafter(0.0f, 1.0f), edge = std::nextafter(20.0f, 0.0f);
    const auto square = [](float low, float high) {
        return BasePieces::Ring{{low, low}, {high, low}, {high, high}, {low, high}};
    };
    const kit::Triangles block = kit::box({0, 0, 0}, {20, 20, 8});
    const kit::Triangles pierced = kit::subtracted(block, kit::box({8, 8, -1}, {12, 12, 9}));
    const std::tuple<const char*, const kit::Triangles&, std::vector<BasePieces::Ring>, bool> cases[] = {
        {"inside", block, {square(2, 18)}, true},
        {"a float step inside", block, {square(in, edge)}, true},
        {"a corner on the outline", block, {{{0, 5}, {10, 2}, {10, 10}, {2, 10}}}, false},
        {"a side along the outline", block, {square(0, 10)}, false},
        {"crossing the outline", block, {square(-1, 10)}, false},
        {"outside", block, {square(25, 30)}, false},
        {"round the hole", pierced, {square(2, 18), square(7, 13)}, true},
        {"over the hole", pierced, {square(2, 18)}, false},
        {"touching the hole", pierced, {square(2, 18), square(8, 13)}, false},
    };
    for (const auto& [name, shape, cavity, opens] : cases) {
        SCOPED_TRACE(name);
        const BasePieces pieces(CutBottom::facesAt(modelOf(shape)->mesh, 0.2f));
        ASSERT_EQ(pieces.count(), 1u);
        EXPECT_EQ(pieces.openedBy(cavity), opens ? std::vector<std::uint32_t>{0} : std::vector<std::uint32_t>{});
    }
}

/// The model and its wall after hollowing `shape` at 2 mm with an open bottom; empty, with a failure, where the base
/// was not opened.
kit::Triangles openedAtTwoMillimetres(const kit::Triangles& shape) {
    TaskProbe task;
    const ModelBase& model = task.add(shape);
    task.wallThickness = 2;
    task.bottomMode = BottomMode::Open;
    task.run();
    if (task.results.at(0).code != DigEmptyBase::kHollowed || !task.bottomOpened) {
        ADD_FAILURE() << "the base was not opened";
        return {};
    }
    return kit::joined(kit::liveFaces(model.mesh), task.results[0].wall);
}

TEST(OpenBottom, OpensABaseWithAFlatFaceAtTheCut) {
    for (const auto& [name, shape] : basesWithAFaceAtTheCut()) {
        SCOPED_TRACE(name);
        const kit::Triangles shell = openedAtTwoMillimetres(shape);
        EXPECT_EQ(kit::openEdgeCount(shell), 0);
        EXPECT_EQ(kit::coincidentFacePairs(shell), 0);
        EXPECT_NEAR(kit::windingNumber(shell, {10, 10, 0.1f}), 0, 0.01);
    }
}

TEST(OpenBottom, FloorsOnceWhereTheSurfaceTouchesTheCutAlongAnEdge) {
    // Roofs of recesses in the underside that rise from an edge at the height of the cut: on that edge both faces stay,
    // and below it nothing is left. Cut there, two outlines met along the edge, and the skirt stood two bands back to
    // back on it and floored a recess. A slot open to the side, whose roof rises from the side's bottom edge, and a
    // pocket whose roof comes down to a ridge.
    const kit::Triangles block = kit::box({0, 0, 0}, {20, 20, 8});
    const auto roof = [](float fromY, float toY, float degrees, float ridgeY) {
        const kit::Triangles rising = kit::rotated(kit::box({8, fromY, -3}, {12, toY, 0}), {1, 0, 0}, degrees);
        return kit::translated(rising, {0, ridgeY, 0.2f});
    };
    const kit::Triangles slot = kit::subtracted(block, roof(-3, 8, 10, 0));
    const kit::Triangles pocket = kit::subtracted(kit::subtracted(block, roof(-1, 6, 10, 10)), roof(-6, 1, -10, 10));
    const std::tuple<const char*, kit::Triangles, std::size_t, std::vector<FVector3D>> cases[] = {
        {"slot", slot, 1, {{10, 2, 0.1f}}}, {"pocket", pocket, 2, {{10, 7, 0.1f}, {10, 13, 0.1f}}}};
    for (const auto& [name, shape, rings, inRecess] : cases) {
        SCOPED_TRACE(name);
        Hollow::Paths paths;
        std::vector<fIndex_t> deleted;
        std::vector<FVector3D> kept;
        CutBottom::Cut(modelOf(shape).get(), 0.2f, paths, deleted, kept, /*pathsOnly=*/true);
        EXPECT_EQ(paths.size(), rings);
        const double area = std::accumulate(paths.begin(), paths.end(), 0.0, [](double sum, const auto& path) {
            return sum + VexaMathHelper::area(path);
        });
        // Just above the plane, a sliver 0.0006 mm wide stands beside the edge.
        EXPECT_NEAR(area, kit::sectionAt(shape, 0.2001).area, 0.01);

        const kit::Triangles shell = openedAtTwoMillimetres(shape);
        EXPECT_EQ(kit::openEdgeCount(shell), 0);
        EXPECT_EQ(kit::coincidentFacePairs(shell), 0);
        for (const FVector3D& point : inRecess) EXPECT_NEAR(kit::windingNumber(shell, point), 0, 0.01) << "floored";
        EXPECT_NEAR(kit::windingNumber(shell, {1, 1, 0.1f}), 1, 0.01) << "no skirt";
    }
}

/// A block 8 mm tall on a grid of 5 mm cells, whose underside passes through `heights` (by x, then y), each cell split
/// along one diagonal or the other by turns.
kit::Triangles blockOverHeights(const std::vector<std::vector<float>>& heights) {
    constexpr float kCell = 5, kTop = 8;
    const int n = static_cast<int>(heights.size()) - 1;
    const auto under = [&](int i, int j) { return FVector3D(i * kCell, j * kCell, heights[i][j]); };
    const auto over = [&](int i, int j) { return FVector3D(i * kCell, j * kCell, kTop); };
    kit::Triangles faces;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if ((i + j) % 2 == 0) {
                faces.push_back({under(i, j), under(i + 1, j + 1), under(i + 1, j)});
                faces.push_back({under(i, j), under(i, j + 1), under(i + 1, j + 1)});
            } else {
                faces.push_back({under(i, j), under(i, j + 1), under(i + 1, j)});
                faces.push_back({under(i + 1, j), under(i, j + 1), under(i + 1, j + 1)});
            }
            faces.push_back({over(i, j), over(i + 1, j), over(i + 1, j + 1)});
            faces.push_back({over(i, j), over(i + 1, j + 1), over(i, j + 1)});
        }
    }
    const auto side = [&](std::pair<int, int> a, std::pair<int, int> b) {
        faces.push_back({under(a.first, a.second), under(b.first, b.second), over(b.first, b.second)});
        faces.push_back({under(a.first, a.second), over(b.first, b.second), over(a.first, a.second)});
    };
    for (int k = 0; k < n; ++k) {
        side({k, 0}, {k + 1, 0});
        side({n, k}, {n, k + 1});
        side({k + 1, n}, {k, n});
        side({0, k + 1}, {0, k});
    }
    return faces;
}

TEST(OpenBottom, FramesAnOutlineWherePointsOfTheCutHaveSeveralWaysOut) {
    // The underside comes down onto the plane of the cut at grid points and along edges between them, between cells
    // that rise above the plane and cells that reach below it or lie in it. At (10, 10) four sides of the outline meet.
    // Chained by the faces' normals, the outline repeated points, left sides out and took others that no face has,
    // and the skirt stood on those.
    const float on = 0.2f, up = 0.6f;
    const kit::Triangles shape = blockOverHeights({{0, 0, 0, 0, 0, 0},
                                                   {0, on, up, on, on, 0},
                                                   {0, 0, on, on, 0, 0},
                                                   {0, 0, up, on, up, 0},
                                                   {0, up, on, on, 0, 0},
                                                   {0, 0, 0, 0, 0, 0}});
    ASSERT_TRUE(kit::isClosed(shape));
    const auto model = modelOf(shape);
    PlaneCut cut = CutBottom::facesAt(model->mesh, on);
    // Each side of the outline is a segment of the cut, run the way it runs, and each segment is one side.
    using Side = std::array<float, 4>;
    std::multiset<Side> segments, sides;
    for (const PlaneCutModelInterSeg& segment : cut.segments) {
        if (segment.a != segment.b)
            segments.insert({segment.from().x, segment.from().y, segment.to().x, segment.to().y});
    }
    Hollow::Paths rings;
    GenClosedPathsByNorm::GenExactClosedPaths(cut.segments, rings);
    double area = 0;
    for (const auto& ring : rings) {
        for (std::size_t k = 0; k + 1 < ring.size(); ++k)
            sides.insert({ring[k].x, ring[k].y, ring[k + 1].x, ring[k + 1].y});
        area += VexaMathHelper::area(ring);
    }
    EXPECT_EQ(sides, segments);
    EXPECT_NEAR(area, kit::sectionAt(shape, on + 1e-6).area, 0.001);

    const kit::Triangles shell = openedAtTwoMillimetres(shape);
    EXPECT_EQ(kit::unpairedRunCount(shell), 0);
    EXPECT_EQ(kit::coincidentFacePairs(shell), 0);
    EXPECT_NEAR(kit::windingNumber(shell, {5, 10, 0.1f}), 0, 0.01) << "a recess floored";
    EXPECT_NEAR(kit::windingNumber(shell, {1, 1, 0.1f}), 1, 0.01) << "no skirt";
}

TEST(OpenBottom, KeepsAThinSpikeOfTheCavityAsBuilt) {
    // A plate lying on its counterbores: where the inset round a counterbore meets the straight inset of the side, the
    // cavity's first ring runs out to a point and back a few grid steps apart, and the wall and the skirt meet along
    // both sides of that spike as built.
    kit::Triangles plate = kit::box({-30, -20, 0}, {30, 20, 8});
    for (const float x : {-22.0f, 22.0f}) {
        for (const float y : {-12.0f, 12.0f}) {
            plate = kit::subtracted(plate, kit::cylinder({x, y, -1}, 4.2f, 6, 32));
            plate = kit::subtracted(plate, kit::cylinder({x, y, 4}, 2.2f, 5, 24));
        }
    }
    const kit::Triangles shell = openedAtTwoMillimetres(plate);
    EXPECT_EQ(kit::openEdgeCount(shell), 0);
    EXPECT_EQ(kit::coincidentFacePairs(shell), 0);
}

TEST(OpenBottom, LeavesACupAsThickAsTheWallSolidHoweverFinelyItIsCut) {
    // A cup of 120 segments whose side and floor are each one wall thick. Over the open bottom, the window's first
    // layer took its copies below for a roomy layer, and kept the slivers that rounding left between the floor's inset
    // and the bore: a wall a grid unit thick at the bottom of a cavity with no room. A side half a millimetre thicker
    // leaves room.
    const auto cup = [](float wall) {
        return kit::subtracted(kit::cylinder({0, 0, 0}, 29.6f, 10, 120),
                               kit::cylinder({0, 0, wall}, 29.6f - wall, 11, 120));
    };
    const std::tuple<const char*, float, bool> cases[] = {{"one wall thick", 2, false}, {"thicker", 2.5f, true}};
    for (const auto& [name, side, hasCavity] : cases) {
        SCOPED_TRACE(name);
        TaskProbe task;
        const ModelBase& model = task.add(cup(side));
        task.wallThickness = 2;
        task.precision = 0.3f;
        task.bottomMode = BottomMode::Open;
        task.run();
        EXPECT_EQ(task.results.at(0).code == DigEmptyBase::kHollowed, hasCavity);
        if (!hasCavity) continue;
        const kit::Triangles shell = kit::joined(kit::liveFaces(model.mesh), task.results[0].wall);
        EXPECT_EQ(kit::coincidentFacePairs(shell), 0);
        EXPECT_EQ(kit::unpairedRunCount(shell), 0);
    }
}

TEST(OpenBottom, StandsNoSkirtOnARingOfTheCavityThatEnclosesNothing) {
    // Each leg is exactly two walls thick at its foot, and thicker above: the cavity starts as a line in each leg.
    const kit::Triangles shell = hollowedOverAnOpenBottom(kit::arch(), 3, 0.3f);
    ASSERT_FALSE(shell.empty());
    EXPECT_EQ(kit::coincidentFacePairs(shell), 0);
    EXPECT_EQ(kit::unpairedRunCount(shell), 0);
}

TEST(OpenBottom, FramesAnOutlineThatPassesThroughAPointTwice) {
    // Two cubes touch along an upright edge: a walk round their outline may come back to where it set out only after
    // going round the other cube.
    const auto& fixtures = kit::hollowFixtures();
    const auto cubes = std::ranges::find(fixtures, std::string("cubes_on_an_edge"), &kit::SupportFixture::name);
    ASSERT_NE(cubes, fixtures.end());
    TaskProbe task;
    const ModelBase& model = task.add(cubes->make());
    task.wallThickness = 2;
    task.bottomMode = BottomMode::Open;
    task.run();
    ASSERT_EQ(task.results.at(0).code, DigEmptyBase::kHollowed);

    ASSERT_EQ(task.bottomCutPaths.size(), 2u);
    for (const auto& path : task.bottomCutPaths) {
        EXPECT_TRUE(std::ranges::adjacent_find(path) == path.end());
        EXPECT_NEAR(VexaMathHelper::area(path), 100, 1e-3);
    }
    const kit::Triangles shell = kit::joined(kit::liveFaces(model.mesh), task.results[0].wall);
    EXPECT_EQ(kit::coincidentFacePairs(shell), 0);
    EXPECT_EQ(kit::unpairedRunCount(shell), 0);
}

TEST(OpenBottom, StandsNoSkirtAlongAStretchThatTheCavitysRingsRunBothWays) {
    // The layers a wall above the cut cut the cavity's first ring along the upper slit, and over a stretch the rings on
    // both sides of that cut share their points: a skirt on each would be two faces lying on each other.
    TaskProbe task;
    const ModelBase& model = task.add(slit_block::triangles());
    task.wallThickness = 2;
    task.precision = 0.3f;
    task.bottomMode = BottomMode::Open;
    task.run();
    ASSERT_EQ(task.results.at(0).code, DigEmptyBase::kHollowed);
    ASSERT_TRUE(task.bottomOpened);
    const kit::Triangles shell = kit::joined(kit::liveFaces(model.mesh), task.results[0].wall);
    EXPECT_EQ(kit::unpairedRunCount(shell), 0);
    EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(shell), 0);
}

TEST(OpenBottomFloor, EachTriangleTurnsInTheOutputAsOnTheFloorsGrid) {
    // Runs of three points that turn by a few millionths of a mm, as a scan's outline has them: on a grid of 0.00001 mm
    // the first turns the other way, and a floor triangle put back onto its float corners would lie on its neighbour.
    // Far from the origin, fewer grid points are floats.
    const std::vector<std::vector<FVector2D>> slivers = {
        {{-8.7925005f, -4.597785f}, {-8.78998089f, -4.59892321f}, {-8.78759861f, -4.5999999f}},
        {{-9.25f, -4.38307428f}, {-9.24551582f, -4.38525915f}, {-9.23065758f, -4.39249849f}},
        {{2.45750046f, 7.98452663f}, {2.45529914f, 7.98473454f}, {2.34515023f, 7.99514961f}},
        {{300.000031f, 120.000008f}, {300.002502f, 120.001007f}, {300.005005f, 120.002014f}},
    };
    for (const std::vector<FVector2D>& sliver : slivers) {
        for (const bool reversed : {false, true}) {
            std::vector<std::vector<FVector2D>> rings{sliver};
            if (reversed) std::ranges::reverse(rings[0]);
            const double scale = floorScaleOf(rings);
            for (FVector2D& point : rings[0]) point = onFloorGrid(point, scale);
            VertexElements mesh;
            appendFloor(mesh, rings, 0, scale);
            const kit::Triangles floor = kit::liveFaces(mesh);
            ASSERT_EQ(floor.size(), 1u);
            std::array<PairInt, 3> corners;
            for (int k = 0; k < 3; ++k) {
                const FVector2D corner(floor[0][k].x, floor[0][k].y);
                corners[k] = toGrid(corner, scale);
                EXPECT_EQ(fromGrid(corners[k], scale), corner) << "a corner off the floor's grid";
            }
            EXPECT_EQ(turnSign(corners[0], corners[1], corners[2]), -1) << "a floor triangle facing up";
        }
    }
}

TEST(OpenBottomFloor, LaysNoFaceOfPointsInLineOnTheWallsGrid) {
    // The cavity's side runs along a diagonal of the wall's grid in uneven steps: its points lie in line there, but
    // not quite on the floor's grid, and three of them would make a face that placing the model could turn over.
    constexpr float kStep = 0.002f;  // mm, the wall's grid
    constexpr int kSteps[] = {1, 2, 3, 1, 5, 2, 1, 4};
    std::vector<FVector2D> cavity;
    for (int along = 0, k = 0; along < 10000; along += kSteps[k++ % std::size(kSteps)]) {
        cavity.emplace_back(-10.3f + along * kStep, 9.1f - along * kStep);
    }
    cavity.emplace_back(9.7f, -10.9f);
    cavity.emplace_back(9.7f, 9.1f);
    std::vector<std::vector<FVector2D>> rings = {{{-20.f, -20.f}, {20.f, -20.f}, {20.f, 20.f}, {-20.f, 20.f}}, cavity};
    const double scale = floorScaleOf(rings);
    for (auto& ring : rings) {
        for (FVector2D& point : ring) point = onFloorGrid(point, scale);
    }
    VertexElements mesh;
    appendFloor(mesh, rings, 0, scale);

    double area = 0;
    int nearlyFlat = 0;
    for (const auto& [a, b, c] : kit::liveFaces(mesh)) {  // facing down
        area += VexaMathHelper::area(std::vector<FVector2D>{{c.x, c.y}, {b.x, b.y}, {a.x, a.y}});
        if (mayTurnOver(c, b, a, kPlacingDrift)) ++nearlyFlat;
    }
    EXPECT_EQ(nearlyFlat, 0);
    EXPECT_NEAR(area, 40 * 40 - 20 * 20 / 2, 1e-3);
    // Its only open edges are the rings' sides, where the bands stand.
    EXPECT_EQ(kit::openEdgeCount(kit::liveFaces(mesh)), static_cast<int>(rings[0].size() + rings[1].size()));
}

}  // namespace
