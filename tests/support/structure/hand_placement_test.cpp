#include "tests/support/structure/support_scene.h"

namespace {

constexpr FVector3D kDown(0, 0, -1);

class HandPlacement : public SupportScene {
protected:
    /// A roof, with a base under its left half.
    void SetUp() override {
        SupportScene::SetUp();
        load(kit::joined(kit::box({-30, -10, 8}, {30, 10, 10}), kit::box({-30, -10, -10}, {0, 10, -8})));
    }
    Elements markers() const {
        Elements all = group.getAllSupport(/*withAll=*/true);
        std::erase_if(all, [](const Support* s) { return s->type != TouchModel; });
        return all;
    }
    /// The lowest point of all that hangs together with the one tip.
    float lowestConnectedZ() {
        Elements connected;
        cascade.casSelectSupport(group.getAllSupport(UpwardHorn).at(0), connected);
        EXPECT_EQ(connected.size(), group.getAllSupport(false).size());
        BoundBox box;
        for (Support* element : connected) box.combine(element->getBoundBox());
        EXPECT_GT(box.max.z, 8) << "the tip is in the roof";
        return box.min.z;
    }
};

TEST_F(HandPlacement, ReachesThePlatformOrStandsOnTheModel) {
    EXPECT_EQ(group.onAddOneSupportByHand({20, 0, 10}, {0, 0, 1}, true), 0);
    EXPECT_EQ(group.getSupNum(), 0);

    EXPECT_NE(group.onAddOneSupportByHand({20, 0, 8}, kDown, true), 0);
    EXPECT_EQ(lowestConnectedZ(), -15);
    ASSERT_EQ(markers().size(), 1u);
    EXPECT_TRUE(kit::near(markers()[0]->getBoundBox().center(), {20, 0, 8}, 1e-3f));

    group.clear();
    EXPECT_NE(group.onAddOneSupportByHand({-15, 0, 8}, kDown, true), 0);
    const float foot = lowestConnectedZ();
    EXPECT_TRUE(foot < -8 && foot > -9) << foot;
    EXPECT_EQ(count(Bottom), 0u);
}

TEST_F(HandPlacement, TiesEachColumnIntoABottomConnectedRaft) {
    para.raft.raftShape = "Bottom connected";
    for (const float x : {10.0f, 25.0f, 21.0f}) group.onAddOneSupportByHand({x, 2, 8}, kDown, true);
    cascade.colBottomConnInfos({25, 2});
    EXPECT_EQ(cascade.bottomConnEnds, (std::vector<FVector2D>{{10, 2}, {21, 2}}));
    EXPECT_EQ(cascade.bottomConnBars.size(), 3u);
    EXPECT_EQ(count(Raft), 5u);

    group.placement().mirror = true;
    group.placement().mirrorDir = {1, 0};
    group.onAddOneSupportByHand({10, 7, 8}, kDown, true);
    EXPECT_EQ(count(Raft), 9u);
}

TEST_F(HandPlacement, EachTipKeepsOneMarkerThroughPreviewAndRefresh) {
    Support* horn = add(UpwardHorn, {20, 0, 8.4f}, {20, 0, 6});
    addBall(UpwardTouch, horn->topPnt);
    add(Slim, {-9, 0, 8.25f}, {-9, 0, 5});
    group.setLastGenSupports(cluster, /*asRealTime=*/true);
    EXPECT_EQ(group.getSupNum(), 0);

    group.realTimeSup2NormalSup();
    EXPECT_EQ(group.lastGenSupports, nullptr);
    group.updataTouchModel();
    group.updataTouchModel(group.getAllSupport(/*withAll=*/false));
    ASSERT_EQ(markers().size(), 2u);
    EXPECT_EQ(group.getSupNum(), 5);
    EXPECT_EQ(horn->partner, markers()[0]);
    EXPECT_EQ(horn->partner->helpLine->getLineVec(), (std::vector{horn->topPnt, horn->bottomPnt}));
    EXPECT_TRUE(kit::near(markers()[1]->supPntInfo.pos, {-9, 0, 8}));
}

TEST_F(HandPlacement, FindsWhereASegmentMeetsTheModel) {
    FVector3D hit;
    float dist = 0;
    ASSERT_TRUE(group.getSupInter({5, 1, 12}, {5, 1, 0}, 1, hit, dist));
    EXPECT_TRUE(kit::near(hit, {5, 1, 8}));
    EXPECT_NEAR(dist, 4, 1e-4);
    ASSERT_TRUE(group.getSupInter({5, 1, 7.25f}, {5, 1, 0}, 1, hit, dist));
    EXPECT_NEAR(dist, 0.25, 1e-4);
    EXPECT_FALSE(group.getSupInter({5, 1, 6}, {5, 1, 0}, 1, hit, dist));
}

}  // namespace
