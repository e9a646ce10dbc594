#include <gmock/gmock.h>

#include <clipper.hpp>
#include <vector>

#include "hollow/columns/column_grid.h"
#include "hollow/wall/hollow.h"
#include "hollow/wall/ring_perimeter.h"
#include "hollow/wall/section_rings.h"
#include "slicing/layer/slicer_element.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/shapes.h"

namespace {

/// As the columns take it.
ClipperLib::Paths onColumnGrid(const std::vector<std::vector<FVector2D>>& rings) {
    ClipperLib::Paths grid;
    for (const auto& ring : rings) {
        if (ring.size() >= 3) grid.push_back(toColumnGrid(ring));
    }
    return grid;
}

double areaOf(const ClipperLib::Paths& rings) {
    double area = 0;
    for (const ClipperLib::Path& ring : rings) area += ClipperLib::Area(ring);
    return area / (kColumnScale * kColumnScale);
}

/// The wall of the model as built for closed columns (`forColumns`) or without infill.
Hollow& build(TaskProbe& task, ModelBase& model, float wall, bool forColumns) {
    task.sliceSource = model.mesh.newPreProcessSlice(2, 0.01);
    SlicerElement element;
    element.mesh = &model.mesh;
    Hollow& hollow = *task.hollow;
    hollow.clear();
    hollow.init(0.01f, wall);
    hollow.hollowOneModel(element, false, /*openBottom=*/false, &model, task.sliceSource, /*largestPaths=*/false,
                          /*finalPaths=*/forColumns);
    return hollow;
}

TEST(RecordedRoom, IsRoomWhereTheWallBuildsAndLiesOverOrUnderTheRoomOfANeighbouringLayer) {
    const struct {
        const char* name;
        kit::Triangles solid;
        float wall;
    } cases[] = {
        // The hair between its insets lies on no layer over that of the next.
        {"thin tilted plate", kit::rotated(kit::box({0, 0, 0}, {40, 30, 2.5f}), {1, 0.4f, 0}, 17), 1.2f},
        {"thick tilted slab", kit::rotated(kit::box({0, 0, 0}, {40, 30, 4.4f}), {1, 0.4f, 0}, 10), 2},
        {"tilted cube", kit::rotated(kit::box({0, 0, 0}, {20, 20, 20}), {1, 1, 0}, 30), 2},
        {"tilted ring", kit::rotated(kit::torus({}, 10, 4, 32), {1, 0, 0}, 40), 1.2f},
    };
    for (const auto& [name, solid, wall] : cases) {
        SCOPED_TRACE(name);
        TaskProbe task;
        ModelBase& model = task.add(solid);
        const bool wallBuilt = !build(task, model, wall, /*forColumns=*/false).getHollowTriVec().empty();

        const auto& [up, down] = build(task, model, wall, /*forColumns=*/true).finalPathRecords;
        ASSERT_FALSE(up.empty());
        ASSERT_FALSE(down.empty());
        ASSERT_EQ(up.back().z, down.back().z);
        std::vector<const Hollow::Paths*> rings;
        for (const HollowFinalPaths& record : up) rings.push_back(&record.paths);
        for (auto record = down.rbegin() + 1; record < down.rend(); ++record) rings.push_back(&record->paths);
        std::vector<ClipperLib::Paths> layers;
        for (const Hollow::Paths* layer : rings) layers.push_back(onColumnGrid(*layer));

        bool anyRoom = false;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            SCOPED_TRACE(i);
            anyRoom |= !layers[i].empty();
            const ClipperLib::Paths none;
            const ClipperLib::Paths neighbours = combined(
                i > 0 ? layers[i - 1] : none, i + 1 < layers.size() ? layers[i + 1] : none, ClipperLib::ctUnion);
            // What the cut and the columns' grid round may stick out by a unit of each.
            double length = 0;
            for (const Hollow::Path& ring : *rings[i]) length += perimeterOf(ring);
            EXPECT_LE(areaOf(combined(layers[i], neighbours, ClipperLib::ctDifference)),
                      length * (1 / Hollow::kScale + 1 / kColumnScale));
        }
        EXPECT_EQ(anyRoom, wallBuilt);
    }
}

}  // namespace
