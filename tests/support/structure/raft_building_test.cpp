#include <random>

#include "support/structure/raft/raft_support.h"
#include "support/structure/raft/support_raft.h"
#include "tests/support/structure/support_scene.h"

namespace {

class RaftBuilding : public SupportScene {
protected:
    void renewRaft() {
        Elements removed;
        group.updataRaft(nullptr, removed, "");
        group.eraseSupports(removed, /*deleteLater=*/true);
        cluster = new Supports;
        group.pushBackSupports(cluster);
    }
    RaftSupport& plate() { return dynamic_cast<RaftSupport&>(*group.getAllSupport(Raft).at(0)); }
};

TEST_F(RaftBuilding, PlatesAreClosedAndMeasureWhatTheyWereBuiltWith) {
    load(kit::rotated(kit::box({-20, -12, -2}, {20, 12, 2}), {0, 0, 1}, 25));
    const BoundBox2D shadow(model.minPnt, model.maxPnt);
    para.raft = {.areaRatio = 120, .thickness = 0.8f, .height = 2, .gridPolyLen = 3, .gridWidth = 1};
    const std::tuple<const char*, float, float> cases[] = {{"Skate", 30, 0},     {"Skate", 45, 0},
                                                           {"Skate", 75, 0},     {"Skate", 90, 0},
                                                           {"Cross grid", 0, 4}, {"Hexagonal grid", 0, 6.196f}};
    for (const auto& [shape, angle, pitch] : cases) {
        SCOPED_TRACE(shape);
        para.raft.raftShape = shape;
        para.raft.angle = angle;
        renewRaft();
        ASSERT_EQ(count(Raft), 1u);
        const kit::Triangles faces = kit::liveFaces(plate().mesh);
        EXPECT_TRUE(kit::isClosed(faces));
        EXPECT_GT(kit::volume(faces), 0);
        EXPECT_EQ(kit::bounds(faces).min.z, -7);
        EXPECT_EQ(group.raftSlicePaths.size() > 20, pitch > 0);

        const std::unique_ptr<RaftSupport> measured(new RaftSupport);
        kit::fill(measured->mesh, faces);
        measured->updateInfo(shadow);
        EXPECT_EQ(RaftSupport::RaftTypeToStr(measured->raftType), shape);
        EXPECT_NEAR(measured->areaRatio, 120, 0.05);
        EXPECT_NEAR(measured->thickness, 0.8, 1e-4);
        EXPECT_NEAR(measured->height, pitch > 0 ? 0.8 : 2, 1e-4);
        EXPECT_NEAR(measured->angle, angle, angle == 90 ? 1.5 : 0.05) << "an upright wall still leans a little";
        EXPECT_NEAR(measured->gridPolyLen, pitch > 0 ? 3 : 0, 0.02);
        EXPECT_NEAR(measured->gridWidth, pitch, 0.02);
    }
}

TEST_F(RaftBuilding, ATrayNeverFoldsOverItselfAndItsPathsMatchItsMesh) {
    load(kit::joined(kit::sphere({-6, 0, 0}, 3, 40), kit::box({8.9f, -0.05f, -1}, {9, 0.05f, 1})));
    std::mt19937 random(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        para.raft = {round % 3 ? "Skate" : "Hexagonal grid",
                     between(20, 150),
                     between(0.1f, 3),
                     between(0, 4),
                     between(0, 100),
                     between(0, 2),
                     between(0, 1)};
        renewRaft();
        const kit::Triangles faces = kit::liveFaces(plate().mesh);
        ASSERT_TRUE(kit::isClosed(faces));
        const BoundBox box = kit::bounds(faces);
        for (int i = 0; i < 30; ++i) {
            const FVector3D p(between(box.min.x, box.max.x), between(box.min.y, box.max.y),
                              between(box.min.z, box.max.z));
            EXPECT_NEAR(std::abs(kit::windingNumber(faces, p) - 0.5), 0.5, 1e-3);

            const auto isOnRaft = [&](float dx, float dy) {
                return group.checkPntInRaftSlicePaths({p.x + dx, p.y + dy});
            };
            const bool clearOfEdges =
                isOnRaft(0.02f, 0) == isOnRaft(-0.02f, 0) && isOnRaft(0, 0.02f) == isOnRaft(0, -0.02f);
            EXPECT_TRUE(!clearOfEdges || isOnRaft(0, 0) == kit::isInside(faces, {p.x, p.y, box.min.z + 0.01f}));
        }
    }
}

TEST_F(RaftBuilding, RenewingReRootsTheColumnsAndASecondTimeChangesNothing) {
    load(kit::box({-10, -10, -1}, {10, 10, 1}));
    for (const float x : {-4.0f, 0.0f, 4.0f}) addColumn({x, 1, -2});
    const Support* onModel = add(Main, {0, 0, 9}, {0, 0, 2});
    addBall(Joint, onModel->bottomPnt);

    bool wasSelected = false;
    struct Case {
        const char* shape;
        std::size_t rafts, bosses, pads;
    };
    for (const Case& c :
         {Case{"Skate", 1, 3, 0}, {"Bottom connected", 5, 0, 0}, {"Cross grid", 1, 3, 3}, {"None", 0, 3, 3}}) {
        para.raft.raftShape = c.shape;
        std::size_t firstCount = 0;
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(c.shape);
            renewRaft();
            const std::size_t elements = group.getAllSupport(/*withAll=*/true).size();
            if (round == 0) firstCount = elements;
            EXPECT_EQ(elements, firstCount) << "the second renewal replaces, and adds nothing";
            EXPECT_EQ(std::tuple(count(Raft), count(Stable), count(Bottom)), std::tuple(c.rafts, c.bosses, c.pads));
            EXPECT_EQ(count(Main), 4u);
            EXPECT_EQ(group.getAllSupport(Main).front(), onModel);
            EXPECT_EQ(group.getAllSupport(SupportStatus::Selected).size(),
                      std::exchange(wasSelected, true) ? c.rafts : 0);
            EXPECT_EQ(cascade.checkBottomConnRaft(), c.rafts == 5);
            EXPECT_EQ(group.raftBox2D.isEmpty(), c.rafts == 0);
            for (const Support* element : group.getAllSupport(true)) EXPECT_FALSE(element->collectMark);
            group.selectAllRafts();
        }
    }
}

