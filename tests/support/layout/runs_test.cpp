// Whole runs: what they build, and what they leave behind when they end early.

#include <cmath>
#include <functional>

#include "driver/exception_base.h"
#include "support/structure/auto_add_support_base.h"
#include "tests/kit/shared_pool.h"
#include "tests/kit/thrown_text.h"
#include "tests/support/layout/layout_scene.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum SupportType;

const std::vector<std::string> kRaftShapes{"None", "Skate", "Cross grid", "Hexagonal grid", "Bottom connected"};

struct Fixture {
    friend void PrintTo(const Fixture& fixture, std::ostream* out) { *out << fixture.name; }

    std::string name;
    kit::Triangles triangles;
    SupportType typicalElement;
    BoundBox tooCramped = {};  ///< for any tip
};

std::vector<Fixture> fixtures() {
    const kit::Triangles tilted = kit::rotated(slab(9, -1, 1), {1, 0.3f, 0}, 30);
    return {
        {"LiftedBox", slab(8, 9, 14), Main},
        {"Sphere", kit::sphere({0, 0, 15}, 10, 24), Main},
        {"TiltedPlate", kit::translated(tilted, {0, 0, 16}), Main},
        {"WideGap", roofOverBase(10), DownwardHorn},
        {"NarrowGap", roofOverBase(2.2f), DownwardHorn},
        {"TinyGap", roofOverBase(1), Slim},
        {"TallT",
         kit::joined(slab(2, 5, 56), kit::box({-14, -2, 55}, {14, 2, 58})),
         Joint,
         {{-2.5f, -2, 54}, {2.5f, 2, 56}}},
    };
}

/// The ends of all elements, in order.
std::vector<FVector3D> geometryOf(const Elements& elements) {
    std::vector<FVector3D> ends;
    for (const Support* element : elements) ends.insert(ends.end(), {element->topPnt, element->bottomPnt});
    return ends;
}

/// The detected points without a tip; one that was moved off an edge counts for its point.
std::vector<FVector3D> barePoints(const Scene& scene, const BoundBox& except) {
    const std::vector<FVector3D> tips = scene.tipPoints();
    std::vector<FVector3D> bare;
    for (const DetermResultSupPnt& point : scene.detection.params.backupResultPnts) {
        const auto serves = [&](const FVector3D& tip) { return tip.distanceToPoint(point.mPos) < 0.5f; };
        if (!except.contain(point.mPos) && std::ranges::none_of(tips, serves)) bare.push_back(point.mPos);
    }
    return bare;
}

class Runs : public LayoutTest {};
class RunOnFixture : public LayoutTest, public testing::WithParamInterface<Fixture> {};

TEST_P(RunOnFixture, CarriesEveryPointWithEveryRaft) {
    Scene scene(GetParam().triangles);
    for (const std::string& raftShape : kRaftShapes) {
        for (const bool hadRaft : {false, true}) {
            SCOPED_TRACE(raftShape + (hadRaft ? ", renewed" : ", new"));
            para.raft.raftShape = raftShape;
            // Two more ways through the stages come along for free.
            para.general.percentage = hadRaft ? 100 : 15;
            para.general.supportEnhancedAutomaticEnable = hadRaft;
            scene.group.clear();
            if (hadRaft) scene.group.updataRaft(nullptr, scene.listed, {});

            const Elements made = scene.run();
            EXPECT_THAT(scene.faults(), IsEmpty());
            EXPECT_THAT(barePoints(scene, GetParam().tooCramped), IsEmpty());
            EXPECT_GT(scene.count(GetParam().typicalElement), 0u);
            EXPECT_EQ(made, scene.all());
            EXPECT_THAT(scene.listed, IsEmpty());
            EXPECT_THAT(scene.group.getAllDeleteSupport(), IsEmpty());
            if (raftShape != "Bottom connected") {
                EXPECT_EQ(scene.count(Raft), raftShape == "None" ? 0u : 1u);
            } else if (GetParam().typicalElement == Main) {
                EXPECT_GT(scene.count(Raft), 2u);
            }
        }
    }
}

TEST_P(RunOnFixture, CarriesEveryPointWithTouchesAndClaws) {
    para.top.touchShape = para.bottom.modelConnectShape = "Sphere";
    para.top.connectShape = "Pyramid";
    para.bottom.modelConnectPoint = 3;
    Scene scene(GetParam().triangles);
    scene.run();
    EXPECT_THAT(scene.faults(), IsEmpty());
    EXPECT_THAT(barePoints(scene, GetParam().tooCramped), IsEmpty());
}

