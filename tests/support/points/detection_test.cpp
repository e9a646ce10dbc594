#include <algorithm>
#include <numbers>
#include <random>

#include "driver/progress_base.h"
#include "geometry/vexa_math_helper.h"
#include "support/structure/support_group_base.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shared_pool.h"
#include "tests/kit/support_fixtures.h"
#include "tests/support/points/placed_model.h"

namespace {

using Detection = WithDefaultParameters;
using IntervalGrid = WithDefaultParameters;
using Points = std::vector<DetermResultSupPnt>;

float distanceToNearest(const Points& points, const FVector3D& place) {
    float least = FLT_MAX;
    for (const auto& point : points) least = std::min(least, point.mPos.distanceToPoint(place));
    return least;
}

Points lowOnes(Points points) {
    std::erase_if(points, [](const auto& point) { return !point.isLowPnt(); });
    return points;
}

/// A closed cone that hangs from its base down to `tip`.
kit::Triangles spike(const FVector3D& tip, float radius, float height) {
    const FVector3D a = tip + FVector3D(radius, 0, height);
    const FVector3D b = tip + FVector3D(-radius / 2, radius, height);
    const FVector3D c = tip + FVector3D(-radius / 2, -radius, height);
    return {{a, b, c}, {tip, b, a}, {tip, c, b}, {tip, a, c}};
}

/// An upright tube from z = 5 to 8 with radii 2 and 4.
kit::Triangles tube() {
    constexpr int kSides = 32;
    const FVector2D profile[] = {{2, 5}, {4, 5}, {4, 8}, {2, 8}};
    const auto at = [&](int side, int corner) {
        const float angle = 6.2831853f * static_cast<float>(side % kSides) / kSides;
        return FVector3D(FVector2D(std::cos(angle), std::sin(angle)) * profile[corner % 4].x, profile[corner % 4].y);
    };
    kit::Triangles triangles;
    for (int side = 0; side < kSides; ++side) {
        for (int corner = 0; corner < 4; ++corner) {
            triangles.push_back({at(side, corner), at(side + 1, corner), at(side + 1, corner + 1)});
            triangles.push_back({at(side, corner), at(side + 1, corner + 1), at(side, corner + 1)});
        }
    }
    return triangles;
}

kit::Triangles tiltedTorus() {
    return kit::translated(kit::rotated(kit::torus({}, 7, 2, 32), {1, 0.3f, 0}, 25), {0, 0, 12});
}

TEST_F(IntervalGrid, IntervalsAlternateAndAgreeWithTheWindingNumber) {
    // Overlapping and touching shells, and diagonals that run exactly through cell centres.
    const auto mesh = kit::joined(kit::joined(tiltedTorus(), kit::sphere({6, 0, 12}, 3, 16)),
                                  kit::joined(kit::box({-2, -2, 0}, {2, 2, 2}), kit::box({-1, -1, 2}, {1, 1, 4})));
    PlacedModel placed(mesh);
    placed.detection.init();
    const auto& grid = placed.grid;
    std::mt19937 random(1);
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        const auto intervals = grid.intervalsOf(cell);
        ASSERT_TRUE(intervals.empty() || intervals.size() % 2 == 1);
        const bool probed = random() % 200 == 0;
        for (std::size_t i = 0; i < intervals.size(); ++i) {
            ASSERT_EQ(intervals[i].isOuter(), i % 2 == 0);
            ASSERT_EQ(intervals[i].zLow, i == 0 ? 0 : intervals[i - 1].zHigh);
            if (!probed || intervals[i].height() < 0.01f) continue;
            const FVector3D middle(grid.cellCentre(cell), (intervals[i].zLow + intervals[i].zHigh) / 2);
            ASSERT_EQ(kit::isInside(mesh, middle), !intervals[i].isOuter());
        }
    }
    EXPECT_EQ(grid.intervalsOf(grid.cellOf(0, 0)).size(), 3u) << "the stacked boxes are one";
    EXPECT_EQ(grid.cellOf(100, 0), -1);
    EXPECT_EQ(grid.cellOf(0, NAN), -1);
}

