#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <numeric>
#include <optional>

#include "hollow/lattice/column_prepro.h"

#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shared_pool.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

const kit::Triangles kCube = kit::box({0, 0, 0}, {12, 12, 12});

/// Adds a model with a cavity, and tells the task which faces that has.
void addHollow(TaskProbe& task, const kit::Triangles& outside, const kit::Triangles& cavity,
               DetermHollowResultInfo& record) {
    const ModelBase& model = task.add(kit::joined(outside, kit::flipped(cavity)));
    std::vector<std::int32_t>& faces = record.shells.emplace_back().faces;
    faces.resize(cavity.size());
    std::iota(faces.begin(), faces.end(), static_cast<int>(outside.size()));
    task.hollowResults[model.getUUID()] = &record;
}

TEST(HollowingTask, RunsOnceOnThePoolAndGoesOnAfterAModelThatIsTooThin) {
    const kit::SharedPool pool(2);
    const auto task = std::make_shared<TaskProbe>();
    task->add(kit::box({0, 0, 0}, {30, 30, 2}));
    task->add(kCube);
    task->precision = -0.5f;
    for (int start = 0; start < 2; ++start) {
        task->digEmpty();
        task->waitForEnd();
    }
    ASSERT_EQ(task->results.size(), 2u);
    EXPECT_EQ(task->results[0].code, DigEmptyBase::kNotHollowed);
    EXPECT_EQ(task->results[0].message, "@qel@tr_::(Cann't hollow with the thickness !)::_tr@qel");
    EXPECT_EQ(task->results[1].code, DigEmptyBase::kHollowed);
    EXPECT_EQ(task->results[1].message, "");
    EXPECT_EQ(task->precision, 0);
    EXPECT_EQ(task->ends, 1);
    EXPECT_EQ(task->getProgress(), 100);
}

TEST(HollowingTask, ARefusedModelKeepsItsMeshAndGetsAMessage) {
    DetermHollowResultInfo stale;
    stale.shells.emplace_back().faces = {12};
    const std::pair<const char*, std::function<void(TaskProbe&)>> cases[] = {
        {"thickness must", [](TaskProbe& task) { task.wallThickness = 0; }},
        {"thickness must", [](TaskProbe& task) { task.wallThickness = NAN; }},
        {"one cell", [](TaskProbe& task) { task.cellsPerWall = 0; }},
        {"Cann't hollow", [](TaskProbe& task) { task.wallThickness = 7; }},
        {"cannot be opened", [](TaskProbe& task) { task.hollowMode = HollowMode::LatticeOnly; }},
        {"does not fit",
         [&](TaskProbe& task) {
             task.hollowMode = HollowMode::WallAndLattice;
             task.hollowResults[task.models[0]->getUUID()] = &stale;
         }},
    };
    for (const auto& [message, spoil] : cases) {
        SCOPED_TRACE(message);
        TaskProbe task;
        const ModelBase& cube = task.add(kCube);
        task.bottomMode = BottomMode::Open;
        spoil(task);
        task.run();
        EXPECT_EQ(task.results.at(0).code, DigEmptyBase::kNotHollowed);
        EXPECT_THAT(task.results[0].message, HasSubstr(message));
        EXPECT_EQ(kit::liveFaces(cube.mesh), kCube);
    }
}

TEST(HollowingTask, ACancelOrAnErrorInAWorkerEndsTheRunAndUndoesTheCut) {
    for (const int code : {DigEmptyBase::kStopped, DigEmptyBase::kFailed}) {
        TaskProbe task;
        const ModelBase& cube = task.add(kCube);
        task.add(kCube);
        task.bottomMode = BottomMode::Open;
        int reports = 0;
        task.setCallProgressBackFunc([&](float, auto type, auto*) {
            if (type != DigEmptyBase::kStageProgress || ++reports != 8) return;
            if (code == DigEmptyBase::kFailed) throw std::runtime_error("broken");
            task.setCancelFlag(true);
        });
        task.run();
        EXPECT_EQ(task.resultCode(), code);
        EXPECT_THAT(task.results, IsEmpty());
        EXPECT_EQ(task.ends, 1);
        EXPECT_EQ(kit::liveFaces(cube.mesh), kCube);
    }
}

TEST(HollowingTask, AHookMayCancelOrEmptyTheListBetweenModels) {
    for (const bool cancels : {true, false}) {
        TaskProbe task;
        task.add(kCube);
        const ModelBase* second = &task.add(kCube);
        task.onModelStart = [&](const ModelBase* model) {
            if (model == second) cancels ? task.setCancelFlag(true) : task.models.clear();
        };
        task.run();
        EXPECT_EQ(task.results.size(), 1u);
        EXPECT_EQ(task.resultCode(), cancels ? DigEmptyBase::kStopped : 0);
        // An emptied list ends the run where it stands, before its end.
        EXPECT_EQ(task.ends, cancels ? 1 : 0);
        EXPECT_EQ(task.getProgress(), cancels ? 100 : 0.11f);
    }
    TaskProbe none;  // a list that was empty from the start makes a run like any other
    none.run();
    EXPECT_EQ(none.ends, 1);
}