TEST_F(RaftBuilding, AGridOfAbsurdlyManyHolesFailsAndLeavesTheOldRaft) {
    load(kit::box({-10, -10, -1}, {10, 10, 1}));
    addColumn({4, 1, -2});
    para.raft.raftShape = "Skate";
    renewRaft();
    const Support* const tray = &plate();
    const BoundBox2D trayBox = group.raftBox2D;
    const std::size_t elements = group.getAllSupport(/*withAll=*/true).size();

    // Some 2 m across, with holes every 0.3 mm.
    para.raft = {.raftShape = "Cross grid", .areaRatio = 10'000, .gridPolyLen = 0.2f, .gridWidth = 0.1f};
    Support* const column = group.getAllSupport(Main).at(0);
    Elements removed{column};  // as a run lists what it replaces
    EXPECT_THROW(group.updataRaft(nullptr, removed, ""), std::runtime_error);
    EXPECT_EQ(removed, Elements{column});
    EXPECT_FALSE(column->isRemoved());
    EXPECT_EQ(&plate(), tray);
    EXPECT_EQ(group.getAllSupport(/*withAll=*/true).size(), elements);
    EXPECT_EQ(group.raftBox2D.min, trayBox.min);
    EXPECT_EQ(group.raftBox2D.max, trayBox.max);
    for (const Support* element : group.getAllSupport(true)) EXPECT_FALSE(element->collectMark);

    para.raft.areaRatio = 200;
    renewRaft();
    EXPECT_EQ(RaftSupport::RaftTypeToStr(plate().raftType), "Cross grid");
}

TEST_F(RaftBuilding, AFootOverAHoleGetsAPlugThatReachesTheBars) {
    load(kit::box({-15, -15, -1}, {15, 15, 1}));
    para.raft = {.raftShape = "Hexagonal grid", .gridPolyLen = 3};
    renewRaft();
    const RaftSlicePath& hole = *std::ranges::find(group.raftSlicePaths, false, &RaftSlicePath::isOuter);
    addColumn({hole.box.center(), -2});
    addColumn({40, 0, -2});
    const Elements pads = group.getAllSupport(Bottom);
    ASSERT_EQ(pads.size(), 2u);
    EXPECT_GT(pads[0]->bottomRadius, hole.box.size().x / 2);
    EXPECT_LT(pads[0]->topRadius, hole.box.size().x / 2 + para.raft.gridWidth) << "it leaves the next hole open";
    EXPECT_EQ(pads[1]->topRadius, para.bottom.touchDiameter / 2);
}

TEST_F(RaftBuilding, BottomConnectedBarsFormTheShortestTreeOverAClusterOutsideTheGroup) {
    para.raft.raftShape = "Bottom connected";
    std::mt19937 random(2);
    std::uniform_real_distribution<float> coordinate(-30, 30);
    for (const bool inOneRow : {false, true}) {
        cluster = new Supports;
        std::vector<FVector2D> feet(40);
        for (FVector2D& foot : feet) {
            foot = {coordinate(random), inOneRow ? 3 : coordinate(random)};
            addColumn({foot, 5});
        }
        SupportRaft().genRaft(cluster, &model, /*outlineOnly=*/true, 10000, false);
        EXPECT_EQ(cluster->size(), feet.size());
        SupportRaft().genRaft(cluster, &model, /*outlineOnly=*/false, 10000, false);
        group.pushBackSupports(cluster);

        double shortest = 0;  // by growing the tree from its first foot
        for (auto joined = feet.begin() + 1; joined != feet.end(); ++joined) {
            const auto toTree = [&](const FVector2D& foot) {
                float least = FLT_MAX;
                for (auto other = feet.begin(); other != joined; ++other)
                    least = std::min(least, foot.distanceToPoint(*other));
                return least;
            };
            std::iter_swap(joined, std::ranges::min_element(joined, feet.end(), {}, toTree));
            shortest += toTree(*joined);
        }
        double total = 0;
        for (const Support* piece : group.getAllSupport(Raft)) {
            const kit::Triangles faces = kit::liveFaces(piece->mesh);
            const float length = piece->topPnt.distanceToPoint(piece->bottomPnt);
            EXPECT_TRUE(kit::isClosed(faces));
            EXPECT_NEAR(kit::volume(faces), length > 0 ? 2.2 * length : 10 * 1.21 * std::sin(std::numbers::pi / 10),
                        1e-3);
            EXPECT_EQ(piece->getShape(), ShapeCode::BottomConnectedRaft);
            total += length;
        }
        EXPECT_EQ(count(Raft), 79u);
        EXPECT_NEAR(total, shortest, 1e-3);
        group.clear();
    }
}

}  // namespace
