#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/hollowing/hollowing_job.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shared_pool.h"
#include "tests/kit/support_fixtures.h"

namespace {

/// The x at which a line along x enters and leaves the solid, ascending.
std::vector<double> crossingsAlongX(const kit::Triangles& faces, double y, double z) {
    std::vector<double> crossings;
    for (const kit::Triangle& face : faces) {
        double weights[3], sum = 0, x = 0;
        for (int k = 0; k < 3; ++k) {
            const FVector3D &a = face[(k + 1) % 3], &b = face[(k + 2) % 3];
            sum += weights[k] = (a.y - y) * (b.z - z) - (a.z - z) * (b.y - y);
            x += weights[k] * face[k].x;
        }
        if (std::ranges::all_of(weights, [&](double weight) { return weight * sum > 0; })) crossings.push_back(x / sum);
    }
    std::ranges::sort(crossings);
    return crossings;
}

/// The block of the tests, but the half of its base beyond x = 0 rises to `rise` (mm) at x = 15.
kit::Triangles kinkedBlock(float rise) {
    const auto at = [](float x, float y, float z) { return FVector3D(x, y, z); };
    const FVector2D profile[] = {{-15, 0}, {0, 0}, {15, rise}, {15, 10}, {-15, 10}};  // (x, z), round the side
    kit::Triangles faces;
    for (int k = 0; k < 5; ++k) {
        const FVector2D &a = profile[k], &b = profile[(k + 1) % 5];
        faces.push_back({at(a.x, -15, a.y), at(b.x, -15, b.y), at(b.x, 15, b.y)});
        faces.push_back({at(a.x, -15, a.y), at(b.x, 15, b.y), at(a.x, 15, a.y)});
        if (k >= 1 && k <= 3) {
            for (const float y : {-15.f, 15.f})
                faces.push_back({at(profile[0].x, y, profile[0].y), at(a.x, y, a.y), at(b.x, y, b.y)});
        }
    }
    // Convex: each face looks away from the middle.
    const FVector3D middle(0, 0, 5);
    for (kit::Triangle& face : faces) {
        const FVector3D normal = FVector3D::crossProduct(face[1] - face[0], face[2] - face[0]);
        if (FVector3D::dotProduct(normal, face[0] - middle) < 0) std::swap(face[1], face[2]);
    }
    return faces;
}

constexpr float kUprightFoot = 0.05f;  // mm

/// A block `half` (mm) to each side of the middle and 10 high, on a foot 0.2 mm high whose bottom is `base`: convex
/// and counter-clockwise round the middle. The foot's side stands upright for its first 0.05 mm, so that it meets the
/// base at the base's rim, where a side leaning out from it would face down and be base as far as it lies low.
kit::Triangles blockOnAFlatFoot(float half, std::vector<FVector2D> base) {
    // Round the side, the corners of both rings follow each other by their angle from the top's first corner.
    const auto angle = [](const FVector2D& p) {
        return std::fmod(std::atan2(p.y, p.x) - std::numbers::pi / 4 + 2 * std::numbers::pi, 2 * std::numbers::pi);
    };
    std::ranges::rotate(base, std::ranges::min_element(base, {}, angle));
    const std::vector<FVector2D> top = {{half, half}, {-half, half}, {-half, -half}, {half, -half}};
    const auto lower = [&](std::size_t i, float z = kUprightFoot) { return FVector3D(base[i % base.size()], z); };
    const auto upper = [&](std::size_t j, float z) { return FVector3D(top[j % top.size()], z); };
    // The angle of the corner after corner k, a full turn on past the last one.
    const auto next = [&](const std::vector<FVector2D>& ring, std::size_t k) {
        return k + 1 == ring.size() ? angle(ring.front()) + 2 * std::numbers::pi : angle(ring[k + 1]);
    };
    kit::Triangles faces;
    for (std::size_t i = 0, j = 0; i < base.size() || j < top.size();) {
        if (j == top.size() || (i < base.size() && next(base, i) < next(top, j))) {
            faces.push_back({lower(i), lower(i + 1), upper(j, 0.2f)});
            ++i;
        } else {
            faces.push_back({lower(i), upper(j + 1, 0.2f), upper(j, 0.2f)});
            ++j;
        }
    }
    for (std::size_t k = 0; k < 4; ++k) {
        faces.push_back({upper(k, 0.2f), upper(k + 1, 0.2f), upper(k + 1, 10)});
        faces.push_back({upper(k, 0.2f), upper(k + 1, 10), upper(k, 10)});
    }
    for (std::size_t i = 0; i < base.size(); ++i) {
        faces.push_back({lower(i, 0), lower(i + 1, 0), lower(i + 1)});
        faces.push_back({lower(i, 0), lower(i + 1), lower(i)});
    }
    for (std::size_t k = 2; k < base.size(); ++k) faces.push_back({lower(0, 0), lower(k, 0), lower(k - 1, 0)});
    faces.push_back({upper(0, 10), upper(1, 10), upper(2, 10)});
    faces.push_back({upper(0, 10), upper(2, 10), upper(3, 10)});
    return faces;
}

/// Counter-clockwise.
std::vector<FVector2D> square(float half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

/// The square `half` (mm) to each side of the middle, less its corners beyond |x| + |y| = `reach`.
std::vector<FVector2D> cornersCut(float half, float reach) {
    std::vector<FVector2D> outline;
    for (const FVector2D& corner : square(half)) {
        const FVector2D inward(corner.x > 0 ? -1.f : 1.f, corner.y > 0 ? -1.f : 1.f);
        const float cut = 2 * half - reach;
        // Counter-clockwise, the side up to a corner runs along y where its x and y have the same sign.
        const bool reachedAlongY = (corner.x > 0) == (corner.y > 0);
        const FVector2D alongX(inward.x * cut, 0), alongY(0, inward.y * cut);
        outline.push_back(corner + (reachedAlongY ? alongY : alongX));
        outline.push_back(corner + (reachedAlongY ? alongX : alongY));
    }
    return outline;
}

/// A block 30 x 20 x 10 mm whose underside is a dome of radius 2 m on a grid of 60 x 40 cells, turned by a fortieth of
/// a degree, centred and standing on z = 0: round the middle its base lies within the flat base's height, but not at
/// one height.
kit::Triangles tiltedDome() {
    constexpr double kRadius = 2000, kLength = 30, kDepth = 20, kHeight = 10;
    constexpr int kCellsX = 60, kCellsY = 40;
    constexpr double kTilt = 0.02479630577035955, kYaw = 65.28490976634873, kAxis = 4.191376107535639;  // deg, rad
    const auto base = [&](int i, int j) {
        const double x = -kLength / 2 + kLength * i / kCellsX, y = -kDepth / 2 + kDepth * j / kCellsY;
        return FVector3D(static_cast<float>(x), static_cast<float>(y),
                         static_cast<float>((x * x + y * y) / (2 * kRadius)));
    };
    const auto top = [](const FVector3D& point) { return FVector3D(point.x, point.y, static_cast<float>(kHeight)); };
    kit::Triangles solid;
    for (int i = 0; i < kCellsX; ++i) {
        for (int j = 0; j < kCellsY; ++j) {
            const FVector3D a = base(i, j), b = base(i + 1, j), c = base(i + 1, j + 1), d = base(i, j + 1);
            solid.push_back({a, c, b});
            solid.push_back({a, d, c});
        }
    }
    std::vector<std::pair<int, int>> rim;
    for (int i = 0; i < kCellsX; ++i) rim.emplace_back(i, 0);
    for (int j = 0; j < kCellsY; ++j) rim.emplace_back(kCellsX, j);
    for (int i = kCellsX; i > 0; --i) rim.emplace_back(i, kCellsY);
    for (int j = kCellsY; j > 0; --j) rim.emplace_back(0, j);
    const FVector3D centre(0, 0, static_cast<float>(kHeight));
    for (std::size_t k = 0; k < rim.size(); ++k) {
        const FVector3D p = base(rim[k].first, rim[k].second);
        const FVector3D q = base(rim[(k + 1) % rim.size()].first, rim[(k + 1) % rim.size()].second);
        solid.push_back({p, q, top(q)});
        solid.push_back({p, top(q), top(p)});
        solid.push_back({centre, top(p), top(q)});
    }
    // Tilted about a level axis, then turned about the vertical one.
    const FVector3D axis(static_cast<float>(std::cos(kAxis)), static_cast<float>(std::sin(kAxis)), 0);
    return kit::placed(kit::rotated(kit::rotated(std::move(solid), axis, kTilt), {0, 0, 1}, kYaw));
}

class Honeycomb : public testing::TestWithParam<InfillKind> {
protected:
    static HollowingOutcome hollow(const kit::Triangles& solid, HollowingSettings settings) {
        settings.precision = 0.01f;
        const auto job = HollowingJob::Create({modelOf(solid).get()}, settings);
        job->digEmpty();
        job->waitForEnd();
        return std::move(job->takeOutcomes().at(0));
    }
    static kit::Triangles facesOf(const HollowingOutcome& outcome) {
        if (!outcome.model) throw std::runtime_error(outcome.message);
        return kit::translated(kit::liveFaces(outcome.model->mesh), outcome.model->getOffset());
    }

    const kit::SharedPool pool{4};
    const kit::Triangles block = kit::box({-15, -15, 0}, {15, 15, 10});
    /// Near the middle, a row of cells has its centres at this y.
    const double row = GetParam() == InfillKind::HexColumns ? -3 : 0;
};

}  // namespace

TEST_P(Honeycomb, WallsAreAsThickAsTheGapAndSideHolesLeadThroughAllOfARow) {
    for (const bool openBottom : {false, true}) {
        for (const bool sideHoles : {false, true}) {
            SCOPED_TRACE(testing::Message() << "open " << openBottom << ", holes " << sideHoles);
            const HollowingOutcome outcome = hollow(
                block, {.openBottom = openBottom, .infill = GetParam(), .columnGap = 0.9f, .sideHoles = sideHoles});
            const kit::Triangles faces = facesOf(outcome);
            EXPECT_TRUE(kit::isClosed(faces));
            EXPECT_EQ(outcome.trapsResin, !openBottom);

            const std::vector<double> walls = crossingsAlongX(faces, row + 0.013, 4.01);
            ASSERT_GE(walls.size(), 10u);
            for (std::size_t k = 2; k + 2 < walls.size(); k += 2) EXPECT_NEAR(walls[k + 1] - walls[k], 0.9, 0.01);
            EXPECT_EQ(crossingsAlongX(faces, row + 0.013, 6.01).size(), sideHoles ? 4 : walls.size());
            EXPECT_EQ(crossingsAlongX(faces, row + 0.013, 0.01).size(), openBottom ? walls.size() : 2);
        }
    }
}

TEST_P(Honeycomb, ColumnsEndAtTheirHeightAndSideHolesFollowTheirSpacing) {
    const kit::Triangles tall = kit::box({-15, -15, 0}, {15, 15, 30});
    const kit::Triangles faces = facesOf(hollow(tall, {.infill = GetParam(), .sideHoleSize = 9, .columnHeight = 20}));
    const std::size_t walls = crossingsAlongX(faces, row + 0.013, 13.01).size();
    ASSERT_GE(walls, 10u);
    // Holes lie every 9 mm from the bottom, as far as the columns reach; above them the model is solid.
    EXPECT_EQ(crossingsAlongX(faces, row + 0.013, 6.01).size(), walls);
    EXPECT_EQ(crossingsAlongX(faces, row + 0.013, 9.01).size(), 4u);
    EXPECT_EQ(crossingsAlongX(faces, row + 0.013, 18.01).size(), 4u);
    EXPECT_EQ(crossingsAlongX(faces, row + 0.013, 25).size(), 2u);

    EXPECT_THAT(hollow(tall, {.infill = GetParam(), .columnHeight = 2}).message, testing::HasSubstr("higher"));

    // By default they reach the top, whatever the model's height.
    EXPECT_EQ(crossingsAlongX(facesOf(hollow(tall, {.infill = GetParam()})), row + 0.013, 25).size(), walls);
}

TEST_P(Honeycomb, SideHolesCutByFloorsAndCeilingsLeaveNoLeak) {
    const kit::Triangles ball = kit::sphere({0, 0, 13}, 13, 24);
    const kit::Triangles faces = facesOf(hollow(ball, {.infill = GetParam()}));
    // A leak shows as a winding number that is no integer.
    for (const float z : {5.9f, 6.2f, 12.1f, 17.8f, 18.1f}) {
        for (float x = -9.03f; x < 9; x += 3) {
            for (float y = -9.01f; y < 9; y += 3) {
                const double winding = kit::windingNumber(faces, {x, y, z});
                ASSERT_NEAR(winding, winding > 0.5, 1e-4) << x << " " << y << " " << z;
            }
        }
    }
}

TEST_P(Honeycomb, ALayerARoundingOffABoresCentreLeavesNoFaceWithoutArea) {
    // On the plate the layer and the bore's centre are one height, and the band ending at that layer kept both.
    struct Case {
        const char* name;
        kit::Triangles solid;
        HollowingSettings settings;
    };
    const std::vector<Case> cases = {
        // The layers are laid out from the middle of the model, and one of them falls a rounding off the centre of
        // the bore 30 mm up.
        {"closed", kit::box({-5, -4, 0}, {5, 4, 60}), {.wallThickness = 1.2f}},
        // Spread from the cut of the open bottom, a layer falls a rounding off the bore 6 mm up.
        {"open", kit::box({-10, -6, 0}, {10, 6, 11.8f}), {.wallThickness = 2, .openBottom = true}},
    };
    const auto withoutArea = [](const kit::Triangle& face) {
        return face[0] == face[1] || face[1] == face[2] || face[2] == face[0];
    };
    for (Case c : cases) {
        c.settings.infill = GetParam();
        const kit::Triangles faces = facesOf(hollow(c.solid, c.settings));
        EXPECT_TRUE(kit::isClosed(faces)) << c.name;
        EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(faces), 0) << c.name;
        EXPECT_EQ(std::ranges::count_if(faces, withoutArea), 0) << c.name;
    }
}