TEST(HollowingTask, GivesTheSameTrianglesInTheSameOrderOnEveryRunAndAnyNumberOfThreads) {
    const auto hollowed = [](InfillKind infill, int threads) {
        const kit::SharedPool pool(threads);
        TaskProbe task;
        task.add(kit::sphere({}, 9, 48));
        task.infillKind = infill;
        task.infillDensity = 50;
        task.precision = 0.3f;
        if (infill >= InfillKind::HexColumns) task.columnPrepass()->init(task.models, 4, 1.2f);
        task.run();
        if (infill >= InfillKind::HexColumns) task.columnPrepass()->clear();
        TaskProbe::Result result = std::move(task.results.at(0));
        kit::Triangles all = std::move(result.wall);
        std::ranges::move(trianglesOf(result.lattice), std::back_inserter(all));
        return all;
    };
    for (const InfillKind infill : {InfillKind::None, InfillKind::Cross, InfillKind::HexColumns}) {
        SCOPED_TRACE(static_cast<int>(infill));
        const kit::Triangles first = hollowed(infill, 1);
        ASSERT_FALSE(first.empty());
        for (const int threads : {1, 2, 16, 16})
            EXPECT_TRUE(hollowed(infill, threads) == first) << threads << " threads";
    }
}

TEST(HollowingTask, ACancelStopsTheRunInTheStageItReachesAndLeavesThatModelAsItWas) {
    // The request comes with the first report of the second model within [from, to]; a stage that polls it in its
    // loop reports no more than `slack` beyond that.
    struct Case {
        const char* stage;
        InfillKind infill;
        BottomMode bottom;
        float from, to, slack;
    };
    const Case cases[] = {
        {"before the model", InfillKind::None, BottomMode::Open, -1, -1, 0},
        {"the wall", InfillKind::None, BottomMode::Open, 30, 60, 15},
        {"the sampling of the grid", InfillKind::Cross, BottomMode::Closed, 93, 93, 0.5f},
        {"the hexagonal columns", InfillKind::HexColumns, BottomMode::Open, 0.2f, 0.6f, 0.05f},
        {"the square columns", InfillKind::SquareColumns, BottomMode::Closed, 0.2f, 0.6f, 0.05f},
    };
    const kit::SharedPool pool(4);
    for (const Case& at : cases) {
        SCOPED_TRACE(at.stage);
        TaskProbe task;
        task.add(kCube);
        const ModelBase* second = &task.add(kCube);
        task.infillKind = at.infill;
        task.bottomMode = at.bottom;
        task.infillDensity = 50;
        if (at.infill >= InfillKind::HexColumns) task.columnPrepass()->init(task.models, 4, 1.2f);
        std::optional<float> cancelledAt;
        std::vector<float> later;
        std::atomic<bool> onSecond = false;  // the listener may not ask the task
        task.onModelStart = [&](const ModelBase* model) {
            onSecond = model == second;
            if (onSecond && at.from < 0) task.setCancelFlag(true);
        };
        task.setCallProgressBackFunc([&](float value, auto type, auto*) {
            if (type != DigEmptyBase::kStageProgress || !onSecond) return;
            if (cancelledAt) return later.push_back(value);
            if (value < at.from || value > at.to) return;
            cancelledAt = value;
            task.setCancelFlag(true);
        });
        task.run();
        if (at.infill >= InfillKind::HexColumns) task.columnPrepass()->clear();

        EXPECT_EQ(task.resultCode(), DigEmptyBase::kStopped);
        ASSERT_EQ(task.results.size(), 1u) << "no result for the model that was stopped";
        EXPECT_EQ(task.results[0].code, DigEmptyBase::kHollowed);
        EXPECT_EQ(task.ends, 1);
        EXPECT_EQ(kit::liveFaces(second->mesh), kCube);
        if (at.from < 0) continue;
        ASSERT_TRUE(cancelledAt) << "the stage never came";
        if (!later.empty() && later.back() == 100) later.pop_back();  // the end of the run
        later.push_back(*cancelledAt);
        EXPECT_LE(std::ranges::max(later), *cancelledAt + at.slack);
    }
}

TEST(HollowingTask, AHollowModelGetsANewWallOfTheThicknessItHad) {
    const std::pair<kit::Triangles, kit::Triangles> cases[] = {
        {kit::cylinder({0, 0, 0}, 10, 14), kit::cylinder({0, 0, 2}, 8, 10)},
        {kit::sphere({}, 10), kit::sphere({}, 8)},
    };
    for (const auto& [outside, cavity] : cases) {
        TaskProbe task;
        DetermHollowResultInfo record;
        addHollow(task, outside, cavity, record);
        task.add(kCube);
        task.hollowMode = HollowMode::WallAndLattice;
        task.run();
        ASSERT_EQ(task.results.size(), 2u);
        EXPECT_NEAR(task.results[0].thickness, 2, 0.06);
        EXPECT_NEAR(-kit::volume(task.results[0].wall), kit::volume(cavity), 0.04 * kit::volume(cavity));
        EXPECT_EQ(task.results[1].code, DigEmptyBase::kNotHollowed) << "it has no record";
    }
}