TEST_P(RunOnFixture, GivesTheSameTipsFromItsPointsAndFromItsSupports) {
    para.raft.raftShape = "Skate";
    Scene first(GetParam().triangles);
    first.run();
    const std::vector<FVector3D> tips = first.tipPoints();

    Scene again(GetParam().triangles);
    again.group.updataRaft(nullptr, again.listed, {});
    again.detection.params.resultPnts = first.detection.params.backupResultPnts;
    const Elements made = again.engine.autoSupport2();
    EXPECT_EQ(again.tipPoints(), tips);
    EXPECT_THAT(again.faults(), IsEmpty());
    EXPECT_THAT(made, testing::IsSubsetOf(again.all()));

    const Elements rebuilt = first.run(SupEditStatus::Rebuild);
    EXPECT_EQ(first.tipPoints(), tips);
    EXPECT_EQ(first.all(), rebuilt);
    EXPECT_THAT(first.faults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, RunOnFixture, testing::ValuesIn(fixtures()), [](const auto& run) { return run.param.name; });

TEST_F(Runs, TheOracleSeesWhatIsWrong) {
    Scene scene(slab(8, 9, 14));
    scene.runOn({{0, 0, 9}});
    ASSERT_THAT(scene.faults(), IsEmpty());

    Elements elements = scene.all();
    Supports extra;
    const auto faultsWith = [&](const FVector3D& top, const FVector3D& bottom) {
        const std::unique_ptr<Support> element(extra.addOneSupport(Main, top, bottom, false, 0, 0));
        extra.eraseSup(element.get());
        Elements more = elements;
        more.push_back(element.get());
        return kit::supportFaults(more, scene.triangles, 0);
    };
    EXPECT_THAT(faultsWith({3, 3, 20}, {3, 3, 0}), ElementsAre(HasSubstr("through the model")));
    EXPECT_THAT(faultsWith({3, 3, 5}, {3, 3, -1}), ElementsAre(HasSubstr("below the platform")));
    EXPECT_THAT(faultsWith({0, 0, 7}, {3, 3, 4}), ElementsAre(HasSubstr("no load path")));
    EXPECT_THAT(faultsWith(elements[0]->topPnt, elements[0]->bottomPnt), testing::Contains(HasSubstr("twice")));
    std::erase_if(elements, [](const Support* element) { return element->type == Stable; });
    EXPECT_THAT(kit::supportFaults(elements, scene.triangles, 0), testing::Contains(HasSubstr("no load path")));
}

TEST_F(Runs, ManyPointsGiveTheSameResultOnAnyNumberOfThreadsAndKeepReporting) {
    para.general.touchTipDistance = 1.2;
    const kit::Triangles model = kit::joined(kit::box({-12, -12, 0}, {0, 12, 3}), slab(12, 14, 16));
    Scene alone(model);
    const std::vector<FVector3D> expected = geometryOf(alone.run());
    ASSERT_GT(alone.tipPoints().size(), 256u);

    const kit::SharedPool pool(4);
    Scene shared(model);
    std::vector<float> reports;
    shared.engine.setCallProgressBackFunc([&](float percent, int type, auto*) {
        if (type == ZyAddSupport::kLayoutProgress) reports.push_back(percent);
    });
    EXPECT_EQ(geometryOf(shared.run()), expected);
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    EXPECT_THAT(reports, testing::IsSupersetOf<float>({90, 91, 92, 92, 93, 93, 94, 95, 95, 96, 96, 97, 97.4f, 98}));
}

/// The ids of the free space under the model where x is positive.
DetermineSupPnt::AreaIds rightHalf(const DetermineSupPntParams& grid) {
    DetermineSupPnt::AreaIds ids{-7, 1 << 30};
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        if (grid.cellCentre(cell).x > 0 && !grid.intervalsOf(cell).empty()) ids.insert(int(grid.idOf(cell, 0)));
    }
    return ids;
}

TEST_F(Runs, AnAreaRunReplacesOnlyTheSelectedSupports) {
    for (const std::string raftShape : {"None", "Skate"}) {
        SCOPED_TRACE(raftShape);
        para = {};
        para.raft.raftShape = raftShape;
        Scene scene(slab(8, 9, 14));
        scene.run();
        const auto tipsOnSide = [&](float side) {
            std::vector<FVector3D> tips = scene.tipPoints();
            std::erase_if(tips, [&](const FVector3D& tip) { return tip.x * side < 0; });
            return tips;
        };
        const std::vector<FVector3D> left = tipsOnSide(-1);
        const std::size_t rightBefore = tipsOnSide(1).size();

        para.general.touchTipDistance = 2;
        scene.engine.autoSupportInit();
        scene.engine.areaAddSupport(scene.listed, rightHalf(scene.detection.params), /*noLowEdgeMove=*/false);
        EXPECT_EQ(tipsOnSide(-1), left);
        EXPECT_GT(tipsOnSide(1).size(), 2 * rightBefore);
        EXPECT_THAT(scene.listed, testing::UnorderedElementsAreArray(scene.group.getAllDeleteSupport()));
        EXPECT_EQ(scene.listed.empty(), raftShape != "None");
        EXPECT_THAT(scene.faults(), IsEmpty());
    }
}

