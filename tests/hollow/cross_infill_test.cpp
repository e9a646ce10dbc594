#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

#include "foundation/mesh/vertex_element.h"
#include "foundation/mesh/vertex_element_iterator.h"
#include "foundation/mesh/vertex_element_travel.h"
#include "foundation/mesh/vertex_for_each.h"
#include "geometry/spatial/quad_tree.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/lattice/fill_inner_cross.h"
#include "hollow/slice_graph.h"
#include "tests/hollow/task_probe.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shared_pool.h"

namespace {

using Grid = GridFastTempl<DigEmptyCellType>;

Grid unitGrid(int nx, int ny, int nz) {
    Grid grid{.dx = 1, .dy = 1, .dz = 1};
    grid.GridFastTemplCommon_({{}, FVector3D(DVector3D(nx - 1, ny - 1, nz - 1))}, /*margin=*/0, /*centred=*/false);
    return grid;
}

kit::Triangles turned(const std::vector<DigEmptyTri>& tris, const DQuaternion& rotation = {}) {
    const auto turn = [&](const FVector3D& p) { return FVector3D(rotation.rotatedVector(DVector3D(p))); };
    kit::Triangles triangles;
    for (const DigEmptyTri& tri : tris) triangles.push_back({turn(tri.pnt0), turn(tri.pnt1), turn(tri.pnt2)});
    return triangles;
}

class CrossInfill : public testing::Test {
protected:
    CrossInfill() {
        task.infillKind = InfillKind::Cross;
        task.infillDensity = 50;
        task.wallThickness = 2;
    }

    const kit::SharedPool pool{4};
    TaskProbe task;
};

TEST(CavityGrid, SetupLeavesTheMarginRoundTheBoxAndCentresTheSpan) {
    struct Case {
        const char* name;
        float extent;  // on x and y; z is flat
        double cell;
        int margin;
        bool centred;
        int count;         // on x and y
        int flatCount;     // on z
        double originGap;  // box.min - origin, on x and y
    };
    const Case cases[] = {
        {"cell 1, centred", 10, 1, 3, true, 18, 8, 4},
        {"cell 1", 10, 1, 3, false, 17, 7, 3},
        {"cell 0.3, centred", 10, 0.3, 3, true, 41, 8, 1.15},
        {"no margin, whole cells", 10, 2, 0, false, 6, 1, 0},
    };
    const FVector3D low(-7, 2, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid{.dx = c.cell, .dy = c.cell, .dz = c.cell};
        grid.GridFastTemplCommon_({low, low + FVector3D(c.extent, c.extent, 0)}, c.margin, c.centred);
        EXPECT_EQ(grid.nx, c.count);
        EXPECT_EQ(grid.ny, c.count);
        EXPECT_EQ(grid.nz, c.flatCount);
        EXPECT_NEAR(low.x - grid.origin.x, c.originGap, 1e-5);
        EXPECT_NEAR(low.y - grid.origin.y, c.originGap, 1e-5);
        if (c.centred) {
            EXPECT_NEAR(grid.origin.x + grid.nx * c.cell / 2, low.x + c.extent / 2, 1e-5);
            EXPECT_NEAR(grid.origin.z + grid.nz * c.cell / 2, low.z, 1e-5);
        }
        EXPECT_EQ(grid.cells.size(), std::size_t(c.count) * c.count * c.flatCount);
        EXPECT_TRUE(std::ranges::all_of(grid.cells, [](DigEmptyCellType cell) { return cell == CellEmpty; }));
    }
}

TEST(CavityCells, PeelingLeavesTheCoreUnlessTheSurfaceLeaks) {
    for (const bool leaks : {false, true}) {
        TaskProbe task;
        task.grid = std::make_unique<Grid>(unitGrid(18, 19, 20));
        Grid& grid = *task.grid;
        for (int i = 0; i < 12 * 12 * 12; ++i) {
            const int x = i / 144, y = i / 12 % 12, z = i % 12;
            if (x % 11 == 0 || y % 11 == 0 || z % 11 == 0) grid.cells[grid.indexOf(x + 3, y + 3, z + 3)] = CellSurface;
        }
        if (leaks) grid.cells[grid.indexOf(8, 8, 3)] = CellEmpty;

        ASSERT_TRUE(task.markPeriphery_());
        task.initWaitShrinkCells_();
        task.shrinkModelBoundCells_();
        task.shrinkModelBoundCells_();
        task.processLastShrinkCells_();
        EXPECT_EQ(std::ranges::count(grid.cells, CellEmpty), leaks ? 0 : 6 * 6 * 6);
        EXPECT_EQ(std::ssize(task.boundaryCells), leaks ? 0 : 6 * 6 * 6);
        EXPECT_EQ(std::ranges::count(grid.cells, CellFront), std::ssize(task.boundaryCells));
    }
}

/// Numbers points by walking a quadtree of depth 7, as the merging of slice points is defined.
class TreeNumbering : public QuadTreeBase {
public:
    TreeNumbering(const BoundBox2D& box, std::vector<FVector2D>& points) : QuadTreeBase(box, 7), points_(points) {}
    ~TreeNumbering() override { clearDataVector(); }

