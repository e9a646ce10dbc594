#include <gmock/gmock.h>

#include <clipper.hpp>
#include <cmath>
#include <vector>

#include "geometry/triangulation/grid_geometry.h"
#include "hollow/wall/hollow.h"
#include "slicing/layer/slicer_element.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/shapes.h"

namespace {

ClipperLib::Paths onGrid(const std::vector<std::vector<FVector2D>>& rings) {
    ClipperLib::Paths grid;
    for (const auto& ring : rings) {
        if (ring.size() < 3) continue;
        ClipperLib::Path& path = grid.emplace_back();
        for (const FVector2D& point : ring) {
            const PairInt p = gridPointOfLaid(point, Hollow::kScale);
            path.emplace_back(p.x, p.y);
        }
    }
    return grid;
}

ClipperLib::Paths combined(const ClipperLib::Paths& a, const ClipperLib::Paths& b, ClipperLib::ClipType how) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(a, ClipperLib::ptSubject, true);
    clipper.AddPaths(b, ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(how, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return result;
}

double areaOf(const ClipperLib::Paths& rings) {
    double area = 0;
    for (const ClipperLib::Path& ring : rings) area += ClipperLib::Area(ring);
    return area / (Hollow::kScale * Hollow::kScale);
}

double lengthOf(const ClipperLib::Paths& rings) {
    double length = 0;
    for (const ClipperLib::Path& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const ClipperLib::IntPoint& a = ring[i];
            const ClipperLib::IntPoint& b = ring[(i + 1) % ring.size()];
            length += std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
        }
    }
    return length / Hollow::kScale;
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
        std::vector<ClipperLib::Paths> layers;
        for (const HollowFinalPaths& record : up) layers.push_back(onGrid(record.paths));
        for (auto record = down.rbegin() + 1; record < down.rend(); ++record) layers.push_back(onGrid(record->paths));

        bool anyRoom = false;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            SCOPED_TRACE(i);
            anyRoom |= !layers[i].empty();
            const ClipperLib::Paths none;
            const ClipperLib::Paths neighbours = combined(
                i > 0 ? layers[i - 1] : none, i + 1 < layers.size() ? layers[i + 1] : none, ClipperLib::ctUnion);
            // What an intersection rounds to the grid may stick out by a unit.
            EXPECT_LE(areaOf(combined(layers[i], neighbours, ClipperLib::ctDifference)),
                      lengthOf(layers[i]) / Hollow::kScale);
        }
        EXPECT_EQ(anyRoom, wallBuilt);
    }
}

}  // namespace
