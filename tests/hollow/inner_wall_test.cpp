#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <random>
#include <set>

#include "geometry/triangulation/grid_geometry.h"
#include "geometry/vexa_math_helper.h"
#include "hollow/seams/seam_closing.h"
#include "hollow/wall/hollow_worker.h"
#include "hollow/wall/layer_flats.h"
#include "hollow/wall/one_layer_region.h"
#include "hollow/wall/shared_layer.h"
#include "hollow/wall/two_layer_match_paths.h"
#include "slicing/contour/xy_path.h"
#include "slicing/layer/slicer_element.h"
#include "tests/hollow/cups.h"
#include "tests/hollow/task_probe.h"
#include "tests/hollow/wall/strip_fixtures.h"
#include "tests/kit/hollow_fixtures.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shared_pool.h"
#include "tests/kit/support_fixtures.h"

namespace {

using std::numbers::pi;
using testing::Contains;
using testing::IsEmpty;

kit::Triangles wallOf(const kit::Triangles& solid, float thickness, float precision) {
    TaskProbe task;
    task.add(solid);
    task.wallThickness = thickness;
    task.precision = precision;
    task.run();
    return task.results.at(0).wall;
}

Hollow::Path square(float low, float high) { return {{low, low}, {high, low}, {high, high}, {low, high}}; }

/// Expects a wall in which the seam closing finds nothing to mend, and that comes out closed.
/// Runs the task, which holds one model, and expects a wall whose pieces met as built: no seam left for the safety
/// net, and closed unless the bottom is left open for the skirt.
void expectMetAsBuilt(TaskProbe& task) {
    task.run();
    const TaskProbe::Result& result = task.results.at(0);
    ASSERT_FALSE(result.wall.empty());
    EXPECT_EQ(result.seamsAsBuilt, 0u);
    EXPECT_TRUE(result.wallClosed || task.bottomMode == BottomMode::Open);
}

/// Gives the task `solid` to hollow at the job's precision, and returns the model.
const ModelBase& prepare(TaskProbe& task, const kit::Triangles& solid, float thickness,
                         BottomMode bottom = BottomMode::Closed) {
    const ModelBase& model = task.add(solid);
    task.wallThickness = thickness;
    task.precision = 0.3f;
    task.bottomMode = bottom;
    return model;
}

void expectClosedAsBuilt(const kit::Triangles& solid, float thickness) {
    TaskProbe task;
    prepare(task, solid, thickness);
    expectMetAsBuilt(task);
}

TEST(InnerWall, TheRegionOfAStripHasEverySegmentThatBothLayersRunOppositeWaysAsASide) {
    // Where a cavity pinches off, one layer's contour runs a segment that the other's runs back, and the region of the
    // strip lies on both sides of it: one side's triangle takes it on one layer, the other side's on the other. Here a
    // corner of another ring of the upper layer comes within 11 grid units of the segment's middle, so close that no
    // triangle without a crossing would have the segment as a side: the band over it was laid twice.
    const TwoLayerSegsPrepro::GridRings lower{{{0, 0}, {70, 0}, {70, 70}, {0, 70}}};
    const TwoLayerSegsPrepro::GridRings upper{{{70, 0}, {0, 0}, {0, -70}, {70, -70}}, {{35, 11}, {60, 50}, {10, 50}}};
    TwoLayerSegsPrepro noded;
    noded.preprocessGrid(lower, upper);
    Triangulate triangulator(Hollow::kScale, false);
    const std::vector<int> region = triangulateOneLayerRegion(noded, triangulator);
    std::map<std::pair<int, int>, int> sides;  // runs of each directed side
    for (std::size_t i = 0; i < region.size(); i += 3) {
        for (int k = 0; k < 3; ++k) ++sides[{region[i + k], region[i + (k + 1) % 3]}];
    }
    int opposite = 0;
    for (const TwoLayerSegsPreproSeg& seg : noded.segs) {
        if (seg.dead || seg.runs[0] * seg.runs[1] >= 0) continue;
        ++opposite;
        SCOPED_TRACE(testing::Message() << "segment " << seg.a << " to " << seg.b);
        EXPECT_EQ(sides[std::pair(seg.a, seg.b)], 1);
        EXPECT_EQ(sides[std::pair(seg.b, seg.a)], 1);
    }
    EXPECT_EQ(opposite, 1);
}

using kit::boxOfCorners;
using kit::slabBoxAtThreeMillimetres;

/// Hollows one of the thin tilted boxes below at a 3 mm wall over the bottom given, expects it met as built, and
/// returns its wall.
kit::Triangles thinBoxWall(const std::array<FVector3D, 8>& corner, BottomMode bottom) {
    TaskProbe task;
    prepare(task, boxOfCorners(corner), 3, bottom);
    expectMetAsBuilt(task);
    return task.results.at(0).wall;
}

TEST(InnerWall, LaysNoFaceThroughAnotherWhereTwoLayersRunOneSideOppositeWaysWithinAGridUnit) {
    // A box 20 x 16 x 4.2 mm, turned so that at a 2 mm wall its cavity is a tilted slab 0.2 mm thick, which moves
    // sideways by its own width from one layer to the next. There two layers run the same straight side opposite
    // ways, one of them through a point of its staircase a fiftieth of a grid unit off the other's chord. The strip
    // below put a point on that layer's side that rounded across the chord, and the strip above, cut at it, passed
    // through its own triangle on the chord.
    const std::array<FVector3D, 8> corner{{{3.6951189f, -7.706089f, 20.368952f},
                                           {3.7266364f, 11.587946f, 15.102151f},
                                           {-0.38234675f, 11.8231945f, 15.939359f},
                                           {-0.41386425f, -7.4708414f, 21.20616f},
                                           {0.41386425f, 7.4708414f, 0.0f},
                                           {-3.695119f, 7.7060885f, 0.8372078f},
                                           {0.382347f, -11.8231945f, 5.266801f},
                                           {-3.7266364f, -11.587946f, 6.1040087f}}};
    const kit::Triangles slab = boxOfCorners(corner);
    // With an open bottom the layers lie elsewhere: there the two layers share that side once noded, and the points
    // that the strips below and above put on it must reach both of them.
    for (const bool openBottom : {false, true}) {
        SCOPED_TRACE(openBottom ? "open bottom" : "closed");
        TaskProbe task;
        task.add(slab);
        task.wallThickness = 2;
        task.precision = 0.3f;
        if (openBottom) task.bottomMode = BottomMode::Open;
        expectMetAsBuilt(task);
        const kit::Triangles& wall = task.results.at(0).wall;
        const BoundBox box = kit::bounds(wall);
        int crossings = 0;
        for (double z = box.min.z + 0.00123; z < box.max.z; z += 0.0107) {
            crossings += kit::crossingSectionPairs(wall, z);
        }
        EXPECT_EQ(crossings, 0);
    }
}

TEST(InnerWall, MeetsAsBuiltWhereALayersSpikeThinnerThanTheGridTurnsInsideOutAtItsTip) {
    // A box 20 x 16 x 6.2 mm, turned so that at a 3 mm wall its cavity is a tilted slab 0.2 mm thick, over an open
    // bottom. One layer's contour has a spike whose sides, rounded to the grid, cross near its tip and then run one
    // segment there and back; the other layer runs one of its sides the other way. The layer passes the crossing four
    // times, but as its runs there cancel, the strip took the contour for a simple one and stood a wall on that side
    // that faced the layer beyond the wrong way: six edges were left for the safety net.
    const std::array<FVector3D, 8> corner{{{4.52277f, -8.042343f, 9.406125f},
                                           {4.9141273f, 11.352127f, 4.5376987f},
                                           {-1.1449203f, 11.785873f, 5.7786055f},
                                           {-1.5362778f, -7.6085815f, 10.647033f},
                                           {1.536274f, 7.608597f, -10.647033f},
                                           {-4.52277f, 8.042343f, -9.406126f},
                                           {1.1449165f, -11.785873f, -5.778606f},
                                           {-4.9141273f, -11.352112f, -4.5376987f}}};
    thinBoxWall(corner, BottomMode::Open);
}

TEST(InnerWall, BothSidesOfTheLayerWhereTheWorkersMeetTakeThePointsOfThePairAcrossIt) {
    // A box 20 x 16 x 6.2 mm, turned so that at a 3 mm wall its cavity is a tilted slab 0.2 mm thick, over an open
    // bottom; and the same turned half round about the vertical, which lies otherwise on the grid. Where the workers
    // meet, the upward worker's strip took the layer's rings before the pair above it was noded, and the downward
    // worker's strip noded that pair on its own: the two sides of the layer had different points on a spike of its
    // cavity, which left a doubled face in one and five edges for the safety net in the other.
    const std::array<FVector3D, 8> corner{{{-6.511861f, -6.299761f, 9.566537f},
                                           {12.294759f, -1.9902568f, 4.299736f},
                                           {11.268656f, 3.9980419f, 5.535613f},
                                           {-7.5379634f, -0.31146204f, 10.802415f},
                                           {7.5379634f, 0.31146204f, -10.802415f},
                                           {6.511861f, 6.299761f, -9.566537f},
                                           {-11.268656f, -3.9980419f, -5.535614f},
                                           {-12.294759f, 1.9902568f, -4.299736f}}};
    for (const bool halfRound : {false, true}) {
        SCOPED_TRACE(halfRound ? "turned half round" : "as placed");
        std::array<FVector3D, 8> turned = corner;
        if (halfRound) {
            for (FVector3D& p : turned) p = {-p.x, -p.y, p.z};
        }
        EXPECT_EQ(kit::coincidentFacePairs(thinBoxWall(turned, BottomMode::Open)), 0);
    }
}

TEST(InnerWall, StandsOneWallWhereALayersSpikeThinnerThanTheGridPinchesBetweenThePointsOfItsNeighbours) {
    // The same box turned otherwise about the vertical. One layer's cavity ends in a spike a tenth of a grid unit wide,
    // whose two sides took the points of the layer below and of the layer above, which run the same line there and
    // share points on it. The layer's contour then passed those points twice, and the strip between it and the next
    // layer stood its upright band on the shared pieces three times over, twice one way and once the other.
    const std::array<FVector3D, 8> corner{{{-7.84248114f, -4.53726959f, 9.5665369f},
                                           {11.4480658f, -4.905509f, 4.29973602f},
                                           {11.9011421f, 1.15314829f, 5.53561306f},
                                           {-7.38940334f, 1.52138817f, 10.8024149f},
                                           {7.38940334f, -1.52138817f, -10.8024149f},
                                           {7.84248114f, 4.53726959f, -9.5665369f},
                                           {-11.9011421f, -1.15314829f, -5.53561401f},
                                           {-11.4480658f, 4.905509f, -4.29973602f}}};
    EXPECT_EQ(kit::coincidentFacePairs(thinBoxWall(corner, BottomMode::Open)), 0);
}

TEST(InnerWall, BothStripsOfALayerTakeTheCutsThatEitherOfThemMakesOnIt) {
    // A strip's rings carry the points of the pairs beyond its two layers, and its own noding cut both of them where
    // those points had moved an edge across the other layer's; the strip on the other side of the layer, built from
    // the contour as its pair left it, passed through the first one there.
    // Twelve of them side by side, the first among them where it was, make flights of more parts than keep their
    // nodings until the rounds settle: there the strip on the other side is built as soon as it is noded, and must be
    // built again once the cut has reached its layer.
    const kit::Triangles one = boxOfCorners(slabBoxAtThreeMillimetres());
    kit::Triangles twelve = one;
    for (const float x : {-50.0f, 0.0f, 50.0f}) {
        for (const float y : {-50.0f, 0.0f, 50.0f, 100.0f}) {
            if (x != 0 || y != 0) twelve = kit::joined(twelve, kit::translated(one, {x, y, 0}));
        }
    }
    for (const auto& [name, solid] : {std::pair{"one box", one}, std::pair{"twelve side by side", twelve}}) {
        SCOPED_TRACE(name);
        TaskProbe task;
        prepare(task, solid, 3);
        expectMetAsBuilt(task);
        const kit::Triangles& wall = task.results.at(0).wall;
        const BoundBox box = kit::bounds(wall);
        int crossings = 0;
        for (double z = box.min.z + 0.00123; z < box.max.z; z += 0.0107)
            crossings += kit::crossingSectionPairs(wall, z);
        EXPECT_EQ(crossings, 0);
        EXPECT_EQ(kit::coincidentFacePairs(wall), 0);
    }
}

TEST(InnerWall, TheLastLayersOfBothWalksTakeThePointsOfThePairAcrossTheMeetingLayer) {
    // The thin tilted box, moved 40 mm along x. The layer that ends the downward worker's last flight runs a side of
    // the cavity upright over the next layer's, on which the pair across the meeting layer puts points. Built before
    // that pair was noded, it lacked them: the strip below it cut it into a loop of no width, laid that twice, and left
    // eight edges for the safety net.
    std::array<FVector3D, 8> corner = slabBoxAtThreeMillimetres();
    for (FVector3D& p : corner) p.x += 40.0f;
    EXPECT_EQ(kit::coincidentFacePairs(thinBoxWall(corner, BottomMode::Closed)), 0);
}

TEST(InnerWall, TheStripAcrossTheMeetingLayerSettlesItsCutsWithTheStripsOnBothOfItsLayers) {
    // The kit's tilted sphere, turned, at 2 mm. The strip from the downward worker's layer before the meeting to the
    // meeting layer was made once the strips beyond both of its layers were built, and cut the meeting layer where
    // they had not: they met it only in the points put into their triangles.
    const auto fixtures = kit::hollowFixtures();
    const auto sphere = std::ranges::find(fixtures, "tilted_sphere", &kit::SupportFixture::name);
    ASSERT_NE(sphere, fixtures.end());
    std::mt19937 turns = kit::turnsOf("tilted_sphere", 4736);
    TaskProbe task;
    prepare(task, kit::randomlyTurned(sphere->make(), turns), 2);
    expectMetAsBuilt(task);
    EXPECT_EQ(task.hollow->stats().cutsOnBuiltLayers, 0);
}

TEST(InnerWall, AFlightsFirstStripMeetsTheLastLayerOfTheFlightBefore) {
    // The thin tilted box, 42 mm off along x. A point that the pair above put on the last layer of one of the downward
    // worker's flights kinks that layer across the next one's upright side within a grid unit, and the pair below,
    // noded without it, never saw the kink. The next flight's first strip cut the layer there once its strips were
    // built; a flat sliver of the strip above could not take the points, and left seven edges for the safety net.
    std::array<FVector3D, 8> corner = slabBoxAtThreeMillimetres();
    for (FVector3D& p : corner) p += FVector3D(-42.48198f, -0.5226973f, 0.0f);
    EXPECT_EQ(kit::coincidentFacePairs(thinBoxWall(corner, BottomMode::Closed)), 0);
}

TEST(InnerWall, MeetsAsBuiltWhereAChainOfCutsRunsThroughEveryLayerOfAFlight) {
    // At 2 mm over an open bottom, the strips of one of the downward worker's flights of the cube with a hole cut
    // their layers round after round, and settle in the ninth round, one more than the flight has layers: stopped at
    // eight, they went back to as first made and met only through the shared layers.
    TaskProbe task;
    const ModelBase& model = prepare(task, kit::cubeWithHole(), 2, BottomMode::Open);
    expectMetAsBuilt(task);
    EXPECT_EQ(task.hollow->stats().unsettledFlights, 0);
    const kit::Triangles shell = kit::joined(kit::liveFaces(model.mesh), task.results.at(0).wall);
    EXPECT_EQ(kit::openEdgeCount(shell), 0);
    EXPECT_EQ(kit::coincidentFacePairs(shell), 0);
}

TEST(InnerWall, ACubeGetsACubicCavityThatFacesInward) {
    const kit::Triangles wall = wallOf(kit::box({0, 0, 0}, {20, 20, 20}), 1.2f, 0.01f);
    const BoundBox cavity = kit::bounds(wall);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(cavity.min[axis], 1.2, 0.01);
        EXPECT_NEAR(cavity.max[axis], 18.8, 0.01);
    }
    EXPECT_NEAR(kit::volume(wall), -17.6 * 17.6 * 17.6, 5);
}

