#include <gmock/gmock.h>

#include "support/points/gen_support_struct.h"
#include "support/structure/support_basic_model.h"
#include "tests/support/layout/joining/column_site.h"

namespace {

using enum SupportType;
using Elements = std::vector<Support*>;

class PostMerging : public ColumnSite {
protected:
    void SetUp() override {
        ASSERT_TRUE(SupportBasicModel::GetInstance()->init(VESTA_SUPPORT_SHAPES));
        group.pushBackSupports(old);
        group.pushBackSupports(made);
    }

    /// A horn that ends at `top`, or with a `shift` that far beside it and leads to it, and the column below.
    Support* addColumn(const FVector3D& top, float low = 0, float shift = 0, float footRadius = 1) {
        const FVector3D hornEnd = top + FVector3D(shift, 0, std::abs(shift));
        const FVector3D foot(top.x, top.y, low);
        builder.genUpwardHornSupStruct(hornEnd + FVector3D(0, 0, 2), hornEnd, {}, false, false, false, 0, 0);
        builder.genJointSupStruct(top, 0.6f, false);
        if (shift != 0) builder.genMainConnSupStruct(hornEnd, top, false, false, 0, 0);
        if (low > 0) {
            builder.genJointSupStruct(foot, 0.6f, false);
            builder.genDownwardHornSupStruct(foot - FVector3D(0, 0, 2), foot, false, false, 0, 0);
        }
        return mids.emplace_back(engine.params->genMainSupStruct(old, top, foot, false, false, true, 0.6f, footRadius));
    }

    void merge(bool onModel = false, const std::vector<bool>& fixed = {}) {
        Elements unused;
        engine.postMergeMidSups(mids, fixed, onModel, 0, removed, unused, made);
    }

    /// Among the elements that were not dropped.
    Elements standing(SupportType type) const {
        Elements elements = group.getAllSupport(type);
        std::erase_if(elements, [](const Support* element) { return element->collectMark; });
        return elements;
    }
    bool hasMain(const FVector3D& top, const FVector3D& bottom) const {
        return std::ranges::any_of(standing(Main), [&](const Support* main) {
            return main->topPnt.distanceToPoint(top) < 1e-3f && main->bottomPnt.distanceToPoint(bottom) < 1e-3f;
        });
    }