TEST_F(IntervalGrid, FindsPlacesForColumnsAndFeet) {
    PlacedModel placed(roofOverBase(2));
    placed.detection.init();
    const auto& grid = placed.grid;
    EXPECT_EQ(grid.checkPntInGroundOuter({7, 0, 5}), 0);
    EXPECT_EQ(grid.checkPntInGroundOuter({0, 0, 5}), 1);
    EXPECT_EQ(grid.checkPntInGroundOuter({0, 0, 1}), -1);
    EXPECT_TRUE(grid.checkPntInInner({0, 0, 12.5f}));

    std::vector<FVector2D> positions;
    grid.getGroundMainCandiPos({3.1f, 0, 11}, {1, 0}, 0.2f, 15, 2, positions);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_NEAR(positions[0].x, 5.1 + 9 * 0.2 + 0.7, 1e-3);
    grid.getGroundMainCandiPos({3.1f, 0, 11}, {-1, 0}, 0.2f, 15, 2, positions);
    EXPECT_TRUE(positions.empty()) << "it gets too low before it is clear of the base";

    const std::vector<FVector2D> directions{{1, 0}, {0, 1}, {-1, 0}};
    grid.getGroundMainCandiPos2({4.99f, 0, 11}, directions, 2, 40, positions);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_NEAR(positions[0].x, 6, 0.06);
    EXPECT_NEAR(positions[0].y, 0, 0.06);
    grid.getGroundMainCandiPos2({0, 0, 11}, directions, 2, 40, positions);
    EXPECT_TRUE(positions.empty());

    std::vector<ClawFingerInfo2> landings;
    grid.collectCandiPerpFingers({0, 0}, 1, 4, 1, landings);
    EXPECT_NEAR(static_cast<double>(landings.size()), 3.1416 / (grid.cellX * grid.cellY), 30);
    for (const auto& landing : landings) ASSERT_TRUE(landing.pos.z == 2 && landing.normal.z == 1);
    grid.collectCandiPerpFingers({0, 0}, 0, 1, 1, landings);
    EXPECT_TRUE(landings.empty());
}

TEST_F(IntervalGrid, LandingsLieWithinTheHeightBand) {
    // The free space over the low floor runs on over the step, whose top is above the band: nothing to land on there.
    PlacedModel placed(kit::joined(kit::box({-5, -5, 0}, {5, 5, 2}), kit::box({0.5f, -5, 0}, {5, 5, 6})));
    placed.detection.init();
    std::vector<ClawFingerInfo2> landings;
    placed.grid.collectCandiPerpFingers({0, 0}, 1, 4, 3, landings);
    ASSERT_FALSE(landings.empty());
    for (const auto& landing : landings) {
        ASSERT_EQ(landing.pos.z, 2) << "at x " << landing.pos.x;
        ASSERT_LT(landing.pos.x, 0.5f + placed.grid.cellX);
    }
}

TEST_F(IntervalGrid, AFenceHidesTheStandPointsBehindIt) {
    PlacedModel placed(kit::joined(roofOverBase(2), kit::box({0.4f, -5, 1}, {0.6f, 5, 8})));
    placed.detection.init();
    std::vector<std::int32_t> pattern;
    placed.grid.genDelsBySpeDist(pattern, 24);
    std::vector<CandiSingleStandPnt> stands;
    placed.grid.collectScopeStandPnts({0, 0, 9}, pattern, stands);
    EXPECT_TRUE(std::ranges::any_of(stands, [](const auto& s) { return s.pos.z == 8; }));
    EXPECT_TRUE(std::ranges::any_of(stands, [](const auto& s) { return s.pos.z == 2 && s.pos.x < -1; }));
    EXPECT_FALSE(std::ranges::any_of(stands, [](const auto& s) { return s.pos.z == 2 && s.pos.x > 0.6f; }));
}