TEST_P(Honeycomb, ACellOverABaseThatIsNotFlatRisesClearOfItsFaces) {
    // Round a foot, the base keeps the model's own points up to the flat base's height above the foot, and the
    // cell's first band, widening towards the layer above, passed through a face of it.
    const kit::Triangles faces = facesOf(hollow(tiltedDome(), {.openBottom = true, .infill = GetParam()}));
    EXPECT_TRUE(kit::isClosed(faces));
    kit::Triangles low;
    std::ranges::copy_if(faces, std::back_inserter(low), [](const kit::Triangle& face) {
        return std::min({face[0].z, face[1].z, face[2].z}) < 0.25f;
    });
    EXPECT_EQ(kit::crossingFacePairs(low), 0);
}

TEST_P(Honeycomb, OnlyAFlatBaseIsOpenedAndItsThroughHoleStays) {
    const HollowingSettings open{.openBottom = true, .infill = GetParam()};
    // Cells rise from the lowest point. Off the flat base the model's bottom lies higher, up to 0.3 mm here, and a cell
    // there would hang below it, its walls through the bottom. The rising half is flat base as far as it lies within
    // 0.02 mm of the lowest point, to x = 1.
    const float flatTo = 15 * 0.02f / 0.3f;
    const kit::Triangles kinked = kinkedBlock(0.3f);
    ASSERT_TRUE(kit::isClosed(kinked));
    const HollowingOutcome halfOpen = hollow(kinked, open);
    EXPECT_THAT(halfOpen.message, testing::HasSubstr("where the base is not flat, lying more than 0.02 mm"));
    const kit::Triangles cells = facesOf(halfOpen);
    EXPECT_TRUE(kit::isClosed(cells));
    // The rising half is remade whole, up to where it meets the model's side 0.3 mm up, and meets it as built.
    EXPECT_EQ(halfOpen.openEdges, 0u);
    EXPECT_EQ(halfOpen.seamsMended, 0u);
    // Just above the lowest point the line meets cell walls under the flat half, and nothing but the model beyond.
    const std::vector<double> walls = crossingsAlongX(cells, row + 0.013, 0.05);
    ASSERT_GE(walls.size(), 4u);
    EXPECT_NEAR(walls.front(), -15, 1e-3);
    // The base remade round a foot there has the foot's corners at the lowest point, at most 0.02 mm below the
    // model's bottom, and lies as much lower.
    EXPECT_GT(walls.back(), 15 * 0.05 / 0.3 - 1e-3);
    EXPECT_LT(walls.back(), 15 * (0.05 + 0.02) / 0.3);
    EXPECT_LT(walls[walls.size() - 2], flatTo);

    kit::Triangles ring = kit::torus({0, 0, 3}, 11, 8, 16);
    for (kit::Triangle& face : ring) {
        for (FVector3D& corner : face) corner.z = std::max(corner.z, 0.f);
    }
    const kit::Triangles faces = facesOf(hollow(ring, open));
    EXPECT_LT(kit::volume(faces), 0.9 * kit::volume(ring));
    EXPECT_NEAR(kit::windingNumber(faces, {0, 0, 0.05f}), 0, 1e-4);
}