    int indexOf(const FVector2D& point) {
        probe_ = point;
        found_ = -1;
        search(BoundBox2D(point).offsetCpy(0.002));
        if (found_ >= 0) return found_;
        Numbered& added = items_.emplace_back();
        added.index = static_cast<int>(points_.size());
        insert(&added, BoundBox2D(point));
        points_.push_back(point);
        return added.index;
    }

private:
    struct Numbered : QuadTreeDataBase {
        int index = 0;
    };
    void process(QuadTreeDataBase* item) override {
        const int index = static_cast<Numbered*>(item)->index;
        if (!VexaMathHelper::isSamePnt(points_[index], probe_, 0.002)) return;
        found_ = index;
        endSearch();
    }

    FVector2D probe_;
    int found_ = -1;
    std::vector<FVector2D>& points_;
    std::deque<Numbered> items_;
};

/// The borders of the leaves along one axis of a tree of depth 7, each node halved at its centre.
std::vector<float> leafBorders(float low, float high) {
    std::vector<float> borders = {low, high};
    for (int level = 1; level < 7; ++level) {
        std::vector<float> halved;
        for (std::size_t i = 0; i + 1 < borders.size(); ++i) {
            halved.insert(halved.end(), {borders[i], (borders[i] + borders[i + 1]) * 0.5f});
        }
        halved.push_back(borders.back());
        borders.swap(halved);
    }
    return borders;
}

// Clusters of points a little over and under 0.002 mm apart, many with a choice of two earlier points, some off the
// box, and some exactly on the borders of the leaves, where a point lies in two or four leaves and the order of the
// search picks between its candidates; also in a box of no width, whose points all lie on every border across it.
TEST(CavityCells, SlicePointsAreNumberedAsByTheQuadtree) {
    const BoundBox2D boxes[] = {{-1, 1.56f, -2, 0.5f}, {3, 3, -1, 1}};
    for (const BoundBox2D& box : boxes) {
        SCOPED_TRACE(testing::Message() << "box of width " << box.max.x - box.min.x);
        const std::vector<float> bordersX = leafBorders(box.min.x, box.max.x);
        const std::vector<float> bordersY = leafBorders(box.min.y, box.max.y);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(box.min.x - 0.1f, box.max.x + 0.1f);
        std::uniform_real_distribution<float> up(box.min.y - 0.1f, box.max.y + 0.1f), near(-0.0035f, 0.0035f);
        std::uniform_int_distribution<std::size_t> border(0, bordersX.size() - 1);
        std::vector<FVector2D> probes;
        for (int cluster = 0; cluster < 400; ++cluster) {
            if (cluster % 4 != 0) {
                const FVector2D centre(across(random), up(random));
                for (int point = 0; point < 6; ++point) {
                    probes.push_back(centre + FVector2D(near(random), near(random)));
                }
                continue;
            }
            // A crossing of two borders, then points along each of its borders and near it.
            const FVector2D crossing(bordersX[border(random)], bordersY[border(random)]);
            probes.push_back(crossing);
            for (int point = 0; point < 2; ++point) {
                probes.emplace_back(crossing.x, crossing.y + near(random));
                probes.emplace_back(crossing.x + near(random), crossing.y);
                probes.push_back(crossing + FVector2D(near(random), near(random)));
            }
        }
        std::vector<FVector2D> fast, tree;
        SlicerPntTree numbering(box, fast);
        TreeNumbering reference(box, tree);
        int merged = 0;
        for (const FVector2D& probe : probes) {
            const int number = reference.indexOf(probe);
            merged += number + 1 < std::ssize(tree) ? 1 : 0;
            ASSERT_EQ(numbering.indexOf(probe), number);
        }
        EXPECT_EQ(fast, tree);
        EXPECT_GT(merged, 300);
    }
}

// The levels' own tables must give each level exactly the faces, and the corners, that a height query gives.
TEST(CavityCells, LevelsFindTheFacesOfAHeightQuery) {
    kit::Triangles shape = kit::box({0, 0, 0}, {10, 10, 10});
    const kit::Triangles ball = kit::sphere({5, 5, 5}, 4.9f, 20);
    shape.insert(shape.end(), ball.begin(), ball.end());
    TaskProbe task;
    const VertexElements& mesh = task.add(shape).mesh;
    for (const int axis : {1, 2}) {
        // Levels at 0, 2.5, ... 10 lie on corners of the box; those at steps of 10 / 7 mostly do not.
        for (const std::size_t steps : {4u, 7u}) {
            SCOPED_TRACE(testing::Message() << "axis " << axis << ", steps " << steps);
            const SliceLevels levels(mesh, axis, 0, 10, steps);
            ASSERT_EQ(levels.count(), steps + 1);
            const auto query = mesh.newPreProcessSlice(axis, 0.01);
            for (std::size_t level = 0; level < levels.count(); ++level) {
                std::vector<std::pair<std::array<int, 2>, std::array<FVector3D, 3>>> found, filed;
                const auto faces = query->begin();
                std::array<FVector3D, 3> corners;
                while (faces->getSliceVertexNormaFlagTravel(levels.height(level), corners.data(), nullptr, nullptr)) {
                    fIndex_t face;
                    faces->getCurrentFaceIdx(face);
                    found.push_back({{face.element, face.face}, corners});
                }
                for (const auto [block, face] : levels.faces(level)) {
                    filed.push_back({{block, face}, middleCornerSecond(mesh.elements()[block]->corners(face), axis)});
                }
                std::ranges::sort(found, {}, [](const auto& entry) { return entry.first; });
                EXPECT_FALSE(filed.empty());
                EXPECT_EQ(filed, found);
            }
        }
    }
}

TEST(CavityCells, SlicesOfBothFamiliesAreClosedAcrossAHoleInTheMesh) {
    kit::Triangles box = kit::box({0, 0, 0}, {4, 6, 10});
    std::erase_if(box, [](const kit::Triangle& face) { return face[0].x + face[1].x + face[2].x == 0; });
    TaskProbe task;
    task.workModel = &task.add(box);
    for (const bool horizontal : {true, false}) {
        const SliceLevels levels(task.workModel->mesh, horizontal ? 2 : 1, 0, 10, 4);
        std::vector<std::vector<FVector2D>> paths;
        task.layerSlice_(horizontal, levels.height(1), levels.faces(1), {-1, 11, -1, 11}, paths);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0].front(), paths[0].back());
        EXPECT_NEAR(VexaMathHelper::area(paths[0]), horizontal ? 24 : 40, 1e-4);
    }
}