TEST_F(Detection, EveryIslandGetsExactlyOneLowPoint) {
    const auto plate = kit::box({-4, -4, 10}, {4, 4, 11});
    const auto keel = kit::translated(kit::rotated(kit::box({-6, 0, 0}, {6, 3, 3}), {1, 0, 0}, 45), {0, 0, 5});
    const struct {
        const char* name;
        kit::Triangles mesh;
        std::vector<FVector3D> expected;
    } cases[] = {
        {"lifted plate", plate, {{0, 0, 10}}},
        {"inside-out plate", kit::flipped(plate), {{0, 0, 10}}},
        {"sphere", kit::sphere({1, 2, 9}, 4, 16), {{1, 2, 5}}},
        {"level edge", keel, {{0, 0, 5}}},
        {"needles thinner than a cell",
         kit::joined(spike({1, 1, 4}, 0.01f, 3), spike({1.5f, 1, 5}, 0.01f, 3)),
         {{1, 1, 4}, {1.5f, 1, 5}}},
        {"spike that sticks in a block", kit::joined(kit::box({-2, -2, 0}, {2, 2, 5}), spike({0, 0, 4}, 1, 5)), {}},
        {"box resting on a box", kit::joined(kit::box({-2, -2, 0}, {2, 2, 5}), kit::box({-1, -1, 5}, {1, 1, 6})), {}},
    };
    for (const auto& [name, mesh, expected] : cases) {
        SCOPED_TRACE(name);
        const Points lows = lowOnes(PlacedModel(mesh).detect());
        ASSERT_EQ(lows.size(), expected.size());
        for (std::size_t i = 0; i < lows.size(); ++i) {
            EXPECT_LT(lows[i].mPos.distanceToPoint(expected[i]), 0.01f);
            EXPECT_EQ(lows[i].mNormal, FVector3D(0, 0, -1));
            EXPECT_EQ(lows[i].mUpThick, 1e9f);
        }
    }
    const Points onRing = lowOnes(PlacedModel(tube()).detect());
    ASSERT_EQ(onRing.size(), 1u);
    EXPECT_NEAR(FVector2D(onRing[0].mPos).length(), 3, 0.5) << "on the ring, not in its hole or on its rim";
}

/// A knife edge is a keel however thin: along the whole of each fin a point is within the tip distance, whether the
/// grid has two cells across the fin or only one, or none whose centre lies near its edge.
TEST_F(Detection, AKeelThinnerThanTwoCellsHasPointsAllAlongIt) {
    constexpr float kLift = 5, kTaper = 3, kFinGap = 20, kRim = 1;  // mm, as `kit::finsUnderPlate` makes them
    const float tipDistance = static_cast<float>(para.general.touchTipDistance);
    for (const float footprint : {1600.f, 1e4f}) {
        for (const float offset : {0.f, 0.07f, 0.15f}) {
            SCOPED_TRACE(testing::Message() << footprint << " mm², offset " << offset);
            PlacedModel placed(kit::translated(kit::finsUnderPlate(footprint, kTaper, offset), {0, 0, kLift}));
            const Points& points = placed.detect();
            const BoundBox box = kit::bounds(kit::finsUnderPlate(footprint, kTaper, offset));
            const float outermost = std::floor((box.max.y - kRim - offset) / kFinGap) * kFinGap;
            for (float y = offset - outermost; y <= offset + outermost; y += kFinGap) {
                SCOPED_TRACE(y);
                float farthest = 0;
                for (float x = box.min.x; x <= box.max.x; x += 0.5f) {
                    float nearest = FLT_MAX;
                    for (const DetermResultSupPnt& point : points) {
                        if (point.mPos.z > kLift + kTaper) continue;
                        nearest = std::min(nearest, FVector2D(point.mPos).distanceToPoint({x, y}));
                    }
                    farthest = std::max(farthest, nearest);
                }
                EXPECT_LE(farthest, tipDistance);
            }
        }
    }
}

