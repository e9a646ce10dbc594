// What the engine does to support points before any stage sees them.

#include "tests/support/layout/layout_scene.h"

namespace {

using kit::closeTo;
using testing::ElementsAre;

class Points : public LayoutTest {};

TEST_F(Points, OnlyPointsOnTheRimOfAWideOpenUndersideMove) {
    const FVector3D onRim(3.99f, 0.01f, 10);
    const struct {
        const char* name;
        kit::Triangles model;
        FVector3D pnt;
        bool moves;
    } cases[] = {
        {"rim", slab(4, 10, 12), onRim, true},
        {"rim over a wide gap", kit::joined(slab(4, 10, 12), slab(4, 0, 5)), onRim, true},
        {"rim over a narrow gap", kit::joined(slab(4, 10, 12), slab(4, 0, 8)), onRim, false},
        {"middle", slab(4, 10, 12), {1, 1, 10}, false},
        {"too thin for a tip", kit::box({3.9f, -4, 10}, {4, 4, 12}), onRim, false},
        {"faces too far from looking down", kit::sphere({0, 0, 15}, 10, 24), {8.66f, 0, 10}, false},
        {"outside the grid", slab(4, 10, 12), {1e9f, 0, 10}, false},
    };
    for (const auto& [name, model, pnt, moves] : cases) {
        SCOPED_TRACE(name);
        Scene scene(model);
        FVector3D moved = pnt;
        FVector3D normal(1, 0, 0);
        EXPECT_EQ(scene.engine.adjustLowEdgeSupportPnt(moved, normal), moves);
        // A tip is 0.2 mm in radius where it enters the model.
        EXPECT_TRUE(closeTo(moved, moves ? FVector3D(3.8f, pnt.y, 10) : pnt, 0.04));
        EXPECT_EQ(normal, moves ? FVector3D(0, 0, -1) : FVector3D(1, 0, 0));
    }
}

TEST_F(Points, ALowEdgeHasAirBeneathItOnBothSides) {
    const Scene scene(slab(4, 10, 12));
    EXPECT_TRUE(scene.engine.checkLowEdgeSimple({4, 0, 9.99f}, {1, 0, -1}));
    EXPECT_FALSE(scene.engine.checkLowEdgeSimple({4, 0, 10.1f}, {1, 0, -1}));
    EXPECT_FALSE(scene.engine.checkLowEdgeSimple({4, 0, 11}, {1, 0, 0}));
}

TEST_F(Points, AVerticalSegmentGivesItsHighestCrossing) {
    const Scene scene(roofOverBase(10));
    FVector3D hit;
    EXPECT_EQ(scene.engine.getVertSegUpmostInter({1, 2, 14}, 1, hit), 1);
    EXPECT_EQ(scene.engine.getVertSegUpmostInter({1, 2, 12}, 4, hit), 0);
    EXPECT_EQ(scene.engine.getVertSegUpmostInter({30, 2, 20}, 0, hit), 0);
    EXPECT_TRUE(closeTo(hit, {1, 2, 13}));
}

TEST_F(Points, HolesThatOpenDownwardsAndKeptPointsThinTheList) {
    Scene scene(slab(4, 10, 12));
    scene.model.insertHoleCentres = {{0, 0, 0}, {10, 0, 0}};
    scene.model.insertHoleAxes = {{0, 0, -1}, {0, 0, 1}};
    scene.model.insertHoleSqRadii = {4, 4};
    std::vector<DetermResultSupPnt> points;
    for (const auto& [pos, keep] : {std::pair(FVector3D(1.9f, 0, 5), false),
                                    {{2.1f, 0, 5}, false},
                                    {{-1, 0, 5}, true},
                                    {{10, 0, 5}, false},
                                    {{20, 0, 5}, true},
                                    {{20.6f, 0.6f, 5.5f}, false},
                                    {{30, 0, 5}, true},
                                    {{30.5f, 0, 4.5f}, true}}) {
        points.emplace_back().mPos = pos;
        points.back().mKeep = keep;
    }
    scene.engine.filterSupPntInToothCircle_(points);
    std::vector<float> remaining;
    remaining.reserve(points.size());
    for (const DetermResultSupPnt& point : points) remaining.push_back(point.mPos.x);
    EXPECT_THAT(remaining, ElementsAre(2.1f, -1, 10, 20, 30.5f));
}

TEST_F(Points, ASuspendedAreaWithoutALowPointGetsItsOwn) {
    Scene scene(kit::box({-20, -2, 10}, {20, 2, 12}));
    const FVector3D lowPnt = scene.detection.touchPnts.at(0);
    const float farX = lowPnt.x > 0 ? -18 : 18;
    for (const auto& [x, inUse] : {std::pair(lowPnt.x, true), {farX, true}, {farX / 2, false}}) {
        SuspendArea& area = scene.detection.suspendAreas.emplace_back();
        area.valid = inUse;
        area.box2D = {x - 1, x + 1, -2, 2};
        area.refZ = 10;
        area.nearRange = 0.1f;
        area.points = {{x + 0.8f, 0, 10.05f}};
    }
    scene.engine.suspendDetermineLowPnts_();
    EXPECT_THAT(scene.detection.touchPnts, ElementsAre(lowPnt, FVector3D(farX + 0.8f, 0, 10)));
    EXPECT_EQ(scene.detection.params.resultPnts.size(), 2u);
}

}  // namespace