TEST(CrossPillars, BoxesFollowThePitchAndReachIntoTheWall) {
    Grid grid = unitGrid(13, 13, 13);
    FillInnerCross::IntervalTable tables[3];
    for (int axis = 0; axis < 3; ++axis) {
        tables[axis].assign(13, FillInnerCross::IntervalTable::value_type(13, {{9, 2 * axis}, {4, 2 * axis + 1}}));
    }
    // Lines covered along x and y (cells 0, 1, 6, 7, 12 at density 50), and along z (2, 3, 8, 9).
    for (const auto [density, across, up] : {std::array{50, 5, 4}, {250, 7, 6}, {0, 2, 2}}) {
        FillInnerCross pillars;
        pillars.density = static_cast<float>(density);
        std::vector<DigEmptyTri> tris;
        pillars.fill(&grid, tables[0], tables[1], tables[2], tris);

        const int boxes = 2 * across * up + across * across;
        EXPECT_EQ(std::ssize(tris), 12 * boxes);
        // The boxes pass through each other where the pillars cross, but each is closed on its own.
        const kit::Triangles boxFaces = turned(tris);
        for (std::size_t box = 0; box + 12 <= boxFaces.size(); box += 12) {
            ASSERT_TRUE(
                kit::isClosed({boxFaces.begin() + std::ptrdiff_t(box), boxFaces.begin() + std::ptrdiff_t(box + 12)}));
        }
        EXPECT_NEAR(kit::volume(turned(tris)), boxes * (10.6 - 3.4), 1e-3);
        for (const DigEmptyTri& tri : tris) {
            ASSERT_GT(FVector3D::dotProduct(FVector3D::normal(tri.pnt0, tri.pnt1, tri.pnt2), tri.normal), 0.999);
        }
    }
}