/// A prism along y from -`halfLength` to `halfLength` of a profile in x and z, counter-clockwise seen from -y, cut in
/// two at y = 0: each corner of the profile is a corner of the faces there too.
kit::Triangles prism(const std::vector<FVector2D>& profile, float halfLength) {
    const auto at = [](const FVector2D& corner, float y) { return FVector3D(corner.x, y, corner.y); };
    const float cuts[] = {-halfLength, 0, halfLength};
    kit::Triangles triangles;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const FVector2D &p = profile[i], &q = profile[(i + 1) % profile.size()];
        for (std::size_t cut = 0; cut + 1 < std::size(cuts); ++cut) {
            const float near = cuts[cut], far = cuts[cut + 1];
            triangles.push_back({at(p, near), at(q, far), at(q, near)});
            triangles.push_back({at(p, near), at(p, far), at(q, far)});
        }
    }
    for (std::size_t i = 1; i + 1 < profile.size(); ++i) {
        triangles.push_back(
            {at(profile[0], -halfLength), at(profile[i], -halfLength), at(profile[i + 1], -halfLength)});
        triangles.push_back({at(profile[0], halfLength), at(profile[i + 1], halfLength), at(profile[i], halfLength)});
    }
    return triangles;
}

float lowestHeight(const kit::Triangles& mesh) {
    float lowest = FLT_MAX;
    for (const auto& triangle : mesh) {
        for (const FVector3D& corner : triangle) lowest = std::min(lowest, corner.z);
    }
    return lowest;
}

/// An upright pin of `radius` that stands on its point at `tip`: a short cone up to a narrow level shoulder, then a
/// wall `height` high.
kit::Triangles pin(const FVector3D& tip, float radius, float height) {
    constexpr int kSides = 8;
    constexpr float kConeRadius = 0.03f, kShoulder = 0.06f;  // mm
    const auto ring = [&](int side, float ringRadius, float rise) {
        const float angle = 6.2831853f * static_cast<float>(side % kSides) / kSides;
        return tip + FVector3D(FVector2D(std::cos(angle), std::sin(angle)) * ringRadius, rise);
    };
    const FVector3D top = tip + FVector3D(0, 0, kShoulder + height);
    kit::Triangles triangles;
    for (int side = 0; side < kSides; ++side) {
        const FVector3D cone[] = {ring(side, kConeRadius, kShoulder), ring(side + 1, kConeRadius, kShoulder)};
        const FVector3D low[] = {ring(side, radius, kShoulder), ring(side + 1, radius, kShoulder)};
        const FVector3D high[] = {ring(side, radius, kShoulder + height), ring(side + 1, radius, kShoulder + height)};
        triangles.push_back({tip, cone[1], cone[0]});
        triangles.push_back({cone[0], cone[1], low[1]});
        triangles.push_back({cone[0], low[1], low[0]});
        triangles.push_back({low[0], low[1], high[1]});
        triangles.push_back({low[0], high[1], high[0]});
        triangles.push_back({high[0], high[1], top});
    }
    return triangles;
}