TEST_F(Runs, APickedVertexReplacesTheTipAtIt) {
    Scene scene(slab(8, 9, 14));
    scene.runOn({{8, 8, 9}, {-8, 8, 9}});
    const DetermineSupPntParams& grid = scene.detection.params;
    const auto vertex = std::ranges::find(grid.vertices, FVector3D(8, 8, 9)) - grid.vertices.begin();
    const std::vector<FVector3D> tips = scene.tipPoints();

    scene.engine.autoSupportInit();
    scene.engine.areaAddSupport(scene.listed, {int(vertex + std::ssize(grid.intervalKeys))}, /*noLowEdgeMove=*/true);
    EXPECT_EQ(std::ranges::count(scene.listed, UpwardHorn, &Support::type), 1);
    EXPECT_EQ(scene.tipPoints(), tips);
}

TEST_F(Runs, ACancelAtAnyReportBeforeTheHandOverLeavesTheGroupAsItWas) {
    para.raft.raftShape = "Skate";
    const std::pair<const char*, std::function<void(Scene&)>> kinds[] = {
        {"added", [](Scene& scene) { scene.run(); }},
        {"rebuilt", [](Scene& scene) { scene.run(SupEditStatus::Rebuild); }},
        {"given points", [](Scene& scene) { scene.engine.autoSupport2(); }},
        {"area", [](Scene& s) { s.engine.areaAddSupport(s.listed, rightHalf(s.detection.params), false); }},
    };
    for (const auto& [name, run] : kinds) {
        Scene scene(slab(3, 9, 11));
        const Elements before = scene.run();
        const BoundBox2D raftBox = scene.group.raftBox2D;
        const float handedOver = name == std::string("given points") ? 97 : 98;
        for (const float cancelAt : {30.0f, 90.0f, 94.5f, 97.1f, 97.4f}) {
            if (cancelAt >= handedOver) continue;
            SCOPED_TRACE(name + (" at " + std::to_string(cancelAt)));
            scene.engine.setCallProgressBackFunc([&](float percent, int type, auto*) {
                if (type == ZyAddSupport::kLayoutProgress && percent >= cancelAt) throw qel::ExceptionBase("interrupt");
            });
            scene.engine.autoSupportInit();
            EXPECT_THROW(run(scene), qel::ExceptionBase);
            EXPECT_EQ(scene.group.getAllSupport(SupportStatus::Normal), before);
            EXPECT_THAT(scene.listed, IsEmpty());
            EXPECT_EQ(scene.group.raftBox2D, raftBox);
            EXPECT_TRUE(scene.group.checkPntInRaftSlicePaths({0, 0}));
            EXPECT_EQ(std::ranges::count(scene.detection.params.intervals, true, &DetermSupPntInterval::selected), 0);
        }
    }
}

TEST_F(Runs, UnusableSettingsAndMissingShapesFailTheRun) {
    Scene scene(slab(3, 9, 11));
    const std::tuple<const char*, double*, double> cases[] = {
        {"top.connectLength must be above 0", &para.top.connectLength, 0},
        {"top.downDiameter must be above 0", &para.top.downDiameter, -1},
        {"middleSupportDistance must be above 0", &para.general.middleSupportDistance, 0},
        {"touchTipDistance must be above 0", &para.general.touchTipDistance, 0},
        {"minimalSupportCrossSpacingZ must not be negative", &para.general.minimalSupportCrossSpacingZ, -2},
        {"heightOfBoss must be a finite", &para.general.heightOfBoss, NAN},
        {"middle.upDiameter must be a finite", &para.middle.upDiameter, 1e300},
    };
    for (const auto& [message, setting, value] : cases) {
        const double usual = std::exchange(*setting, value);
        EXPECT_THAT(kit::thrownText([&] { scene.run(); }), HasSubstr(message));
        EXPECT_THAT(kit::thrownText([&] { scene.engine.autoSupport2(); }), HasSubstr(message));
        *setting = usual;
    }
    para.raft.raftShape = "Skate";
    para.middle.connectShape = "Star";
    EXPECT_THAT(kit::thrownText([&] { scene.run(); }), HasSubstr("Star"));
    EXPECT_THAT(scene.all(), IsEmpty());
    EXPECT_THAT(scene.group.raftSlicePaths, IsEmpty());
}

