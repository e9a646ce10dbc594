#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "hollow/wall/hidden_gaps.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shapes.h"

namespace {

/// A block 30 x 30 x 20 mm with a slot running through it along x, 20 mm wide (y 5 to 25), from `low` to `high` at
/// x = 0 and `rise` higher at the far end; closed, faces outward, each side of the slot one quad.
kit::Triangles blockWithSlot(float low, float high, float rise = 0) {
    constexpr float kSide = 30, kHeight = 20, kSlotFrom = 5, kSlotTo = 25;
    kit::Triangles faces;
    const auto quad = [&](FVector3D a, FVector3D b, FVector3D c, FVector3D d) {
        faces.push_back({a, b, c});
        faces.push_back({a, c, d});
    };
    const std::array<float, 4> ys = {0, kSlotFrom, kSlotTo, kSide};
    const std::array<float, 4> zs = {0, low, high, kHeight};
    const auto z = [&](int j, float x) { return j == 1 || j == 2 ? zs[j] + rise * x / kSide : zs[j]; };
    for (int i = 0; i < 3; ++i) {
        const float y0 = ys[i], y1 = ys[i + 1];
        quad({0, y0, 0}, {0, y1, 0}, {kSide, y1, 0}, {kSide, y0, 0});                                      // bottom
        quad({0, y0, kHeight}, {kSide, y0, kHeight}, {kSide, y1, kHeight}, {0, y1, kHeight});              // top
        quad({0, 0, z(i, 0)}, {kSide, 0, z(i, kSide)}, {kSide, 0, z(i + 1, kSide)}, {0, 0, z(i + 1, 0)});  // front
        quad({0, kSide, z(i, 0)}, {0, kSide, z(i + 1, 0)}, {kSide, kSide, z(i + 1, kSide)},
             {kSide, kSide, z(i, kSide)});  // back
    }
    // The ends, each cut by the slot's mouth: every piece but the middle one.
    for (const float x : {0.0f, kSide}) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                if (i == 1 && j == 1) continue;
                const FVector3D a{x, ys[i], z(j, x)}, b{x, ys[i + 1], z(j, x)}, c{x, ys[i + 1], z(j + 1, x)},
                    d{x, ys[i], z(j + 1, x)};
                if (x > 0)
                    quad(a, b, c, d);
                else
                    quad(d, c, b, a);
            }
        }
    }
    const float far0 = low + rise, far1 = high + rise;
    quad({0, kSlotFrom, low}, {kSide, kSlotFrom, far0}, {kSide, kSlotTo, far0}, {0, kSlotTo, low});    // floor
    quad({0, kSlotFrom, high}, {0, kSlotTo, high}, {kSide, kSlotTo, far1}, {kSide, kSlotFrom, far1});  // roof
    quad({0, kSlotFrom, low}, {0, kSlotFrom, high}, {kSide, kSlotFrom, far1}, {kSide, kSlotFrom, far0});
    quad({0, kSlotTo, low}, {kSide, kSlotTo, far0}, {kSide, kSlotTo, far1}, {0, kSlotTo, high});
    return faces;
}

/// What the task makes of `solid` with a wall `wall` mm thick, its heights a sixth of the wall apart.
TaskProbe::Result hollowed(const kit::Triangles& solid, float wall, bool openBottom) {
    TaskProbe task;
    task.add(solid);
    task.wallThickness = wall;
    task.precision = 0.3f;
    if (openBottom) task.bottomMode = BottomMode::Open;
    task.run();
    return task.results.at(0);
}

