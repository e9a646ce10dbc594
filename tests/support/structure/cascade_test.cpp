#include <gmock/gmock.h>

#include <random>

#include "tests/support/structure/support_scene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

class Cascade : public SupportScene {
protected:
    Elements select(Support* pick) {
        Elements changed;
        cascade.casSelectSupport(pick, changed);
        return changed;
    }
    Elements deselect(Support* pick) {
        Elements changed;
        cascade.casDeselectSupport(pick, changed);
        return changed;
    }
};

TEST_F(Cascade, OneOfTwoHornsLeavesItsColumnAndTheLastTakesItAlong) {
    Support* column = addColumn({0, 0, 10});
    Support* joint = addBall(Joint, column->topPnt);
    Support* first = add(UpwardHorn, {-1, 0, 12}, column->topPnt);
    Support* touch = addBall(UpwardTouch, first->topPnt);
    Support* second = add(UpwardHorn, {1, 0, 12}, column->topPnt);
    Support* boss = group.getAllSupport(Stable).at(0);
    Support* pad = group.getAllSupport(Bottom).at(0);
    addColumn({0.01f, 0, 10});

    EXPECT_THAT(select(touch), ElementsAre(touch, first));
    EXPECT_THAT(select(second), ElementsAre(second, column, boss, pad, joint));
    EXPECT_THAT(select(second), IsEmpty());
    EXPECT_THAT(deselect(pad), UnorderedElementsAre(pad, boss, column, first, second, touch, joint));
    EXPECT_THAT(deselect(pad), IsEmpty());
}

TEST_F(Cascade, AColumnTakesTheConnectorsThatNeedItAndItsBars) {
    Support* column = add(Main, {0, 0, 10}, {0, 0, 0});
    Support* highBrace = add(Main, {0, 0, 9}, {5, 0, 4});
    add(Main, {0, 0, 9.98f}, {0, 5, 4});
    Support* lowBrace = add(Main, {-5, 0, 6}, {0, 0, 1});
    add(Main, {0, -5, 5}, {0, 0, 0.02f});
    Support* stub = add(Main, {0, 0, 5}, {0, 0, 5});
    Support* slim = add(Slim, {2, 2, 8}, {0, 0, 6});
    Support* bar = group.createBottomConnBarSup(2, 1, {5, 0}, {0, 0});
    cluster->pushSupport2Vec({bar, SupportGroupBase::createSupport(Raft, {}, {})});
    add(Main, {5, 0, 10}, {5, 0, 0});

    EXPECT_THAT(select(column), ElementsAre(column, highBrace, lowBrace, stub, slim, bar));
    EXPECT_THAT(deselect(column), ElementsAre(column, highBrace, bar)) << "the low brace would end in the air";
}

TEST_F(Cascade, AConnectorTakesWhatStartsOnItBeforeWhatEndsOnIt) {
    Support* connector = add(Main, {0, 0, 10}, {5, 0, 5});
    Support* ending = add(Main, {-3, 0, 12}, connector->topPnt);
    add(Main, connector->bottomPnt, {8, 3, 2});  // its far end is held by a column
    add(Main, {8, 3, 6}, {8, 3, 0});
    Support* starting = add(Main, connector->bottomPnt, {8, 0, 2});
    EXPECT_THAT(select(connector), ElementsAre(connector, starting, ending));
}

TEST_F(Cascade, FollowsAChainFromTheTipDownToTheModel) {
    Support* horn = add(UpwardHorn, {4, 0, 16}, {3, 0, 14});
    add(Main, {3, 0, 14}, {0, 0, 11});
    addBall(Joint, {0, 0, 11});
    add(Main, {0, 0, 11}, {0, 0, 6});
    addBall(Joint, {0, 0, 6});
    for (const float x : {-1.0f, 1.0f}) addBall(DownwardTouch, add(DownwardHorn, {x, 0, 4}, {0, 0, 6})->topPnt);
    const Elements all = group.getAllSupport(false);

    EXPECT_THAT(select(all.back()), ElementsAre(all.back(), all[all.size() - 2])) << "the other finger carries on";
    group.deselectSupports();
    EXPECT_THAT(select(horn), UnorderedElementsAreArray(all));
    EXPECT_THAT(deselect(horn), UnorderedElementsAreArray(all));
}