/// A spike that stands on its point on a block touches it where no layer prints: it starts an island all the same,
/// and its point lies a little way up the spike, where a tip has room beside the block. That holds where the block's
/// surface has a corner of its own there too, and where that surface rises higher round the point than the spike; for
/// a spike so finely faceted that hundreds of faces meet at its point; and for a thin pin whose point ends in a level
/// shoulder.
TEST_F(Detection, ASpikeStandingOnItsPointGetsALowPointJustAboveIt) {
    constexpr float kTop = 5, kHalfWidth = 4;               // mm: of the block
    constexpr float kValleyWidth = 8, kValleyRise = 2;      // mm: a shallow valley, higher at its rims than the spike
    constexpr float kSpikeRadius = 1, kSpikeHeight = 1.5f;  // mm
    constexpr float kOnTheSpike = 0.4f;  // mm from its axis: the spike is narrower than that up to half a mm
    constexpr float kPinRadius = 0.08f;  // mm: too thin for the block and the pin to share a lit pixel
    constexpr int kFineFacets = 300;
    const FVector3D point(0, 0, kTop);
    const struct {
        const char* name;
        kit::Triangles block;
    } cases[] = {
        {"on a face", kit::box({-kHalfWidth, -kHalfWidth, 0}, {kHalfWidth, kHalfWidth, kTop})},
        {"on a corner of a level top",
         prism({{-kHalfWidth, 0}, {kHalfWidth, 0}, {kHalfWidth, kTop}, {0, kTop}, {-kHalfWidth, kTop}}, kHalfWidth)},
        {"on a corner of a valley's floor", prism({{-kValleyWidth, 0},
                                                   {kValleyWidth, 0},
                                                   {kValleyWidth, kTop + kValleyRise},
                                                   {0, kTop},
                                                   {-kValleyWidth, kTop + kValleyRise}},
                                                  kHalfWidth)},
    };
    const struct {
        const char* name;
        kit::Triangles body;
    } bodies[] = {
        {"a spike", spike(point, kSpikeRadius, kSpikeHeight)},
        {"a fine spike",
         kit::flipped(kit::cone(point + FVector3D(0, 0, kSpikeHeight), kSpikeRadius, -kSpikeHeight, kFineFacets))},
        {"a pin", pin(point, kPinRadius, kSpikeHeight)},
    };
    for (const auto& [name, block] : cases) {
        for (const auto& [bodyName, body] : bodies) {
            SCOPED_TRACE(std::string(bodyName) + " " + name);
            const Points lows = lowOnes(PlacedModel(kit::joined(block, body)).detect());
            ASSERT_EQ(lows.size(), 1u);
            EXPECT_GT(lows[0].mPos.z, kTop + 0.1f);
            EXPECT_LT(lows[0].mPos.z, kTop + 0.5f);
            EXPECT_LT(FVector2D(lows[0].mPos).length(), kOnTheSpike) << "on the body";
        }
    }
}

/// A block whose top is a dimple: a shallow cone down to `point`, rising to `rise` above it at `radius`.
kit::Triangles dimpled(const FVector3D& point, float radius, float rise, float depth) {
    constexpr int kSides = 8;
    const auto rim = [&](int side, float height) {
        const float angle = 6.2831853f * static_cast<float>(side % kSides) / kSides;
        return point + FVector3D(FVector2D(std::cos(angle), std::sin(angle)) * radius, height);
    };
    const FVector3D bottom = point - FVector3D(0, 0, depth);
    kit::Triangles triangles;
    for (int side = 0; side < kSides; ++side) {
        triangles.push_back({point, rim(side, rise), rim(side + 1, rise)});
        triangles.push_back({rim(side, rise), rim(side, -depth), rim(side + 1, -depth)});
        triangles.push_back({rim(side, rise), rim(side + 1, -depth), rim(side + 1, rise)});
        triangles.push_back({bottom, rim(side + 1, -depth), rim(side, -depth)});
    }
    return triangles;
}

/// A body standing on its point gets its support on itself, near the point: where the surface it stands on rises all
/// round it higher than the body, and where the body widens at once into a broad level shoulder.
TEST_F(Detection, APointContactIsSupportedOnTheStandingBodyNearThePoint) {
    constexpr float kTop = 5;                               // mm: the height of the point
    constexpr float kDimpleRadius = 8, kDimpleRise = 2;     // mm: rising higher than the spike's base
    constexpr float kSpikeRadius = 1, kSpikeHeight = 1.5f;  // mm
    constexpr float kShoulderRadius = 6;                    // mm: of a broad disc just above the point
    constexpr float kNearThePoint = 0.4f;                   // mm from the point's axis
    const FVector3D point(0, 0, kTop);
    const struct {
        const char* name;
        kit::Triangles mesh;
    } cases[] = {
        {"a spike in a dimple",
         kit::joined(dimpled(point, kDimpleRadius, kDimpleRise, kTop), spike(point, kSpikeRadius, kSpikeHeight))},
        {"a disc on a point",
         kit::joined(kit::box({-8, -8, 0}, {8, 8, kTop}), pin(point, kShoulderRadius, kSpikeHeight))},
    };
    for (const auto& [name, mesh] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(kit::isInside(mesh, point + FVector3D(0, 0, 0.05f))) << "the body stands on the point";
        Points lows = lowOnes(PlacedModel(mesh).detect());
        std::erase_if(lows, [](const auto& low) { return low.mPos.z > kTop + 0.5f; });
        EXPECT_EQ(lows.size(), 1u) << "one by the point";
        for (const auto& low : lows) {
            EXPECT_LT(FVector2D(low.mPos).length(), kNearThePoint)
                << low.mPos.x << ' ' << low.mPos.y << ' ' << low.mPos.z;
            EXPECT_GT(low.mPos.z, kTop);
        }
    }
}