TEST_P(Honeycomb, AFootRoundAHoleOfTheBaseGetsNoCell) {
    // Holes straight through, spread so that some lie, with the wall round them, inside the foot of one column. A
    // cell there would have no wall round the hole, and its top would lie across it.
    kit::Triangles holes;
    for (int k = 0; k < 10; ++k) {
        for (int j = 0; j < 3; ++j) {
            const float x = -16 + 3.5f * static_cast<float>(k), y = -5 + 4.5f * static_cast<float>(j);
            holes = kit::joined(holes, kit::box({x, y, -1}, {x + 0.5f, y + 0.5f, 11}));
        }
    }
    const kit::Triangles slab = kit::subtracted(kit::box({-20, -20, 0}, {20, 20, 10}), holes);
    ASSERT_TRUE(kit::isClosed(slab));
    const HollowingOutcome outcome = hollow(slab, {.wallThickness = 1.2f, .openBottom = true, .infill = GetParam()});
    ASSERT_TRUE(outcome.model) << outcome.message;
    EXPECT_EQ(outcome.openEdges, 0u);
    EXPECT_TRUE(kit::isClosed(facesOf(outcome)));
    // The columns left solid there are named, as those off the flat base or on its rim are.
    EXPECT_THAT(outcome.message, testing::HasSubstr("round a hole"));
}

