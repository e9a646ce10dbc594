#include <random>

#include "tests/support/layout/joining/column_site.h"

namespace {

using enum AuxKind;

class GroundJoining : public ColumnSite {
protected:
    void join() { EXPECT_EQ(engine.processIsolatedNearGrounds(mains, tris, auxes), 0); }

    /// A column 2 mm in x beside and below the end of its horn.
    void addExtended(const FVector3D& top) {
        engine.extMainIds.push_back(static_cast<int>(mains.size()));
        MainSupportData& main = addMain(MainKind::ToPlatform, top, top.z);
        main.extendedMain = main.extConnected = true;
        const FVector3D hornEnd = top + FVector3D(-2, 0, 2);
        const auto add = [this](std::vector<std::int32_t>& ids, const AuxiSupportData& aux) {
            ids.push_back(static_cast<int>(auxes.size()));
            auxes.push_back(aux);
        };
        add(engine.extHornIds, AuxiSupportData::piece(UpwardHorn, hornEnd + FVector3D(0, 0, 2), hornEnd));
        add(engine.extConnIds, AuxiSupportData::piece(Connector, hornEnd, top));
        add(engine.extJointIds, AuxiSupportData::joint(top, 0.6f));
    }

    void addTriangle(int groupId, const FVector2D& at) {
        engine.useTriGroups = true;
        engine.triGroupCounter = groupId + 1;
        for (const FVector2D corner : {FVector2D(0, 0), FVector2D(8, 0), FVector2D(4, 7)}) {
            tris.push_back({.groupId = groupId, .pos2d = at + corner, .zLow = 40, .zHigh = 40, .valid = true});
        }
    }