/// A body that touches the top corner of a block with a corner of its own, from which it runs on downwards too, starts
/// no island there: its island starts at its lowest place, beside the block.
TEST_F(Detection, ABodyTouchingACornerByASideGetsNoLowPointThere) {
    constexpr float kTop = 5, kWidth = 4;    // mm: of the block, whose corner is at the origin until all is lifted
    constexpr float kRadius = 1, kEdge = 2;  // mm: of the ball and of the box
    constexpr double kBallTilt = 50, kBoxTilt = 20;  // degrees
    const kit::Triangles block = kit::box({-kWidth, -kWidth, -kTop}, {0, 0, 0});
    // The ball's pole and the box's corner are at the origin, and the rest of each lies away from the block.
    const struct {
        const char* name;
        kit::Triangles body;
    } cases[] = {
        {"a ball", kit::rotated(kit::sphere({0, 0, kRadius}, kRadius, 12), {-1, 1, 0}, kBallTilt)},
        {"a box leaning on it", kit::rotated(kit::box({0, 0, 0}, {kEdge, kEdge, kEdge}), {1, 1, 0}, kBoxTilt)},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        ASSERT_LT(lowestHeight(body), 0) << "the body runs on below the corner";
        const Points lows = lowOnes(PlacedModel(kit::translated(kit::joined(block, body), {0, 0, kTop})).detect());
        EXPECT_EQ(lows.size(), 1u);
        if (!lows.empty()) {
            EXPECT_NEAR(lows[0].mPos.z, kTop + lowestHeight(body), 0.01f) << "at the body's lowest place";
        }
    }
}

/// A sloping surface that is torn open at a vertex, where the faces uphill of it part from those that run on downhill,
/// starts nothing there: only the surface's lowest place is a low point.
TEST_F(Detection, ASurfaceTornOpenAtAVertexGetsNoLowPointThere) {
    constexpr float kSlope = 0.6f;  // rise per mm along x
    const FVector3D tear(0, 0, 5);
    const auto onSlope = [&](double degrees, float radius) {
        const auto angle = static_cast<float>(degrees * std::numbers::pi / 180);
        const FVector2D at = FVector2D(std::cos(angle), std::sin(angle)) * radius;
        return FVector3D(at, tear.z + kSlope * at.x);
    };
    // Four faces uphill of the tear, all higher than it, and one downhill that meets them at the tear alone.
    kit::Triangles sheet;
    for (const double degrees : {-80, -40, 0, 40})
        sheet.push_back({tear, onSlope(degrees, 1), onSlope(degrees + 40, 1)});
    sheet.push_back({tear, onSlope(180, 1), onSlope(-82, 1.02f)});
    for (const auto& low : lowOnes(PlacedModel(sheet).detect())) {
        EXPECT_GT(low.mPos.distanceToPoint(tear), 0.5f) << low.mPos.x << ' ' << low.mPos.y << ' ' << low.mPos.z;
    }
}