TEST_F(Cascade, BranchesGoWithTheirParentAndAreRebuiltOnIt) {
    Support* trunk = add(UpwardHorn, {0, 0, 8}, {0, 0, 4});
    Support* left = add(UpwardHorn, {-2, 0, 7}, {0, 0, 5});
    Support* right = add(UpwardHorn, {2, 0, 8}, {0, 0, 6});
    Support* leftTwig = add(UpwardHorn, {-1, 1, 8}, {-1, 0, 6});
    Support* rightTwig = add(UpwardHorn, {1, 1, 8}, {1, 0, 7});
    Support* touch = addBall(UpwardTouch, rightTwig->topPnt);
    add(UpwardHorn, {0, 3, 8}, trunk->bottomPnt);
    EXPECT_THAT(select(trunk), ElementsAre(trunk, left, right, leftTwig, rightTwig, touch));

    auto& groups = cascade.upwardHornGroups = {{CasUpwardHornInfo(trunk)}};
    CasSupport::casCollectUpwardHorns(groups, group.getAllSupport(UpwardHorn), {}, false);
    EXPECT_EQ(cascade.getUpwardHornIdxInCas0(trunk->topPnt), 0u);
    EXPECT_EQ(cascade.getUpwardHornIdxInCas0(left), CasSupport::kNoIdx);
    cascade.removeUpwardHornsInSels({left});
    Elements branches;
    cascade.collectCasUpwardHorns(branches);
    EXPECT_THAT(branches, ElementsAre(right, rightTwig));

    groups[0][0].bottomPnt.z = 0;
    cascade.updateCasUpwardHorns(cluster);
    EXPECT_TRUE(kit::near(groups[1][0].horn->bottomPnt, {0, 0, 4}));
    EXPECT_TRUE(kit::near(groups[2][0].horn->bottomPnt, {1, 0, 6}));
    EXPECT_EQ(groups[2][0].horn->topPnt, rightTwig->topPnt);
}

TEST_F(Cascade, ABranchOfAParentWithoutLengthIsRebuiltAtItsTop) {
    Support* stub = add(Slim, {1, 2, 5}, {1, 2, 5});
    Support* branch = add(Slim, stub->topPnt, {3, 2, 3});
    auto& groups = cascade.slimGroups = {{CasSlimInfo(stub)}};
    CasSupport::casCollectSlims(groups, {stub, branch}, {}, false);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[1][0].ratio, 0);

    groups[0][0].topPnt = groups[0][0].bottomPnt = {1, 2, 6};
    cascade.updateCasSlims(cluster);
    EXPECT_EQ(groups[1][0].slim->topPnt, FVector3D(1, 2, 6));
    EXPECT_EQ(groups[1][0].slim->bottomPnt, branch->bottomPnt);
}

TEST_F(Cascade, RecordsWhatHangsOnAColumnAndOnItsConnectors) {
    Support* column = add(Main, {0, 0, 10}, {0, 0, 0});
    Support* neighbour = add(Main, {-4, 0, 10}, {-4, 0, 0});
    Support* brace = add(Main, {0, 0, 7}, {-4, 0, 3});
    Support* arm = add(Main, {4, 0, 12}, {0, 0, 8});
    add(UpwardHorn, {4, 0, 14}, arm->topPnt);
    Support* midHorn = add(UpwardHorn, {3, 0, 14}, {3, 0, 11});
    Support* slim = add(Slim, {2, 2, 13}, {2, 0, 10});
    Support* joint = addBall(Joint, slim->bottomPnt);
    Support* twig = add(Slim, {2, 1, 11.5f}, {5, 1, 9});

    Elements byBottom, byTop;
    for (int round = 0; round < 2; ++round) cascade.getConnedVertMainSups(column, byBottom, byTop);
    EXPECT_THAT(byTop, ElementsAre(brace));
    EXPECT_THAT(byBottom, ElementsAre(arm, arm));
    EXPECT_THAT(cascade.connedVertMains, ElementsAre(neighbour));
    EXPECT_EQ(cascade.connFarEnds, std::vector{arm->topPnt});
    EXPECT_THAT(cascade.connAttachHeights, ElementsAre(8));
    EXPECT_THAT(cascade.midHorns, ElementsAre(midHorn));
    EXPECT_NEAR(cascade.connMainMidHorns.at(0).at(0).ratio, 0.25, 1e-6);
    ASSERT_EQ(cascade.connMainSeeds.size(), 1u);

    Elements arms, horns, touches, slims, joints, branches;
    cascade.collectConnMainRels(arms, horns, touches, slims, joints);
    EXPECT_THAT(arms, ElementsAre(arm));
    auto& groups = cascade.connMainGroups = {cascade.connMainSeeds};
    CasSupport::casCollectConnMainRels(groups, arms, horns, touches, slims, joints, true);
    cascade.collectCasConnMains(branches);
    EXPECT_THAT(branches, ElementsAre(slim, joint, twig));
    EXPECT_THAT(select(slim), ElementsAre(slim, joint, twig));

    groups[0][0].bottomPnt = {0, 0, 4};
    cascade.updateCasConnMains(cluster);
    EXPECT_TRUE(kit::near(groups[1][0].element->bottomPnt, {2, 0, 8}));
    EXPECT_TRUE(kit::near(groups[1][0].attachJoint->midPnt(), {2, 0, 8}));
    EXPECT_TRUE(kit::near(groups[2][0].element->topPnt, {2, 1, 10.5f}));
}