    /// Whether columns and falling connectors lead from `p` to the platform.
    bool isCarried(const FVector3D& p) const {
        float low = p.z;
        for (const auto& column : engine.params->treeData) {
            if (column->pos2d != FVector2D(p) || p.z > column->zHigh) continue;
            if (column->treeKind == TreeKind::ToPlatform || column->treeKind == TreeKind::Extended) return true;
            if (column->treeKind == TreeKind::MiddleOfV) low = std::min(low, column->zLow);
        }
        return std::ranges::any_of(auxes, [&](const AuxiSupportData& aux) {
            return aux.auxKind == Connector && aux.p0 == FVector3D(p.x, p.y, low) && aux.p1.z < low &&
                   isCarried(aux.p1);
        });
    }
};

TEST_F(GroundJoining, OneOfFourColumnsInLineHangsOnItsNeighbours) {
    open();
    addOnPlatform({{0, 0, 20}, {4, 0, 20}, {8, 0, 20}, {12, 0, 20}, {6, 45, 20}});
    join();

    EXPECT_EQ(entryAt(8, 0).treeKind, TreeKind::MiddleOfV);
    EXPECT_FLOAT_EQ(entryAt(8, 0).zLow, 17);
    EXPECT_TRUE(has(Connector, {8, 0, 17}, {4, 0, 13}));
    EXPECT_TRUE(has(Connector, {8, 0, 17}, {12, 0, 13}));
    EXPECT_TRUE(has(Joint, {8, 0, 17}));
    EXPECT_EQ(count(Joint), 6);
    EXPECT_EQ(entryAt(4, 0).treeKind, TreeKind::ToPlatform) << "it would fork 10 mm below its top";

    ASSERT_TRUE(braced({0, 0}, {4, 0}));
    for (const AuxiSupportData& rung : rungs({0, 0}, {4, 0})) EXPECT_LT(rung.p0.z, 13) << "it stays below the V";
    EXPECT_TRUE(entryAt(6, 45).linked.empty()) << "too far from all others";
    for (const MainSupportData& main : mains) EXPECT_EQ(main.mainKind, MainKind::Served);
}

TEST_F(GroundJoining, NoVLandsTooLowOrCrossesTheModel) {
    open(kit::box({9.8f, 39, 14}, {10.2f, 41, 16}));
    for (const auto [y, z] : {FVector2D(-40, 12.2f), FVector2D(0, 12.4f), FVector2D(40, 20)}) {
        addOnPlatform({{0, y, z}, {4, y, z}, {8, y, z}, {12, y, z}});
    }
    join();
    EXPECT_EQ(entryAt(8, -40).treeKind, TreeKind::ToPlatform);
    EXPECT_EQ(entryAt(8, 0).treeKind, TreeKind::MiddleOfV);
    EXPECT_EQ(entryAt(8, 40).treeKind, TreeKind::ToPlatform);
    EXPECT_EQ(entryAt(4, 40).treeKind, TreeKind::MiddleOfV);
}

TEST_F(GroundJoining, ShortExtendedColumnsAreNotBraced) {
    para.general.supportConnMinHeight = 0;
    open();
    addOnPlatform({{0, 0, 20}, {10, 0, 20}, {5, 9, 20}});
    addExtended({-3, 0, 7});
    addExtended({13, 0, 7.5f});
    join();
    EXPECT_FALSE(braced({-3, 0}, {0, 0}));
    EXPECT_TRUE(braced({13, 0}, {10, 0}));
}

TEST_F(GroundJoining, CloseColumnsMergeWhereTheJunctionIsHighEnoughAndFree) {
    allowMerging();
    open(kit::box({1.3f, 39, 17}, {1.7f, 41, 21}));
    addOnPlatform({{0, 0, 20}, {3, 0, 21}});                       // merge
    addOnPlatform({{0, -20, 20}, {3.5f, -20, 21}});                // too far apart
    addOnPlatform({{0, 20, 9}, {3, 20, 10.3f}});                   // would meet below 7.4 mm
    addOnPlatform({{0, 40, 20}, {3, 40, 21}});                     // the model is in the way
    addOnPlatform({{30, 0, 20}, {33, 0, 25}});                     // meet at the centre's very top
    addOnPlatform({{-30, 0, 20}, {-27, 0, 20.5f}, {-24, 0, 21}});  // the last is a late member
    join();

    EXPECT_EQ(entryAt(3, 0).treeKind, TreeKind::Merged);
    EXPECT_FLOAT_EQ(entryAt(0, 0).zHigh, 18);
    EXPECT_TRUE(has(Connector, {0, 0, 20}, {0, 0, 18}));
    EXPECT_TRUE(has(Connector, {3, 0, 21}, {0, 0, 18}));
    EXPECT_TRUE(has(Joint, {0, 0, 18}));

    EXPECT_EQ(entryAt(3.5f, -20).treeKind, TreeKind::ToPlatform);
    EXPECT_EQ(entryAt(3, 20).treeKind, TreeKind::ToPlatform);
    EXPECT_EQ(entryAt(3, 40).treeKind, TreeKind::ToPlatform);

    EXPECT_FLOAT_EQ(entryAt(30, 0).zHigh, 20);
    EXPECT_TRUE(has(Connector, {30, 0, 20}, {30, 0, 19.9f}));
    EXPECT_TRUE(has(Connector, {33, 0, 25}, {30, 0, 19.9f}));

    EXPECT_TRUE(has(Connector, {-30, 0, 20}, {-27, 0, 17}));
    EXPECT_TRUE(has(Connector, {-24, 0, 21}, {-27, 0, 17}));
    for (const MainSupportData& main : mains) EXPECT_TRUE(has(Joint, main.columnTop));
}

TEST_F(GroundJoining, SparseSettingsMergeNothing) {
    open();
    addOnPlatform({{0, 0, 20}, {3, 0, 21}});
    addExtended({20, 0, 20});
    addExtended({23, 0, 21});
    join();
    EXPECT_EQ(count(Withdrawn), 0);
    for (const auto& entry : engine.params->treeData) EXPECT_NE(entry->treeKind, TreeKind::Merged);
}

TEST_F(GroundJoining, OfColumnsInOnePlaceOnlyTheTallestIsBuilt) {
    open();
    for (const float top : {20, 40, 30}) addExtended({5, 5, top});
    join();
    for (const auto& entry : engine.params->treeData) {
        EXPECT_EQ(entry->treeKind, entry->zHigh == 40 ? TreeKind::Extended : TreeKind::Joined);
        EXPECT_TRUE(isCarried({3, 5, entry->zHigh + 2}));
    }
}

TEST_F(GroundJoining, ExtendedColumnsMergeStraightFromTheirHorns) {
    allowMerging();
    open(kit::box({-1.5f, 29, 19}, {-1.1f, 31, 20.5f}));
    addExtended({0, 0, 20});
    addExtended({0, 3, 21});
    addExtended({0, 30, 20});  // its horn cannot reach the junction
    addExtended({2, 33, 21});
    join();

    EXPECT_TRUE(has(Connector, {-2, 0, 22}, {0, 0, 18}));
    EXPECT_TRUE(has(Connector, {-2, 3, 23}, {0, 0, 18}));
    EXPECT_TRUE(has(Joint, {0, 0, 18}));
    EXPECT_EQ(entryAt(0, 3).treeKind, TreeKind::Merged);

    EXPECT_TRUE(has(Connector, {-2, 30, 22}, {0, 30, 20}));
    EXPECT_TRUE(has(Connector, {0, 33, 23}, {0, 30, 20}));
    EXPECT_FLOAT_EQ(entryAt(0, 30).zHigh, 20);
    EXPECT_EQ(count(Withdrawn), 6);
}

TEST_F(GroundJoining, IdleColumnsOfALatticeGo) {
    open();
    addTriangle(1, {0, 0});
    addOnPlatform({{-2, 0, 30}});
    join();
    EXPECT_TRUE(has(Connector, {-2, 0, 30}, {0, 0, 28}));
    EXPECT_FLOAT_EQ(entryAt(0, 0).zHigh, 28);
    EXPECT_EQ(entryAt(8, 0).treeKind, TreeKind::Merged);
    EXPECT_EQ(entryAt(4, 7).treeKind, TreeKind::Merged);
}

TEST_F(GroundJoining, IdleColumnsOfATriangleBraceTheOneThatCarriesATip) {
    open();
    engine.triGroupOption = true;
    addTriangle(1, {0, 0});
    addTriangle(2, {-40, 0});
    addOnPlatform({{-2, 0, 30}});
    mains.back().ownerIndex = 99;  // no such group
    join();

    for (const FVector2D at : {FVector2D(8, 0), FVector2D(4, 7)}) {
        const MainSupTreeData& helper = entryAt(at.x, at.y);
        EXPECT_EQ(helper.treeKind, TreeKind::ToPlatform);
        EXPECT_NEAR(helper.zHigh, 28 - 0.15 - at.length(), 1e-3);
        EXPECT_TRUE(helper.noBrace);
        EXPECT_TRUE(has(Joint, {at, helper.zHigh}));
        EXPECT_TRUE(braced({0, 0}, at));
    }
    EXPECT_EQ(entryAt(-40, 0).treeKind, TreeKind::Merged);
}

TEST_F(GroundJoining, AForestStaysCarriedAndClearOfTheModelAndRepeatsExactly) {
    allowMerging();
    const FVector3D ball(0, 0, 20);
    open(kit::sphere(ball, 6, 24));

    std::vector<FVector3D> firstEnds;
    for (int run = 0; run < 2; ++run) {
        engine.autoSupportInit();
        mains.clear();
        auxes.clear();
        for (auto* ids : {&engine.extMainIds, &engine.extHornIds, &engine.extConnIds, &engine.extJointIds})
            ids->clear();

        std::mt19937 random(5);
        std::vector<FVector3D> hornEnds;
        while (mains.size() < 400) {
            const FVector3D top(random() % 8000 / 100.0f - 40, random() % 8000 / 100.0f - 40, 25 + random() % 8);
            if (FVector2D(top).length() < 8.5f) continue;
            const bool extended = mains.size() % 4 == 0;
            extended ? addExtended(top) : addOnPlatform({top});
            hornEnds.push_back(extended ? top + FVector3D(-2, 0, 2) : top);
        }
        join();

        for (const TreeKind kind : {TreeKind::Merged, TreeKind::MiddleOfV}) {
            EXPECT_GT(std::ranges::count(engine.params->treeData, kind, [](auto& e) { return e->treeKind; }), 10);
        }
        for (const FVector3D& hornEnd : hornEnds) EXPECT_TRUE(isCarried(hornEnd));
        std::vector<FVector3D> ends;
        for (const AuxiSupportData& aux : auxes) {
            ends.insert(ends.end(), {aux.p0, aux.p1});
            if (aux.auxKind != Connector) continue;
            EXPECT_TRUE(isCarried(aux.p0) && isCarried(aux.p1));
            for (float t = 0; t <= 1; t += 0.05f) EXPECT_GT((aux.p0 + (aux.p1 - aux.p0) * t).distanceToPoint(ball), 6);
        }
        if (run == 0) firstEnds = ends;
        EXPECT_EQ(ends, firstEnds);
    }
}

}  // namespace