TEST(CrossPillars, BoxEndsAreLaidFromTheCellFaces) {
    // The far face of cell 1 and the near face of cell 5, moved 1.6 cells into the wall: ox + 2c - 1.6c and
    // ox + 5c + 1.6c, in double and then in float. Adding 0.4 cells to the origin instead rounds to 0.40685520.
    Grid grid = unitGrid(13, 13, 13);
    grid.dx = 0.6f;
    grid.origin.x = 0.1668552f;
    FillInnerCross::IntervalTable alongX =
        FillInnerCross::IntervalTable(13, FillInnerCross::IntervalTable::value_type(13));
    FillInnerCross::IntervalTable alongY = alongX;
    FillInnerCross::IntervalTable alongZ = alongX;
    alongX[0][2] = {{5, 0}, {1, 1}};
    FillInnerCross pillars;
    pillars.density = 100;
    std::vector<DigEmptyTri> tris;
    pillars.fill(&grid, alongX, alongY, alongZ, tris);

    ASSERT_EQ(tris.size(), 12u);
    const BoundBox box = kit::bounds(turned(tris));
    EXPECT_EQ(box.min.x, 0.4068552255630493f);
    EXPECT_EQ(box.max.x, 4.126855373382568f);
}

TEST_F(CrossInfill, PillarsLeanAlikeAndEndInsideTheWall) {
    for (const int cellsPerWall : {1, 2}) {
        SCOPED_TRACE(cellsPerWall);
        task.cellsPerWall = cellsPerWall;
        task.models.clear();
        task.add(kit::sphere({3, -2, 15}, 12, 32));
        task.run();
        ASSERT_EQ(task.results.back().code, DigEmptyBase::kHollowed);
        const kit::Triangles lattice = turned(task.results.back().lattice, task.fromDiagonal);
        ASSERT_GT(lattice.size(), 100u);

        for (auto box = lattice.begin(); box != lattice.end(); box += 12) {
            for (const kit::Triangle& cap : {box[0], box[2]}) {
                EXPECT_NEAR(std::abs(FVector3D::normal(cap[0], cap[1], cap[2]).z), std::sqrt(1.0 / 3), 1e-3);
                const auto radius = [](const FVector3D& p) { return (p - FVector3D(3, -2, 15)).length(); };
                const float most = std::max({radius(cap[0]), radius(cap[1]), radius(cap[2])});
                EXPECT_LT(most, 12);
                ASSERT_GT(most, cellsPerWall == 2 ? 9.9 : 7);  // one cell reaches less far
            }
        }
    }
}