TEST_F(Cascade, TellsWhatAColumnStandsOnAndWhatPassesThroughIt) {
    Support* onModel = add(Main, {0, 0, 10}, {0, 0, 2});
    addBall(Joint, onModel->bottomPnt);
    Support* finger = add(DownwardHorn, {1, 0, 1}, onModel->bottomPnt);
    Support* grounded = add(Main, {5, 0, 10}, {5, 0, 0});
    Support* onJoint = add(Main, {10, 0, 10}, {10, 0, 3});
    addBall(Joint, onJoint->bottomPnt);
    EXPECT_EQ(cascade.getVertMainSupType(onModel), CasSupport::OnModel);
    EXPECT_EQ(cascade.getVertMainSupType(grounded), CasSupport::OnPlatform);
    EXPECT_EQ(cascade.getVertMainSupType(onJoint), CasSupport::OnJoint);
    EXPECT_EQ(cascade.getNearestGroundMain({1, 0}, false), grounded);

    const Support* nearEnd = add(Main, {0, 0, 6}, {5, 0, 0.003f});
    const Support* inside = add(Main, {0, 0, 7}, {5, 0, 0.005f});
    EXPECT_EQ(cascade.getConnedVertMain(nearEnd, /*atBottom=*/true), grounded);
    EXPECT_EQ(cascade.getConnedVertMain2(nearEnd, /*atBottom=*/true), nullptr);
    EXPECT_EQ(cascade.getConnedVertMain2(inside, /*atBottom=*/true), grounded);
    EXPECT_EQ(cascade.getConnedVertMain(nearEnd, /*atBottom=*/false), onModel);

    EXPECT_TRUE(CasSupport::checkPntOnVertMain({5, 0.003f, 0}, grounded));
    EXPECT_FALSE(CasSupport::checkPntOnVertMain({5, 0, 10.01f}, grounded));
    EXPECT_TRUE(cascade.checkPntOnVertMain(FVector3D(10, 0, 3)));
    EXPECT_FALSE(cascade.checkPntOnVertMain(FVector3D(10, 0, 2.99f)));
    EXPECT_TRUE(CasSupport::checkOneDownwardHorn({onModel, finger, grounded}));
    EXPECT_FALSE(CasSupport::checkOneDownwardHorn({finger, finger}));
    EXPECT_TRUE(checkConnSupPnt1({10, 0, 3.003f}, {grounded, onJoint}));

    para.raft.raftShape = "Bottom connected";
    ASSERT_TRUE(cascade.checkBottomConnRaft()) << "it is going to be";
    EXPECT_EQ(std::pair(cascade.bottomConnWidth, cascade.bottomConnHeight), std::pair(2.2f, para.raft.thickness));
    add(Bottom, {20, 0, 1}, {20, 0, 0});
    EXPECT_FALSE(cascade.checkBottomConnRaft()) << "the columns have pads of their own";
}

TEST_F(Cascade, SearchesAgreeWithAPlainWalkThroughRandomEdits) {
    std::mt19937 random(3);
    const auto below = [&](std::size_t limit) { return random() % limit; };
    const auto anywhere = [&] { return FVector3D(below(12), below(12), below(3)) * 2.5f; };
    for (int step = 0; step < 1500; ++step) {
        const MemManagerBase::Reader reader;
        Elements all = group.getAllSupport(false);
        const std::size_t action = below(20);
        if (action < 15 || all.empty()) {
            cluster = all.empty() || below(4) == 0 ? new Supports : group.getBelongSupports(all[below(all.size())]);
            group.pushBackSupports(cluster);
            const FVector3D p = anywhere();
            if (action < 5)
                add(Main, p + FVector3D(0, 0, 5), p);
            else if (action < 10)
                addBall(Joint, p);
            else
                add(std::array{UpwardHorn, DownwardHorn, Main, Slim, Stable}[below(5)], p, anywhere());
            if (below(8) == 0) group.updataTouchModel();
        } else if (action < 18) {
            const Elements taken = select(all[below(all.size())]);
            EXPECT_THAT(group.getAllSupport(SupportStatus::Selected), UnorderedElementsAreArray(taken));
            group.deleteSelectSupports(/*now=*/true);
        } else {
            group.applyZRot(0, {action == 18 ? 2.5f : -2.5f, 0});
        }

        all = group.getAllSupport(false);
        const FVector2D here(anywhere());
        const BoundBox2D region(here, FVector2D(anywhere()));
        Elements inRegion;
        Support* nearest = nullptr;
        const auto distance = [&](const Support* s) { return (FVector2D(s->topPnt) - here).lengthSquared(); };
        for (Support* s : all) {
            if (region.contain(FVector2D(s->topPnt)) || region.contain(FVector2D(s->bottomPnt))) inRegion.push_back(s);
            if (!CasSupport::checkVertMainSup(s) || distance(s) == 0 || (nearest && distance(s) >= distance(nearest)))
                continue;
            if (CasSupport::checkGroundMain(s, all)) nearest = s;
        }
        ASSERT_EQ(group.elementsOver(region), inRegion) << step;
        ASSERT_EQ(cascade.getNearestGroundMain(here, false), nearest) << step;
    }
}

}  // namespace
