#include "tests/support/layout/joining/column_site.h"

namespace {

using enum AuxKind;

class ModelJoining : public ColumnSite {
protected:
    /// Answers the index of its foot.
    int addOnModel(const FVector3D& top, float low) {
        const auto foot = static_cast<int>(auxes.size());
        feet[static_cast<int>(mains.size())] = {foot};
        auxes.push_back(AuxiSupportData::joint({top.x, top.y, low}, 0.6f));
        addMain(MainKind::OnModel, top, low);
        return foot;
    }
    void addSlims(const std::vector<FVector2D>& positions, float low = 10, float top = 30) {
        for (const FVector2D& at : positions) addMain(MainKind::OnModel, {at, top}, low).slimColumn = true;
    }
    void addPlatformEntry(const FVector3D& top) {
        engine.params->treeData.push_back(makeTreeEntry(addMain(MainKind::Served, top, top.z), TreeKind::ToPlatform));
    }
    void addTriColumn(const FVector2D& at, int groupId) {
        engine.useTriGroups = true;
        engine.triMainIds.push_back(static_cast<int>(mains.size()));
        engine.triAuxIds.push_back({addOnModel({at, 50}, 10)});
        mains.back().pntKind = PntKind::TriGroupCentre;
        mains.back().ownerIndex = groupId;
    }
    /// Its horn ends 1.6 mm below `at`.
    void addPoint(const FVector3D& at) {
        MainSupportData& main = mains.emplace_back();
        main.supPnt = at;
        main.supNormal = {0, 0, -1};
        main.supPntInfo = {at, main.supNormal, 1, false};
    }
    void join() { EXPECT_EQ(engine.processIsolatedNearModels(mains, auxes, feet), 0); }