TEST(InnerWall, ASphereGetsTheAnalyticShell) {
    const kit::SharedPool pool(4);
    const kit::Triangles solid = kit::sphere({}, 20, 64);
    const kit::Triangles shell = kit::joined(solid, wallOf(solid, 2, 0.3f));
    const double volume = 4 * pi / 3 * (20 * 20 * 20 - 18 * 18 * 18);
    EXPECT_NEAR(kit::volume(shell), volume, 0.01 * volume);
    const double ring = pi * (20 * 20 - 18 * 18);
    for (double z = -17.975; z<18; z += std::abs(z)> 16.5 ? 0.05 : 0.5) {
        const kit::Section section = kit::sectionAt(shell, z);
        EXPECT_NEAR(section.area, ring, 0.05 * ring) << z;
        EXPECT_EQ(section.openEnds, 0) << z;
    }
}

TEST(InnerWall, FollowsSectionsThatSplitMergeAndHaveHoles) {
    for (const double tilt : {0, 35, 90}) {
        SCOPED_TRACE(tilt);
        const kit::Triangles wall = wallOf(kit::rotated(kit::torus({}, 10, 4.5f, 64), {1, 0.2f, 0}, tilt), 1.5f, 0.2f);
        const double volume = 2 * pi * pi * 10 * 3 * 3;
        EXPECT_NEAR(-kit::volume(wall), volume, 0.04 * volume);
        // Closed between the layers too, where no section looks.
        EXPECT_EQ(kit::openEdgeCount(wall), 0);
        for (double z = -13.03; z < 13; z += 0.17) EXPECT_EQ(kit::sectionAt(wall, z).openEnds, 0) << z;
    }
}

TEST(InnerWall, LaysNoFaceOnAnotherWhereThinningBringsTwoSectionsOfTheCavityTogether) {
    // Two rings passing into each other, turned so that the cavity's sections come within a tenth of a mm of each
    // other at a 3 mm wall, closer than thinning a section moves its sides.
    std::mt19937 turns = kit::turnsOf("figure_eight", 7);
    kit::Triangles turned;
    for (int turn = 0; turn < 3; ++turn) turned = kit::randomlyTurned(kit::figureEight(), turns);
    const kit::Triangles wall = wallOf(turned, 3, 0.3f);
    EXPECT_EQ(kit::coincidentFacePairs(wall), 0);
    EXPECT_EQ(kit::openEdgeCount(wall), 0);
}

TEST(InnerWall, StandsNoFacesBothWaysWhereTwoRingsOfALayerRunOneSideOppositeWaysWithinAGridUnit) {
    // A box 20 x 16 x 6.2 mm, turned so that at a 3 mm wall one layer's cavity is two rings that meet at a corner and
    // leave it along one side opposite ways, within a grid unit of each other, and the next layer's side runs between
    // them. Noded against it one ring at a time, each took other points of it, and the rings came to overlap in a
    // sliver on which the strip stood faces both ways.
    const std::array<FVector3D, 8> corner{{{-5.45920753f, 7.23107004f, 9.5665369f},
                                           {-3.47377586f, -11.9605646f, 4.29973602f},
                                           {2.59493732f, -11.6718998f, 5.53561306f},
                                           {0.60950619f, 7.51973438f, 10.8024149f},
                                           {-0.60950619f, -7.51973438f, -10.8024149f},
                                           {5.45920753f, -7.23107004f, -9.56653655f},
                                           {-2.59493732f, 11.6718998f, -5.53561401f},
                                           {3.47377586f, 11.9605646f, -4.29973602f}}};
    EXPECT_EQ(kit::coincidentFacePairs(thinBoxWall(corner, BottomMode::Closed)), 0);
}

TEST(InnerWall, SaysWhetherItCameOutClosed) {
    struct Case {
        const char* name;
        kit::Triangles solid;
        bool openBottom;
        bool closed;
    };
    const kit::Triangles tiltedRing = kit::rotated(kit::torus({}, 10, 4.5f, 48), {1, 0.2f, 0}, 35);
    const Case cases[] = {
        {"cube", kit::box({0, 0, 0}, {20, 20, 20}), false, true},
        {"tilted ring", tiltedRing, false, true},
        // The rim of the cavity where the bottom is cut waits for the skirt.
        {"cube, open bottom", kit::box({0, 0, 0}, {20, 20, 20}), true, false},
        // The ring stands on a point, and its cavity ends above the cut, on a floor of its own.
        {"tilted ring, open bottom", tiltedRing, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskProbe task;
        task.add(c.solid);
        task.wallThickness = 1.5f;
        if (c.openBottom) task.bottomMode = BottomMode::Open;
        task.run();
        const TaskProbe::Result& result = task.results.at(0);
        ASSERT_FALSE(result.wall.empty());
        EXPECT_EQ(result.wallClosed, kit::isClosed(result.wall));
        EXPECT_EQ(result.wallClosed, c.closed);
    }
}

TEST(InnerWall, StripsOnBothSidesOfALayerMeetInTheSamePoints) {
    // On a tilted cylinder every strip crosses the contours of its two layers in points of its own: the strip below a
    // layer and the strip above it, and the skirt under an open bottom, each put other points on that layer.
    for (const bool openBottom : {false, true}) {
        SCOPED_TRACE(openBottom ? "open bottom" : "closed");
        TaskProbe task;
        task.add(kit::rotated(kit::cylinder({0, 0, 0}, 8, 14, 24), {1, 0.3f, 0}, 25));
        task.wallThickness = 2;
        if (openBottom) task.bottomMode = BottomMode::Open;
        expectMetAsBuilt(task);
    }
}

TEST(InnerWall, IsClosedAsBuiltWhereAStripPutsAPointOfTheLayerBesideTheOtherStripsApexSide) {
    // At 1.2 mm the strip above one layer of the block puts a point on it a grid unit from a corner, where the strip
    // below has a thin triangle whose side to its apex passes between the two: that one was left whole.
    const auto fixtures = kit::hollowFixtures();
    const auto block = std::ranges::find(fixtures, "sealed_cavities", &kit::SupportFixture::name);
    ASSERT_NE(block, fixtures.end());
    expectClosedAsBuilt(block->make(), 1.2f);
}

TEST(InnerWall, IsClosedAsBuiltWhereTheStripBeyondALayerPutsAPointOffItsSideNextToAThinFlat) {
    // Turned, a box whose sides are 1.9 walls thick leaves slivers of cavity in them. Where the strip above a layer
    // crosses one, its crossing rounds to a grid point just off the layer's side, next to a flat of the strip below
    // that is thinner than a grid unit: cut there after the strip below was made, the flat folded or lost its edge.
    std::mt19937 turns = kit::turnsOf("thin_box", 11);
    for (int turn = 1; turn <= 34; ++turn) {
        const kit::Triangles turned = kit::randomlyTurned(openBox({28, 20.6f, 15.6f}, 2.28f, 3), turns);
        if (turn != 13 && turn != 30 && turn != 34) continue;
        SCOPED_TRACE(turn);
        TaskProbe task;
        task.add(turned);
        task.wallThickness = 1.2f;
        expectMetAsBuilt(task);
    }
}

TEST(InnerWall, IsClosedAsBuiltRoundACavityThatIsAThinTubeInABarelyTiltedRod) {
    // A rod a little over two walls across, tilted by a degree or so: its cavity is a tube a few tenths of a mm wide,
    // whose few points move by a grid unit or two from layer to layer. The strips below and above a layer each put a
    // point of their own on its edge there, a unit from the other's, and the triangles that stand upright on a shared
    // point could not take the other's point without a fold.
    struct Case {
        const char* name;
        float diameter;
        double tilt;  // degrees
    };
    for (const Case& c : {Case{"2.7 mm, 0.7 degrees", 2.7f, 0.7}, Case{"2.82 mm, 1.3 degrees", 2.82f, 1.3}}) {
        for (const bool openBottom : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (openBottom ? ", open bottom" : ""));
            TaskProbe task;
            task.add(kit::rotated(kit::cylinder({0, 0, 0}, c.diameter / 2, 12, 96), {-0.29552f, 0.95534f, 0}, c.tilt));
            task.wallThickness = 1.2f;
            task.precision = 0.3f;
            if (openBottom) task.bottomMode = BottomMode::Open;
            expectMetAsBuilt(task);
        }
    }
}

TEST(SharedLayer, CutsASlopedTriangleAtEveryPointThatTheOtherSidePutOnItsEdgeWhereNoPieceFolds) {
    // Triangles of the strip above or below a layer, as on a cylinder at 1.2 mm: the other side's crossing, rounded to
    // the grid, lies a grid unit beside the edge near one end, so the piece at that end is a needle that turns from its
    // triangle by nearly 80 degrees. It faces the triangle's way all the same, and must share the point.
    struct Case {
        const char* name;
        PairInt apex;
        float apexZ;
        std::vector<PairInt> along;  // the edge on the layer, through the other side's points
        std::size_t whole;
        std::optional<PairInt> beyond = {};  // a triangle beyond the edge from the apex: its corner off the layer
    };
    const Case cases[] = {
        {"below, beside the far end", {-1188, -4228}, 0.8f, {{-1190, -4227}, {-1107, -4248}, {-1107, -4249}}, 0},
        {"above, at a corner of the grid", {-1107, -4248}, 1.2f, {{-1105, -4249}, {-1107, -4249}, {-1107, -4248}}, 0},
        {"above, two, beside the near end", {4310, 861}, 1.2f, {{4288, 946}, {4289, 946}, {4310, 857}, {4311, 857}}, 0},
        // Beyond an end, outside the triangle: the piece there would lie on the neighbour beyond the edge to the apex.
        {"above, beyond the near end", {0, 0}, 1.2f, {{0, 0}, {-1, -1}, {20, 0}}, 1, PairInt{-5, -5}},
        // Beside the near end, where the wall turns as sharply to the triangle beyond the edge from the apex: the piece
        // there would stand across it.
        {"above, beside a sharp turn",
         {2995, 1178},
         1.33f,
         {{2995, 1178}, {2996, 1178}, {3000, 1072}},
         1,
         PairInt{3000, 1177}},
    };
    constexpr double kScale = 500;
    constexpr float z = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedLayer layer(kScale);
        const PairInt &from = c.along.front(), &to = c.along.back();
        layer.add({{from, to, {c.along.begin() + 1, c.along.end() - 1}}});
        layer.add({{from, to, {}}});
        layer.merge();
        const auto at = [&](const PairInt& p, float height) {
            return FVector3D(SharedLayer::laidPoint(p, kScale), height);
        };
        const FVector3D apex = at(c.apex, c.apexZ);
        std::vector<FVector3D> corners{at(from, z), at(to, z), apex};
        if (c.beyond) corners.insert(corners.end(), {apex, at(*c.beyond, c.apexZ), at(from, z)});
        const std::vector<FVector3D> before = corners;
        const FVector3D facing = FVector3D::crossProduct(corners[1] - corners[0], corners[2] - corners[0]);
        EXPECT_EQ(layer.split(corners, z), c.whole);
        if (c.whole != 0) {
            EXPECT_EQ(corners, before);
            continue;
        }
        // The pieces run the edge through the points, in their order, and face the way of the triangle.
        EXPECT_EQ(corners.size(), 3 * (c.along.size() - 1));
        if (corners.size() != 3 * (c.along.size() - 1)) continue;
        std::set<std::pair<std::uint64_t, std::uint64_t>> edges, wanted;
        for (std::size_t j = 0; j + 1 < c.along.size(); ++j)
            wanted.emplace(VexaMathHelper::pntKey(c.along[j]), VexaMathHelper::pntKey(c.along[j + 1]));
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const FVector3D* piece = &corners[i];
            EXPECT_GT(FVector3D::dotProduct(FVector3D::crossProduct(piece[1] - piece[0], piece[2] - piece[0]), facing),
                      0);
            for (int k = 0; k < 3; ++k) {
                const FVector3D &a = piece[k], &b = piece[(k + 1) % 3];
                if (a.z != z || b.z != z) continue;
                const auto grid = [&](const FVector3D& v) {
                    return PairInt{static_cast<int32_t>(std::lround(v.x * kScale)),
                                   static_cast<int32_t>(std::lround(v.y * kScale))};
                };
                edges.emplace(VexaMathHelper::pntKey(grid(a)), VexaMathHelper::pntKey(grid(b)));
            }
        }
        EXPECT_EQ(edges, wanted);
    }
}