TEST_P(Honeycomb, NoCellOpensIntoAGrooveRoundTheBaseBelowTheCut) {
    // A groove 3 mm deep along one side, 0.05 to 0.15 mm up: the base under it is flat and whole, and the outline
    // at the cut, 0.2 mm up, runs outside it, so feet within the wall of that outline reach over the groove.
    const kit::Triangles grooved =
        kit::subtracted(kit::box({-20, -20, 0}, {20, 20, 10}), kit::box({-21, -21, 0.05f}, {-17, 21, 0.15f}));
    ASSERT_TRUE(kit::isClosed(grooved));
    const HollowingOutcome outcome = hollow(grooved, {.wallThickness = 1.2f, .openBottom = true, .infill = GetParam()});
    ASSERT_TRUE(outcome.model) << outcome.message;
    const kit::Triangles faces = facesOf(outcome);
    // The groove stays outside the model: a cell's wall across it would leave a winding number of -1 between them.
    int solid = 0;
    for (const float x : {-19.5f, -18.7f, -18.2f, -17.5f}) {
        for (float y = -18.03f; y < 18; y += 1) solid += std::abs(kit::windingNumber(faces, {x, y, 0.1f})) > 0.5;
    }
    EXPECT_EQ(solid, 0);
}

TEST_P(Honeycomb, AFootThatMeetsTheRimOfTheBaseGetsNoCell) {
    // The outline at the cut, less the wall, lies on the base, and the rim of the base touches it. A cell there would
    // stand with its wall on the model's side, and the base round it would split the rim where the side has no point.
    const HollowingSettings open{.wallThickness = 2, .openBottom = true, .infill = GetParam()};
    const float inside = 15 - open.wallThickness;
    for (const auto& [name, base] : {
             std::pair("the outer row runs along the rim", square(inside)),
             {"the corners lie on the rim", cornersCut(15, 2 * inside)},
             {"the corners poke through the rim", cornersCut(15, 2 * inside - 0.05f)},
         }) {
        SCOPED_TRACE(name);
        const kit::Triangles block = blockOnAFlatFoot(15, base);
        ASSERT_TRUE(kit::isClosed(block));
        const HollowingOutcome outcome = hollow(block, open);
        EXPECT_THAT(outcome.message, testing::HasSubstr("at the rim of the base"));
        EXPECT_EQ(outcome.openEdges, 0u);
        EXPECT_TRUE(kit::isClosed(facesOf(outcome)));
    }
    // On a base that small, every cell would.
    const HollowingOutcome none = hollow(blockOnAFlatFoot(5, square(5 - open.wallThickness)), open);
    EXPECT_FALSE(none.model);
    EXPECT_THAT(none.message, testing::HasSubstr("inside its rim"));
}

