#include <gmock/gmock.h>

#include <array>

#include "support/structure/ladder.h"
#include "tests/support/structure/support_scene.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Columns : public SupportScene {
protected:
    void classify() {
        std::array<bool, kSupportTypeCount> all{};
        all.fill(true);
        group.genClassifyTreeAndDatas_(all.data(), /*withVertMains=*/true, {});
    }
};

TEST_F(Columns, LaddersFillTheirRange) {
    using enum LadderAnchor;
    const std::tuple<float, float, LadderAnchor, std::vector<float>> cases[] = {
        {19.85f, 4, Floor, {19.85f, 15.85f, 7.1f, 3.1f}},
        {19.85f, 8, Floor, {19.85f, 11.85f, 11.1f, 3.1f}},
        {9, 4, Floor, {7.1f, 3.1f}},
        {9, 4, Top, {9, 5}},
        {7, 4, Floor, {}},
        {7, 4, Top, {7, 3}},
        {6.8f, 4, Top, {}},
        {INFINITY, 4, Floor, {}},
    };
    for (const auto& [top, span, anchor, expected] : cases) {
        std::vector<float> heights;
        for (const Rung& rung : ladderRungs(3.1f, top, span, anchor))
            heights.insert(heights.end(), {rung.upper, rung.lower});
        EXPECT_THAT(heights, testing::Pointwise(testing::FloatNear(1e-4f), expected)) << top;
    }
    para.general.minimalSupportCrossSpacingZ = -20;
    EXPECT_TRUE(ladderRungs(3.1f, 50, 20).empty());
}

TEST_F(Columns, BracesZigZagToTheBestNeighbour) {
    const Support* self = add(Main, {0, 0, 30}, {0, 0, 0});
    Support* tall = add(Main, {10, 0, 40}, {10, 0, 0});
    Support* stump = add(Main, {0, 7, 2}, {0, 7, 0});
    add(Main, {1, 0, 30}, {2, 0, 0});
    Elements braces;
    EXPECT_EQ(group.connectToNearMain(cluster, self->topPnt, self->bottomPnt, self, braces, {}), tall);
    const FVector3D ends[][2] = {{{10, 0, 29.85f}, {0, 0, 19.85f}},
                                 {{10, 0, 19.85f}, {0, 0, 29.85f}},
                                 {{0, 0, 13.1f}, {10, 0, 3.1f}},
                                 {{0, 0, 3.1f}, {10, 0, 13.1f}}};
    ASSERT_EQ(braces.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(kit::near(braces[i]->topPnt, ends[i][0]));
        EXPECT_TRUE(kit::near(braces[i]->bottomPnt, ends[i][1]));
        EXPECT_EQ(braces[i]->topRadius, 0.5f);
    }
    EXPECT_EQ(group.connectToNearMain(cluster, self->topPnt, self->bottomPnt, self, braces, {tall}), stump);
    para.general.maximalSupportCrossSpacingXY = 9;
    EXPECT_EQ(group.connectToNearMain(cluster, self->topPnt, self->bottomPnt, self, braces, {}), nullptr);
}

TEST_F(Columns, ABraceThatMeetsTheModelIsLeftOutWithItsTwin) {
    load(kit::box({-1, -1, -1}, {1, 1, 1}));
    const float radii[] = {0.6f, 0.6f};
    Elements braces;
    group.connectTwoMainSupsCommon(cluster, {-5, 0, 22}, {-5, 0, -8}, {5, 0, 22}, {5, 0, -8}, radii, braces, 0.3f);
    ASSERT_EQ(braces.size(), 2u);
    EXPECT_GT(braces[0]->bottomPnt.z, 10);
}

TEST_F(Columns, TreesFindTheExtensionAndThePartsOfAColumn) {
    Support* column = add(Main, {0, 0, 10}, {0, 0, 1});
    Support* boss = add(Stable, {0, 0, 1}, {});
    Support* extension = add(Main, {3, 0, 13}, {0, 0, 10});
    Support* horn = add(UpwardHorn, {3, 0, 15}, {3, 0, 13});
    Support* brace = add(Main, {0, 0, 8}, {-5, 0, 3});
    add(Main, {-4, 0, 5}, {0, 0, 1});  // it only starts at the foot
    const Elements raft{group.createBottomConnBarSup(2, 1, {0, 0}, {9, 0}),
                        group.createBottomConnBarSup(2, 1, {9, 0}, {0, 0}),
                        group.createBottomConnCircleSup(2, 1, {0, 0}), group.createBottomConnCircleSup(2, 1, {0, 0})};
    cluster->pushSupport2Vec(raft);
    classify();
    EXPECT_TRUE(group.checkGroundMain_tree_(column)) << "although there is no tree of joints";
    EXPECT_EQ(group.checkMainHaveExt_(column), extension);

    Support* joint = addBall(Joint, column->topPnt);
    classify();
    Elements parts;
    ASSERT_TRUE(group.getVertMainColSups_mergeSups_(column, horn->bottomPnt, column, /*onModel=*/false, parts));
    EXPECT_THAT(parts, UnorderedElementsAre(horn, extension, brace, joint, boss, raft[0], raft[2], column));
    EXPECT_FALSE(column->isSelected());
    group.deselectSupports();

    addBall(Joint, extension->topPnt);
    add(UpwardHorn, {0, 0, 12}, {0, 0, 10});
    classify();
    EXPECT_EQ(group.checkMainHaveExt_(column), nullptr) << "the column now ends in a horn itself";
    EXPECT_FALSE(group.getVertMainColSups_mergeSups_(column, horn->bottomPnt, column, false, parts));
    EXPECT_TRUE(parts.empty() && group.getAllSupport(SupportStatus::Selected).empty());
}

TEST_F(Columns, TreesFindAFootOnTheModel) {
    Support* column = add(Main, {0, 0, 10}, {0, 0, 5});
    Support* horn = add(UpwardHorn, {0, 0, 12}, column->topPnt);
    Support* joint = addBall(Joint, column->bottomPnt);
    Support* foot = add(DownwardHorn, {1, 0, 3}, column->bottomPnt);
    Support* touch = addBall(DownwardTouch, foot->topPnt);
    classify();
    EXPECT_FALSE(group.checkGroundMain_tree_(column));
    Elements parts;
    ASSERT_TRUE(group.getVertMainColSups_mergeSups_(column, column->topPnt, nullptr, /*onModel=*/true, parts));
    EXPECT_THAT(parts, ElementsAre(horn, joint, foot, touch, column));
}

}  // namespace
