#include <algorithm>

#include "support/points/gen_support_struct.h"
#include "support/points/zy_add_support_by_hand.h"
#include "support/structure/support_basic_model.h"
#include "support/structure/support_group_base.h"
#include "tests/support/points/placed_model.h"

namespace {

using enum SupportType;
using Types = std::vector<SupportType>;

class Placement : public WithDefaultParameters {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(SupportBasicModel::GetInstance()->init(VESTA_SUPPORT_SHAPES)); }

    /// An empty cluster that the model's group owns.
    static Supports* newCluster(PlacedModel& placed) {
        auto* cluster = new Supports;
        supportGroup(placed.model).pushBackSupports(cluster);
        return cluster;
    }

    static Types typesIn(const Supports* cluster) {
        Types types;
        for (const Support* element : cluster->getSupportVec()) types.push_back(element->type);
        return types;
    }
};

TEST_F(Placement, AColumnGetsTheFootThatFits) {
    const struct {
        float top;
        float bottom;
        const char* pad;
        const char* raft;
        bool onPlate;
        Types expected;
        float lowestEnd;
    } cases[] = {
        {9, 0, "Skate", "None", false, {Main, Stable, Bottom}, 0},
        {9, 0, "None", "None", false, {Main, Stable}, 0},
        {9, 0, "Skate", "Skate", true, {Main, Stable}, 1},
        {9, 0, "Skate", "Bottom connected", false, {Main}, 0},
        {9, 3, "Skate", "None", false, {Main}, 3},
        {1.5f, 0, "Skate", "None", false, {Main, Bottom}, 0},
        {0.8f, 0, "Skate", "None", false, {Main}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        para.bottom.touchShape = c.pad;
        para.raft.raftShape = c.raft;
        PlacedModel placed({});
        Supports* cluster = newCluster(placed);
        const std::vector<FVector2D> plate{{-9, -9}, {9, -9}, {9, 9}, {-9, 9}};
        if (c.onPlate) supportGroup(placed.model).raftSlicePaths = {{plate, true, BoundBox2D(plate)}};

        const Support* column = placed.context.genMainSupStruct(cluster, {1, 2, c.top}, {1, 2, c.bottom}, /*mark=*/true,
                                                                /*withMirror=*/false, /*ownRadii=*/false, 0, 0);
        ASSERT_EQ(typesIn(cluster), c.expected);
        EXPECT_TRUE(column == cluster->mainSupport && column->skipStableBrace);
        EXPECT_EQ(column->bottomRadius, c.top < 1 ? 0.6f : 1.0f);
        FVector3D end(1, 2, c.top);
        for (const Support* element : cluster->getSupportVec())
            EXPECT_EQ(element->topPnt, std::exchange(end, element->bottomPnt));
        EXPECT_EQ(end.z, c.lowestEnd);
    }
}

TEST_F(Placement, ASmallPillarSinksInAtBothEndsAndHasATwin) {
    PlacedModel placed({});
    Supports* cluster = newCluster(placed);
    GenSupportStruct builder(&placed.context, cluster);
    EXPECT_EQ(builder.genJointSupStruct({0, 0, 0.5f}, 0.6f, /*mirror=*/false), nullptr);

    const SupPntInfo contact({3, 1, 6}, {0, 0, -1}, 0.1f, false);
    const Support* slim = builder.genSlimSupStruct(contact.pos, {3, 1, 4}, contact, /*mirror=*/true);
    ASSERT_EQ(typesIn(cluster), (Types{Slim, Slim, Joint, Joint, Joint, Joint}));
    EXPECT_EQ(slim->supPntInfo.pos, contact.pos);
    EXPECT_EQ(cluster->getSupportVec()[1]->topPnt, FVector3D(-3, 1, slim->topPnt.z));
    BoundBox all;
    for (Support* element : cluster->getSupportVec()) all.combine(element->getBoundBox());
    EXPECT_NEAR(all.max.z, 6.1, 1e-4);
    EXPECT_NEAR(all.min.z, 3.75, 1e-4);
}

TEST_F(Placement, AHandPlacedSupportGoesAsFarDownAsItCan) {
    const auto roof = kit::box({-5, -5, 12}, {5, 5, 13});
    const struct {
        const char* name;
        kit::Triangles mesh;
        FVector3D place;
        FVector3D direction;
        int feet;
        int code;
        int downwardHorns;
        float lowest;
    } cases[] = {
        {"free", roof, {0, 0, 12}, {0, 0, -7}, 1, 2, 0, 0},
        {"no direction", roof, {0, 0, 12}, {}, 1, 2, 0, 0},
        {"only straight down", kit::joined(roof, kit::box({2, -5, 0}, {5, 5, 6})), {0, 0, 12}, {1, 0, -1}, 1, 3, 0, 0},
        {"wide gap", roofOverBase(2), {0, 0, 12}, {0, 0, -1}, 1, 3, 1, 1.8f},
        {"claw", roofOverBase(2), {0, 0, 12}, {0, 0, -1}, 3, 3, 3, 1.8f},
        {"narrow gap", roofOverBase(11), {0, 0, 12}, {0, 0, -1}, 1, 4, 0, 10.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        para.bottom.modelConnectPoint = c.feet;
        PlacedModel placed(c.mesh);
        Supports* cluster = newCluster(placed);
        EXPECT_EQ(
            ZyAddSupportByHand(&placed.context, cluster).addOneSupportByHand(c.place, c.direction, true, false, true),
            c.code);
        EXPECT_EQ(std::ranges::count(typesIn(cluster), DownwardHorn), c.downwardHorns);
        BoundBox all;
        for (Support* element : cluster->getSupportVec()) all.combine(element->getBoundBox());
        EXPECT_NEAR(all.min.z, c.lowest, 0.06);
        EXPECT_NEAR(all.max.z, 12.3, 0.11);
    }

    PlacedModel low(kit::box({-5, -5, 1.9f}, {5, 5, 3}));
    Supports* cluster = newCluster(low);
    ZyAddSupportByHand placer(&low.context, cluster);
    EXPECT_EQ(placer.addOneSupportByHand({0, 0, 1.9f}, {0, 0, -1}, true, false, true), 0);
    EXPECT_EQ(placer.addOneSupportByHand({NAN, 0, 9}, {0, 0, -1}, true, false, true), 0);
    EXPECT_TRUE(cluster->empty());
}

TEST_F(Placement, ALegStartsOnItsColumnAndIsTiedBack) {
    PlacedModel placed(kit::box({-6, -5, 0}, {-2.5f, 5, 9}));
    Supports* cluster = newCluster(placed);
    ZyAddSupportParams& context = placed.context;
    context.braceTarget = context.genMainSupStruct(cluster, {0, 0, 40}, {}, false, false, false, 0, 0);
    context.manualConnectLength = 4.8;
    const std::size_t before = cluster->size();
    ZyAddSupportByHand placer(&context, cluster);
    EXPECT_EQ(placer.addOneSupportByHand({-0.6f, 0, 38}, {-1, 0, -1}, false, true, false), 0) << "the model is there";
    EXPECT_EQ(cluster->size(), before);

    EXPECT_EQ(placer.addOneSupportByHand({0.6f, 0, 38}, {1, 0, -1}, false, true, false), 2);
    const auto elements = cluster->getSupportVec();
    EXPECT_LT(elements[before]->topPnt.distanceToPoint({0, 0, 38.6f}), 1e-3f);
    EXPECT_NEAR(cluster->mainSupport->topPnt.x, 0.6 + 4.8 * 0.7071, 1e-3);
    EXPECT_GT(std::ranges::count(typesIn(cluster), Main), 5);
    EXPECT_TRUE(std::ranges::none_of(elements, &Support::isTip));
}

}  // namespace