TEST(SharedLayer, CutsATriangleInThePlaneWhereTheOtherSidesPointLiesBesideItsApexSide) {
    // Strips at a layer of height 1, as the kit's block and snowman have them: the other side's point lies a grid unit
    // from the end of the edge, beyond the triangle's side to its apex, or beyond the edge where the wall stands
    // upright beside it. No piece of a fan then faces the triangle's way in space, and it was left whole for the seam
    // closing. Seen from above it is cut without a fold: together with the triangle beyond that side, or as a fan
    // beside the upright one.
    struct Case {
        const char* name;
        kit::Triangles strip;  // x and y in grid units; the first triangle runs the edge from `from` to `to`
        PairInt from, to, point;
    };
    const Case cases[] = {
        {"in the triangle beyond",
         {{{{-777, -1057, 0.8f}, {-818, -1021, 1}, {-759, -986, 1}}},
          {{{-722, -1051, 0.8f}, {-777, -1057, 0.8f}, {-759, -986, 1}}}},
         {-818, -1021},
         {-759, -986},
         {-759, -987}},
        {"beside an upright one",
         {{{{1485, -1807, 1}, {1498, -1807, 1.2f}, {1558, -1798, 1}}},
          {{{1485, -1807, 1.2f}, {1498, -1807, 1.2f}, {1485, -1807, 1}}}},
         {1558, -1798},
         {1485, -1807},
         {1485, -1806}},
    };
    constexpr double kScale = 500;
    constexpr float z = 1;
    const auto laid = [&](const PairInt& p, float height) {
        return FVector3D(SharedLayer::laidPoint(p, kScale), height);
    };
    const auto gridOf = [](const FVector3D& v) { return PairInt{int32_t(v.x), int32_t(v.y)}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedLayer layer(kScale);
        layer.add({{c.from, c.to, {c.point}}});
        layer.add({{c.from, c.to, {}}});
        layer.merge();
        std::vector<FVector3D> corners;
        kit::Triangles before;
        for (const kit::Triangle& t : c.strip) {
            for (const FVector3D& v : t) corners.push_back(laid(gridOf(v), v.z));
            before.push_back({corners.end()[-1], corners.end()[-2], corners.end()[-3]});
        }
        const int turn = turnSign(gridOf(c.strip[0][0]), gridOf(c.strip[0][1]), gridOf(c.strip[0][2]));
        ASSERT_EQ(layer.split(corners, z), 0u);

        // With the strip as it was, run back, and the sliver that the point adds on the edge, every edge is run both
        // ways: the triangles are what they were but for the edge, which now runs through the point.
        kit::Triangles check = before;
        check.push_back({laid(c.to, z), laid(c.point, z), laid(c.from, z)});
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            check.push_back({corners[i], corners[i + 1], corners[i + 2]});
            // Seen from above, each turns as the strip did, or stands upright: none lies on another.
            const auto grid = [&](const FVector3D& v) {
                return PairInt{static_cast<int32_t>(std::lround(v.x * kScale)),
                               static_cast<int32_t>(std::lround(v.y * kScale))};
            };
            EXPECT_NE(turnSign(grid(corners[i]), grid(corners[i + 1]), grid(corners[i + 2])), -turn);
        }
        EXPECT_EQ(kit::unpairedRunCount(check), 0);
    }
}

TEST(SharedLayer, CutsAFlatSliverWithItsNeighbourWhereTheOtherSidesPointLiesOnTheirSharedEdge) {
    // As on a solid bottle at 1.2 mm: the strip above a layer has a flat sliver between the layer's ring and a chord,
    // and a sloped triangle beyond the chord. The strip below put a point on the ring's edge that lies exactly on the
    // chord. Laid anew alone, the sliver lost the piece between the ring and the chord, which has no area, and the
    // sloped triangle kept the chord without the point.
    constexpr double kScale = 500;
    constexpr float z = 1;
    const PairInt ringFrom{-7752, 698}, ringTo{-7753, 683}, point{-7752, 693}, chordEnd{-7751, 703};
    const auto laid = [&](const PairInt& p, float height) {
        return FVector3D(SharedLayer::laidPoint(p, kScale), height);
    };
    SharedLayer layer(kScale);
    layer.add({{ringFrom, ringTo, {point}}});
    layer.add({{ringFrom, ringTo, {}}});
    layer.merge();
    std::vector<FVector3D> corners{laid(ringFrom, z), laid(chordEnd, z), laid(ringTo, z),
                                   laid(ringTo, z),   laid(chordEnd, z), laid({-7745, 753}, 1.2f)};
    kit::Triangles check;
    for (std::size_t i = 0; i < corners.size(); i += 3) check.push_back({corners[i + 2], corners[i + 1], corners[i]});
    ASSERT_EQ(layer.split(corners, z), 0u);

    // With the strip as it was, run back, and the sliver that the point adds on the ring's edge, every edge is run
    // both ways.
    check.push_back({laid(ringFrom, z), laid(point, z), laid(ringTo, z)});
    for (std::size_t i = 0; i < corners.size(); i += 3) check.push_back({corners[i], corners[i + 1], corners[i + 2]});
    EXPECT_EQ(kit::unpairedRunCount(check), 0);
}

TEST(SharedLayer, LeavesASidesTriangleWholeWhereItSpansAnEdgeThatThatSideCut) {
    // As on a thin tilted disc at 3 mm: the strip above a layer cut the layer's edge from a to c at b, four tenths of a
    // grid unit beside it, and laid a sloped triangle on the chord from a to c, beside the sliver a, b, c. The chord
    // is not the layer's edge on that side, which runs through b already. Cut at b, the triangle passed through the
    // upright faces on the sliver's sides. The strip below runs the edge whole, and takes b.
    constexpr double kScale = 500;
    constexpr float z = 1;
    const PairInt a{-603, -144}, b{-590, 6}, c{-590, 11};
    const auto at = [&](const PairInt& p, float height) {
        return FVector3D(SharedLayer::laidPoint(p, kScale), height);
    };
    SharedLayer layer(kScale);
    const int below = layer.add({{a, c, {}}});
    const int above = layer.add({{a, c, {b}}});
    layer.merge();

    const std::vector<FVector3D> chord{at(c, z), at(a, z), at({-588, 38}, 1.5f)};
    std::vector<FVector3D> corners = chord;
    EXPECT_EQ(layer.split(corners, z, above), 0u);
    EXPECT_EQ(corners, chord);

    // Cut at b: with the triangle as it was, run back, and the sliver that b adds on the edge, every edge is run both
    // ways.
    const kit::Triangles edge{{at(a, z), at(c, z), at({-645, -69}, 0.5f)}};
    corners = {edge[0][0], edge[0][1], edge[0][2]};
    EXPECT_EQ(layer.split(corners, z, below), 0u);
    EXPECT_EQ(corners.size(), 6u);
    kit::Triangles check{{edge[0][2], edge[0][1], edge[0][0]}, {at(c, z), at(b, z), at(a, z)}};
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        check.push_back({corners[i], corners[i + 1], corners[i + 2]});
    EXPECT_EQ(kit::unpairedRunCount(check), 0);
}

/// A layer on whose edge from `from` to `to` the other side put `point`, and this side nothing.
struct LayerWithOnePoint {
    static constexpr double kScale = 500;

    LayerWithOnePoint(const PairInt& from, const PairInt& to, const PairInt& point, float z)
        : from(from), to(to), point(point), z(z) {
        layer.add({{from, to, {point}}});
        layer.add({{from, to, {}}});
        layer.merge();
    }
    FVector3D at(int x, int y, float height) const { return {SharedLayer::laidPoint({x, y}, kScale), height}; }
    FVector3D at(const PairInt& p) const { return at(p.x, p.y, z); }
    /// The strip as `split` cuts it, expected to take the point whole: with the strip as it was, run back, and the
    /// sliver that the point adds on the edge, every edge is run both ways.
    std::vector<FVector3D> splitMeetingTheOtherSide(const std::vector<FVector3D>& strip) {
        std::vector<FVector3D> corners = strip;
        EXPECT_EQ(layer.split(corners, z), 0u);
        kit::Triangles check;
        for (std::size_t i = 0; i < strip.size(); i += 3) check.push_back({strip[i + 2], strip[i + 1], strip[i]});
        check.push_back({at(to), at(point), at(from)});
        for (std::size_t i = 0; i < corners.size(); i += 3)
            check.push_back({corners[i], corners[i + 1], corners[i + 2]});
        EXPECT_EQ(kit::unpairedRunCount(check), 0);
        return corners;
    }

    PairInt from, to, point;
    float z;
    SharedLayer layer{kScale};
};

TEST(SharedLayer, CutsOverAsManyNeighboursAsTheOtherSidesPointLiesBeyond) {
    // As on a solid mug's handle at 1.2 mm, where neighbouring layers lie within a grid unit of each other: the other
    // side's point lies beyond a flat sliver of this side and beyond the sloped triangle across its side too, so that
    // neither a fan nor a cut with that one neighbour took it.
    constexpr float z = 1, below = 0.8f;
    LayerWithOnePoint l({-14453, -9280}, {-14410, -9312}, {-14428, -9298}, z);
    l.splitMeetingTheOtherSide({l.at(-14410, -9312, z), l.at(-14460, -9274, z), l.at(-14453, -9280, z),
                                l.at(-14376, -9337, below), l.at(-14410, -9312, z), l.at(-14367, -9345, z),
                                l.at(-14410, -9312, z), l.at(-14465, -9270, below), l.at(-14460, -9274, z),
                                l.at(-14376, -9337, below), l.at(-14465, -9270, below), l.at(-14410, -9312, z),
                                l.at(-14465, -9270, below), l.at(-14469, -9266, z), l.at(-14465, -9270, z),
                                l.at(-14465, -9270, z), l.at(-14460, -9274, z), l.at(-14465, -9270, below)});
}

TEST(SharedLayer, CutsAFlatSliverOnAnUprightWallWithTheSlopedTriangleBeyondIt) {
    // As on an upright cylinder of 120 sides at 1.2 mm: the strip's flat sliver is under a grid unit high, and the
    // other side's point, rounded off the edge, lies beyond the sliver's other side and beyond the sloped triangle
    // across it, which stands upright, so that no cut in the plane takes it without a fold.
    constexpr float z = 3.88128f, below = 3.6823f;
    LayerWithOnePoint l({5567, -5092}, {5605, -5053}, {5591, -5068}, z);
    const FVector3D apex = l.at(5547, -5114, z), far = l.at(5607, -5051, below);
    const std::vector<FVector3D> corners =
        l.splitMeetingTheOtherSide({apex, l.at(l.from), l.at(l.to), apex, l.at(l.to), far});
    // The pieces stand as the sloped triangle does: none faces against it.
    const DVector3D u(apex), v(l.at(l.to)), w(far);
    const DVector3D slope = DVector3D::crossProduct(v - u, w - u);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const DVector3D a(corners[i]), b(corners[i + 1]), c(corners[i + 2]);
        EXPECT_GT(DVector3D::dotProduct(DVector3D::crossProduct(b - a, c - a), slope), 0);
    }
}

TEST(SharedLayer, CutsAnUprightTriangleWithItsNeighbourWhereThePointLiesOutOfItsPlane) {
    // As on a rock turned once, at 2 mm over an open bottom: the layer above has a corner a grid unit from this
    // layer's, and the strip between them puts it on this layer's edge, a grid unit out of the plane of the strip
    // below's triangle there, which stands upright. The piece of its fan at the near corner is a needle that turns
    // against the sloped neighbour, and seen from above the triangle is a segment, so no cut in the plane takes it.
    constexpr float z = -0.892828f, below = -1.22377f;
    LayerWithOnePoint l({3549, 17}, {3560, 59}, {3559, 59}, z);
    const FVector3D under = l.at(3549, 17, below);
    l.splitMeetingTheOtherSide({l.at(l.from), l.at(l.to), under, l.at(l.to), l.at(3542, 111, below), under, under,
                                l.at(3536, -30, z), l.at(l.from)});
}

TEST(InnerWall, IsClosedAsBuiltOnAnUprightCylinderWhoseStripsLeaveFlatSliversUnderAGridUnitHigh) {
    // The layers of an upright wall of 120 sides lie within a grid unit of each other, so the strips between them lay
    // flat slivers that the other side's points, rounded, lie beyond: beyond the side that the point is on (8 mm), or
    // beyond the side to the sloped triangle, where a point lies on each of the sliver's other sides (18.37 mm).
    for (const float radius : {8.0f, 18.37f}) {
        SCOPED_TRACE(radius);
        TaskProbe task;
        task.add(kit::cylinder({0, 0, 0}, radius, 34.43f, 120));
        task.wallThickness = 1.2f;
        task.bottomMode = BottomMode::Open;
        expectMetAsBuilt(task);
    }
}

/// A block with two round prongs standing on it.
kit::Triangles fork(float gap, float radius, float blockHeight, float height) {
    const float centre = gap / 2 + radius;
    const auto prong = [&](float x) {
        return kit::cylinder({x, 0, blockHeight - 1}, radius, height - blockHeight + 1, 96);
    };
    const kit::Triangles block = kit::box({-centre - 1, -radius - 1, 0}, {centre + 1, radius + 1, blockHeight});
    return kit::joined(kit::joined(block, prong(-centre)), prong(centre));
}

TEST(InnerWall, BothWorkersMakeTheLayerWhereTheyMeetAlike) {
    struct Case {
        const char* name;
        kit::Triangles solid;
        float thickness;
    };
    const kit::Triangles prongs = fork(3.32491112f, 3.92752385f, 6.43494415f, 19.1073914f);
    const Case cases[] = {
        // The order of the cuts decides which points of a straight run stay: in opposite orders, two copies of the
        // layer missed each other along the tilted faces.
        {"tilted block", kit::translated(kit::rotated(kit::box({-10, -7, -5}, {10, 7, 5}), {1, 1, 0}, 30), {0, 0, 12}),
         2},
        // The upward worker comes up from the block and joins the two prongs into one part; the downward one comes
        // down each prong alone. A section's inset depends on the sections offset with it, so two cavities of the
        // layer where they meet differed by a few grid units, and left a sliver in each prong.
        {"fork, 1.2 mm", prongs, 1.2f},
        {"fork, 2 mm", prongs, 2},
        {"fork, 3 mm", prongs, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskProbe task;
        task.add(c.solid);
        task.wallThickness = c.thickness;
        task.run();
        const TaskProbe::Result& result = task.results.at(0);
        EXPECT_TRUE(result.wallClosed);
        EXPECT_EQ(kit::unpairedRunCount(result.wall), 0);
    }
}

TEST(InnerWall, GivesEachPartOfTheMeetingLayerTheCavityInItsContoursAndClosesWhatNoneContinues) {
    HollowLayerInfo layer;
    layer.paths = {square(0, 10), square(20, 30), square(4, 6)};
    std::ranges::reverse(layer.paths[2]);  // a hole in the first
    PathsContainment containment;
    Hollow::describeWith(containment, layer);
    const Hollow::Path inFirst = square(1, 3), inSecond = square(21, 29);

    HollowStep step;
    step.current = &layer;
    step.parts.resize(1);
    step.parts[0].members = {0, 2};
    step.parts[0].previousMembers = {0};
    Hollow::takeMeetingCavity(step, {inSecond, inFirst});
    ASSERT_EQ(step.parts.size(), 2u);
    EXPECT_EQ(step.parts[0].finals, Hollow::Paths{inFirst});
    // The second square is no part of this side: its cavity starts a part that continues nothing.
    EXPECT_THAT(step.parts[1].previousMembers, IsEmpty());
    EXPECT_EQ(step.parts[1].finals, Hollow::Paths{inSecond});

    // A part with no cavity in its contours gets none, and its strip closes the layer before it.
    step.parts = std::vector<HollowPart>(2);
    step.parts[0].members = {0, 2};
    step.parts[1].members = {1};
    Hollow::takeMeetingCavity(step, {inFirst});
    ASSERT_EQ(step.parts.size(), 2u);
    EXPECT_THAT(step.parts[1].finals, IsEmpty());

    // The strip of a part that continues nothing is a cap, facing down into the cavity that the upward worker
    // brought up to the layer.
    TaskProbe task;
    task.hollow->init(0, 1.2f);
    task.hollow->triangulateTwoLayerPaths(Hollow::kDownward, {}, 1.4f, {inSecond}, 1);
    const kit::Triangles cap = trianglesOf(task.hollow->getHollowTriVec());
    ASSERT_FALSE(cap.empty());
    for (const kit::Triangle& t : cap) {
        EXPECT_EQ(t[0].z, 1);
        EXPECT_LT(FVector3D::crossProduct(t[1] - t[0], t[2] - t[0]).z, 0);
    }
}

TEST(InnerWall, IsClosedAsBuiltWhereACavitySectionIsThinnerThanItsFinestDetail) {
    // The tube's cavity ends in sections that the tidying leaves two points of: a path with no inside, which left a
    // hole in the strips on both of its sides. The tip of one point closes them.
    expectClosedAsBuilt(kit::torus({}, 12, 5, 48), 2);

    // So do the last sections of the turned block's round cavities over an open bottom: kept as two points, they had
    // the strips on both sides leave seams and lay faces on each other.
    const auto fixtures = kit::hollowFixtures();
    const auto block = std::ranges::find(fixtures, "sealed_cavities", &kit::SupportFixture::name);
    ASSERT_NE(block, fixtures.end());
    std::mt19937 turns = kit::turnsOf("sealed_cavities", 17);
    TaskProbe task;
    const ModelBase& model = task.add(kit::randomlyTurned(block->make(), turns));
    task.wallThickness = 1.2f;
    task.precision = 0.3f;
    task.bottomMode = BottomMode::Open;
    task.run();
    const TaskProbe::Result& result = task.results.at(0);
    EXPECT_EQ(result.seamsAsBuilt, 0u);
    const kit::Triangles shell = kit::joined(kit::liveFaces(model.mesh), result.wall);
    EXPECT_EQ(kit::coincidentFacePairs(shell), 0);
}

/// An upright prism `height` tall over a ring of points at z 0 that the origin sees all of, each side two faces.
kit::Triangles prism(const std::vector<FVector3D>& ring, float height) {
    const FVector3D up(0, 0, height);
    kit::Triangles solid;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const FVector3D& a = ring[k];
        const FVector3D& b = ring[(k + 1) % ring.size()];
        solid.push_back({a, b, b + up});
        solid.push_back({a, b + up, a + up});
        solid.push_back({FVector3D(), b, a});
        solid.push_back({up, a + up, b + up});
    }
    return solid;
}