TEST(HollowingTask, AModelLeavesTheWallItMeasuredAndTheBottomItsColumnsClosedToTheModelsAfterIt) {
    {
        TaskProbe task;
        DetermHollowResultInfo record;
        addHollow(task, kit::cylinder({0, 0, 0}, 10, 14), kit::cylinder({0, 0, 2}, 8, 10), record);
        const ModelBase* solid = &task.add(kCube);
        task.hollowMode = HollowMode::WallAndLattice;
        task.onModelStart = [&](const ModelBase* model) {
            if (model == solid) task.hollowMode = HollowMode::NewCavity;
        };
        task.run();
        ASSERT_EQ(task.results.size(), 2u);
        const float measured = task.results[0].thickness;
        ASSERT_NEAR(measured, 2, 0.06);
        EXPECT_EQ(task.results[1].thickness, measured);
        EXPECT_NEAR(-kit::volume(task.results[1].wall), std::pow(12 - 2 * measured, 3), 0.02 * std::pow(8, 3));
    }
    {
        TaskProbe task;
        task.add(kCube);
        task.add(kit::translated(kCube, {20, 0, 0}));
        task.infillKind = InfillKind::HexColumns;
        task.bottomMode = BottomMode::Open;
        task.columnPrepass()->init(task.models, 4, 1.2f);
        std::vector<BottomMode> bottoms;
        task.onModelStart = [&](const ModelBase*) { bottoms.push_back(task.bottomMode); };
        task.run();
        task.columnPrepass()->clear();
        EXPECT_EQ(bottoms, (std::vector{BottomMode::Open, BottomMode::Closed}));
        EXPECT_FALSE(task.openBottomColumns);
    }
}

TEST(WallThickness, MeasuresNoWallWhereTheCavityTouchesTheOutsideOrHasNoHeight) {
    const kit::Triangles outside = kit::box({0, 0, 0}, {20, 20, 20});
    struct Case {
        const char* name;
        kit::Triangles cavity;
        bool topOnly;  ///< the record lists only the cavity's flat top
        double thickness;
    };
    const Case cases[] = {
        {"a wall 2 mm thick all round", kit::box({2, 2, 2}, {18, 18, 18}), false, 2},
        {"a cavity 0.03 mm from one side: a vent, not a wall", kit::box({0.03f, 2, 2}, {18, 18, 18}), false, 0},
        {"a shell of no height", kit::box({2, 2, 2}, {18, 18, 18}), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskProbe task;
        DetermHollowResultInfo record;
        addHollow(task, outside, c.cavity, record);
        if (c.topOnly) {
            std::erase_if(record.shells[0].faces, [&](std::int32_t face) {
                const kit::Triangle& corners = c.cavity[face - outside.size()];
                return !std::ranges::all_of(corners, [](const FVector3D& p) { return p.z == 18; });
            });
            ASSERT_EQ(record.shells[0].faces.size(), 2u);
        }
        task.workModel = task.models[0];
        task.workModel->mesh.genElesPhaseSize();
        EXPECT_NEAR(task.detectModelThick(), c.thickness, 1e-4);
    }
}

TEST(HollowingTask, AHollowModelThatTakesNoLatticeIsDoneWithItsCavityAsItWas) {
    // Square columns would stand only in the slot, where none fits; their cells are all the wall they would build.
    const kit::Triangles slot = kit::box({3, 3, 3}, {5, 17, 17});
    const std::tuple<HollowMode, InfillKind, kit::Triangles, kit::Triangles> cases[] = {
        {HollowMode::LatticeOnly, InfillKind::None, kCube, kit::box({2, 2, 2}, {10, 10, 10})},
        {HollowMode::WallAndLattice, InfillKind::SquareColumns, kit::box({0, 0, 0}, {20, 20, 20}), slot},
    };
    for (const auto& [mode, infill, outside, cavity] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        TaskProbe task;
        DetermHollowResultInfo record;
        addHollow(task, outside, cavity, record);
        const kit::Triangles before = kit::liveFaces(task.models[0]->mesh);
        task.hollowMode = mode;
        task.infillKind = infill;
        if (infill == InfillKind::SquareColumns) task.columnPrepass()->init(task.models, 8, 1.2f);
        task.run();
        if (infill == InfillKind::SquareColumns) task.columnPrepass()->clear();
        EXPECT_EQ(task.results.at(0).code, DigEmptyBase::kHollowed);
        EXPECT_THAT(task.results[0].wall, IsEmpty());
        EXPECT_THAT(task.results[0].lattice, IsEmpty());
        EXPECT_EQ(kit::liveFaces(task.models[0]->mesh), before);
    }
}

}  // namespace