TEST_F(Detection, EveryOverhangIsNearAPointOnTheSurface) {
    const auto sliver = kit::rotated(kit::box({-9, -0.005f, 6}, {9, 0.005f, 7}), {0, 0, 1}, 0.01);
    for (const auto& mesh : {tiltedTorus(), kit::box({-9, -7, 5}, {9, 7, 6}), sliver}) {
        const Points points = PlacedModel(mesh).detect();
        for (const auto& [a, b, c] : mesh) {
            if (FVector3D::normal(a, b, c).z > -0.7072f) continue;
            for (float u = 0; u <= 1; u += 0.125f) {
                for (float v = 0; u + v <= 1; v += 0.125f) {
                    ASSERT_LE(distanceToNearest(points, a + (b - a) * u + (c - a) * v), 4.0f);
                }
            }
        }
        for (const auto& point : points) {
            ASSERT_TRUE(kit::isInside(mesh, point.mPos - point.mNormal * 0.004f));
            ASSERT_FALSE(kit::isInside(mesh, point.mPos + point.mNormal * 0.004f));
        }
    }
}

TEST_F(Detection, EachOfTwoCloseShelvesCarriesItself) {
    const auto shelves = kit::joined(kit::box({0, 0, 5}, {6, 6, 5.5f}), kit::box({0, 0, 6.5f}, {12, 6, 7.5f}));
    Points upper = PlacedModel(kit::joined(shelves, kit::box({-1, 0, 0}, {0.5f, 6, 8}))).detect();
    std::erase_if(upper, [](const auto& point) { return point.mPos.z < 6; });
    for (float x = 0.5f; x < 12; ++x) EXPECT_LE(distanceToNearest(upper, {x, 3, 6.5f}), 4);
    for (const auto& point : upper) EXPECT_FLOAT_EQ(point.mUpThick, 0.5f);
}

TEST_F(Detection, ALevelEdgeBetweenSteepFacesIsSupportedAllAlong) {
    para.general.autoSupportAngle = 30;
    const auto bar = kit::rotated(kit::rotated(kit::box({-12, 0, 0}, {12, 3, 3}), {1, 0, 0}, 45), {0, 0, 1}, 20);
    const Points points = PlacedModel(kit::translated(bar, {0, 0, 5})).detect();
    for (float s = -11.5f; s < 12; ++s) EXPECT_LE(distanceToNearest(points, {s * 0.9397f, s * 0.342f, 5}), 4);
    for (const auto& point : points) EXPECT_LT(point.mPos.z, 5.1f);
}

TEST_F(Detection, SettingsDecideHowManyPoints) {
    EXPECT_TRUE(PlacedModel(kit::box({0, 0, 0}, {8, 8, 8})).detect().empty());
    EXPECT_TRUE(PlacedModel({}).detect().empty());

    PlacedModel ball(kit::sphere({0, 0, 15}, 10, 32));
    const std::size_t usual = ball.detect().size();
    para.general.touchTipDistance = 2;
    const std::size_t closer = ball.detect().size();
    para.general.autoSupportAngle = 70;
    EXPECT_GT(closer, 2 * usual);
    EXPECT_GT(ball.detect().size(), closer);

    PlacedModel hollow(kit::joined(kit::box({0, 0, 0}, {8, 8, 8}), kit::flipped(kit::box({1, 1, 1}, {7, 7, 7}))));
    EXPECT_TRUE(hollow.detect().empty());
    para.general.supportInShellEnable = true;
    EXPECT_FALSE(hollow.detect().empty());
}

TEST_F(Detection, ThreadsDoNotChangeThePoints) {
    const auto mesh = kit::translated(kit::rotated(kit::torus({}, 7, 2, 150), {1, 0, 0}, 25), {0, 0, 12});
    const Points alone = PlacedModel(mesh).detect();
    const kit::SharedPool pool(4);
    EXPECT_TRUE(std::ranges::equal(PlacedModel(mesh).detect(), alone, {}, &DetermResultSupPnt::mPos,
                                   &DetermResultSupPnt::mPos));
}

