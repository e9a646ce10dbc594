#include "tests/support/layout/layout_scene.h"

namespace {

using kit::closeTo;
using testing::ElementsAre;
using testing::IsEmpty;

class TriGroups : public LayoutTest {};

TEST_F(TriGroups, PatternsAreEquilateralAndCoverTheModel) {
    Scene scene(slab(9, 20, 22));
    std::vector<FVector2D> positions;
    scene.engine.genCandiTriSupsPos_(positions, /*triangles=*/false);
    const float row = 6.9282f;
    const std::vector<FVector2D> lattice{{0, 0}, {-8, 0}, {8, 0}, {4, row}, {-4, row}, {4, -row}, {-4, -row}};
    ASSERT_EQ(positions.size(), lattice.size());
    for (std::size_t i = 0; i < lattice.size(); ++i) EXPECT_TRUE(closeTo(positions[i], lattice[i], 1e-3));
    EXPECT_EQ(scene.engine.triCandGroup, std::vector(7, 1));

    // Three bands over the seven values from -24 to 24, each with three upright and three hanging triangles.
    scene.engine.genCandiTriSupsPos_(positions, /*triangles=*/true);
    ASSERT_EQ(positions.size(), 3u * 18);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_NEAR(positions[i].distanceToPoint(positions[i % 3 == 2 ? i - 2 : i + 1]), 8, 1e-4);
        EXPECT_EQ(scene.engine.triCandGroup[i], int(i / 3 + 1));
    }
}

TEST_F(TriGroups, ColumnsEndUnderTheModelOnThePlatformOrOnTheModel) {
    // The lattice has (-8, 0) over the base, and (4, 6.9) so close to a post that only its lower part is free.
    const kit::Triangles base = kit::box({-9, -3, 0}, {-5, 3, 3});
    Scene scene(kit::joined(kit::joined(slab(9, 30, 32), base), kit::box({4.5f, 6, 15}, {6, 8, 31})));
    TriColumns ground;
    TriColumns upper;
    scene.engine.genTriSupsPos_(ground, upper);
    EXPECT_THAT(ground, IsEmpty());

    scene.engine.useTriGroups = true;
    scene.engine.genTriSupsPos_(ground, upper);
    ASSERT_EQ(ground.size(), 7u);
    EXPECT_TRUE(ground[0].valid && ground[3].valid && !ground[1].valid);
    EXPECT_NEAR(ground[0].zHigh, 27.6, 1e-4);
    EXPECT_NEAR(ground[3].zHigh, 14.6, 0.45);
    ASSERT_EQ(upper.size(), 1u);

    scene.engine.genTriModelCandiInfos_(upper, scene.mains, scene.auxes, /*areaMode=*/false);
    EXPECT_THAT(scene.auxKinds(), ElementsAre(AuxKind::Joint, AuxKind::DownwardHorn));
    EXPECT_THAT(scene.engine.triAuxIds, ElementsAre(ElementsAre(0, 1)));
    EXPECT_TRUE(closeTo(scene.mains.at(0).columnTop, {-8, 0, 27.6f}, 0.1));
}

TEST_F(TriGroups, GroupsSplitWhereHeightsDoNotOverlap) {
    Scene scene(slab(9, 20, 22));
    scene.engine.useTriGroups = true;
    TriColumns columns{{0, 7, {}, 0, 9, true},  {0, 4, {}, 20, 30, true}, {0, 4, {}, 5, 15, true},
                       {0, 4, {}, 0, 10, true}, {0, 4, {}, 0, 40, false}, {0, 5, {}, 0, 1, false},
                       {0, 5, {}, 0, 2, true}};
    scene.engine.reGroupTriModel_(columns);
    std::vector<int> groups;
    for (const MainSupportDataTri& column : columns) groups.push_back(column.groupId);
    EXPECT_THAT(groups, ElementsAre(1, 1, 2, 4, 5, 5, 3));
}

TEST_F(TriGroups, ExtendedMainsMeetTheirTriColumnAtTheLowerHeight) {
    Scene scene(kit::joined(slab(2, 0, 1), slab(9, 30, 32)));
    ZyAddSupport& engine = scene.engine;
    scene.addMain({1, 0, 30});
    scene.addMain({-1, 0, 30});
    std::vector<FVector3D> unused;
    engine.genNearGroundRelated(scene.mains, scene.auxes, unused);
    for (const float x : {-20.0f, 7.0f}) {
        engine.params->treeData.emplace_back(std::make_unique<MainSupTreeData>())->pos2d = {x, 0};
    }
    engine.useTriGroups = true;
    engine.mergeExtSupsToTriSups_(0, scene.mains, scene.auxes);

    EXPECT_THAT(engine.extMerged, ElementsAre(true, true));
    EXPECT_EQ(std::ranges::count(scene.auxKinds(), AuxKind::Withdrawn), 4);
    ASSERT_EQ(scene.auxes.size(), 11u);
    const FVector3D fartherHornEnd = scene.auxes[4].p1;
    const FVector3D junction(7.1f, 0, fartherHornEnd.z - FVector2D(fartherHornEnd).distanceToPoint({7, 0}));
    EXPECT_TRUE(runs(scene.auxes[8], scene.auxes[0].p1, junction));
    EXPECT_TRUE(runs(scene.auxes[9], fartherHornEnd, junction));
    ASSERT_EQ(engine.params->treeData.size(), 3u);
    EXPECT_FLOAT_EQ(engine.params->treeData.back()->zHigh, junction.z);
}

TEST_F(TriGroups, AWholeRunCarriesEveryTip) {
    for (const bool triangles : {false, true}) {
        SCOPED_TRACE(triangles);
        Scene scene(kit::joined(kit::box({-12, -12, 0}, {-3, 12, 3}), slab(12, 30, 32)));
        scene.engine.useTriGroups = true;
        scene.engine.triGroupOption = triangles;
        std::vector<FVector3D> pnts;
        for (float x = -10; x < 11; x += 5) {
            for (float y = -10; y < 11; y += 5) pnts.emplace_back(x, y + x / 20, 30);
        }
        scene.runOn(pnts);
        EXPECT_EQ(scene.tipPoints().size(), pnts.size());
        EXPECT_THAT(scene.faults(), IsEmpty());
    }
}

}  // namespace
