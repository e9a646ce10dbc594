#include <gtest/gtest.h>

#include <latch>
#include <numbers>
#include <random>
#include <thread>

#include "driver/mem_manager_base.h"
#include "geometry/vexa_math_helper.h"
#include "model/model_help_info.h"
#include "support/structure/generate_support.h"
#include "support/structure/support_group_base.h"
#include "support/structure/support_para.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/near_points.h"

namespace {

using enum SupportType;
using kit::near;
using Elements = std::vector<Support*>;

/// Its mesh is the box around its two ends, 0.5 mm wider on every side.
Support* make(SupportType type, const FVector3D& top = {0, 0, 5}, const FVector3D& bottom = {}) {
    Support* element = GenerateSupport::genSupportObj(type, top, bottom, 0.5f, 0.5f);
    const BoundBox box = BoundBox(top, bottom).offsetCpy(0.5);
    kit::fill(element->mesh, kit::box(box.min, box.max));
    return element;
}

Support* touchModelFor(Support* tip) {
    Support* marker = make(TouchModel, tip->topPnt, tip->bottomPnt);
    marker->partner = tip;
    tip->partner = marker;
    return marker;
}

class SupportGroup : public testing::Test {
protected:
    void TearDown() override { MemManagerBase::GetInstance()->collect(); }

    Supports* add(const Elements& elements) {
        auto* cluster = new Supports;
        cluster->pushSupport2Vec(elements);
        group.pushBackSupports(cluster);
        return cluster;
    }

