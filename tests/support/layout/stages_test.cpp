// Single stages, on points and columns whose outcome can be worked out by hand.

#include <cfloat>
#include <cmath>

#include "model/model_help_info.h"
#include "support/layout/leg_directions.h"
#include "support/points/gen_support_struct.h"
#include "tests/support/layout/layout_scene.h"

namespace {

using kit::closeTo;
using testing::ElementsAre;
using testing::IsEmpty;
using enum AuxKind;

class Stages : public LayoutTest {};

/// A roof from z = 20 to 22; the tests stand a wall close beside its -x edge, which whatever goes straight down from
/// that edge grazes.
kit::Triangles roof() { return kit::box({-5, -5, 20}, {5, 5, 22}); }
/// The roof over a floor, its wall standing on the floor and stopping short of the roof: a niche under the -x edge.
kit::Triangles nicheUnderRoof() {
    return kit::joined(kit::joined(roof(), slab(22, 0, 3)), kit::box({-8, -5, 3}, {-5.1f, 5, 19.5f}));
}

void runNearGround(Scene& scene) {
    std::vector<FVector3D> unused;
    scene.engine.genNearGroundRelated(scene.mains, scene.auxes, unused);
}

/// A cluster that the scene's group owns.
Supports* newCluster(Scene& scene) {
    auto* cluster = new Supports;
    scene.group.pushBackSupports(cluster);
    return cluster;
}

TEST(TreeEntryOrder, KindThenClearlyLargerKeyThenHeight) {
    std::vector<std::unique_ptr<MainSupTreeData>> entries;
    for (const auto& [kind, key, top] : {std::tuple(PntKind::Flagged, 9.0f, 1.0f),
                                         {PntKind::Ordinary, 5.05f, 4},
                                         {PntKind::Ordinary, 5, 2},
                                         {PntKind::Ordinary, 6, 3}}) {
        MainSupTreeData& entry = *entries.emplace_back(std::make_unique<MainSupTreeData>());
        std::tie(entry.pntKind, entry.sortKey, entry.zHigh) = std::tie(kind, key, top);
    }
    const auto topsSorted = [&](bool byKindAndKey) {
        sortTreeEntries(entries, byKindAndKey);
        std::vector<float> tops;
        tops.reserve(entries.size());
        for (const auto& entry : entries) tops.push_back(entry->zHigh);
        return tops;
    };
    EXPECT_THAT(topsSorted(true), ElementsAre(3, 2, 4, 1));
    EXPECT_THAT(topsSorted(false), ElementsAre(1, 2, 3, 4));

    // Keys are compared in double: in float these two would round to a difference of exactly 0.1.
    entries.clear();
    for (const auto& [key, top] : {std::pair(0.001f, 8.0f), {-0.099f, 7}}) {
        MainSupTreeData& entry = *entries.emplace_back(std::make_unique<MainSupTreeData>());
        std::tie(entry.pntKind, entry.sortKey, entry.zHigh) = std::tuple(PntKind::Ordinary, key, top);
    }
    EXPECT_THAT(topsSorted(true), ElementsAre(7, 8));
}

TEST_F(Stages, NormalsAreTiltedIntoTheConnectAngleEvenWherePointsAreTooLow) {
    Scene scene(slab(8, 20, 22));
    const std::pair<FVector3D, FVector3D> cases[] = {{{0, 1, 0}, {0, 0.93969f, -0.34202f}},
                                                     {{0.6f, 0, -0.8f}, {0.6f, 0, -0.8f}},
                                                     {{0, 0, 1}, {0, 0, -1}},
                                                     {{0, 0, 0}, {0, 0, -1}}};
    for (const auto& [given, limited] : cases) scene.addMain({0, 0, 2.8f}, given);
    runNearGround(scene);
    EXPECT_THAT(scene.auxes, IsEmpty());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(closeTo(scene.mains[i].supNormal, cases[i].second, 1e-4));
}

TEST_F(Stages, TipsFollowTheNormalButLowPointsGoStraightDown) {
    Scene scene(slab(8, 20, 22));
    scene.addMain({0, 0, 20}, {0.6f, 0, -0.8f});
    scene.addMain({4, 0, 20}, {0.6f, 0, -0.8f}, PntKind::Flagged).supPntInfo.upThick = 0.1f;
    runNearGround(scene);
    ASSERT_THAT(scene.auxKinds(), ElementsAre(UpwardHorn, UpwardHorn));
    EXPECT_TRUE(runs(scene.auxes[0], {-0.24f, 0, 20.32f}, {0.96f, 0, 18.72f}));
    EXPECT_TRUE(runs(scene.auxes[1], {3.94f, 0, 20.08f}, {3.94f, 0, 18.08f}));
    EXPECT_EQ(scene.mains[0].columnTop, scene.auxes[0].p1);

    scene.addMain({0, 0, 1.6f});
    EXPECT_TRUE(scene.engine.genVerticalToGround(2, scene.mains, scene.auxes, false));
    EXPECT_EQ(scene.mains[2].mainKind, MainKind::Unhandled);
}

TEST_F(Stages, ABlockedColumnMovesSidewaysUnlessItsTopWouldBeTooLow) {
    Scene scene(kit::joined(slab(2, 0, 1), slab(8, 20, 22)));
    scene.addMain({1, 0, 20});
    scene.addMain({0, 0, 4.5f});
    runNearGround(scene);
    ASSERT_THAT(scene.auxKinds(), ElementsAre(UpwardHorn, Joint, Connector, Joint));
    const AuxiSupportData& connector = scene.auxes[2];
    EXPECT_NEAR(FVector2D(connector.p0 - connector.p1).length(), connector.p0.z - connector.p1.z, 1e-4);
    EXPECT_GT(std::max(connector.p1.x, std::abs(connector.p1.y)), 3.5);
    EXPECT_EQ(connector.p1, scene.mains[0].columnTop);
    EXPECT_EQ(std::tie(scene.engine.extMainIds, scene.engine.extHornIds), std::tuple(std::vector{0}, std::vector{0}));
    EXPECT_EQ(std::tie(scene.engine.extConnIds, scene.engine.extJointIds), std::tuple(std::vector{2}, std::vector{3}));
    EXPECT_EQ(scene.mains[1].mainKind, MainKind::Unhandled);
    EXPECT_FALSE(scene.engine.genVerticalToGround(1, scene.mains, scene.auxes, false));
}

TEST_F(Stages, AVerticalColumnIsTiedToTheNearestStandingOne) {
    Scene scene(slab(12, 20, 22));
    for (const auto& [x, kind] :
         {std::pair(2.0f, TreeKind::OnModel), {9, TreeKind::ToPlatform}, {4, TreeKind::ToPlatform}}) {
        MainSupportData standing;
        standing.columnTop = {x, 0, 18};
        auto& entry = scene.engine.params->treeData.emplace_back(makeTreeEntry(standing, kind));
        scene.engine.params->quadTree->insert(entry.get(), BoundBox2D(entry->pos2d));
    }
    scene.addMain({0, 0, 20});
    scene.engine.processCanVertToGround(scene.mains, scene.auxes);
    ASSERT_THAT(scene.auxKinds(), ElementsAre(UpwardHorn, Connector, Connector));
    EXPECT_TRUE(runs(scene.auxes[1], {0, 0, 17.85f}, {4, 0, 13.85f}));
    EXPECT_TRUE(runs(scene.auxes[2], {4, 0, 9.1f}, {0, 0, 5.1f}));  // over pad, boss and the least height
}

TEST_F(Stages, LaddersComeOutAsWorkedByHandInBothForms) {
    using Rungs = std::vector<std::pair<FVector3D, FVector3D>>;
    const struct {
        FVector3D topA, topB;
        Rungs rungs;
    } cases[] = {
        {{0, 0, 20}, {4, 0, 25}, {{{4, 0, 19.85f}, {0, 0, 15.85f}}, {{0, 0, 7.1f}, {4, 0, 3.1f}}}},
        {{0, 0, 20},
         {8, 0, 25},
         {{{8, 0, 19.85f}, {0, 0, 11.85f}},
          {{8, 0, 11.85f}, {0, 0, 19.85f}},
          {{0, 0, 11.1f}, {8, 0, 3.1f}},
          {{0, 0, 3.1f}, {8, 0, 11.1f}}}},
        {{0, 0, 10}, {4, 0, 10}, {{{0, 0, 7.1f}, {4, 0, 3.1f}}}},
        {{0, 0, 7.2f}, {4, 0, 10}, {}},
        {{0, 0, 20}, {0.09f, 0.09f, 20}, {}},
        // An obstacle at (21, 0, 18) takes one diagonal of the upper rung.
        {{20, 0, 20},
         {28, 0, 25},
         {{{28, 0, 19.85f}, {20, 0, 11.85f}}, {{20, 0, 11.1f}, {28, 0, 3.1f}}, {{20, 0, 3.1f}, {28, 0, 11.1f}}}},
    };
    Scene scene(kit::box({21, -1, 18}, {22, 1, 19}));
    for (const auto& [topA, topB, rungs] : cases) {
        SCOPED_TRACE(testing::PrintToString(topB));
        const FVector3D footA(topA.x, topA.y, 0), footB(topB.x, topB.y, 0);
        Auxes planned;
        scene.engine.connectTwoMainSupsCommon_(topA, footA, topB, footB, false, planned, true, false, false, false);
        Supports* const cluster = newCluster(scene);
        GenSupportStruct builder(scene.engine.params.get(), cluster);
        scene.engine.connectTwoMainSupsNearGround_(builder, 0, topA, footA, topB, footB);
        const Elements built = cluster->getSupportVec();
        ASSERT_EQ(planned.size(), rungs.size());
        ASSERT_EQ(built.size(), rungs.size());
        for (std::size_t i = 0; i < rungs.size(); ++i) {
            EXPECT_TRUE(runs(planned[i], rungs[i].first, rungs[i].second));
            EXPECT_TRUE(runs(planned[i], built[i]->topPnt, built[i]->bottomPnt));
            EXPECT_EQ(built[i]->topRadius, 0.5f);
        }
    }
}

TEST_F(Stages, LaddersReachATopMeasureAndShrinkForSmallPillars) {
    Scene scene(slab(1, 50, 51));
    const auto ladder = [&](float span, float topB, bool emit, bool reachA, bool smallPillar) {
        scene.auxes.clear();
        scene.engine.connectTwoMainSupsCommon_({0, 0, 20}, {}, {span, 0, topB}, {span, 0, 0}, false, scene.auxes, emit,
                                               reachA, false, smallPillar);
    };
    ladder(8, 40, true, true, false);
    // Nothing crosses the horn, for column A ends under it.
    ASSERT_THAT(scene.auxKinds(), ElementsAre(UpwardHorn, Connector, Connector));
    EXPECT_TRUE(runs(scene.auxes[0], {8, 0, 28}, {0, 0, 20}));

    ladder(4, 15, false, true, false);  // the first rung would fall from A and does not count
    EXPECT_THAT(scene.auxes, IsEmpty());
    EXPECT_THAT(scene.engine.connReachZ, ElementsAre(testing::FloatEq(3.1f), testing::FloatEq(7.1f)));

    ladder(4, 8, true, false, true);
    ASSERT_EQ(scene.auxes.size(), 1u);
    EXPECT_TRUE(runs(scene.auxes[0], {0, 0, 5.6f}, {4, 0, 1.6f}));
    EXPECT_FLOAT_EQ(scene.auxes[0].radius1, 0.2f);

    para.general.supportCrossEnable = false;
    ladder(4, 15, false, false, false);
    EXPECT_THAT(scene.engine.connReachZ, ElementsAre(-FLT_MAX, -FLT_MAX));
}

TEST_F(Stages, TheGapAndTheSettingsChooseWhatStandsOnTheModel) {
    const std::vector<AuxKind> oneFoot{UpwardHorn, Joint, Joint, DownwardHorn};
    const std::vector<AuxKind> claw{UpwardHorn, Joint, Joint, DownwardHorn, DownwardHorn, DownwardHorn};
    const struct {
        const char* name;
        float gap;
        PntKind kind;
        const char* pillarShape;
        int feet;
        std::vector<AuxKind> expected;
        bool slim;
    } cases[] = {
        {"slim", 2.5f, PntKind::Ordinary, "Cone", 1, oneFoot, true},
        {"too short for a slim", 1.5f, PntKind::Ordinary, "Cone", 1, {}, false},
        {"moved points get no slim", 2.5f, PntKind::MovedOffEdge, "Cone", 1, {}, false},
        {"nor do other shapes", 2.5f, PntKind::Ordinary, "Cylinder", 1, {}, false},
        {"between slim and regular", 4, PntKind::Ordinary, "Cone", 1, {}, false},
        {"regular", 4.2f, PntKind::Ordinary, "Cone", 1, oneFoot, false},
        {"claw", 10, PntKind::Ordinary, "Cone", 0, claw, false},
    };
    // One small roof for each gap, clear of the others.
    const auto underRoof = [](float gap) { return FVector3D(3 * gap - 15, gap == 4 ? 8 : 0, 3 + gap); };
    kit::Triangles model = slab(22, 0, 3);
    for (const float gap : {1.5f, 2.5f, 4.0f, 4.2f, 10.0f}) {
        model = kit::joined(std::move(model), kit::translated(slab(0.25f, 0, 1), underRoof(gap)));
    }
    Scene scene(model);
    for (const auto& [name, gap, kind, pillarShape, feet, expected, slim] : cases) {
        SCOPED_TRACE(name);
        para.middle.smallPillarShape = pillarShape;
        para.bottom.modelConnectPoint = feet;
        scene.engine.autoSupportInit();
        scene.mains.clear();
        scene.auxes.clear();
        const MainSupportData& main = scene.addMain(underRoof(gap), {0, 0, -1}, kind);
        scene.engine.genNearFarModelRelated(scene.mains, scene.auxes, false);
        ASSERT_EQ(scene.auxKinds(), expected);
        EXPECT_EQ(main.slimColumn, slim);
        EXPECT_EQ(scene.engine.params->treeData.size(), expected.empty() || slim ? 0u : 1u);
        if (expected == oneFoot) {
            EXPECT_NEAR(main.columnTop.z, 3 + gap + (slim ? 0.25 - 0.8 : 0.4 - 2), 1e-4);
            EXPECT_NEAR(main.columnBottom.z, 3.8, 0.03);
            EXPECT_NEAR(scene.auxes.back().p0.z, slim ? 2.75 : 2.8, 0.01);
        }
    }
}

TEST_F(Stages, LandingOnTheModelOrInItsShellNeedsPermission) {
    const struct {
        bool contactAllowed, isShell, inShellEnabled, lands;
    } cases[] = {{false, false, true, false}, {true, true, false, false}, {false, true, true, true}};
    Scene scene(roofOverBase(10));
    for (const auto& [contactAllowed, isShell, inShellEnabled, lands] : cases) {
        scene.engine.params->modelContactAllowed = contactAllowed;
        scene.model.helpInfo->firstRangeElement = scene.model.helpInfo->lastRangeElement = isShell ? 0 : -1;
        para.general.supportInShellEnable = inShellEnabled;
        scene.mains.clear();
        scene.addMain({0, 0, 13});
        EXPECT_TRUE(scene.engine.genOneNearModelRelated_0_(0, scene.mains, scene.auxes, false, true));
        EXPECT_EQ(scene.mains[0].mainKind == MainKind::OnModel, lands);
    }
}

TEST_F(Stages, AShortPillarTakesTheSquarestLandingWithin45Degrees) {
    Scene scene(kit::joined(slab(4, 0, 8), slab(8, 10, 12)));
    for (const float x : {0.0f, 4.5f, 6.1f}) scene.addMain({x, 0, 10});
    scene.engine.genShortSpecialSup(scene.mains, scene.auxes);
    scene.engine.genShortSpecialSup(scene.mains, scene.auxes);
    ASSERT_THAT(scene.auxKinds(), ElementsAre(Slim, Slim));
    EXPECT_TRUE(closeTo(scene.auxes[0].p1, {0, 0, 8}, 0.05));
    EXPECT_TRUE(closeTo(scene.auxes[1].p1, {4, 0, 8}, 0.07));
    EXPECT_EQ(scene.auxes[1].supPntInfo.pos, FVector3D(4.5f, 0, 10));
    EXPECT_EQ(scene.mains[2].mainKind, MainKind::Unhandled);
}

/// The last try for a point under a roof over a base too wide to get past: its only way is down onto the base. That
/// holds for a point that was moved off a low edge as well.
TEST_F(Stages, ASlimColumnGoesStraightDownOnlyWhereTheDropIsShort) {
    constexpr float kBaseTop = 3;       // mm: where the base of `roofOverBase` ends
    constexpr float kShortDrop = 3.5f;  // mm: too long for a short pillar, too short for a column with a full tip
    constexpr float kLongDrop = 6;      // mm: room for a column with a full tip, and too long for a thin rod alone
    constexpr float kOnAxis = 1e-3f;    // mm
    const struct {
        const char* name;
        float drop;
        PntKind kind;
        bool slim;
    } cases[] = {{"a short drop", kShortDrop, PntKind::Ordinary, true},
                 {"a short drop from a point moved off a low edge", kShortDrop, PntKind::MovedOffEdge, true},
                 {"a long drop", kLongDrop, PntKind::Ordinary, false}};
    for (const auto& [name, drop, kind, slim] : cases) {
        SCOPED_TRACE(name);
        Scene scene(roofOverBase(drop));
        const FVector3D pnt(0, 0, kBaseTop + drop);
        const MainSupportData& main = scene.addMain(pnt, {0, 0, -1}, kind);
        scene.engine.genSlimColumnsDown(scene.mains, scene.auxes, {true});
        ASSERT_EQ(main.slimColumn, slim);
        if (!slim) {
            EXPECT_EQ(main.mainKind, MainKind::Unhandled);
            EXPECT_THAT(scene.auxes, IsEmpty());
            continue;
        }
        EXPECT_EQ(main.mainKind, MainKind::OnModel);
        EXPECT_TRUE(closeTo(FVector3D(FVector2D(main.columnBottom), 0), FVector3D(FVector2D(pnt), 0), kOnAxis));
        ASSERT_EQ(scene.auxKinds().back(), DownwardHorn);
        EXPECT_LT(scene.auxes.back().p0.z, kBaseTop) << "the foot stands in the base";
    }
}

TEST_F(Stages, ATipThatAWallBlocksLeansAwayFromIt) {
    const struct {
        const char* name;
        kit::Triangles model;
        FVector3D pnt;
        PntKind kind;
    } cases[] = {
        {"a low corner, to the platform",
         kit::joined(roof(), kit::box({-8, -5, 0}, {-5.3f, 5, 24})),
         {-5, 0, 20},
         PntKind::Flagged},
        {"an underside in a niche, onto the floor", nicheUnderRoof(), {-4.6f, 0, 20}, PntKind::Ordinary},
    };
    for (const auto& [name, model, pnt, kind] : cases) {
        SCOPED_TRACE(name);
        Scene scene(model);
        scene.addMain(pnt, {0, 0, -1}, kind);
        scene.engine.createSupportFunc(scene.listed, scene.mains, /*areaMode=*/false);
        EXPECT_THAT(scene.tipPoints(), ElementsAre(pnt));
        EXPECT_THAT(scene.faults(), IsEmpty());
    }
}

/// A column that the last stage stands on the platform beside a tip enters the tree as any column beside its tip does,
/// and is tied by a ladder to the nearest one standing there.
TEST_F(Stages, ALeaningTipsColumnOnThePlatformEntersTheTreeWithALadder) {
    Scene scene(kit::joined(roof(), kit::box({-8, -5, 0}, {-5.3f, 5, 24})));
    MainSupportData standing;
    standing.columnTop = {4, 0, 18};
    MainSupTreeData* const neighbour =
        scene.engine.params->treeData.emplace_back(makeTreeEntry(standing, TreeKind::ToPlatform)).get();
    scene.engine.params->quadTree->insert(neighbour, BoundBox2D(neighbour->pos2d));
    const MainSupportData& main = scene.addMain({-5, 0, 20}, {0, 0, -1}, PntKind::Flagged);
    runNearGround(scene);
    ASSERT_EQ(main.mainKind, MainKind::Unhandled) << "the wall blocks its tip along the normal";

    scene.engine.genLeaningToGround(scene.mains, scene.auxes, {true});
    ASSERT_EQ(scene.engine.params->treeData.size(), 2u);
    const MainSupTreeData& entry = *scene.engine.params->treeData.back();
    EXPECT_EQ(entry.treeKind, TreeKind::Extended);
    EXPECT_EQ(FVector3D(entry.pos2d, entry.zHigh), main.columnTop);
    EXPECT_EQ(main.mainKind, MainKind::Served);
    EXPECT_EQ(scene.engine.extMainIds, std::vector{0});
    EXPECT_EQ(scene.auxes[scene.engine.extJointIds.at(0)].p0, main.columnTop);
    scene.engine.params->quadTree->search(BoundBox2D(entry.pos2d).offsetCpy(0.01f));
    EXPECT_THAT(scene.engine.params->quadTree->getSearched(), testing::Contains(&entry));

    // The ladder's rungs run between the two columns, after the elements of the tip.
    ASSERT_THAT(scene.auxKinds(), ElementsAre(UpwardHorn, Joint, Connector, Joint, Connector, Connector));
    for (const AuxiSupportData& rung : std::span(scene.auxes).last(2)) {
        const std::array ends{FVector2D(rung.p0), FVector2D(rung.p1)};
        EXPECT_THAT(ends, testing::UnorderedElementsAre(entry.pos2d, neighbour->pos2d));
    }
}

TEST_F(Stages, ABlockedPointIsLeftOnlyToATipOnItsOwnUnderside) {
    // The point in the niche of the test above, and a tip within detection's reach of it: on the same roof, that tip
    // carries the point's underside; under a shelf of its own, it carries none of the roof.
    const kit::Triangles niche = nicheUnderRoof();
    const FVector3D blocked(-4.6f, 0, 20);
    const struct {
        const char* name;
        kit::Triangles model;
        FVector3D neighbour;
        bool blockedGetsATip;
    } cases[] = {
        {"a tip on the same roof", niche, {-2, 0, 20}, false},
        {"a tip under a shelf apart",
         kit::joined(niche, kit::box({-3.5f, 1.8f, 17.5f}, {5, 5, 18.5f})),
         {-3, 2.2f, 17.5f},
         true},
    };
    for (const auto& [name, model, neighbour, blockedGetsATip] : cases) {
        SCOPED_TRACE(name);
        Scene scene(model);
        ASSERT_LT(neighbour.distanceToPoint(blocked), scene.detection.params.effectRadius);
        scene.addMain(blocked);
        scene.addMain(neighbour);
        scene.engine.createSupportFunc(scene.listed, scene.mains, /*areaMode=*/false);
        if (blockedGetsATip) {
            EXPECT_THAT(scene.tipPoints(), ElementsAre(blocked, neighbour));
        } else {
            EXPECT_THAT(scene.tipPoints(), ElementsAre(neighbour));
        }
        EXPECT_THAT(scene.faults(), IsEmpty());
    }
}

TEST_F(Stages, EmissionBuildsOnlyWhatTheKindsAskFor) {
    para.raft.raftShape = "Bottom connected";  // bare columns
    Scene scene(slab(8, 20, 22));
    for (const MainKind kind : {MainKind::Unhandled, MainKind::Served, MainKind::ToPlatform, MainKind::OnModel}) {
        MainSupportData& main = scene.addMain({});
        main.mainKind = kind;
        main.columnTop = {5, 5, 12};
        main.columnBottom = {5, 5, 7};
    }
    for (const TreeKind kind : {TreeKind::Joined, TreeKind::Extended, TreeKind::MiddleOfV, TreeKind::Merged}) {
        auto& entry = scene.engine.params->treeData.emplace_back(makeTreeEntry(scene.mains[0], kind));
        entry->pos2d.x = static_cast<float>(kind);
        entry->noBrace = true;
    }
    scene.auxes = {AuxiSupportData::joint({0, 0, 0.6f}, 0.6f), AuxiSupportData::joint({0, 0, 5}, 0.6f),
                   AuxiSupportData::piece(Withdrawn, {0, 0, 9}, {1, 0, 8}),
                   AuxiSupportData::piece(Connector, {0, 0, 9}, {1, 0, 8}, 0.1f, 0.2f)};
    scene.engine.genSupportStructure(newCluster(scene), scene.mains, scene.auxes);

    const Elements built = scene.all();
    ASSERT_EQ(built.size(), 5u);
    EXPECT_EQ(built[0]->bottomPnt, FVector3D(5, 5, 0));
    EXPECT_TRUE(built[1]->bottomPnt.z == 0 && built[1]->skipStableBrace);
    EXPECT_TRUE(built[2]->bottomPnt.z == 7 && !built[2]->skipStableBrace);
    EXPECT_TRUE(closeTo(built[3]->topPnt, {0, 0, 5.624f}));
    EXPECT_EQ(built[4]->bottomRadius, 0.2f);
}

TEST_F(Stages, ColumnsThatChoseOnePlaceAreBuiltOnce) {
    Scene scene(slab(8, 20, 22));
    for (const float top : {9.0f, 12.0f, 12.0f}) {
        MainSupportData& main = scene.addMain({});
        main.mainKind = MainKind::ToPlatform;
        main.columnTop = {5, 5, top};
        scene.auxes.push_back(AuxiSupportData::joint(main.columnTop, 0.6f));
    }
    scene.engine.genSupportStructure(newCluster(scene), scene.mains, scene.auxes);
    EXPECT_THAT(scene.faults(), IsEmpty());
    EXPECT_EQ(scene.count(SupportType::Joint), 2u);
}

TEST(LegDirections, AvoidTheAttachedMembers) {
    using Dirs = std::vector<FVector2D>;
    const float d = 0.7071f;
    const std::pair<Dirs, Dirs> cases[] = {
        {{{3, 0}}, {{0, 1}, {0, -1}, {-d, d}, {-d, -d}, {-1, 0}, {d, d}, {d, -d}}},
        {{{0, 2}, {3, 0}}, {{-d, -d}, {-0.9239f, 0.3827f}, {0.3827f, -0.9239f}, {d, d}}},
        {{{3, 0}, {-2, 0}}, {{0, 1}, {0, -1}}},
    };
    for (const auto& [attached, expected] : cases) {
        const Dirs dirs = legDirections(attached, std::nullopt);
        ASSERT_EQ(dirs.size(), expected.size());
        for (std::size_t i = 0; i < dirs.size(); ++i) EXPECT_TRUE(closeTo(dirs[i], expected[i], 1e-3));
    }
}

TEST_F(Stages, OnlyTallFreeOrLeaningColumnsGetLegs) {
    const struct {
        const char* name;
        float height;
        float lean, memberAt;
        bool noBrace, triGroups;
        std::size_t legs;
    } cases[] = {
        {"exactly 30", 30, 0, 0, false, false, 0}, {"taller", 30.5f, 0, 0, false, false, 1},
        {"marked", 40, 0, 0, true, false, 0},      {"held halfway", 50, 0, 25, false, false, 0},
        {"held low", 50, 0, 10, false, false, 1},  {"leaning", 20, 6, 0, false, false, 1},
        {"upright", 20, 4, 0, false, false, 0},    {"tri group", 20, 0, 0, false, true, 1},
        {"triangle", 55, 0, 0, false, true, 2},    {"triangle from nothing", 55, 0, 27, false, true, 2},
    };
    para.raft.raftShape = "Bottom connected";  // bare columns
    for (const auto& [name, height, lean, memberAt, noBrace, triGroups, legs] : cases) {
        SCOPED_TRACE(name);
        Scene scene(slab(8, 80, 82));
        Supports* const cluster = newCluster(scene);
        const auto add = [&](SupportType type, const FVector3D& top, const FVector3D& bottom) {
            return cluster->addOneSupport(type, top, bottom, /*ownRadii=*/false, 0, 0);
        };
        add(SupportType::Main, {0, 0, height}, {})->skipStableBrace = noBrace;
        if (memberAt > 0) add(SupportType::Main, {3, 0, memberAt + 3}, {0, 0, memberAt});
        if (lean > 0) {
            add(SupportType::Main, {lean, 0, height + lean}, {0, 0, height});
            add(SupportType::UpwardHorn, {lean, 0, height + lean + 2}, {lean, 0, height + lean});
        }
        scene.engine.useTriGroups = triGroups;
        scene.engine.addStableSupsToHighMainSups(cluster);

        std::vector<FVector2D> feet;
        scene.group.collectNearGroundPos(feet);
        ASSERT_EQ(feet.size(), 1 + legs);
        EXPECT_TRUE(lean == 0 || legs == 0 || feet[1].x < -1);
        EXPECT_THAT(scene.faults(), IsEmpty());
        for (const Support* element : scene.all()) EXPECT_FALSE(element->braceMark);
    }
}

}  // namespace