    ZyAddSupport::FootMap feet;
};

TEST_F(ModelJoining, OneOfFourColumnsInLineGivesUpItsFootForAV) {
    open();
    for (const FVector2D at : {FVector2D(0, 0), {4, 0.5f}, {8, 0}, {12, 0.5f}}) addOnModel({at, 20}, 10);
    join();

    ASSERT_EQ(std::ranges::count(mains, MainKind::BetweenEnds, &MainSupportData::mainKind), 1);
    const std::size_t middle = mains[1].mainKind == MainKind::BetweenEnds ? 1 : 2;
    const FVector3D fork(FVector2D(mains[middle].columnTop), 17);
    EXPECT_EQ(mains[middle].columnBottom, fork);
    EXPECT_EQ(auxes[middle].auxKind, Withdrawn);
    EXPECT_EQ(count(Withdrawn), 1);
    EXPECT_TRUE(has(Joint, fork));
    for (const std::size_t side : {middle - 1, middle + 1}) {
        EXPECT_TRUE(has(Connector, fork, {FVector2D(mains[side].columnTop), 12.968871f}));
    }
    EXPECT_EQ(count(Connector), 2) << "there is no room for rungs below the V";
}

TEST_F(ModelJoining, NoVLandsCloseToAFoot) {
    open();
    for (const FVector2D at : {FVector2D(0, 0), {4, 0.5f}, {8, 0}, {12, 0.5f}}) addOnModel({at, 20}, 12);
    join();
    EXPECT_EQ(count(Withdrawn), 0);
}

TEST_F(ModelJoining, ColumnsAreBracedToPlatformColumnsThatRiseHighEnough) {
    open();
    addOnModel({0, 0, 40}, 10);
    addPlatformEntry({5, 0, 33});
    addPlatformEntry({5, 4, 50});
    addPlatformEntry({0, -5, 32});  // 8 mm below the top
    addPlatformEntry({-5, 0, 50});
    entryAt(-5, 0).linked = {{1, 0}};
    join();

    ASSERT_TRUE(braced({0, 0}, {5, 0}));
    for (const AuxiSupportData& rung : rungs({0, 0}, {5, 0})) {
        EXPECT_LT(std::max(rung.p0.z, rung.p1.z), 33);
        EXPECT_GT(std::min(rung.p0.z, rung.p1.z), 13);
    }
    EXPECT_EQ(entryAt(5, 0).linked, (std::vector<FVector2D>{{-1, 0}}));
    EXPECT_FALSE(braced({5, 0}, {5, 4}));
    EXPECT_FALSE(braced({0, 0}, {0, -5}));
    EXPECT_FALSE(braced({0, 0}, {-5, 0})) << "it has a brace that way";
}

TEST_F(ModelJoining, TipsMeetATriColumnAtTheLowerOfTheirHeights) {
    open();
    engine.params->determine->init();
    addTriColumn({0, 0}, 1);
    addTriColumn({30, 0}, 2);
    addPoint({2, 0, 31.6f});
    addPoint({0, 4, 31.6f});
    addPoint({32, 0, 16.6f});  // would land 3 mm above the foot
    addPoint({36, 0, 40});     // too far

    engine.useTriGroups = false;
    engine.mergeScopeIsolatedNearModel_(mains, auxes);
    EXPECT_TRUE(engine.params->treeData.empty());
    engine.useTriGroups = true;
    engine.mergeScopeIsolatedNearModel_(mains, auxes);

    EXPECT_FLOAT_EQ(entryAt(0, 0).zHigh, 26);
    EXPECT_TRUE(has(Connector, {2, 0, 30}, {0, 0, 26}));
    EXPECT_TRUE(has(Connector, {0, 4, 30}, {0, 0, 26}));
    EXPECT_TRUE(has(UpwardHorn, {2, 0, 32}, {2, 0, 30}));
    EXPECT_EQ(std::ranges::find(auxes, UpwardHorn, &AuxiSupportData::auxKind)->supPntInfo.pos, mains[2].supPnt);
    EXPECT_EQ(mains[3].mainKind, MainKind::Served);

    EXPECT_TRUE(entryAt(30, 0).loneCentre);
    EXPECT_FLOAT_EQ(entryAt(30, 0).zHigh, 50);
    EXPECT_EQ(mains[4].mainKind, MainKind::Unhandled);
    EXPECT_EQ(mains[5].mainKind, MainKind::Unhandled);
}

TEST_F(ModelJoining, IdleTriColumnsBraceABusyOneOrGoWithTheirFeet) {
    open();
    engine.params->determine->init();
    addTriColumn({0, 0}, 1);
    addTriColumn({8, 0}, 1);
    addTriColumn({0, 8}, 2);
    addPoint({-2, 0, 41.6f});
    engine.mergeScopeIsolatedNearModel_(mains, auxes);
    join();

    EXPECT_NEAR(entryAt(8, 0).zHigh, 38 - 0.15 - 8, 1e-3);
    EXPECT_TRUE(has(Joint, {8, 0, 29.85f}));
    EXPECT_TRUE(braced({0, 0}, {8, 0}));
    EXPECT_EQ(entryAt(0, 8).treeKind, TreeKind::Joined);
    EXPECT_EQ(auxes[2].auxKind, Withdrawn);
    EXPECT_EQ(count(Withdrawn), 1);
}

TEST_F(ModelJoining, SlimColumnsAreBracedAlongATreeWithThinRungs) {
    open();
    addSlims({{0, 0}, {4, 0}, {0, 5}, {0, 40}});
    addSlims({{1, 1}}, 10, 13);
    engine.processIsolatedSlims_(mains, auxes);

    EXPECT_TRUE(braced({0, 0}, {4, 0}));
    EXPECT_TRUE(braced({0, 0}, {0, 5}));
    EXPECT_EQ(rungs({0, 0}, {4, 0}).size() + rungs({0, 0}, {0, 5}).size(), auxes.size());
    EXPECT_EQ(mains[0].bracedDirs, (std::vector<FVector2D>{{1, 0}, {0, 1}}));
    for (const AuxiSupportData& rung : auxes) EXPECT_FLOAT_EQ(rung.radius0, 0.2f);
}

TEST_F(ModelJoining, WithTriGroupsSlimColumnsAreBracedAllRound) {
    open();
    engine.useTriGroups = true;
    addSlims({{0, 0}, {4, 0}, {0, 5}, {-1, -1}});
    engine.processIsolatedSlims_(mains, auxes);
    EXPECT_TRUE(braced({4, 0}, {0, 5}));
    EXPECT_FALSE(braced({0, 0}, {-1, -1})) << "too close";

    // The two other triangles are too sharp, so only the tree reaches the last column.
    auxes.clear();
    engine.triGroupOption = true;
    engine.processIsolatedSlims_(mains, auxes);
    EXPECT_TRUE(braced({4, 0}, {0, 5}));
    EXPECT_TRUE(braced({0, 0}, {-1, -1}));
    EXPECT_FALSE(braced({4, 0}, {-1, -1}));
    const Auxes once = rungs({0, 0}, {4, 0});
    EXPECT_EQ(std::ranges::count(once, once.at(0).p0, &AuxiSupportData::p0), 1);
}

}  // namespace