/// An upright prism `height` tall over a star of `points` points at `outer` mm and as many inner corners at `inner` mm.
kit::Triangles starPrism(int points, float outer, float inner, float height) {
    std::vector<FVector3D> star;
    for (int k = 0; k < 2 * points; ++k) {
        const double angle = pi * k / points;
        const float radius = k % 2 ? inner : outer;
        star.emplace_back(static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle)),
                          0);
    }
    return prism(star, height);
}

/// An upright prism `height` tall over a regular polygon of `sides` sides, `radius` mm to its corners.
kit::Triangles polygonPrism(int sides, float radius, float height) {
    std::vector<FVector3D> ring;
    for (int k = 0; k < sides; ++k) {
        const double angle = 2 * pi * k / sides;
        ring.emplace_back(static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle)),
                          0);
    }
    return prism(ring, height);
}

/// Runs the task, which holds one prism, and expects the cavity's sides to stand upright between every two layers, as
/// the same cavity on every layer gives them, and to meet as built.
void expectTheSameCavityOnEveryLayer(TaskProbe& task) {
    task.run();
    const TaskProbe::Result& result = task.results.at(0);
    ASSERT_FALSE(result.wall.empty());
    const BoundBox cavity = kit::bounds(result.wall);
    int sloping = 0;
    for (const kit::Triangle& t : result.wall) {
        const auto above = [](const FVector3D& a, const FVector3D& b) { return a.x == b.x && a.y == b.y; };
        const bool upright = above(t[0], t[1]) || above(t[1], t[2]) || above(t[2], t[0]);
        const bool cap = t[0].z == t[1].z && t[1].z == t[2].z && (t[0].z == cavity.min.z || t[0].z == cavity.max.z);
        sloping += !upright && !cap;
    }
    EXPECT_EQ(sloping, 0);
    EXPECT_EQ(result.seamsAsBuilt, 0u);
    EXPECT_EQ(kit::coincidentFacePairs(result.wall), 0);
}

TEST(InnerWall, GivesAPrismTheSameCavityOnEveryLayer) {
    // Each side of the prism is two faces, and the point where a layer cuts the diagonal between them lies off the
    // side by up to a step of the slicer's grid, a different way on each layer. Kept, it moved the tips of the cavity
    // by a grid unit or more from layer to layer; the strips then noded sides that ran within a unit of each other,
    // and folded where they rounded the crossings.
    for (const float thickness : {1.2f, 2.0f, 3.0f}) {
        SCOPED_TRACE(thickness);
        TaskProbe task;
        task.add(starPrism(6, 20, 8, 20));
        task.wallThickness = thickness;
        expectTheSameCavityOnEveryLayer(task);
    }
    // Opening the bottom cuts each side's diagonal just above the base, and leaves a sliver of a face beside the two.
    // The layers cut the sliver too short to keep, and the one point that stands for its ends was taken for a corner
    // where they fell on one grid point: a 96-sided prism had 12 edges mended at 2 mm.
    for (const float thickness : {1.2f, 2.0f, 3.0f}) {
        SCOPED_TRACE(testing::Message() << "96 sides, open bottom, " << thickness << " mm");
        TaskProbe task;
        task.add(polygonPrism(96, 13.583f, 36.047f));
        task.wallThickness = thickness;
        task.bottomMode = BottomMode::Open;
        task.precision = 0.3f;
        expectTheSameCavityOnEveryLayer(task);
    }
}

/// Distance from a point to the nearest of the segments, each two points in a row.
double distanceToSegments(const DVector2D& p, const std::vector<DVector2D>& ends) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        const DVector2D along = ends[i + 1] - ends[i];
        const double share = std::clamp(
            DVector2D::dotProduct(p - ends[i], along) / std::max(DVector2D::dotProduct(along, along), 1e-30), 0.0, 1.0);
        nearest = std::min(nearest, (p - (ends[i] + along * share)).length());
    }
    return nearest;
}

/// The model's own section at `z`, in double: a segment for each face that crosses it.
std::vector<DVector2D> exactSection(const kit::Triangles& solid, double z) {
    std::vector<DVector2D> ends;
    for (const kit::Triangle& t : solid) {
        for (int k = 0; k < 3; ++k) {
            const DVector3D a(t[k]), b(t[(k + 1) % 3]);
            if ((a.z < z) == (b.z < z)) continue;
            const double share = (z - a.z) / (b.z - a.z);
            ends.emplace_back(a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share);
        }
    }
    return ends;
}