TEST(HiddenHoles, TheCavityKeepsClearOfALevelSlotThatNoHeightCuts) {
    // Each slot is thinner than a step of the heights (a sixth of the wall) and lies between two of them, or has its
    // floor on one, so no section has it; the cavity must still keep a wall away from it rather than run through it.
    // Tilted, the slot lies between two heights over a band only, where no face of it lies wholly between them.
    struct Case {
        float low, high;  // mm, at x = 0
        float wall;       // mm
        float rise = 0;   // mm over the block's length
    };
    for (const Case& c : {Case{10.1f, 10.4f, 3}, Case{10.03f, 10.17f, 1.2f}, Case{10.1f, 10.4f, 3, 0.52f},
                          Case{10.03f, 10.17f, 1.2f, 0.52f}}) {
        for (const bool openBottom : {false, true}) {
            SCOPED_TRACE(testing::Message() << "slot " << c.low << "-" << c.high << " rising " << c.rise << ", wall "
                                            << c.wall << (openBottom ? ", open bottom" : ""));
            const kit::Triangles solid = blockWithSlot(c.low, c.high, c.rise);
            ASSERT_TRUE(kit::isClosed(solid));
            const TaskProbe::Result result = hollowed(solid, c.wall, openBottom);
            ASSERT_FALSE(result.wall.empty());
            EXPECT_EQ(result.seamsAsBuilt, 0u);
            EXPECT_TRUE(result.wallClosed || openBottom);

            kit::Triangles both = solid;
            both.insert(both.end(), result.wall.begin(), result.wall.end());
            int crossings = 0;
            constexpr double kProbeStep = 0.02;  // mm; every height of the slot, a few times in each band
            for (double z = c.low + 0.01; z < c.high + c.rise - 0.01; z += kProbeStep)
                crossings += kit::crossingSectionPairs(both, z);
            EXPECT_EQ(crossings, 0);
            int outside = 0;
            for (const kit::Triangle& face : result.wall) {
                const FVector3D centre = (face[0] + face[1] + face[2]) / 3.0f;
                if (!kit::isInside(solid, centre)) ++outside;
            }
            EXPECT_EQ(outside, 0);
        }
    }
}

/// A ramp that winds round the z axis from angle 0, climbing `pitch` mm a turn: a section from radius kRampInner to
/// kRampOuter, `thickness` mm high, swept in 240 steps a turn, its top and bottom split into 8 rings; closed, faces
/// outward.
constexpr float kRampInner = 3, kRampOuter = 20;  // mm
kit::Triangles spiralRamp(float thickness, float pitch, int turns) {
    constexpr int kPerTurn = 240, kRadial = 8;
    // The section, counter-clockwise in (r, z): along the bottom outward, then along the top inward.
    std::vector<std::array<float, 2>> section;
    for (int k = 0; k <= kRadial; ++k) section.push_back({kRampInner + (kRampOuter - kRampInner) * k / kRadial, 0});
    for (int k = kRadial; k >= 0; --k)
        section.push_back({kRampInner + (kRampOuter - kRampInner) * k / kRadial, thickness});
    const int steps = turns * kPerTurn;
    const auto at = [&](int step, const std::array<float, 2>& point) {
        const double angle = 2 * std::numbers::pi * step / kPerTurn;
        const float lift = pitch * static_cast<float>(step) / kPerTurn;
        return FVector3D(static_cast<float>(point[0] * std::cos(angle)), static_cast<float>(point[0] * std::sin(angle)),
                         point[1] + lift);
    };
    kit::Triangles faces;
    const auto quad = [&](FVector3D a, FVector3D b, FVector3D c, FVector3D d) {
        faces.push_back({a, b, c});
        faces.push_back({a, c, d});
    };
    const std::size_t m = section.size();
    for (int step = 0; step < steps; ++step) {
        for (std::size_t j = 0; j < m; ++j)
            quad(at(step, section[j]), at(step + 1, section[j]), at(step + 1, section[(j + 1) % m]),
                 at(step, section[(j + 1) % m]));
    }
    // The ends: each strip of the section between its bottom and its top.
    for (std::size_t k = 0; k < kRadial; ++k) {
        const auto &low0 = section[k], &low1 = section[k + 1], &high0 = section[m - 1 - k], &high1 = section[m - 2 - k];
        quad(at(0, low0), at(0, low1), at(0, high1), at(0, high0));
        quad(at(steps, low0), at(steps, high0), at(steps, high1), at(steps, low1));
    }
    return kit::volume(faces) < 0 ? kit::flipped(faces) : faces;
}