TEST_F(Detection, ACancelledRunIsRepeatedAndANewLiftIsNoticed) {
    PlacedModel placed(kit::box({0, 0, 0}, {8, 8, 8}));
    qel::ProgressBase progress;
    progress.setCallProgressBackFunc([](float percent, int type, qel::ProgressBase*) {
        if (type == DetermineSupPnt::kPointProgress && percent > 50) throw std::runtime_error("cancelled");
    });
    placed.detection.progress = &progress;
    EXPECT_THROW(placed.detect(), std::runtime_error);
    EXPECT_TRUE(placed.grid.needDetermine);

    placed.detection.progress = nullptr;
    placed.model.setZDistanceFromPlatform(5);
    EXPECT_FALSE(placed.detect().empty());
    EXPECT_FALSE(placed.grid.needDetermine);
}

TEST_F(Detection, AnAreaRunKeepsToItsSelectionAndAwayFromTips) {
    PlacedModel placed(kit::box({0, 0, 5}, {24, 8, 6}));
    const Points whole = placed.detect();
    auto& [model, context, detection, grid] = placed;
    DetermineSupPnt::AreaIds area{-1, 1 << 30};
    for (std::size_t id = 0; id < grid.intervals.size(); ++id) {
        if (grid.intervals[id].pnt.x < 10) area.insert(static_cast<int>(id));
    }
    const FVector3D tipPlace(1, 1, 5);
    auto* cluster = new Supports;
    cluster->pushSupport2Vec(new Support(SupportType::UpwardHorn, tipPlace, {1, 1, 3}, 0.15f, 0.4f));
    supportGroup(model).pushBackSupports(cluster);
    const auto corner = std::ranges::find(grid.vertices, FVector3D(24, 8, 5)) - grid.vertices.begin();
    detection.pickedVertices = {{static_cast<int>(corner), 5}, {1000, 0}};

    detection.markSelAreaPnts(area, true);
    detection.determineSupPnts(true);
    detection.deleteNearSupPnt(true);
    detection.recordResultSupPnts(area);

    ASSERT_GT(grid.resultPnts.size(), 2u);
    EXPECT_EQ(grid.resultPnts[0].mPos, FVector3D(24, 8, 5));
    EXPECT_TRUE(grid.resultPnts[0].mOuterMask & kPickedPntFlag);
    for (const auto& point : std::span(grid.resultPnts).subspan(1)) EXPECT_LT(point.mPos.x, 10);
    EXPECT_GT(distanceToNearest(grid.resultPnts, tipPlace), 3.8f);
    for (const auto& point : whole) {
        if (point.mPos.x > 10) {
            EXPECT_LT(distanceToNearest(grid.allResultPnts, point.mPos), 0.3f);
        }
    }
}

TEST_F(Detection, FindsBothMouthsOfABoreAndTheRingOfItsIsland) {
    PlacedModel placed(tube());
    placed.detection.determineInsertHolePnts();
    const ModelBase& model = placed.model;
    ASSERT_EQ(model.insertHoleCentres.size(), 2u);
    for (std::size_t hole = 0; hole < 2; ++hole) {
        const bool lower = model.insertHoleCentres[hole].z < 6;
        EXPECT_LT(model.insertHoleCentres[hole].distanceToPoint({0, 0, lower ? 5.0f : 8.0f}), 0.01f);
        EXPECT_NEAR(model.insertHoleAxes[hole].z, lower ? -1 : 1, 1e-4);
        EXPECT_NEAR(model.insertHoleSqRadii[hole], 4, 0.05);
    }

    placed.detection.determineSuspendAreas();
    ASSERT_EQ(model.detectSuspendModels.size(), 1u);
    const SuspendArea& area = model.detectSuspendModels[0]->suspendArea;
    ASSERT_EQ(area.holes.size(), 1u);
    EXPECT_NEAR(VexaMathHelper::area(area.outline), 3.1416 * 16, 0.6);
    EXPECT_NEAR(VexaMathHelper::area(area.holes[0]), -3.1416 * 4, 0.3);
    placed.model.segPassSuspendAreas({0, 0, 5.4f}, {0, 0, 3}, 0.3f, 1);
    EXPECT_EQ(area.supportCount, 0);
    placed.model.segPassSuspendAreas({0, 3, 5.4f}, {0, 3, 3}, 0.3f, 1);
    EXPECT_EQ(area.supportCount, 1);
}

}  // namespace
