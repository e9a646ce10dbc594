#include "hollow/solid/solid_fill.h"

#include <gmock/gmock.h>

#include "tests/hollow/cups.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"

namespace {

TEST(BottomCloser, LeavesAClosedSolidWhicheverBorderIsTheRim) {
    const struct {
        const char* name;
        kit::Triangles model;
        double depth;
        double volume;
    } cases[] = {
        {"outer rim", cup(), 0, 1000},
        {"inner rim", cup(/*finerOpening=*/true), 0, 1000},
        {"outer rim, lowered", cup(), 2, 1200},
        {"inner rim, lowered", cup(/*finerOpening=*/true), 2, 1072},
        {"solid already", kit::box({0, 0, 0}, {10, 10, 10}), 2, 1200},
        {"beside a small body", kit::joined(cup(), kit::box({20, 0, 0}, {23, 3, 3})), 0, 1027},
        {"beside a large body", kit::joined(cup(/*finerOpening=*/true), kit::box({20, 0, 0}, {40, 20, 20})), 0, 9000},
    };
    ToothStuffFull closer;
    for (const auto& [name, faces, depth, volume] : cases) {
        SCOPED_TRACE(name);
        const auto model = modelOf(faces);
        closer.setModel(model.get(), depth, ToothStuffFull::kFineScale);
        ASSERT_TRUE(closer.stuffFull());
        EXPECT_TRUE(kit::isClosed(kit::liveFaces(model->mesh)));
        EXPECT_NEAR(kit::volume(kit::liveFaces(model->mesh)), volume, 1e-3);
    }
}

TEST(BottomCloser, ChangesNothingWithoutARimThatPartsTheSurface) {
    kit::Triangles ringOnly = cup();
    std::erase_if(ringOnly,
                  [](const kit::Triangle& face) { return face[0].z == 8 && face[1].z == 8 && face[2].z == 8; });
    const kit::Triangles twoBalls = kit::joined(kit::sphere({}, 2, 8), kit::sphere({9, 0, 1}, 3, 8));
    for (const kit::Triangles& faces : {twoBalls, ringOnly, kit::Triangles()}) {
        const auto model = modelOf(faces);
        EXPECT_FALSE(TaskProbe().stuffFull_bottom_(model.get()));
        EXPECT_EQ(kit::liveFaces(model->mesh), faces);
    }
}

TEST(SolidFill, ABottomIsHollowWithOneOutlineAndMoreThanAHundredthOpen) {
    const auto pierced = [](float width) {
        return kit::joined(kit::box({0, 0, 0}, {10, 10, 10}), kit::flipped(kit::box({2, 2, 0.1f}, {2 + width, 3, 5})));
    };
    EXPECT_TRUE(SolidFill::checkBottomHollow_(modelOf(pierced(2)).get()));
    EXPECT_FALSE(SolidFill::checkBottomHollow_(modelOf(pierced(0.5f)).get()));
    EXPECT_FALSE(SolidFill::checkBottomHollow_(modelOf(kit::joined(cup(), kit::box({20, 0, 0}, {23, 3, 3}))).get()));
}

TEST(SolidFill, TheTaskFillsBothKindsOfCavityOrNeither) {
    const kit::Triangles bubble = kit::flipped(kit::box({4, 4, 8.5f}, {5, 5, 9.5f}));
    DetermHollowResultInfo record;
    record.shells.emplace_back().faces = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    record.shells.emplace_back().open = true;

    TaskProbe task;
    task.hollowMode = HollowMode::FillSolid;
    const kit::Triangles ball = kit::joined(bubble, kit::sphere({5, 5, 9}, 4, 8));
    const ModelBase& flat = task.add(kit::joined(bubble, cup()));
    const ModelBase& round = task.add(ball);
    task.hollowResults = {{flat.getUUID(), &record}, {round.getUUID(), &record}};
    task.run();

    EXPECT_EQ(task.results.at(0).code, DigEmptyBase::kHollowed);
    EXPECT_NEAR(kit::volume(kit::liveFaces(flat.mesh)), 1000, 1e-3);
    EXPECT_EQ(task.results.at(1).code, DigEmptyBase::kNotHollowed);
    EXPECT_EQ(kit::liveFaces(round.mesh), ball);
}

}  // namespace
