#include <gmock/gmock.h>

#include <array>
#include <cmath>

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
            TaskProbe task;
            task.add(solid);
            task.wallThickness = c.wall;
            task.precision = 0.3f;
            if (openBottom) task.bottomMode = BottomMode::Open;
            task.run();
            const TaskProbe::Result& result = task.results.at(0);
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
        TaskProbe task;
        task.add(solid);
        task.wallThickness = 3;
        task.precision = 0.3f;
        task.run();
        const TaskProbe::Result& result = task.results.at(0);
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