TEST_F(CrossInfill, ARecordedCavityNeitherShortensThePillarsNorLetsThemIntoASolidBody) {
    const kit::Triangles cavity = kit::flipped(kit::box({2, 2, 2}, {16, 16, 16}));
    const kit::Triangles bodies = kit::joined(kit::box({0, 0, 0}, {18, 18, 18}), kit::box({30, 0, 0}, {44, 14, 14}));
    DetermHollowResultInfo record{{{}}, CellKeyGrid({{0, 0, 0}, {44, 18, 18}}, 2)};
    for (int face = 0; face < std::ssize(cavity); ++face) {
        record.shells[0].faces.push_back(face);
        record.grid.rasterise(cavity[face].data(), record.shells[0].cellKeys);
    }
    for (const HollowMode mode : {HollowMode::LatticeOnly, HollowMode::WallAndLattice}) {
        task.hollowMode = mode;
        task.models.clear();
        task.hollowResults[task.add(kit::joined(cavity, bodies)).getUUID()] = &record;
        task.run();
        const BoundBox reach = kit::bounds(turned(task.results.back().lattice, task.fromDiagonal));
        EXPECT_NEAR(reach.min.x, 1, 1);
        EXPECT_NEAR(reach.max.x, mode == HollowMode::LatticeOnly ? 17 : 43, 1);
    }
}

TEST_F(CrossInfill, TheSamplingReportsItsStagesInOrderFromTheTaskThread) {
    task.add(kit::sphere({0, 0, 10}, 10, 32));
    std::vector<std::pair<float, std::thread::id>> reports;
    std::mutex reportsLock;
    task.setCallProgressBackFunc([&](float value, auto type, auto*) {
        if (type != DigEmptyBase::kStageProgress || value < 93 || value > 97) return;
        const std::scoped_lock lock(reportsLock);
        reports.emplace_back(value, std::this_thread::get_id());
    });
    task.run();
    ASSERT_EQ(task.results.back().code, DigEmptyBase::kHollowed);

    const std::thread::id taskThread = std::this_thread::get_id();
    const std::vector<std::pair<float, std::thread::id>> expected = {
        {93, taskThread}, {94, taskThread}, {96, taskThread}, {97, taskThread}};
    EXPECT_EQ(reports, expected);
}

TEST_F(CrossInfill, ALargeModelGetsAThickerWall) {
    task.wallThickness = 1.2f;
    task.infillDensity = 1;
    task.add(kit::box({0, 0, 0}, {200, 200, 200}));
    float raised = 0;
    task.setCallProgressBackFunc([&](float percent, auto, auto) {
        if (percent <= 1) return;
        raised = std::max(raised, task.wallThickness);
        task.setCancelFlag(true);
    });
    task.run();
    EXPECT_NEAR(raised, 2.09, 0.01);
    EXPECT_EQ(task.wallThickness, raised) << "it stays for the models after";
}

TEST_F(CrossInfill, ACancelDuringTheSamplingGivesTheMeshBackUnturned) {
    const kit::Triangles cube = kit::box({0, 0, 0}, {12, 12, 12});
    const ModelBase& model = task.add(cube);
    task.setCallProgressBackFunc([&](float percent, auto, auto) {
        if (percent == 96) task.setCancelFlag(true);
    });
    task.run();
    EXPECT_EQ(task.resultCode(), DigEmptyBase::kStopped);
    EXPECT_EQ(kit::liveFaces(model.mesh), cube);
}

TEST(BigHollow, FlagsTheGroupWithTheMostCellsNotTheMostTriangles) {
    const kit::Triangles ball = kit::sphere({20, 0, 0}, 2, 16);
    // The needle touches the middle of a face of the box, far from any edge.
    const kit::Triangles big =
        kit::joined(kit::box({0, 0, 0}, {8, 8, 8}), {{{{2, 4.7f, 8.1f}, {2, 5, 12}, {3, 5, 12}}}});
    TaskProbe task;
    for (const kit::Triangle& face : kit::joined(ball, big)) {
        task.bigHollowTriPnts.insert(task.bigHollowTriPnts.end(), face.begin(), face.end());
    }
    task.determineBigHollow_();

    std::vector<bool> expected(ball.size(), false);
    expected.resize(ball.size() + big.size(), true);
    EXPECT_EQ(task.bigHollowTriFlags, expected);
}

}  // namespace