    ModelBase model;
    SupportGroupBase& group = supportGroup(model);
};

TEST_F(SupportGroup, ListsFollowStatusesWhateverWasAskedBefore) {
    Support *horn = make(UpwardHorn), *marker = touchModelFor(horn), *column = make(Main),
            *preview = make(Main, {9, 9, 9});
    Supports* cluster = add({horn, marker, nullptr, horn});
    add({preview})->setAllSupportStatus(SupportStatus::RealTime);
    group.pushBackSupports(cluster);
    EXPECT_EQ(group.changeCount, 2u);
    EXPECT_EQ(group.getAllSupport(true), (Elements{horn, marker, preview}));
    EXPECT_EQ(group.getAllSupport(false), (Elements{horn, preview}));

    cluster->pushSupport2Vec(column);
    EXPECT_EQ(group.getAllSupport(Main), (Elements{column, preview}));
    EXPECT_EQ(group.getAllSupportNoRealTime(), (Elements{horn, column}));
    EXPECT_EQ(group.getSupNum(), 3);
    BoundBox box;
    group.getBoundBox(box);
    EXPECT_EQ(box.max, FVector3D(0.5f, 0.5f, 5.5f));

    column->status = SupportStatus::Removed;
    EXPECT_EQ(group.getAllSupport(false), (Elements{horn, preview}));
    EXPECT_EQ(group.getAllDeleteSupport(), Elements{column});

    horn->select();
    group.deleteSelectSupports(/*now=*/false);
    EXPECT_EQ(group.getAllSupport(SupportStatus::MarkedDeleted), Elements{horn});
    group.clearAllSupports();
    EXPECT_TRUE(group.supportsList.empty());
}

TEST_F(SupportGroup, AnErasedElementOutlivesItsReadersAndIsFreedOnce) {
    Support *horn = make(UpwardHorn), *marker = touchModelFor(horn);
    group.lastGenSupports = add({horn, marker});
    const MemManagerBase::Reader reader;

    Support *once = horn, *twice = horn;
    EXPECT_TRUE(group.eraseSupport(once, /*deleteLater=*/true));
    EXPECT_EQ(once, nullptr);
    EXPECT_FALSE(group.eraseSupport(twice, /*deleteLater=*/true));
    EXPECT_EQ(twice, horn);
    group.eraseSupports({horn, marker}, /*deleteLater=*/true);
    MemManagerBase::GetInstance()->collect();

    EXPECT_TRUE(horn->isRemoved() && marker->isRemoved());
    EXPECT_TRUE(group.supportsList.empty());
    EXPECT_EQ(group.lastGenSupports, nullptr);
}

TEST_F(SupportGroup, ErasingWithoutDeletionHandsOverElementsAndCluster) {
    const std::unique_ptr<Support> horn(make(UpwardHorn)), marker(touchModelFor(horn.get()));
    const std::unique_ptr<Supports> cluster(add({horn.get(), marker.get()}));
    group.eraseSupports(Elements{marker.get()}, /*deleteLater=*/false);
    EXPECT_EQ(horn->partner, nullptr);
    EXPECT_TRUE(group.eraseSupports(cluster.get(), /*deleteLater=*/false));
    EXPECT_TRUE(horn->isSupTypeCanSave());
    EXPECT_EQ(cluster->getGroup(), nullptr);
}

TEST_F(SupportGroup, OnlyAPreviewIsDiscarded) {
    for (const SupportStatus status : {SupportStatus::RealTime, SupportStatus::Normal}) {
        group.lastGenSupports = add({make(Main)});
        group.lastGenSupports->setAllSupportStatus(status);
        group.clearRealTimeAddSup();
        EXPECT_EQ(group.supportsList.size(), status == SupportStatus::Normal ? 1u : 0u);
        EXPECT_EQ(group.lastGenSupports, nullptr);
    }
    group.clear();
    EXPECT_TRUE(group.supportsList.empty());
}

TEST_F(SupportGroup, MotionsCarryEverythingAlongButThePlateMark) {
    Support *horn = make(UpwardHorn, {1, 0, 5}, {2, 0, 3}), *marker = touchModelFor(horn), *unset = make(Slim);
    Support* plate = GenerateSupport::genRaftSupportObject(1, 100, 1, 1, 45, 0, 0);
    kit::fill(plate->mesh, kit::box({0, 0, 0}, {4, 2, 1}));
    horn->setSupportPntInfo({horn->touchPnt = horn->topPnt, {1, 0, 0}, 1, false});
    marker->helpLine = std::make_shared<LineModel>();
    marker->helpLine->line(horn->topPnt, horn->bottomPnt);
    add({horn, marker, unset, plate});
    plate->getBoundBox();

    group.applyZRot(std::numbers::pi / 2, {10, 0});                             // (x, y) -> (10 - y, x)
    group.applyQuaternionKeepZ(DQuaternion::fromAxisAndAngle({1, 0, 0}, 180));  // y -> -y
    group.offset({0, 0, 1});
    for (const FVector3D& top :
         {horn->topPnt, horn->touchPnt, horn->supPntInfo.pos, marker->topPnt, marker->helpLine->getLineVec()[0]}) {
        EXPECT_TRUE(near(top, {10, -1, 6}));
    }
    EXPECT_TRUE(near(horn->supPntInfo.normal, {0, -1, 0}));
    EXPECT_EQ(unset->supPntInfo.pos, FVector3D());
    EXPECT_FALSE(plate->hasEndPoints());
    EXPECT_TRUE(near(plate->getBoundBox().min, {8, -4, 1}));
    EXPECT_EQ(group.changeCount, 4u);
}

TEST_F(SupportGroup, FindsConnectorsAndMeasuresColumns) {
    Support* column = make(Main, {0, 0, 10});
    Support *rising = make(Main, {3, 0, 8}, {0, 0, 5}), *falling = make(Main, {0.003f, 0, 10}, {0, 4, 7});
    add({column, rising, make(Main, {0, 0, 11}, {2, 0, 9}), make(Slim, {0, 0, 4}, {1, 0, 3}), falling,
         make(Joint, {50, 0, 1})});
    Elements connectors;
    group.getConnMains(column, connectors);
    EXPECT_EQ(connectors, (Elements{rising, falling}));

    model.scale = {2, 2, 2};
    BoundBox extent, columns;
    group.getBoundBox2D_keepDiam(extent, columns);
    EXPECT_TRUE(near(extent.max, {6, 0, 22}));
    EXPECT_TRUE(near(columns.max, {0.5f, 0.5f, 21}));
}

TEST_F(SupportGroup, AFootNeedsRoomOnTheRaftAllRoundAndAHoleIsNoRoom) {
    const auto ring = [](const std::vector<FVector2D>& path) {
        const bool isOuter = VexaMathHelper::area(path) > 0;
        return RaftSlicePath{path, isOuter, BoundBox2D(path)};
    };
    const RaftSlicePath square = ring({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    const RaftSlicePath diamond = ring({{2.2f, 0}, {0, 2.2f}, {-2.2f, 0}, {0, -2.2f}});
    const RaftSlicePath hole = ring({{-6, 5}, {-6, 7}, {-4, 7}, {-4, 5}});
    const RaftSlicePath plate = ring({{-10, 0}, {0, 0}, {0, 10}, {-10, 10}});
    ASSERT_TRUE(square.isOuter && !hole.isOuter);

    group.raftSlicePaths = {square};
    EXPECT_TRUE(group.checkPntsInRaftSlicePaths({}, 1)) << "1.9 mm along the axes, 1.34 mm along the diagonals";
    EXPECT_FALSE(group.checkPntsInRaftSlicePaths({}, 1.1f));
    group.raftSlicePaths = {diamond};
    EXPECT_FALSE(group.checkPntsInRaftSlicePaths({}, 1)) << "the diagonal probes leave it";
    EXPECT_TRUE(group.checkPntsInRaftSlicePaths({}, 0.8f));

    for (const auto& paths : {std::vector{plate, hole}, std::vector{hole, plate}}) {
        group.raftSlicePaths = paths;
        EXPECT_FALSE(group.checkPntInRaftSlicePaths({-5, 6}));
        EXPECT_TRUE(group.checkPntInRaftSlicePaths({-5, 3}));
    }
    group.raftSlicePaths.clear();
    EXPECT_FALSE(group.checkPntInRaftSlicePaths({-5, 3}));
}

TEST_F(SupportGroup, ServesItsModel) {
    Support *twoBlocks = make(Main), *last = make(Joint, {7, 7, 7}), *preview = make(Main);
    twoBlocks->mesh.switchToNewElement();
    kit::fill(twoBlocks->mesh, kit::box({3, 3, 3}, {4, 4, 4}));
    preview->status = SupportStatus::RealTime;
    add({twoBlocks, preview, last});
    EXPECT_EQ(group.updataModelVectexSort(10), 10u + 4 * 36);

    const auto expected = kit::joined(kit::liveFaces(last->mesh), kit::liveFaces(twoBlocks->mesh));
    ModelBase target;
    model.allSupport2Model(&target, /*erase=*/true);
    EXPECT_EQ(kit::liveFaces(target.mesh), expected);
    EXPECT_EQ(group.getAllSupport(true), Elements{preview});

    const double usual = std::exchange(SupportPara::GetInstance()->middle.upDiameter, 3.0);
    ModelBase withoutSupports;
    for (ModelBase* recording : {&model, &withoutSupports}) recording->helpInfo->recordSomeSupConfig();
    SupportPara::GetInstance()->middle.upDiameter = usual;
    EXPECT_EQ(model.helpInfo->middleUpDiameter, 3.0f);
    EXPECT_EQ(withoutSupports.helpInfo->middleUpDiameter, 3.0f);
}

TEST_F(SupportGroup, RandomEditsAgreeWithPlainListsWhileAnotherThreadReads) {
    const std::jthread watcher([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            group.forEachElement([](SupportElement& element) { EXPECT_EQ(element.mesh.triangleSize(), 12u); });
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });

    std::mt19937 random(7);
    std::vector<Elements> clusters;
    Elements all;
    float height = 5;  // of every top point
    for (int step = 0; step < 2000; ++step) {
        const auto fresh = [&] { return make(Main, {0, 0, height}); };
        const std::size_t at = random() % std::max<std::size_t>(clusters.size(), 1);
        const auto any = [&] { return all[random() % all.size()]; };
        switch (all.empty() ? 0 : random() % 8) {
            case 0:
                add(clusters.emplace_back(Elements{fresh(), fresh(), fresh()}));
                break;
            case 1:
            case 2:
                group.supportsList[at]->pushSupport2Vec(clusters[at].emplace_back(fresh()));
                break;
            case 3:  // now and then one element stands in two clusters
                if (Support* shared = any(); std::ranges::count(clusters[at], shared) == 0) {
                    group.supportsList[at]->pushSupport2Vec(clusters[at].emplace_back(shared));
                }
                break;
            case 4:
            case 5: {
                Support* element = any();
                for (Elements& cluster : clusters) {
                    if (std::erase(cluster, element) > 0) break;
                }
                ASSERT_TRUE(group.eraseSupport(element, /*deleteLater=*/true));
                break;
            }
            case 6: {
                const Elements some{any(), any(), any()};
                for (Elements& cluster : clusters)
                    std::erase_if(cluster, [&](Support* s) { return std::ranges::count(some, s) > 0; });
                group.eraseSupports(some, /*deleteLater=*/true);
                break;
            }
            default:
                group.offset({0, 0, 1});
                ++height;
        }
        MemManagerBase::GetInstance()->collect();
        std::erase(clusters, Elements());
        all.clear();
        for (const Elements& cluster : clusters) all.insert(all.end(), cluster.begin(), cluster.end());
        ASSERT_EQ(group.supportsList.size(), clusters.size());
        ASSERT_EQ(group.getAllSupport(false), all);
        for (const Support* element : all) ASSERT_EQ(element->topPnt.z, height);
    }
}

TEST(SupportGroupCreation, LookUpsWhileOtherThreadsCreateSeeNothingOrTheWholeGroup) {
    constexpr int kModels = 64;
    constexpr int kCreators = 2, kFinders = 2;
    std::vector<std::unique_ptr<ModelBase>> models(kModels);
    for (auto& model : models) model = std::make_unique<ModelBase>();
    std::array<std::array<const SupportGroupBase*, kModels>, kCreators> made{};

    std::latch start(kCreators + kFinders);
    {
        std::vector<std::jthread> threads;
        threads.reserve(kCreators + kFinders);
        for (int creator = 0; creator < kCreators; ++creator) {
            threads.emplace_back([&, creator] {
                start.arrive_and_wait();
                for (int i = 0; i < kModels; ++i) made[creator][i] = &supportGroup(*models[i]);
            });
        }
        for (int finder = 0; finder < kFinders; ++finder) {
            threads.emplace_back([&] {
                start.arrive_and_wait();
                for (int i = 0; i < kModels; ++i) {
                    if (const SupportGroupBase* group = findSupportGroup(models[i].get())) {
                        EXPECT_EQ(group->model, models[i].get());
                        EXPECT_EQ(group->getSupNum(), 0);
                    }
                }
            });
        }
    }
    for (int i = 0; i < kModels; ++i) {
        EXPECT_EQ(made[0][i], findSupportGroup(models[i].get()));
        EXPECT_EQ(made[1][i], made[0][i]);
    }
}

}  // namespace