TEST_F(Runs, NothingHappensBeforeInitAndInitAloneServesTheHandPlacer) {
    ModelBase model;
    kit::fill(model.mesh, slab(3, 9, 11));
    model.calculateModelSize();
    ZyAddSupport& engine = *supportGroup(model).layoutEngine;
    engine.params->determine->params.resultPnts.resize(1);
    Elements listed;
    FVector3D hit;
    engine.autoSupportInit();
    EXPECT_THAT(engine.autoSupport(SupEditStatus::Normal, listed), IsEmpty());
    EXPECT_THAT(engine.autoSupport2(), IsEmpty());
    EXPECT_THAT(engine.areaAddSupport(listed, {}, false), IsEmpty());
    EXPECT_EQ(engine.getVertSegUpmostInter({0, 0, 20}, 0, hit), 0);
    EXPECT_TRUE(engine.checkLowEdgeSimple({0, 0, 11}, {1, 0, 0}));
    engine.suspendDetermineLowPnts_();

    engine.init();
    EXPECT_THAT(engine.autoSupport(SupEditStatus::Normal, listed), IsEmpty());
    EXPECT_FLOAT_EQ(engine.params->mainUpClearance, 1.6f);
    EXPECT_FLOAT_EQ(engine.params->smallPillarClearance, 0.8f);
    EXPECT_FLOAT_EQ(engine.params->maxSmallPillarLength, 3);

    para.general.supportSpacingFromModel = 5;
    engine.autoSupportInit();
    EXPECT_FLOAT_EQ(engine.params->mainUpClearance, 1.8f);
    EXPECT_FLOAT_EQ(engine.params->mainDownClearance, 2.2f);
    EXPECT_FLOAT_EQ(engine.params->smallPillarClearance, 1);
}

TEST_F(Runs, TheGroupsEntriesTakeTheLatestSettingsAndMarkEveryTip) {
    Scene first(slab(8, 9, 14));
    first.run();
    const std::vector<DetermResultSupPnt> pnts = first.detection.params.backupResultPnts;
    const std::vector<FVector3D> tips = first.tipPoints();
    ASSERT_FALSE(tips.empty());

    Scene scene(slab(8, 9, 14));
    AutoAddSupportBase& entry = *scene.group.autoAddSupport;
    const auto everyTipIsMarked = [&] {
        return std::ranges::all_of(scene.all(), [](const Support* element) {
            return !element->isTip() || (element->partner && element->partner->type == TouchModel);
        });
    };
    para.general.supportSpacingFromModel = 5;  // read only when a run is prepared
    const Elements made = entry.auotoCreateSupport2(/*allowModelContact=*/false, pnts);
    EXPECT_EQ(scene.tipPoints(), tips);
    EXPECT_THAT(made, testing::IsSubsetOf(scene.all()));
    EXPECT_FALSE(scene.engine.params->modelContactAllowed);
    EXPECT_FLOAT_EQ(scene.engine.params->mainUpClearance, 1.8f);
    EXPECT_TRUE(everyTipIsMarked());

    para.general.supportSpacingFromModel = 0.6;
    entry.auotoCreateSupport(scene.listed, /*allowModelContact=*/true, SupEditStatus::Rebuild);
    EXPECT_EQ(scene.tipPoints(), tips);
    EXPECT_TRUE(scene.engine.params->modelContactAllowed);
    EXPECT_FLOAT_EQ(scene.engine.params->mainUpClearance, 1.2f);
    EXPECT_TRUE(everyTipIsMarked());

    para.general.supportSpacingFromModel = 5;
    Elements removed;
    // An empty area removes nothing and supports the whole model once more.
    const std::size_t before = scene.tipPoints().size();
    entry.areaCreateSupport(/*noLowEdgeMove=*/false, {}, removed);
    EXPECT_FLOAT_EQ(scene.engine.params->mainUpClearance, 1.8f);
    EXPECT_THAT(removed, IsEmpty());
    EXPECT_EQ(scene.tipPoints().size(), before + tips.size());
}

TEST_F(Runs, AModelWithoutPointsGetsOnlyItsRaft) {
    EXPECT_THAT(Scene(slab(4, 0, 8)).run(), IsEmpty());
    para.raft.raftShape = "Skate";
    EXPECT_EQ(Scene(slab(4, 0, 8)).run().size(), 1u);
}

}  // namespace