    Supports* old = new Supports;
    Supports* made = new Supports;
    GenSupportStruct builder{engine.params.get(), old};
    Elements mids;
    Elements removed;
};

TEST_F(PostMerging, CloseColumnsShareOneFootAndAreBracedToANeighbour) {
    const Support* centre = addColumn({0, 0, 30});
    addColumn({3, 0, 31});
    const Support* neighbour = addColumn({0, 9, 30});
    merge();
    EXPECT_TRUE(made->empty() && removed.empty()) << "before init";

    open();
    merge();
    EXPECT_TRUE(hasMain({0, 0, 30}, {0, 0, 27}));
    EXPECT_TRUE(hasMain({3, 0, 31}, {0, 0, 27}));
    EXPECT_TRUE(hasMain({0, 0, 27}, centre->bottomPnt));
    EXPECT_THAT(removed, testing::IsSupersetOf({mids[0], mids[1]}));
    EXPECT_EQ(removed.size(), 4u) << "and one boss and one pad";
    EXPECT_EQ(standing(Bottom).size(), 2u);
    EXPECT_EQ(standing(UpwardHorn).size(), 3u);
    EXPECT_FALSE(neighbour->collectMark);
    EXPECT_TRUE(hasMain({0, 9, 26.85f}, {0, 0, 17.85f}));
    EXPECT_TRUE(group.getAllSupport(SupportStatus::Selected).empty());
}

TEST_F(PostMerging, FixedStoutLowAndBlockedColumnsStay) {
    para.general.supportCrossEnable = false;
    open(kit::box({1.3f, 39, 26}, {1.7f, 41, 31}));
    addColumn({3, 0, 31});  // fixed
    addColumn({0, 0, 30});
    addColumn({0, -20, 30});
    addColumn({3, -20, 35}, 0, 0, 1.2f);
    addColumn({3, -22, 31}, 0, 0, 1.4f);
    addColumn({0, 20, 5});
    addColumn({3, 20, 5.5f});
    addColumn({0, 40, 30});
    addColumn({3, 40, 31});
    merge(false, {true});

    // The fixed column and the stout one found scopes of their own, so their partners come to them.
    EXPECT_TRUE(hasMain({0, 0, 30}, {3, 0, 26}));
    EXPECT_TRUE(hasMain({0, -20, 30}, {3, -22, 29 - std::sqrt(13.0f)}));
    for (const std::size_t kept : {3, 5, 6, 8}) EXPECT_FALSE(mids[kept]->collectMark) << kept;
}

TEST_F(PostMerging, ExtendedColumnsMergeInAPassOfTheirOwn) {
    para.general.supportCrossEnable = false;
    open(kit::box({-1.5f, 29, 28.5f}, {-1.1f, 31, 30.5f}));
    addColumn({0, 0, 30}, 0, -2);
    addColumn({0, 3, 31}, 0, -2);
    const Support* plain = addColumn({2, 0, 30});
    const Support* blocked = addColumn({0, 30, 30}, 0, -2);
    addColumn({2, 33, 31}, 0, -2);
    merge();

    EXPECT_TRUE(hasMain({-2, 0, 32}, {0, 0, 27}));
    EXPECT_TRUE(hasMain({-2, 3, 33}, {0, 0, 27}));
    EXPECT_FALSE(hasMain({-2, 0, 32}, {0, 0, 30}));
    EXPECT_FALSE(plain->collectMark);

    EXPECT_FALSE(blocked->collectMark);
    EXPECT_TRUE(hasMain({-2, 30, 32}, {0, 30, 30}));
    EXPECT_TRUE(hasMain({0, 33, 33}, {0, 30, 29}));
    EXPECT_EQ(standing(Joint).size(), 3u) << "the junction, and those of the plain and the blocked column";
}

TEST_F(PostMerging, OnTheModelOnlyTheCentreKeepsItsFoot) {
    open();
    addColumn({0, 0, 30}, 10);
    addColumn({3, 0, 31}, 12);
    merge(/*onModel=*/true);

    EXPECT_TRUE(hasMain({0, 0, 27}, {0, 0, 10}));
    EXPECT_EQ(standing(Main).size(), 3u);
    ASSERT_EQ(standing(DownwardHorn).size(), 1u);
    EXPECT_EQ(standing(DownwardHorn)[0]->bottomPnt, FVector3D(0, 0, 10));
    EXPECT_EQ(standing(Joint).size(), 4u) << "under each horn, at the junction and at the foot";
}

TEST_F(PostMerging, RaftBarsAreRebuiltOnceBetweenTheFeetThatRemain) {
    para.raft.raftShape = "Bottom connected";
    open();
    addColumn({-20, 0, 30});
    addColumn({0, 0, 30});
    addColumn({3, 0, 31});
    addColumn({20, 0, 31}, 0, 2);
    addColumn({20, 3, 30}, 0, 2);
    addColumn({40, 0, 30});
    for (std::size_t i = 1; i < mids.size(); ++i) {
        old->pushSupport2Vec(
            group.createBottomConnBarSup(2, 1, FVector2D(mids[i - 1]->topPnt), FVector2D(mids[i]->topPnt)));
    }
    merge();

    std::vector<std::pair<float, float>> bars;
    for (const Support* bar : standing(Raft)) {
        bars.emplace_back(std::minmax(bar->topPnt.x + bar->topPnt.y, bar->bottomPnt.x + bar->bottomPnt.y));
    }
    EXPECT_THAT(bars, testing::UnorderedElementsAre(std::pair(-20, 0), std::pair(0, 23), std::pair(23, 40)));
}

}  // namespace