TEST_P(Honeycomb, ARefusedOpenBottomSaysWhatTheBaseLacks) {
    const HollowingSettings open{.openBottom = true, .infill = GetParam()};
    const HollowingSettings wideColumns{
        .wallThickness = 1.2f, .openBottom = true, .infill = GetParam(), .columnSize = 20};
    // Within the wall, the base of a slim post lies inside one wide column, clear of its corners.
    const kit::Triangles post = kit::cylinder({0.3f, 0.2f, 0}, 3, 20);
    // A raft no thicker than the height where the cells open, and a block clear above it.
    const kit::Triangles raft =
        kit::joined(kit::box({-20, -20, 0}, {20, 20, 0.2f}), kit::translated(block, {0, 0, 0.25f}));
    for (const auto& [name, solid, settings, lack] : {
             std::tuple("tilted", kit::rotated(block, {1, 0, 0}, 0.5), open, "need a flat base, lying within 0.02 mm"),
             {"raft", raft, open, "nothing stands on this one"},
             // The same, with the block lower: above the cut, but with a slit between it and the raft below.
             {"slit", kit::joined(kit::box({-20, -20, 0}, {20, 20, 0.05f}), kit::translated(block, {0, 0, 0.15f})),
              open, "its side comes in over the base"},
             {"narrow ring", kit::torus({0, 0, 3}, 11, 3), open, "base wider than twice the wall"},
             {"post", post, wideColumns, "corner of a column on the base"},
             // The small block's cells would stand on its rim, the raised one's would hang below it.
             {"small block beside a raised one",
              kit::joined(blockOnAFlatFoot(5, square(3)), kit::box({10, -15, 0.1f}, {40, 15, 10})),
              HollowingSettings{.wallThickness = 2, .openBottom = true, .infill = GetParam()}, "some would hang below"},
             // Four heights a millimetre apart: fewer than a wall over an open bottom needs.
             {"thin", kit::box({0, 0, 0}, {30, 30, 3.2f}),
              HollowingSettings{.wallThickness = 3, .openBottom = true, .infill = GetParam()}, "too thin"},
         }) {
        SCOPED_TRACE(name);
        const HollowingOutcome refused = hollow(solid, settings);
        EXPECT_FALSE(refused.model);
        EXPECT_THAT(refused.message, testing::StartsWith("Cann't hollow with the thickness ! "));
        EXPECT_THAT(refused.message, testing::HasSubstr(lack));
    }
    // The flatness that the message names is the one kept: the base of the block, 30 mm across, tilted to rise by less
    // has cells all over it; tilted to rise by more, only where it lies that low.
    const auto tilted = [&](float rise) {
        return kit::rotated(block, {1, 0, 0}, static_cast<float>(std::asin(rise / 30) * 180 / std::numbers::pi));
    };
    const HollowingOutcome flat = hollow(tilted(0.015f), open);
    EXPECT_TRUE(flat.model);
    EXPECT_EQ(flat.message, "");
    const HollowingOutcome partly = hollow(tilted(0.03f), open);
    EXPECT_TRUE(partly.model);
    EXPECT_THAT(partly.message, testing::HasSubstr("lying more than 0.02 mm above the lowest point"));
}