TEST(InnerWall, TakesOutOfASectionOnlyThePointsThatLieOnAStraightSideOfTheModel) {
    // Where the slicer's cut passes from one face of a flat side to the next, its rounding puts the point off the side.
    // That point goes; any point where the section turns, however little, stays, so that the section without them is
    // as near the model's own as the sliced points are: within the slicer's rounding and our own, on each axis.
    constexpr double kRounding = (XYPath::kSnapStep + 1 / Hollow::kScale) * std::numbers::sqrt2 + 0.0002;
    struct Case {
        const char* name;
        kit::Triangles solid;
        bool flat;                // its sides are flat, each of more than one face
        std::size_t corners = 0;  // of each section, where it is known
    };
    // Two corners, where the arc meets the chord, and a gentle curve.
    std::vector<FVector3D> arcAndChord;
    for (int k = 0; k <= 1000; ++k) {
        const double angle = (-60 + 0.3 * k) * pi / 180;
        arcAndChord.emplace_back(static_cast<float>(4 * std::cos(angle)), static_cast<float>(4 * std::sin(angle)), 0);
    }
    const Case cases[] = {
        {"star prism", starPrism(6, 20, 8, 20), true, 12},
        {"turned box", kit::rotated(kit::box({-5, -5, 0}, {5, 5, 10}), {1, 0.4f, 0}, 17), true},
        {"fine arc and its chord", prism(arcAndChord, 5), true, 0},
        {"sphere", kit::sphere({0, 0, 10}, 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskProbe task;
        ModelBase& model = task.add(c.solid);
        task.sliceSource = model.mesh.newPreProcessSlice(2, 0.01);
        SlicerElement element;
        element.mesh = &model.mesh;
        Hollow& hollow = *task.hollow;
        hollow.init(0, 1.2f);
        hollow.hollowOneModel(element, false, false, &model, task.sliceSource, /*largestPaths=*/true, false);
        const kit::Triangles faces = kit::liveFaces(model.mesh);
        int dropped = 0;
        for (const double share : {0.23, 0.5, 0.71}) {
            const auto z = static_cast<float>(model.minPnt.z + (model.maxPnt.z - model.minPnt.z) * share);
            SCOPED_TRACE(z);
            Hollow::Paths sections;
            std::vector<std::vector<bool>> inLine;
            hollow.layerSlice(element, /*upward=*/true, z, sections, inLine);
            ASSERT_EQ(inLine.size(), sections.size());
            const std::vector<DVector2D> exact = exactSection(faces, z);
            std::vector<DVector2D> chords;  // the sections without the points in line, as segments
            for (std::size_t i = 0; i < sections.size(); ++i) {
                ASSERT_EQ(inLine[i].size(), sections[i].size());
                std::vector<DVector2D> kept;
                for (std::size_t k = 0; k < sections[i].size(); ++k) {
                    if (!inLine[i][k]) kept.emplace_back(sections[i][k]);
                }
                dropped += static_cast<int>(sections[i].size() - kept.size());
                if (c.corners != 0) {
                    EXPECT_EQ(kept.size(), c.corners);
                }
                for (std::size_t k = 0; k < kept.size(); ++k)
                    chords.insert(chords.end(), {kept[k], kept[(k + 1) % kept.size()]});
            }
            double off = 0, lost = 0;
            for (std::size_t i = 0; i < chords.size(); i += 2) {
                for (const double along : {0.0, 0.25, 0.5, 0.75}) {
                    off = std::max(off, distanceToSegments(chords[i] + (chords[i + 1] - chords[i]) * along, exact));
                }
            }
            for (const DVector2D& corner : exact) lost = std::max(lost, distanceToSegments(corner, chords));
            EXPECT_LE(off, kRounding);
            EXPECT_LE(lost, kRounding);
        }
        if (c.flat) {
            EXPECT_GT(dropped, 0);
        }
    }
}

/// Two square pyramids base to base, the square turned by `turn` degrees about z.
kit::Triangles doublePyramid(float halfDiagonal, float below, float above, double turn) {
    const FVector3D corners[4] = {
        {halfDiagonal, 0, 0}, {0, halfDiagonal, 0}, {-halfDiagonal, 0, 0}, {0, -halfDiagonal, 0}};
    kit::Triangles solid;
    for (int k = 0; k < 4; ++k) {
        solid.push_back({corners[k], corners[(k + 1) % 4], {0, 0, above}});
        solid.push_back({corners[(k + 1) % 4], corners[k], {0, 0, -below}});
    }
    return kit::rotated(solid, {0, 0, 1}, turn);
}

TEST(InnerWall, LaysNoFaceOnItsOwnReverseWhereOneSectionStandsOutBeyondBothItsNeighbours) {
    // The cavity of a flat double pyramid is widest at one layer, whose corners stand out far beyond the layers above
    // and below. The strips on both sides of that layer each lay a flat triangle into each corner.
    struct Case {
        const char* name;
        kit::Triangles solid;
        float thickness;
        float precision;
    };
    const Case cases[] = {
        {"widest low down", doublePyramid(15, 2, 4, 0), 2, 0.01f},
        {"widest low down, turned", doublePyramid(15, 2, 4, 45), 1.2f, 0.3f},
        {"widest in the middle, where the workers meet", doublePyramid(15, 3, 3, 10), 2, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const kit::Triangles wall = wallOf(c.solid, c.thickness, c.precision);
        ASSERT_FALSE(wall.empty());
        EXPECT_EQ(kit::coincidentFacePairs(wall), 0);
        EXPECT_EQ(kit::openEdgeCount(wall), 0);
    }
}

TEST(InnerWall, LeavesOutWhereAFloorAndACeilingLieFlatOnEachOtherHoweverEachSideLaidThem) {
    // Turned so, a disc's cavity is a tilted slab thinner than a layer step in places: there a piece of a layer's
    // cavity lies in neither neighbour's, and the strips below and above both cover it flat, each with triangles of
    // its own.
    std::mt19937 turns = kit::turnsOf("disc", 1);
    kit::Triangles turned;
    for (int turn = 0; turn < 9; ++turn) turned = kit::randomlyTurned(kit::cylinder({}, 15, 6.25f, 96), turns);
    TaskProbe task;
    task.add(turned);
    task.wallThickness = 3;
    task.bottomMode = BottomMode::Open;  // too small to open, but its layers lie otherwise
    task.run();
    const TaskProbe::Result& result = task.results.at(0);
    ASSERT_FALSE(result.wall.empty());
    EXPECT_EQ(kit::overlappingFlatFacePairs(result.wall), 0);
    EXPECT_EQ(result.seamsAsBuilt, 0u);
    EXPECT_TRUE(kit::isClosed(result.wall));
}

TEST(LayerFlats, LeavesOutWhatFacingFlatsShareAndPutsTheirNewCornersIntoTheTrianglesBeyond) {
    // In grid units. A floor below the layer and a ceiling above it, each running from the layer's contour to a
    // sloped triangle of its own strip; the edges where they meet those cross.
    const auto at = [](int x, int y, float z = 0) { return FVector3D(x / 500.0f, y / 500.0f, z); };
    std::vector<FVector3D> below = {at(0, 0),    at(5000, 0),        at(0, 5000),   // the floor
                                    at(5000, 0), at(5000, 5000, -1), at(0, 5000)};  // beyond its edge
    std::vector<FVector3D> above = {at(0, 0), at(0, 5000),    at(5000, 5000),       // the ceiling
                                    at(0, 0), at(5000, 5000), at(5000, 0, 1)};      // beyond its edge
    const kit::Triangles before = kit::joined(trianglesOf(below), trianglesOf(above));

    TwoLayerSegsPrepro noding;
    Triangulate triangulator(Hollow::kScale, false);
    EXPECT_TRUE(LayerFlats(noding, triangulator, Hollow::kScale).cancelFacing({{{&below}, {&above}}}, 0));
    const kit::Triangles after = kit::joined(trianglesOf(below), trianglesOf(above));

    EXPECT_EQ(kit::overlappingFlatFacePairs(after), 0);
    // A quarter of the 10 mm square was covered by both.
    EXPECT_NEAR(kit::surfaceArea(before) - kit::surfaceArea(after), 2 * 25.0, 1e-4);
    // Taking out a face and its reverse leaves the border as it was, where every piece still meets the next in the
    // same points.
    EXPECT_EQ(kit::unpairedRunCount(after), kit::unpairedRunCount(before));
    // Nothing to do where no floor lies on a ceiling.
    std::vector<FVector3D> floorOnly(below.begin(), below.begin() + 3), nothing;
    EXPECT_FALSE(LayerFlats(noding, triangulator, Hollow::kScale).cancelFacing({{{&floorOnly}, {&nothing}}}, 0));
    EXPECT_EQ(floorOnly.size(), 3u);
}

TEST(LayerFlats, TakesASliverOutOfTheFlatsAboveWithoutMovingItsChord) {
    // In grid units, from a tilted slab whose layers run the same side opposite ways. Below the layer, a sliver of
    // floor runs between its chord and a corner 0.19 units beside it, and a sloped triangle goes down from the chord;
    // the ceiling above covers the sliver with two flats, whose shared edge ends at that corner and crosses the chord.
    // Taken flat by flat, that edge cut the chord at the corner: the sliver had no area left, the ceiling kept it, and
    // the sloped triangle, cut at the corner, folded over what lay beyond its chord.
    const auto at = [](int x, int y, float z = 0) { return FVector3D(x / 500.0f, y / 500.0f, z); };
    const FVector3D p = at(790, 2126), a = at(779, 2080), corner = at(789, 2121), x = at(679, 2098);
    const FVector3D slopeFoot = at(797, 2157, -0.5f);
    std::vector<FVector3D> below = {p, a, corner, slopeFoot, a, p};
    std::vector<FVector3D> above = {a, x, corner, corner, x, p};
    const kit::Triangles before = kit::joined(trianglesOf(below), trianglesOf(above));

    TwoLayerSegsPrepro noding;
    Triangulate triangulator(Hollow::kScale, false);
    EXPECT_TRUE(LayerFlats(noding, triangulator, Hollow::kScale).cancelFacing({{{&below}, {&above}}}, 0));
    const kit::Triangles after = kit::joined(trianglesOf(below), trianglesOf(above));

    // The sliver goes from both sides, and nothing else does.
    const double sliver = 4.5 * 0.002 * 0.002;  // half of 9 square grid units
    EXPECT_NEAR(kit::surfaceArea(before) - kit::surfaceArea(after), 2 * sliver, 0.05 * sliver);
    EXPECT_EQ(kit::overlappingFlatFacePairs(after), 0);
    EXPECT_EQ(kit::unpairedRunCount(after), kit::unpairedRunCount(before));
    // The sloped triangle meets what is left above on the chord, whole.
    EXPECT_THAT(trianglesOf(below), Contains(kit::Triangle{slopeFoot, a, p}));
}

TEST(LayerFlats, LeavesOutWhatFacingFlatsShareHoweverManyEdgesTheirBordersCut) {
    // In grid units. A floor of teeth, 1 mm wide and 10 mm long, below the layer, and a ceiling above it across all
    // of them from y = 2 to 8 mm: each tooth's two long sides are cut twice, and the ceiling's two long sides at every
    // tooth.
    const auto at = [](int x, int y) { return FVector3D(x / 500.0f, y / 500.0f, 0); };
    for (const int teeth : {2, 8}) {
        SCOPED_TRACE(teeth);
        std::vector<FVector3D> below;
        for (int t = 0; t < teeth; ++t) {
            const int left = 1000 * t, right = left + 500;
            below.insert(below.end(),
                         {at(left, 0), at(right, 0), at(right, 5000), at(left, 0), at(right, 5000), at(left, 5000)});
        }
        const int end = 1000 * teeth;
        std::vector<FVector3D> above = {at(-250, 1000), at(end, 4000),  at(end, 1000),
                                        at(-250, 1000), at(-250, 4000), at(end, 4000)};
        const kit::Triangles before = kit::joined(trianglesOf(below), trianglesOf(above));

        TwoLayerSegsPrepro noding;
        Triangulate triangulator(Hollow::kScale, false);
        bool leftOut = false;
        ASSERT_NO_THROW(leftOut =
                            LayerFlats(noding, triangulator, Hollow::kScale).cancelFacing({{{&below}, {&above}}}, 0));
        EXPECT_TRUE(leftOut);
        const kit::Triangles after = kit::joined(trianglesOf(below), trianglesOf(above));
        EXPECT_EQ(kit::overlappingFlatFacePairs(after), 0);
        // 6 mm2 of each tooth was covered by both.
        EXPECT_NEAR(kit::surfaceArea(before) - kit::surfaceArea(after), 2 * 6.0 * teeth, 1e-3);
    }
}

TEST(InnerWall, LeavesOutACavityWithNoRoomAndClosesAThinOneThatHasRoom) {
    // Tilted, a slab as thick as two walls leaves a cavity a few grid units wide between the insets of its windows:
    // hairline sections, whose strips left the wall open and laid faces on each other. A slab half a millimetre
    // thicker has a cavity that thin but roomy.
    const auto tiltedSlab = [](float thickness) {
        return kit::rotated(kit::box({0, 0, 0}, {40, 30, thickness}), {1, 0.4f, 0}, 30);
    };
    const std::tuple<const char*, kit::Triangles, float, bool> cases[] = {
        {"no room", tiltedSlab(2.4f), 1.2f, false},
        {"no room, at another wall", tiltedSlab(4), 2, false},
        {"a thin cavity", tiltedSlab(2.9f), 1.2f, true},
    };
    for (const auto& [name, solid, thickness, hasCavity] : cases) {
        SCOPED_TRACE(name);
        const kit::Triangles wall = wallOf(solid, thickness, 0.3f);
        EXPECT_EQ(wall.empty(), !hasCavity);
        EXPECT_EQ(kit::openEdgeCount(wall), 0);
        EXPECT_EQ(kit::coincidentFacePairs(wall), 0);
    }
}

TEST(InnerWall, EndsACavityInATipWhereItsLastSectionHasNoWidthOnTheGrid) {
    // Turned this way, one cavity of the block ends in a section 0.3 mm long and a thousandth of a millimetre wide,
    // which the grid lays on one line: its strip ran each of its sides twice the same way, and each seam across them
    // was patched twice, with faces lying on each other.
    const auto fixtures = kit::hollowFixtures();
    const auto block = std::ranges::find(fixtures, "sealed_cavities", &kit::SupportFixture::name);
    ASSERT_NE(block, fixtures.end());
    std::mt19937 turns = kit::turnsOf(block->name, 23);
    const kit::Triangles wall = wallOf(kit::randomlyTurned(block->make(), turns), 1.2f, 0.3f);
    EXPECT_EQ(kit::coincidentFacePairs(wall), 0);
    EXPECT_EQ(kit::unpairedRunCount(wall), 0);
}

TEST(InnerWall, IsTheSameTrianglesInTheSameOrderOnOneTwoOrSixteenThreads) {
    // Tall enough for each worker to keep several batches of layers on the pool, with sections that split and merge.
    const kit::Triangles ring = kit::rotated(kit::torus({}, 10, 4.5f, 48), {1, 0.2f, 0}, 35);
    for (const bool openBottom : {false, true}) {
        SCOPED_TRACE(openBottom ? "open bottom" : "closed");
        const auto wallOn = [&](int threads) {
            const kit::SharedPool pool(threads);
            TaskProbe task;
            task.add(ring);
            task.wallThickness = 1.5f;
            task.precision = 0.3f;
            if (openBottom) task.bottomMode = BottomMode::Open;
            task.run();
            return task.results.at(0).wall;
        };
        const kit::Triangles alone = wallOn(1);
        ASSERT_GT(alone.size(), 1000u);
        for (const int threads : {2, 16, 16}) EXPECT_TRUE(wallOn(threads) == alone) << threads << " threads";
    }
}

TEST(InnerWall, OverlappingBodiesShareOneCavityAndThinOnesStaySolid) {
    const kit::Triangles wide = kit::joined(kit::box({0, 0, 0}, {12, 10, 10}), kit::box({8, 0, 0}, {20, 10, 10}));
    const kit::Triangles wall = wallOf(kit::joined(wide, kit::box({30, 0, 0}, {33, 10, 10})), 2, 0.2f);
    EXPECT_NEAR(kit::volume(wall), -16 * 6 * 6, 1);
}

TEST(InnerWall, GivesACavityEachToBodiesThatTheCutsSnappingLaysSideBySide) {
    // Sides closer than a step of the snapping land on one line: across the origin, where truncation makes the step
    // twice as wide, or within one step elsewhere.
    const struct {
        const char* name;
        float left, right;  // x of the facing sides
    } gaps[] = {{"across the origin", -0.001f, 0.001f}, {"within one step", 5.0005f, 5.0035f}};
    for (const auto& [name, left, right] : gaps) {
        SCOPED_TRACE(name);
        const kit::Triangles solid =
            kit::joined(kit::box({left - 10, 0, 0}, {left, 10, 10}), kit::box({right, 0, 0}, {right + 10, 10, 10}));
        const float thickness = 2;
        const kit::Triangles wall = wallOf(solid, thickness, 0.2f);
        EXPECT_TRUE(kit::isClosed(wall));
        EXPECT_NEAR(kit::volume(wall), -2 * 6 * 6 * 6, 1);
        float nearest = std::numeric_limits<float>::max();
        for (const auto& face : wall)
            for (const FVector3D& point : face) nearest = std::min(nearest, std::abs(point.x - left));
        EXPECT_GT(nearest, 0.9f * thickness);
    }
}

TEST(InnerWall, TakesTheShellsFoundAheadOnlyForTheMeshTheyWereFoundFor) {
    // Two bodies that the cut's snapping lays side by side: with the shells of a mesh of one body, they would be one.
    const kit::Triangles pair =
        kit::joined(kit::box({-10, 0, 0}, {-0.001f, 10, 10}), kit::box({0.001f, 0, 0}, {10, 10, 10}));
    const auto wallAfter = [&](bool foundForPair) {
        TaskProbe task;
        ModelBase& model = task.add(pair);
        const ModelBase& other = task.add(kit::box({0, 0, 0}, {10, 10, 10}));
        task.sliceSource = model.mesh.newPreProcessSlice(2, 0.01);
        SlicerElement element;
        element.mesh = &model.mesh;
        Hollow& hollow = *task.hollow;
        hollow.init(0.2f, 2);
        hollow.findShells(foundForPair ? model.mesh : other.mesh);
        hollow.hollowOneModel(element, false, /*openBottom=*/false, &model, task.sliceSource, false, false);
        return trianglesOf(hollow.getHollowTriVec());
    };
    const kit::Triangles built = wallAfter(/*foundForPair=*/true);
    EXPECT_NEAR(kit::volume(built), -2 * 6 * 6 * 6, 1);
    EXPECT_TRUE(wallAfter(/*foundForPair=*/false) == built);
}

TEST(InnerWall, KeepsTheWallRoundAVoidOfTheModelAndGivesABallInItACavityOfItsOwn) {
    // The void's shell faces inward and the ball is a shell of its own: each is sliced apart from the box round them.
    const FVector3D centre(0, 0, 15);
    const kit::Triangles solid =
        kit::joined(kit::joined(kit::box({-15, -15, 0}, {15, 15, 30}), kit::flipped(kit::sphere(centre, 9, 64))),
                    kit::sphere(centre, 4, 64));
    const float thickness = 2;
    const kit::Triangles wall = wallOf(solid, thickness, 0.2f);
    EXPECT_TRUE(kit::isClosed(wall));
    const double ball = 4.0 / 3.0 * pi;
    const double cavities = 26.0 * 26.0 * 26.0 - ball * 11 * 11 * 11 + ball * 2 * 2 * 2;
    EXPECT_NEAR(kit::volume(wall), -cavities, 0.02 * cavities);
}

TEST(InnerWall, GivesABallTheSameCavityWhereARingRoundItBeginsAsWithoutTheRing) {
    // A ring 1 mm off a ball, round it like a socket: where the ring's lowest section lies a layer above the ball's,
    // the ball's section lies in the ring's hole there, and goes on as the ball, not as the ring. Both lie within the
    // ball's heights, so that all three solids are cut at the same layers.
    const FVector3D centre(0, 0, 7);
    const kit::Triangles ball = kit::sphere(centre, 6, 64);
    const kit::Triangles ring = kit::torus(centre, 10, 3, 64);
    const float thickness = 1.2f;
    const kit::Triangles both = wallOf(kit::joined(ball, ring), thickness, 0.01f);
    const kit::Triangles ballAlone = wallOf(ball, thickness, 0.01f);
    const kit::Triangles ringAlone = wallOf(ring, thickness, 0.01f);
    ASSERT_TRUE(kit::isClosed(both));
    const float ringBottom = centre.z - 3;
    for (float z = ringBottom - thickness; z <= ringBottom + thickness; z += 0.1f) {
        SCOPED_TRACE(z);
        const double alone = kit::sectionAt(ballAlone, z).area + kit::sectionAt(ringAlone, z).area;
        ASSERT_LT(alone, -1);  // the ball's cavity passes every one of these heights
        EXPECT_NEAR(kit::sectionAt(both, z).area, alone, 1e-3 * std::abs(alone));
    }
}

TEST(InnerWall, RunsTheCavityOnIntoWhatStandsOnTheSolidOfTheLayerBelow) {
    // Each body's section at the touch lies in a hole of the section above or beside it, but stands on solid: the
    // cavity below runs on into it, with no plug a wall thick on either side of the touch.
    const float top = 10.05f;
    // A pillar under a frame's L-shaped hole reaches under the corner of solid that the L leaves.
    const kit::Triangles hole =
        kit::united(kit::box({-20, -20, top - 1}, {20, 5, 21}), kit::box({-20, 5, top - 1}, {5, 20, 21}));
    const kit::Triangles pillar =
        kit::united(kit::box({0, 0, 0}, {12, 12, top}), kit::subtracted(kit::box({-30, -30, top}, {30, 30, 20}), hole));
    // A pin stands on a cup's floor, in the cup's hollow.
    const kit::Triangles pin =
        kit::united(kit::subtracted(kit::box({-20, -20, 0}, {20, 20, 25}), kit::box({-12, -12, top}, {12, 12, 26})),
                    kit::box({-5, -5, top - 1}, {5, 5, 25}));
    // A cap on a boss in a cup reaches over the edge of the cup's hollow onto its wall.
    const kit::Triangles cup =
        kit::subtracted(kit::box({-20, -20, 0}, {20, 20, 15}), kit::box({-12, -12, 5}, {12, 12, 16}));
    const kit::Triangles capped =
        kit::united(kit::united(cup, kit::box({-4, -4, 4}, {4, 4, 15})), kit::box({-14, -5, 15}, {5, 5, 20}));
    // A boss stands on the floor of a closed box's hollow, whose surface is a shell of the mesh apart from the box's
    // outside: the boss is bounded by the hollow's shell, the floor under it by the outside's.
    const kit::Triangles boss =
        kit::united(kit::subtracted(kit::box({-10, -10, 0}, {10, 10, 30}), kit::box({-6, -6, top}, {6, 6, 25})),
                    kit::box({-1.5f, -3, top - 1}, {1.5f, 3, 20}));
    // The same in a box that floats in another's hollow: of the two shells round the boss's hollow, the inner holds it.
    const kit::Triangles nested = kit::joined(
        kit::subtracted(kit::box({-20, -20, 0}, {20, 20, 40}), kit::box({-16, -16, 4}, {16, 16, 36})),
        kit::united(kit::subtracted(kit::box({-10, -10, 6}, {10, 10, 30}), kit::box({-6, -6, top}, {6, 6, 26})),
                    kit::box({-1.5f, -3, top - 1}, {1.5f, 3, 22})));
    const struct {
        const char* name;
        const kit::Triangles& solid;
        FVector3D inCavity;
    } cases[] = {{"pillar under an L-shaped hole", pillar, {8.5f, 8.5f, top}},
                 {"pin in a cup", pin, {0, 0, top}},
                 {"cap on a boss in a cup", capped, {0, 0, 15}},
                 {"boss on the floor of a closed hollow", boss, {0, 0, top}},
                 {"boss in the hollow of a box in a hollow", nested, {0, 0, top}}};
    for (const auto& [name, solid, inCavity] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(kit::isClosed(solid));
        const kit::Triangles wall = wallOf(solid, 1.2f, 0.01f);
        ASSERT_TRUE(kit::isClosed(wall));
        EXPECT_NEAR(std::abs(kit::windingNumber(wall, inCavity)), 1, 1e-6);
    }
}

TEST(InnerWall, KeepsTheWallWhereABallStandsOnAPlinthTouchingItAtOnePoint) {
    // No layer falls at the touch, so the plinth's section below it and the ball's above it overlap in plan.
    const FVector3D touch(0.3f, 0.2f, 10.05f);
    const kit::Triangles solid =
        kit::joined(kit::box({-15, -15, 0}, {15, 15, touch.z}), kit::sphere(touch + FVector3D(0, 0, 8), 8, 64));
    for (const float thickness : {1.2f, 2.0f}) {
        const kit::Triangles wall = wallOf(solid, thickness, 0.01f);
        EXPECT_TRUE(kit::isClosed(wall)) << thickness;
        float nearest = std::numeric_limits<float>::max();
        for (const auto& face : wall)
            for (const FVector3D& point : face) nearest = std::min(nearest, (point - touch).length());
        EXPECT_GT(nearest, 0.9f * thickness) << thickness;
    }
}

TEST(InnerWall, KeepsTheWallWhereABlockStandsOnAPlinthWithCornersThatTruncationMoves) {
    // Each coordinate of the block's corners, laid from the grid as a float and truncated back, lands a unit off: the
    // block's sections were found on no shell, and continued the plinth's through the face where the two touch. The
    // same befell the plinth's section at 10 where it loses a pocket hidden between its last two heights, 9.6 and 10.
    const float touch = 10.05f;
    const kit::Triangles plain =
        kit::joined(kit::box({-8, -8, 0}, {8, 8, touch}), kit::box({-2.02f, -2.02f, touch}, {2.02f, 2.02f, 20}));
    const kit::Triangles pocketed = kit::joined(kit::subtracted(kit::box({3.01f, 3.015f, 0}, {23.08f, 23.065f, touch}),
                                                                kit::box({4, 6, 9.68f}, {9, 20, 9.92f})),
                                                kit::box({11.02f, 11.02f, touch}, {15.06f, 15.06f, 20}));
    const float thickness = 1.2f;
    for (const kit::Triangles* solid : {&plain, &pocketed}) {
        SCOPED_TRACE(solid == &plain ? "plain plinth" : "plinth with a hidden pocket");
        const kit::Triangles wall = wallOf(*solid, thickness, 0.01f);
        EXPECT_TRUE(kit::isClosed(wall));
        float nearest = std::numeric_limits<float>::max();
        for (const auto& face : wall)
            for (const FVector3D& point : face) nearest = std::min(nearest, std::abs(point.z - touch));
        EXPECT_GT(nearest, 0.9f * thickness);
    }
}

TEST(InnerWall, StepsAWallThicknessInNLayersAndOffsetsEachByTheBallAtItsHeight) {
    // n = trunc(precision * 10 + 3); layer k steps from the middle is offset by sqrt(t^2 - (k t / n)^2).
    const struct {
        float precision;
        int n;
    } precisions[] = {{0, 3}, {0.01f, 3}, {1, 13}};
    TaskProbe task;
    for (const auto& [precision, n] : precisions) {
        SCOPED_TRACE(precision);
        task.hollow->init(precision, 1.2f);
        ASSERT_EQ(std::ssize(task.hollow->offsetProfile), 2 * n + 1);
        for (int k = -n; k <= n; ++k) {
            const double rise = 1.2 * k / n;
            EXPECT_NEAR(task.hollow->offsetProfile[n + k], std::abs(k) == n ? 0 : std::sqrt(1.44 - rise * rise), 1e-6);
        }
    }
}

/// The task's wall builder, after it built the wall 1.2 mm thick of a box 20 mm square and `height` high.
Hollow& wallOfBox(TaskProbe& task, float height, float precision, bool openBottom) {
    ModelBase& box = task.add(kit::box({0, 0, 0}, {20, 20, height}));
    task.sliceSource = box.mesh.newPreProcessSlice(2, 0.01);
    SlicerElement element;
    element.mesh = &box.mesh;
    Hollow& hollow = *task.hollow;
    hollow.init(precision, 1.2f);
    hollow.hollowOneModel(element, false, openBottom, &box, task.sliceSource, false, false);
    return hollow;
}

TEST(InnerWall, LaysOneHeightForEachLayerStepOfTheModelAndBuildsOnlyWhereAWindowFitsTwice) {
    // At 1.2 mm and n = 3 the step is 0.4 mm. A wall needs two layers with a whole window of 2n + 1 heights round
    // each: 2n + 2 heights at least. The count of steps is rounded in float: 2.6 / 0.4 comes out just below 6.5
    // there, where it is 6.5 in double.
    const struct {
        float height;
        std::size_t heights;
        bool built;
    } cases[] = {{2, 6, false}, {2.6f, 7, false}, {2.8f, 8, true}, {3, 9, true}};
    for (const auto& [height, heights, built] : cases) {
        SCOPED_TRACE(height);
        TaskProbe task;
        Hollow& hollow = wallOfBox(task, height, 0.01f, /*openBottom=*/false);

        ASSERT_EQ(hollow.heights.size(), heights);
        EXPECT_FLOAT_EQ(hollow.heights.front(), 0.0001f);
        EXPECT_FLOAT_EQ(hollow.heights.back(), height - 0.0001f);
        EXPECT_EQ(!hollow.getHollowTriVec().empty(), built);
    }
}

TEST(InnerWall, SlicesNoLayerAheadThatNoStepTakes) {
    // Each worker slices its layers in batches ahead of the steps that take them, and its walk ends at the layer where
    // the two meet: the batches must end there too, however many layers a worker walks and at whatever step.
    for (const bool openBottom : {false, true}) {
        for (const float precision : {0.01f, 1.0f}) {
            const float step = Hollow::layerStepOf(precision, 1.2f);
            for (int extra = 0; extra < 25; extra += 5) {
                const float height = (openBottom ? 3 : 6) * 1.2f + 0.2f + step * static_cast<float>(extra);
                SCOPED_TRACE(testing::Message()
                             << "open " << openBottom << ", precision " << precision << ", height " << height);
                TaskProbe task;
                const Hollow& hollow = wallOfBox(task, height, precision, openBottom);
                ASSERT_GT(hollow.stats().layers, 0);
                EXPECT_EQ(hollow.stats().unusedSlices, 0);
            }
        }
    }
}

TEST(InnerWall, ColumnsGetEveryLayerRecordedAndTheMeetingLayerTwice) {
    TaskProbe task;
    ModelBase& ring = task.add(kit::torus({}, 10, 4, 32));
    task.sliceSource = ring.mesh.newPreProcessSlice(2, 0.01);
    SlicerElement element;
    element.mesh = &ring.mesh;
    Hollow& hollow = *task.hollow;
    hollow.init(0, 1.2f);
    hollow.hollowOneModel(element, false, /*openBottom=*/false, &ring, task.sliceSource, /*largestPaths=*/true, false);

    const auto& [up, down] = hollow.maxFinalPathRecords;
    EXPECT_THAT(hollow.getHollowTriVec(), IsEmpty());
    ASSERT_EQ(up.size() + down.size(), hollow.heights.size() - 2 * 3 + 1);
    EXPECT_EQ(up.back().z, down.back().z);
    const HollowMaxFinalPath& middle = up.size() > 7 ? up[7] : down[7];
    ASSERT_EQ(middle.paths.size(), 1u);
    EXPECT_NEAR(middle.pathBounds[0].max.x, 12.8, 0.1);
    EXPECT_NEAR(middle.holeBounds[0].at(0).max.x, 7.2, 0.1);
}

/// On a coarse lattice, so that the rings of two layers touch, cross and share edges in every way.
Hollow::Path latticeStar(std::mt19937& random) {
    Hollow::Path star;
    const FVector2D centre(static_cast<float>(random() % 7), static_cast<float>(random() % 3));
    for (const FVector2D ray : {FVector2D(1, 0), {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
        star.push_back(centre + ray * static_cast<float>(1 + random() % 3));
    }
    return star;
}

TEST(WallStrip, LeadsFromOneLayerToTheOtherWithoutAGap) {
    std::mt19937 random(1);
    TaskProbe task;
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        const Hollow::Path lower = latticeStar(random);
        const Hollow::Path upper = latticeStar(random);
        task.hollow->clear();
        if (round % 2 == 0) {
            task.hollow->triangulateTwoLayerPaths(Hollow::kUpward, {lower}, 0, {upper}, 1);
        } else {
            task.hollow->triangulateTwoLayerPaths(Hollow::kDownward, {upper}, 1, {lower}, 0);
        }
        const kit::Triangles strip = trianglesOf(task.hollow->getHollowTriVec());
        for (const double z : {0.01, 0.37, 0.99}) ASSERT_EQ(kit::sectionAt(strip, z).openEnds, 0);
        // Where the rings share an edge that they run opposite ways, the cavity of one lies beside that of the other.
        ASSERT_EQ(kit::coincidentFacePairs(strip), 0);

        // Whatever way the strip takes, it has to floor or roof the difference.
        ASSERT_NEAR(areaFacingUp(strip), VexaMathHelper::area(upper) - VexaMathHelper::area(lower), 0.05);
    }
}

TEST(WallStrip, StandsOnlyUprightQuadsOnTheGridBetweenLayersWithTheSameRings) {
    // Nothing lies inside just one of the layers: a sloped or flat face there would be a floor and a ceiling of no
    // height. The corner at 0.0013 mm is off the grid of 1/500 mm, and goes to the grid point below it.
    const Hollow::Paths rings = {{{0.0013f, 0.0013f}, {4, 0}, {4, 4}, {0, 4}}, {{1, 3}, {3, 3}, {3, 1}, {1, 1}}};
    const auto inCavity = [](double x, double y) {
        const auto inSquare = [&](double low, double high) { return x > low && x < high && y > low && y < high; };
        return inSquare(0, 4) && !inSquare(1, 3);
    };
    TaskProbe task;
    for (const int worker : {Hollow::kUpward, Hollow::kDownward}) {
        SCOPED_TRACE(worker);
        const float zPrevious = worker == Hollow::kUpward ? 0.0f : 1.0f;
        task.hollow->clear();
        task.hollow->triangulateTwoLayerPaths(worker, rings, zPrevious, rings, 1 - zPrevious);
        const kit::Triangles strip = trianglesOf(task.hollow->getHollowTriVec());
        ASSERT_EQ(strip.size(), 2u * 8);
        bool reachesOrigin = false;
        EXPECT_EQ(kit::sectionAt(strip, 0.5).openEnds, 0);
        for (const auto& [a, b, c] : strip) {
            const FVector3D normal = FVector3D::crossProduct(b - a, c - a);
            EXPECT_EQ(normal.z, 0);
            // Faces into the cavity, between the outer ring and the hole.
            const FVector3D middle = (a + b + c) / 3;
            const double step = 0.01 / std::hypot(normal.x, normal.y);
            EXPECT_TRUE(inCavity(middle.x + normal.x * step, middle.y + normal.y * step));
            for (const FVector3D& corner : {a, b, c}) {
                const FVector2D point(corner.x, corner.y);
                EXPECT_EQ(SharedLayer::laidPoint(SharedLayer::gridPointOf(point, 500), 500), point);
                reachesOrigin = reachesOrigin || (point.x == 0 && point.y == 0);
            }
        }
        EXPECT_TRUE(reachesOrigin);
    }
}

TEST(WallStrip, TakesNoSpikeThinnerThanTheGridForAContour) {
    // Two small sections of a cavity, one layer apart. The tip of the upper one is thinner than the grid: its two sides
    // fall onto the same points, along the edge of the lower one, and run there and back. That edge alone must keep
    // the lower section's inside from its outside, or the strip leaves the section open.
    const Hollow::Paths lower = {{{18.2439995f, 7.97200012f},
                                  {18.2900009f, 8.1079998f},
                                  {18.1860008f, 8.19799995f},
                                  {17.8659992f, 8.29399967f},
                                  {17.5620003f, 8.25399971f},
                                  {17.3560009f, 8.20199966f},
                                  {17.2199993f, 8.20800018f},
                                  {17.0540009f, 8.17800045f},
                                  {16.6639996f, 8.14599991f},
                                  {16.4860001f, 8.14799976f},
                                  {16.2240009f, 8.14000034f},
                                  {16.4820004f, 8.08399963f},
                                  {16.7900009f, 7.99599981f},
                                  {17.0900002f, 7.99599981f},
                                  {17.2220001f, 7.86399984f},
                                  {17.4770012f, 7.83500004f},
                                  {17.7320004f, 7.80600023f},
                                  {17.987999f, 7.88899994f}}};
    const Hollow::Paths upper = {{{16.1760006f, 8.1239996f},
                                  {15.8970003f, 8.14599991f},
                                  {15.618f, 8.16800022f},
                                  {15.8100004f, 8.11200047f},
                                  {15.9799995f, 8.1260004f},
                                  {16.2159996f, 8.11200047f},
                                  {16.4319992f, 8.09599972f}}};
    TaskProbe task;
    Hollow& hollow = *task.hollow;
    const auto strip = [&](const Hollow::Paths& below, const Hollow::Paths& above) {
        hollow.clear();
        hollow.triangulateTwoLayerPaths(Hollow::kUpward, below, 0, above, 0.5f);
        return trianglesOf(hollow.getHollowTriVec());
    };
    // Closed by a ceiling on the lower ring and a floor under the upper one, each turned over, once the corners that
    // the strip puts on their edges split them.
    const kit::Triangles between = strip(lower, upper);
    const kit::Triangles closed =
        kit::joined(kit::joined(between, kit::flipped(strip(lower, {}))), kit::flipped(strip({}, upper)));
    std::vector<FVector3D> corners;
    for (const kit::Triangle& triangle : closed) corners.insert(corners.end(), triangle.begin(), triangle.end());
    EXPECT_EQ(closeSeams(corners), 0u);
    // Whatever way the strip takes, it has to floor or roof the difference.
    EXPECT_NEAR(areaFacingUp(between), VexaMathHelper::area(upper[0]) - VexaMathHelper::area(lower[0]), 0.005);
}

TEST(WallStrip, LaysNoFaceOnAnotherWhereTheTipsOfBothLayersAreThinnerThanTheGrid) {
    // The tips of two thin crescents, one layer apart. Noded, the two sides of the lower tip cross each other a grid
    // unit before its end, and the upper tip's side runs across the loop that this leaves, which the lower contour
    // runs round the wrong way. Faced by the runs alone, the strip cannot cancel them along that side, and an upright
    // face laid there twice the same way would.
    const Hollow::Paths lower = {{{1.336f, 3.784f},
                                  {1.164f, 3.676f},
                                  {1.021f, 3.569f},
                                  {0.878f, 3.462f},
                                  {1.076f, 3.544f},
                                  {1.194f, 3.588f},
                                  {1.312f, 3.632f}}};
    const Hollow::Paths upper = {
        {{1.178f, 3.712f}, {1.044f, 3.608f}, {0.872f, 3.454f}, {1.005f, 3.51f}, {1.138f, 3.566f}, {1.238f, 3.608f}}};
    for (const auto& [worker, strip] : stripsOfBothWorkers(lower, upper)) {
        SCOPED_TRACE(worker);
        EXPECT_EQ(kit::coincidentFacePairs(strip), 0);
        expectSectionsClosed(strip);
        EXPECT_NEAR(areaFacingUp(strip), VexaMathHelper::area(upper[0]) - VexaMathHelper::area(lower[0]), 0.005);
    }
}

TEST(WallStrip, ClimbsOnceRoundASharedPointWhereBothContoursComeToItPastASliver) {
    // Both contours come down one side to a point that they share and cross at. Each passes a corner a few grid units
    // off its way there: the lower one a notch 4 units deep, the upper one a bend 4.5 units off its chord. Each of the
    // two makes a triangle of the plane with the shared point between two corners of its own layer, and the rule for
    // those took the point up and then down again between the two contour edges: three upright faces stood on its
    // upright edge on one side, and a fourth on the other, and the notch's triangles enclosed a pocket of their own.
    const Hollow::Paths lower =
        gridRing({{154, 400}, {154, 310}, {80, 228}, {82, 224}, {149, 224}, {322, 224}, {322, 400}});
    const Hollow::Paths upper =
        gridRing({{154, 400}, {154, 310}, {154, 281}, {154, 229}, {149, 224}, {62, 129}, {400, 100}, {400, 400}});
    for (const auto& [worker, strip] : stripsOfBothWorkers(lower, upper)) {
        SCOPED_TRACE(worker);
        EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(strip), 0);
        expectSectionsClosed(strip);
        EXPECT_NEAR(areaFacingUp(strip), VexaMathHelper::area(upper[0]) - VexaMathHelper::area(lower[0]), 1e-5);
    }
}

TEST(WallStrip, TakesASegmentThatTheLayersRunOppositeWaysOnADifferentLayerOnEachSide) {
    // The lower section lies above a side that the upper one runs back, and a small lower section lies just below it,
    // inside the upper one: the triangles on both sides of that side have their third corner on the lower layer. By
    // their kind both took the side on the upper layer, and the strip stood an upright face on it besides.
    const Hollow::Paths lower = {gridRing({{0, 0}, {100, 0}, {100, 100}, {0, 100}})[0],
                                 gridRing({{40, -10}, {50, -20}, {60, -10}})[0]};
    const Hollow::Paths upper = gridRing({{100, 0}, {0, 0}, {0, -100}, {100, -100}});
    for (const auto& [worker, strip] : stripsOfBothWorkers(lower, upper)) {
        SCOPED_TRACE(worker);
        EXPECT_EQ(kit::edgesOfMoreThanTwoFaces(strip), 0);
        expectSectionsClosed(strip);
    }
}

/// Whether the segment lies along an edge of one of the rings, within the grid that the strips node them on.
bool alongAContour(const FVector2D& from, const FVector2D& to, const Hollow::Paths& rings) {
    constexpr double kGrid = 1.0 / 500;  // mm
    const auto near = [](const FVector2D& p, const FVector2D& a, const FVector2D& b) {
        const DVector2D ab = DVector2D(b) - DVector2D(a), ap = DVector2D(p) - DVector2D(a);
        const double t = std::clamp(DVector2D::dotProduct(ap, ab) / DVector2D::dotProduct(ab, ab), 0.0, 1.0);
        return (ap - ab * t).length() <= 1.5 * kGrid;
    };
    for (const Hollow::Path& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const FVector2D &a = ring[i], &b = ring[(i + 1) % ring.size()];
            if (near(from, a, b) && near(to, a, b)) return true;
        }
    }
    return false;
}

TEST(WallStrip, LaysNoFoldOnALayerAlongAChordBetweenTwoOfItsPoints) {
    // The upper contour runs a stretch of the lower one back, between two points that both have, through a corner 6
    // grid units off the lower one's: the lower section lies beside the upper one there. A corner of the lower
    // contour's far side faces the stretch, and the two triangles between them have the shared points as apexes.
    // Lifted to the upper layer, both rose from the chord between the two lower corners, and the strip came down to
    // the lower layer along it, where the strip below lays its own faces: four faces met on the chord.
    const Hollow::Paths lower =
        gridRing({{33, 39}, {80, 26}, {86, 24}, {97, 15}, {150, -10}, {220, 0}, {178, 53}, {110, 105}, {40, 110}});
    const Hollow::Paths upper = gridRing({{97, 15}, {89, 19}, {80, 26}, {20, -60}, {200, -80}});
    for (const auto& [worker, strip] : stripsOfBothWorkers(lower, upper)) {
        SCOPED_TRACE(worker);
        // Each edge on the lower layer, and whether a face of it rises from it.
        std::map<std::pair<std::array<float, 2>, std::array<float, 2>>, std::pair<int, int>> onLower;
        for (const kit::Triangle& face : strip) {
            const bool rises = face[0].z > 0 || face[1].z > 0 || face[2].z > 0;
            for (int k = 0; k < 3; ++k) {
                const FVector3D &a = face[k], &b = face[(k + 1) % 3];
                if (a.z != 0 || b.z != 0) continue;
                const std::array<float, 2> one{a.x, a.y}, other{b.x, b.y};
                auto& [faces, rising] = onLower[{std::min(one, other), std::max(one, other)}];
                ++faces;
                rising += rises;
            }
        }
        for (const auto& [edge, faces] : onLower) {
            const FVector2D from(edge.first[0], edge.first[1]), to(edge.second[0], edge.second[1]);
            if (alongAContour(from, to, lower)) continue;
            EXPECT_LT(faces.second, 2) << from.x << " " << from.y << " to " << to.x << " " << to.y;
        }
        expectSectionsClosed(strip);
    }
}

TEST(WallStrip, KeepsEachContourOnItsOwnLayerWhereTheOtherPassesWithinAGridUnitOfIt) {
    // Two tips of a cavity, one layer apart, in the gap between a spherical cavity and the wall. A corner of the upper
    // tip lies within a grid unit of an edge of the lower one, so noding cuts that edge there. A triangle of the strip
    // with that corner on the edge must take it at the lower height, or the strip leaves the lower contour there.
    const Hollow::Paths lower = {{{1.61800003f, -6.76000023f},
                                  {1.46800005f, -6.64533329f},
                                  {1.31799996f, -6.53066683f},
                                  {1.16799998f, -6.41599989f},
                                  {0.970000029f, -6.23199987f},
                                  {0.870000005f, -6.13199997f},
                                  {0.749000013f, -6.2869997f},
                                  {0.628000021f, -6.44199991f},
                                  {0.522000015f, -6.53200006f},
                                  {0.333999991f, -6.66600037f},
                                  {0.145999998f, -6.80000019f},
                                  {0.329999983f, -6.79500008f},
                                  {0.513999999f, -6.78999996f},
                                  {0.697999954f, -6.78500032f},
                                  {0.881999969f, -6.78000021f},
                                  {1.06599998f, -6.7750001f},
                                  {1.25f, -6.77000046f},
                                  {1.43400002f, -6.76500034f}}};
    const Hollow::Paths upper = {
        {{1.62800002f, -6.74599981f},   {1.47800004f, -6.63199997f},    {1.32799995f, -6.51799965f},
         {1.17799997f, -6.40399981f},   {0.981999993f, -6.22200012f},   {0.863999963f, -6.07000017f},
         {0.745999992f, -5.91800022f},  {0.634000003f, -6.07200003f},   {0.513999999f, -6.22399998f},
         {0.379999995f, -6.3499999f},   {0.273000002f, -6.43000031f},   {0.165999994f, -6.51000023f},
         {0.061999999f, -6.58400011f},  {-0.0460000001f, -6.63600016f}, {-0.218999997f, -6.70200014f},
         {-0.39199999f, -6.76800013f},  {-0.526000023f, -6.80000019f},  {-0.330181837f, -6.79509115f},
         {-0.134363651f, -6.79018211f}, {0.0614545345f, -6.7852726f},   {0.25727272f, -6.78036356f},
         {0.453090906f, -6.77545452f},  {0.648909092f, -6.77054548f},   {0.844727278f, -6.76563644f},
         {1.04054546f, -6.76072741f},   {1.23636353f, -6.75581789f},    {1.43218184f, -6.75090885f}}};
    for (const auto& [worker, strip] : stripsOfBothWorkers(lower, upper)) {
        SCOPED_TRACE(worker);
        // An upright triangle stands on a contour, where the triangles beside it took the contour's corner at the two
        // heights. Inside the strip it would fold it: the triangle that took the corner at the upper height had left
        // the lower contour there.
        for (const kit::Triangle& t : strip) {
            if (FVector3D::crossProduct(t[1] - t[0], t[2] - t[0]).z != 0) continue;
            // Two of its corners are one point at the two heights.
            const FVector2D a(t[0]), b(t[1]), c(t[2]);
            const FVector2D foot = a == b ? c : a, other = a == b ? a : (a == c ? b : c);
            EXPECT_TRUE(alongAContour(foot, other, lower) || alongAContour(foot, other, upper))
                << foot.x << " " << foot.y << " to " << other.x << " " << other.y;
        }
    }
}

TEST(WallStrip, StripsOnBothSidesOfALayerFaceAPieceThatItsContourRunsRoundTheWrongWayAlike) {
    // A section of a cavity with a spike, between a smaller one and a larger one. The spike's sides cross twice, as
    // rounding to the grid left them: between the crossings the contour runs round a sliver of its inside the wrong
    // way. The strip above the section and the strip below it must face that sliver alike, so that each edge of the
    // section is run once each way. The layer comes to its strips with its crossings found by their own noding, or,
    // as the noding of each pair of layers hands it on, with both crossings a corner of both sides of the spike: there
    // the contour only touches itself.
    const Hollow::Paths small = {{{1.2f, 7.7f}, {1.8f, 7.75f}, {1.3f, 8.2f}}};
    const FVector2D first(2.338f, 7.8561f), second(2.3921f, 7.8981f);  // the crossings, on grid points
    const std::pair<const char*, Hollow::Path> sections[] = {
        {"crossing itself",
         {{1.972f, 7.57f},
          {2.548f, 8.02f},
          {2.732f, 8.16f},
          {2.548f, 8.022f},
          {2.354f, 7.868f},
          {2.16f, 7.722f},
          {1.2f, 8.5f},
          {0.8f, 7.2f}}},
        {"touching itself",
         {{1.972f, 7.57f},
          first,
          second,
          {2.548f, 8.02f},
          {2.732f, 8.16f},
          {2.548f, 8.022f},
          second,
          {2.354f, 7.868f},
          first,
          {2.16f, 7.722f},
          {1.2f, 8.5f},
          {0.8f, 7.2f}}},
    };
    const Hollow::Paths large = {{{0.5f, 6.8f}, {3.2f, 7.2f}, {2.8f, 8.6f}, {0.9f, 8.9f}}};
    constexpr float kLow = 0, kMiddle = 0.2f, kHigh = 0.4f;
    TaskProbe task;
    for (const auto& [name, section] : sections) {
        for (const int worker : {Hollow::kUpward, Hollow::kDownward}) {
            SCOPED_TRACE(testing::Message() << name << (worker == Hollow::kUpward ? ", upward" : ", downward"));
            const Hollow::Paths spiked = {section};
            Hollow& hollow = *task.hollow;
            hollow.clear();
            if (worker == Hollow::kUpward) {
                hollow.triangulateTwoLayerPaths(worker, large, kLow, spiked, kMiddle);
                hollow.triangulateTwoLayerPaths(worker, spiked, kMiddle, small, kHigh);
            } else {
                hollow.triangulateTwoLayerPaths(worker, small, kHigh, spiked, kMiddle);
                hollow.triangulateTwoLayerPaths(worker, spiked, kMiddle, large, kLow);
            }
            // How often each edge in the section is run one way more than the other.
            std::map<std::array<float, 4>, int> excess;
            for (const kit::Triangle& t : trianglesOf(hollow.getHollowTriVec())) {
                for (int k = 0; k < 3; ++k) {
                    const FVector3D &a = t[k], &b = t[(k + 1) % 3];
                    if (a.z != kMiddle || b.z != kMiddle) continue;
                    const std::array from{a.x, a.y}, to{b.x, b.y};
                    from < to ? ++excess[{a.x, a.y, b.x, b.y}] : --excess[{b.x, b.y, a.x, a.y}];
                }
            }
            EXPECT_THAT(excess, testing::Each(testing::Pair(testing::_, 0)));
        }
    }
}

TEST(InnerWall, GivesTheStripsTheCavityOnTheGridPointsItWasCutOn) {
    // Each coordinate of these corners, laid as a float, lies a little nearer zero than its grid point: truncated
    // back, it landed a unit off, and the strips built a ring a little unlike the one the checks of the cavity had
    // judged, which take a laid point back where it came from.
    const std::vector<PairInt> corners = {{1005, 1009}, {3018, 1009}, {3018, 2010}, {1005, 2010}};
    TaskProbe task;
    Hollow& hollow = *task.hollow;
    hollow.init(0, 1.2f);
    HollowInset section;
    ClipperLib::Path& onGrid = section.paths.emplace_back();
    for (const PairInt& corner : corners) onGrid.emplace_back(corner.x, corner.y);
    section.contours = {0};
    HollowPart part;
    part.insets.assign(hollow.offsetProfile.size(), &section);
    HollowLayerInfo layer;
    layer.paths.push_back(square(0, 8));
    part.layers.assign(hollow.offsetProfile.size(), &layer);
    Hollow::Paths cavity;
    hollow.genCurFinalPaths(part, cavity);
    ASSERT_EQ(cavity.size(), 1u);

    // The corners are the cut's, and the points sampled between them lie on its sides.
    const std::vector<PairInt> ring = SharedLayer::gridRing(cavity[0], Hollow::kScale);
    for (const PairInt& corner : corners) EXPECT_THAT(ring, Contains(corner)) << corner.x << ", " << corner.y;
    EXPECT_GT(ring.size(), corners.size());
    for (const PairInt& point : ring) {
        EXPECT_TRUE(point.x == 1005 || point.x == 3018 || point.y == 1009 || point.y == 2010)
            << point.x << ", " << point.y;
    }
}

TEST(InnerWall, CutsBackATipOfTheCavityThatIsThinnerThanTheGrid) {
    // A bunny's cavity at a 2 mm wall, where it ends in a horn: the last section is a sliver whose tip is less than a
    // grid unit across. Each strip beside that layer nodes the tip against a layer of its own, and the one whose
    // layer crosses the tip bent its sides into each other, where the other kept them straight: the two strips met
    // nowhere along it.
    const Hollow::Path tip = {
        {-9.47000027f, -0.386000007f},  {-9.29399967f, -0.25f},        {-9.18200016f, -0.151999995f},
        {-9.01599979f, -0.0140000004f}, {-9.1420002f, -0.105999999f},  {-9.30200005f, -0.230000004f},
        {-9.40400028f, -0.316000015f},  {-9.62800026f, -0.518000007f}, {-9.78600025f, -0.662f}};
    TaskProbe task;
    Hollow& hollow = *task.hollow;
    hollow.init(0.3f, 2);
    // Every section of the window leaves that same cavity.
    HollowInset section;
    ClipperLib::Path& onGrid = section.paths.emplace_back();
    for (const FVector2D& point : tip) {
        const PairInt p = toGrid(point, Hollow::kScale);
        onGrid.emplace_back(p.x, p.y);
    }
    HollowPart part;
    part.insets.assign(hollow.offsetProfile.size(), &section);
    // The horn is roomy a layer lower, and the tip ends the cavity over it.
    HollowLayerInfo horn;
    Hollow::Path& outline = horn.paths.emplace_back();
    for (const FVector2D& corner : square(-5, 5)) outline.push_back(corner + FVector2D(-9.5f, -0.4f));
    section.contours = {0};
    part.layers.assign(hollow.offsetProfile.size(), &horn);
    Hollow::Paths cavity;
    hollow.genCurFinalPaths(part, cavity);
    ASSERT_EQ(cavity.size(), 1u);

    // As the strips see it, ten grid units from any corner its sides lie two apart, or the side ends sooner.
    std::vector<DVector2D> corners;
    for (const FVector2D& point : cavity[0]) corners.emplace_back(Hollow::wallPoint(point) * Hollow::kScale);
    const std::size_t n = corners.size();
    const auto along = [](const DVector2D& from, const DVector2D& to) {
        const double length = (to - from).length();
        return length <= 10 ? to : from + (to - from) * (10 / length);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const DVector2D& corner = corners[i];
        const DVector2D back = along(corner, corners[(i + n - 1) % n]), on = along(corner, corners[(i + 1) % n]);
        EXPECT_GE((on - back).length(), 2) << "at corner " << i << " of " << n;
    }
}

TEST(InnerWall, LeavesOutAHairlineWhereTidyingRunsACavitySectionBackOverItself) {
    // A section of a turned funnel's cavity at a 2 mm wall, grid units. Tidying moves its sides, runs it back over
    // itself near its narrow end and leaves a loop there, a hairline of about a grid unit across once united: the
    // strips on both sides of the layer noded one point onto both of its sides and laid faces on each other there.
    const ClipperLib::Path section = {
        {-1185, -5828}, {-1318, -5813}, {-1331, -5811}, {-1425, -5798}, {-1433, -5797}, {-1582, -5772}, {-1612, -5767},
        {-1711, -5743}, {-1839, -5715}, {-1859, -5710}, {-1942, -5687}, {-2083, -5650}, {-2116, -5640}, {-2218, -5606},
        {-2323, -5574}, {-2354, -5563}, {-2455, -5524}, {-2460, -5522}, {-2579, -5474}, {-2584, -5472}, {-2679, -5433},
        {-2691, -5428}, {-2819, -5370}, {-2844, -5358}, {-2925, -5314}, {-3038, -5259}, {-3063, -5246}, {-3143, -5200},
        {-3259, -5136}, {-3287, -5120}, {-3366, -5068}, {-3479, -4998}, {-3507, -4980}, {-3581, -4926}, {-3687, -4853},
        {-3710, -4837}, {-3799, -4767}, {-3898, -4690}, {-3912, -4678}, {-3995, -4607}, {-4001, -4602}, {-4097, -4517},
        {-4112, -4503}, {-4192, -4426}, {-4273, -4349}, {-4283, -4339}, {-4362, -4258}, {-4370, -4251}, {-4457, -4157},
        {-4471, -4143}, {-4542, -4059}, {-4627, -3959}, {-4645, -3937}, {-4696, -3869}, {-4772, -3776}, {-4798, -3742},
        {-4864, -3645}, {-4928, -3554}, {-4937, -3541}, {-4997, -3448}, {-5005, -3436}, {-5074, -3322}, {-5082, -3307},
        {-5125, -3230}, {-5190, -3116}, {-5203, -3093}, {-5252, -2994}, {-5254, -2991}, {-5312, -2872}, {-5320, -2854},
        {-5358, -2768}, {-5412, -2646}, {-5418, -2632}, {-5458, -2533}, {-5465, -2513}, {-5511, -2378}, {-5515, -2368},
        {-5537, -2298}, {-5584, -2162}, {-5593, -2133}, {-5619, -2036}, {-5619, -2034}, {-5656, -1894}, {-5662, -1867},
        {-5677, -1792}, {-5687, -1747}, {-5657, -1899}, {-5644, -1946}, {-5582, -2176}, {-5580, -2176}, {-5572, -2200},
        {-5508, -2397}, {-5480, -2478}, {-5414, -2648}, {-5393, -2696}, {-5315, -2872}, {-5284, -2936}, {-5200, -3104},
        {-5165, -3169}, {-5080, -3322}, {-5081, -3324}, {-5036, -3395}, {-4930, -3563}, {-4905, -3601}, {-4787, -3762},
        {-4727, -3845}, {-4642, -3954}, {-4584, -4019}, {-4581, -4022}, {-4582, -4022}, {-4454, -4169}, {-4411, -4216},
        {-4301, -4331}, {-4302, -4332}, {-4236, -4398}, {-4087, -4539}, {-4085, -4537}, {-4040, -4575}, {-3910, -4686},
        {-3831, -4751}, {-3706, -4846}, {-3664, -4876}, {-3506, -4986}, {-3506, -4989}, {-3429, -5036}, {-3425, -5037},
        {-3280, -5131}, {-3214, -5168}, {-2995, -5291}, {-2995, -5286}, {-2827, -5370}, {-2827, -5372}, {-2750, -5408},
        {-2600, -5470}, {-2451, -5531}, {-2451, -5528}, {-2385, -5553}, {-2385, -5555}, {-2275, -5591}, {-2108, -5645},
        {-2041, -5664}, {-1857, -5714}, {-1800, -5725}, {-1791, -5727}, {-1590, -5772}, {-1536, -5780}, {-1536, -5783},
        {-1295, -5820}, {-1295, -5817}, {-1294, -5817}, {-1168, -5831}};
    TaskProbe task;
    Hollow& hollow = *task.hollow;
    hollow.init(0.3f, 2);
    HollowInset everywhere;
    everywhere.paths = {section};
    everywhere.contours = {0};
    HollowLayerInfo around;
    Hollow::Path& outline = around.paths.emplace_back();
    for (const FVector2D& corner : square(-20, 20)) outline.push_back(corner);
    HollowPart part;
    part.insets.assign(hollow.offsetProfile.size(), &everywhere);
    part.layers.assign(hollow.offsetProfile.size(), &around);
    Hollow::Paths cavity;
    hollow.genCurFinalPaths(part, cavity);
    ASSERT_THAT(cavity, testing::Not(IsEmpty()));
    // A disc three grid units across fits in every ring, either way round: told on a grid a hundred times finer,
    // where the offset's own rounding leaves nothing of a narrower one.
    constexpr double kFiner = 100;
    for (const Hollow::Path& ring : cavity) {
        ClipperLib::Paths onGrid(1);
        for (const FVector2D& point : ring) {
            const PairInt p = SharedLayer::gridPointOf(point, Hollow::kScale);
            onGrid[0].emplace_back(p.x * kFiner, p.y * kFiner);
        }
        if (!ClipperLib::Orientation(onGrid[0])) ClipperLib::ReversePath(onGrid[0]);
        ClipperLib::ClipperOffset offset;
        offset.AddPaths(onGrid, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        ClipperLib::Paths inside;
        offset.Execute(inside, -1.5 * kFiner);
        EXPECT_THAT(inside, testing::Not(IsEmpty())) << "a ring of " << ring.size() << " points";
    }
}

TEST(LayerMatching, JoinsWhatTouchesOrLiesInsideButNoIslandInAHole) {
    Hollow::Path hole = square(2, 8);
    std::ranges::reverse(hole);
    Hollow::Path cupHole = square(2, 28);
    std::ranges::reverse(cupHole);
    const Hollow::Path lHole = {{6, 6}, {6, 24}, {15, 24}, {15, 15}, {24, 15}, {24, 6}};
    struct Case {
        const char* name;
        Hollow::Paths a, b;
        TwoLayerMatchPaths::Matches ofA, ofB;
    };
    const Case cases[] = {
        {"equal", {square(0, 10)}, {square(0, 10)}, {{0}}, {{0}}},
        {"apart", {square(0, 1)}, {square(2, 3)}, {{}}, {{}}},
        {"two inside", {square(0, 10)}, {square(1, 5), square(6, 9)}, {{0, 1}}, {{0}, {0}}},
        {"around", {square(4, 5)}, {square(0, 10)}, {{0}}, {{0}}},
        {"island over solid, touching", {square(0, 10)}, {square(1, 11), hole, square(4, 5)}, {{0, 2}}, {{0}, {}, {0}}},
        {"island over solid, inside", {square(0, 10)}, {square(1, 9), hole, square(4, 5)}, {{0, 2}}, {{0}, {}, {0}}},
        {"island over a hole", {square(0, 10), hole}, {square(1, 9), hole, square(4, 5)}, {{0}, {}}, {{0}, {}, {}}},
        {"in a hole above", {square(4, 5)}, {square(0, 10), hole}, {{}}, {{}, {}}},
        {"holes", {square(0, 10), hole}, {square(0, 10), hole}, {{0}, {}}, {{0}, {}}},
        // The ring's L-shaped hole comes first: it lies inside the cup too, but the pillar lies over the ring's solid.
        {"over a ring's hole in a cup's",
         {square(13, 17)},
         {square(0, 30), lHole, cupHole, square(4, 26)},
         {{3}},
         {{}, {}, {}, {0}}},
    };
    TwoLayerMatchPaths matcher;
    for (const Case& c : cases) {
        matcher.match(/*ccwOnly=*/true, c.a, c.b, false, {});
        EXPECT_EQ(matcher.matchesA, c.ofA) << c.name;
        EXPECT_EQ(matcher.matchesB, c.ofB) << c.name;
    }
    matcher.match(/*ccwOnly=*/false, {square(0, 10), hole}, {square(0, 10), hole}, false, {});
    EXPECT_EQ(matcher.matchesA, (TwoLayerMatchPaths::Matches{{0}, {1}}));
}

/// The volumes (mm³) of the pockets of a mesh: shells, joined through edges whose corners are equal, that are closed
/// and face inward.
std::vector<double> pocketVolumes(const kit::Triangles& mesh) {
    std::map<std::array<float, 3>, int> corners;
    const auto cornerOf = [&](const FVector3D& p) {
        return corners.try_emplace({p.x, p.y, p.z}, static_cast<int>(corners.size())).first->second;
    };
    std::vector<int> shellOf(mesh.size());
    std::iota(shellOf.begin(), shellOf.end(), 0);
    const auto root = [&](int face) {
        while (shellOf[face] != face) face = shellOf[face] = shellOf[shellOf[face]];
        return face;
    };
    std::map<std::pair<int, int>, std::vector<int>> edges;  // each edge's faces, by its corners in either order
    std::map<std::pair<int, int>, int> runs;                // how often each directed edge is run
    for (int face = 0; face < std::ssize(mesh); ++face) {
        for (int k = 0; k < 3; ++k) {
            const int a = cornerOf(mesh[face][k]), b = cornerOf(mesh[face][(k + 1) % 3]);
            edges[std::minmax(a, b)].push_back(face);
            ++runs[{a, b}];
        }
    }
    for (const auto& [edge, faces] : edges) {
        for (const int face : faces) shellOf[root(face)] = root(faces.front());
    }
    std::map<int, double> volumes;
    std::set<int> open;
    for (int face = 0; face < std::ssize(mesh); ++face) volumes[root(face)] += kit::volume({mesh[face]});
    for (const auto& [edge, faces] : edges) {
        if (runs[edge] != runs[{edge.second, edge.first}]) open.insert(root(faces.front()));
    }
    std::vector<double> pockets;
    for (const auto& [shell, volume] : volumes) {
        if (volume < 0 && !open.contains(shell)) pockets.push_back(-volume);
    }
    return pockets;
}

TEST(InnerWall, LeavesNoPocketBetweenAFlatEndOfTheCavityAndATipBesideIt) {
    // At a wall of 3 mm each box's cavity is a tilted slab 0.2 mm thick. At one end of it a layer's cavity ends over
    // nothing of the layer below, which lays it flat there, and the layer above leaves a tip on its side: the strip up
    // to the tip rose from the flat end only round the tip, and shut a pocket that the cavity's other faces met only at
    // its rim, as the arch over a bracket's slot had one at its crown.
    const auto fixtures = kit::hollowFixtures();
    const auto boxes = std::ranges::find(fixtures, "slab_boxes_apart", &kit::SupportFixture::name);
    ASSERT_NE(boxes, fixtures.end());
    TaskProbe task;
    const ModelBase& model = prepare(task, boxes->make(), 3);
    expectMetAsBuilt(task);
    const std::vector<double> pockets = pocketVolumes(kit::joined(kit::liveFaces(model.mesh), task.results.at(0).wall));
    // Each box's cavity, which comes in pieces of several cubic millimetres where the slab crosses few layers, and
    // nothing a tip shuts off, which holds a hundredth of one.
    ASSERT_FALSE(pockets.empty());
    for (const double volume : pockets) EXPECT_GT(volume, 1) << testing::PrintToString(pockets);
}

}  // namespace