TEST(HiddenHoles, ACavityKeepsOutOfTheSlitBetweenTheTurnsOfARamp) {
    // Between two turns a slit thinner than a step of the heights: where it is hidden between two of them, its edges
    // run along the sections' a hair away, and what the sections keep beside it must not grow into the cavity.
    constexpr float kThickness = 4.75f, kPitch = 5;  // mm: a slit 0.25 mm high
    const kit::Triangles ramp = spiralRamp(kThickness, kPitch, 3);
    ASSERT_TRUE(kit::isClosed(ramp));
    // Whether a point lies in the slit, or off the ramp's sides, by more than the facets can part from the true ramp.
    const auto outside = [&](const FVector3D& point) {
        constexpr double kFacets = 0.02;  // mm
        const double radius = std::hypot(point.x, point.y);
        const double turn = std::atan2(point.y, point.x) / (2 * std::numbers::pi);
        const double aboveTurn = point.z - kPitch * (turn - std::floor(turn)),
                     inTurn = aboveTurn - kPitch * std::floor(aboveTurn / kPitch);
        return radius < kRampInner - kFacets || radius > kRampOuter + kFacets ||
               (inTurn > kThickness + kFacets && inTurn < kPitch - kFacets);
    };
    for (const bool openBottom : {false, true}) {
        SCOPED_TRACE(openBottom ? "open bottom" : "closed bottom");
        const TaskProbe::Result result = hollowed(ramp, 2, openBottom);
        ASSERT_FALSE(result.wall.empty());
        EXPECT_EQ(result.seamsAsBuilt, 0u);
        const auto faceOutside = [&](const kit::Triangle& face) {
            return outside((face[0] + face[1] + face[2]) / 3.0f);
        };
        EXPECT_EQ(std::ranges::count_if(result.wall, faceOutside), 0);
    }
}

TEST(HiddenHoles, ASliverInBothSectionsHidesNothing) {
    // A meeting of a floor's and a roof's shadows along a fold, 4 grid units^2, lying well inside both sections: a
    // mitred erosion by the opening keeps a corner of it, which the opening would have grown to a hole 0.0035 mm^2.
    const ClipperLib::Paths sliver = {{{-3237, 506}, {-3237, 507}, {-3238, 506}, {-3243, 500}}};
    const ClipperLib::Paths section = {{{-5000, -2000}, {0, -2000}, {0, 3000}, {-5000, 3000}}};
    EXPECT_TRUE(hiddenBetween(
                    sliver, section, [&] { return section; }, /*opening=*/10)
                    .empty());
    // While a hollow wide enough is taken whole, but for the corners of the sections.
    const ClipperLib::Paths wide = {{{-3300, 400}, {-3200, 400}, {-3200, 500}, {-3300, 500}}};
    const ClipperLib::Paths kept = hiddenBetween(
        wide, section, [&] { return section; }, /*opening=*/10);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_DOUBLE_EQ(std::abs(ClipperLib::Area(kept[0])), 100.0 * 100.0);
}

TEST(HiddenHoles, ABodyBesideAHiddenHoleKeepsItsCavity) {
    // Where a section loses a hidden hole, its other rings stay as they were: a plain block beside the slotted one,
    // its section laid before or after the slotted one's, keeps its cavity through the heights round the slot.
    for (const bool plainFirst : {true, false}) {
        SCOPED_TRACE(plainFirst ? "plain block first" : "plain block last");
        constexpr float kPlainFrom = -40;  // mm, along x; the slotted block stands from 0 to 30
        const kit::Triangles slotted = blockWithSlot(10.1f, 10.4f);
        const kit::Triangles plain = kit::box({kPlainFrom, 0, 0}, {kPlainFrom + 30, 30, 20});
        kit::Triangles solid = plainFirst ? plain : slotted;
        const kit::Triangles& second = plainFirst ? slotted : plain;
        solid.insert(solid.end(), second.begin(), second.end());
        const TaskProbe::Result result = hollowed(solid, 3, /*openBottom=*/false);
        ASSERT_FALSE(result.wall.empty());

        kit::Triangles both = solid;
        both.insert(both.end(), result.wall.begin(), result.wall.end());
        for (const float z : {9.0f, 10.25f, 11.5f}) {
            const FVector3D centre{kPlainFrom + 15, 15, z};
            EXPECT_FALSE(kit::isInside(both, centre)) << "the plain block is solid at z " << z;
        }
    }
}

}  // namespace