TEST_P(Honeycomb, EveryModelOfARunGetsAnOpenBottom) {
    const auto first = modelOf(block);
    const auto second = modelOf(kit::translated(block, {40, 0, 0}));
    const auto job = HollowingJob::Create({first.get(), second.get()},
                                          {.precision = 0.01f, .openBottom = true, .infill = GetParam()});
    job->digEmpty();
    job->waitForEnd();
    const std::vector<HollowingOutcome> outcomes = job->takeOutcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    for (const HollowingOutcome& outcome : outcomes) {
        EXPECT_FALSE(outcome.trapsResin);
        // Just above the base, a line across meets the walls of open cells, not only the model's sides.
        EXPECT_GE(crossingsAlongX(facesOf(outcome), row + 0.013, 0.01).size(), 10u);
    }
}

TEST_P(Honeycomb, AHollowModelGetsCellsOnlyInItsCavityUnlessTheyAreOpen) {
    const kit::Triangles shell = kit::joined(block, kit::flipped(kit::box({-13, -13, 2}, {0, 13, 8})));
    const kit::Triangles faces = facesOf(hollow(shell, {.infill = GetParam()}));
    const std::vector<double> walls = crossingsAlongX(faces, row + 0.013, 4.01);
    ASSERT_GE(walls.size(), 6u);
    EXPECT_NEAR(walls[1], -13, 0.05);
    EXPECT_LT(walls[walls.size() - 2], 4);

    const HollowingSettings open{.openBottom = true, .infill = GetParam()};
    EXPECT_NEAR(kit::volume(facesOf(hollow(shell, open))), kit::volume(facesOf(hollow(block, open))), 1);
}

INSTANTIATE_TEST_SUITE_P(Columns, Honeycomb, testing::Values(InfillKind::HexColumns, InfillKind::SquareColumns));
