#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <random>

#include "geometry/polygon/path_bool_op.h"
#include "geometry/vexa_math_helper.h"
#include "model/tri_model_base.h"
#include "slicing/contour/slice_one_layer.h"
#include "tests/kit/mesh_oracles.h"

namespace {

using Contour = SliceOneLayer::Contour;
using Contours = SliceOneLayer::Contours;
using std::numbers::pi;

const PlatformInfo kPlatform(
    {.width = 100, .depth = 80, .maxHeight = 100, .insetXMax = 10, .pixelWidth = 2000, .pixelHeight = 1600});

class LayerCut : public testing::Test {
protected:
    SlicerElement& add(const kit::Triangles& triangles, SlicerElement::Kind kind = SlicerElement::Model) {
        TriModelBase& model = meshes.emplace_back();
        kit::fill(model.mesh, triangles);
        (*prepared)[&model.mesh] = model.mesh.newPreProcessSlice(kSliceAxis, kSliceBucketHeight);
        const BoundBox bounds = kit::bounds(triangles);
        return elements[kind].emplace_back(SlicerElement{.mesh = &model.mesh,
                                                         .model = &model,
                                                         .position = {},
                                                         .box = BoundBox2D(bounds),
                                                         .minZ = bounds.min.z,
                                                         .maxZ = bounds.max.z,
                                                         .kind = kind});
    }
    SlicerElement& only(const kit::Triangles& triangles, SlicerElement::Kind kind = SlicerElement::Model) {
        for (auto& list : elements) list.clear();
        return add(triangles, kind);
    }

    SlicerLayer cut(float z, int layerIndex = 0, bool storePaths = true) {
        SlicerLayer layer;
        slicer.slice(prepared, elements[0], elements[1], elements[2], z, layerIndex, &layer, &boolOp, storePaths);
        return layer;
    }

    /// Expects closed model contours of these signed areas, largest first.
    void expectRings(float z, std::vector<double> expected, double tolerance, int layerIndex = 0) {
        std::vector<double> areas;
        const SlicerLayer layer = cut(z, layerIndex);
        for (const auto& path : layer.modelPaths) {
            areas.push_back(VexaMathHelper::area(path->points));
            EXPECT_EQ(path->points.front(), path->points.back());
            EXPECT_EQ(path->outer, areas.back() > 0);
        }
        std::ranges::sort(areas, std::greater());
        ASSERT_EQ(areas.size(), expected.size()) << "z = " << z;
        for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], expected[i], tolerance) << "z = " << z;
    }

    std::list<TriModelBase> meshes;
    std::shared_ptr<ForEachMap> prepared = std::make_shared<ForEachMap>();
    SliceOneLayer::Elements elements[3];
    PathBoolOp boolOp{500, false};
    SliceOneLayer slicer{kPlatform};
};

/// A square pipe of 10 mm with walls of `wall`, closed at both ends.
kit::Triangles pipe(float wall) {
    return kit::joined(kit::box({0, 0, 0}, {10, 10, 10}),
                       kit::flipped(kit::box({wall, wall, 1}, {10 - wall, 10 - wall, 9})));
}

TEST_F(LayerCut, CubeSphereAndTorusGiveTheirSections) {
    only(kit::box({-5, -5, 0}, {5, 5, 10}));
    for (float z : {0.0f, 1.0f, 5.0f, 10.0f}) expectRings(z, {100}, 1e-4);
    expectRings(10.5f, {}, 0);

    only(kit::sphere({3, 4, 10}, 10, 128));
    for (float z : {1.3f, 6.0f, 17.1f}) expectRings(z, {pi * (100 - (z - 10) * (z - 10))}, 0.4);

    // The tube's half width is 4 at 3 mm from its middle.
    only(kit::torus({0, 0, 5}, 12, 5, 192));
    for (float z : {2.0f, 8.0f}) expectRings(z, {pi * 16 * 16, -pi * 8 * 8}, 0.6);
}

TEST_F(LayerCut, LayerAreasAddUpToTheVolume) {
    const auto lift = [](const kit::Triangles& shape) {
        return kit::translated(shape, {0, 0, -kit::bounds(shape).min.z});
    };
    for (const auto& shape :
         {kit::box({-5, -5, 0}, {5, 5, 10}), kit::sphere({0, 0, 8}, 8), kit::torus({0, 0, 3}, 9, 3),
          lift(kit::rotated(kit::torus({}, 9, 3), {1, 2, 0}, 65)), lift(kit::rotated(pipe(1), {1, 1, 1}, 40))}) {
        const float top = only(shape).maxZ;
        double volume = 0;
        for (float z = 0.025f; z < top; z += 0.05f) {
            cut(z);
            volume += slicer.mLayerArea * 0.05;
        }
        EXPECT_NEAR(volume / kit::volume(shape), 1, 0.001);
    }
}

TEST_F(LayerCut, TheOrderOfFacesAndCornersChangesNothing) {
    auto torus = kit::rotated(kit::torus({}, 9, 3), {1, 0, 0}, 10);
    only(torus).position.z = 5;
    elements[0].front().maxZ = 10;
    cut(5.3f);
    const double area = slicer.mLayerArea;

    std::mt19937 random(1);
    std::ranges::shuffle(torus, random);
    for (auto& face : torus) std::ranges::rotate(face, face.begin() + random() % 3);
    only(kit::translated(torus, {0, 0, 5}));
    EXPECT_EQ(cut(5.3f).modelPaths.size(), 2u);
    EXPECT_NEAR(slicer.mLayerArea, area, 1e-3);
}

TEST_F(LayerCut, AMissingFlippedOrDoubledTriangleChangesNothing) {
    const auto whole = pipe(2);
    for (std::size_t face = 0; face < whole.size(); ++face) {
        auto missing = whole;
        missing.erase(missing.begin() + static_cast<int>(face));
        const kit::Triangles one{whole[face]};
        for (const auto& damaged : {missing, kit::joined(missing, kit::flipped(one)), kit::joined(whole, one)}) {
            SCOPED_TRACE(testing::Message() << "face " << face << " of " << damaged.size());
            only(damaged);
            for (float z : {1.9f, 5.5f}) {
                cut(z);
                EXPECT_NEAR(slicer.mLayerArea, 64, 1e-3) << z;
            }
        }
    }
}

TEST_F(LayerCut, DeletedFacesAreNeverCut) {
    const auto plug = kit::box({3, 3, 0}, {7, 7, 10});  // it would fill the hole
    SlicerElement& element = only(kit::joined(plug, pipe(2)));
    for (int face = 0; face < std::ssize(plug); ++face)
        element.mesh->setFIdxStatus({0, face}, VertexElement::IdxStatus{1});
    (*prepared)[element.mesh] = element.mesh->newPreProcessSlice(kSliceAxis, kSliceBucketHeight);
    expectRings(5.5f, {100, -36}, 1e-3);
}

TEST_F(LayerCut, TouchingBoxesBecomeOneOutline) {
    const auto left = kit::box({0, 0, 0}, {10, 10, 10});
    const std::pair<kit::Triangles, double> neighbours[] = {
        {kit::box({10, 0, 0}, {15, 10, 10}), 150},   // the same wall
        {kit::box({10, 0, -3}, {15, 10, 17}), 150},  // a wall with other diagonals
        {kit::box({10, 2, 0}, {15, 6, 10}), 120},    // part of the wall
        {kit::box({8, 5, 0}, {15, 15, 10}), 160}};   // overlapping
    for (const auto& [right, area] : neighbours) {
        for (double degrees : {0, 33}) {
            SCOPED_TRACE(testing::Message() << area << " turned by " << degrees);
            only(kit::rotated(kit::joined(left, right), {0, 0, 1}, degrees));
            expectRings(4.3f, {area}, 0.03);
        }
    }

    only(kit::joined(left, kit::box({10, 10, 0}, {15, 15, 10})));  // at one edge only
    expectRings(4.3f, {100, 25}, 1e-3);
}

TEST_F(LayerCut, AWallSharedOnlyOnTheUnionsGridLeavesNoEmptyRing) {
    // 0.003 and 0.0035 are welded apart, but fall on the same line of the coarser grid.
    only(kit::joined(kit::box({-5, 0, 0}, {0.003f, 5, 5}), kit::box({0.0035f, 0, 0}, {5, 5, 5})));
    for (float z : {1.0f, 3.0f}) expectRings(z, {50}, 0.01);
}

TEST_F(LayerCut, APlaneThroughVerticesAndEdgesChangesNothing) {
    for (const auto& shape : {kit::sphere({0, 0, 8}, 8, 16), kit::torus({0, 0, 6}, 9, 3, 16)}) {
        const SlicerElement& element = only(shape);
        for (const auto& face : shape) {
            const float z = face[0].z;
            if (z < element.minZ + 0.01f || z > element.maxZ - 0.01f) continue;
            const std::size_t rings = cut(z + 1e-4f).modelPaths.size();
            const double area = slicer.mLayerArea;
            ASSERT_EQ(cut(z).modelPaths.size(), rings) << z;
            ASSERT_NEAR(slicer.mLayerArea, area, 0.1) << z;
        }
    }
}

int windingAt(const FVector2D& point, const SlicerLayer& layer) {
    int winding = 0;
    for (const auto& path : layer.modelPaths) {
        if (VexaMathHelper::pntInClosedPath(point, path->points)) winding += path->outer ? 1 : -1;
    }
    return winding;
}

// Near its top and bottom a wall's diagonal welds into the corner, and the wall is cut into a single edge.
TEST_F(LayerCut, PillarsThatTouchAtTheirCornersKeepEveryWallUpToTheirEnds) {
    constexpr int kSide = 6;
    std::mt19937 random(5);
    for (int round = 0; round < 40; ++round) {
        kit::Triangles pillars;
        std::vector<std::pair<FVector2D, int>> windings;
        for (int cell = 0; cell < kSide * kSide; ++cell) {
            const int column = cell % kSide;
            const int row = cell / kSide;
            const FVector2D corner(DVector2D(column * 2, row * 2));
            const bool solid = random() % 10 < 6;
            if (solid) pillars = kit::joined(std::move(pillars), kit::box({corner, 4}, {corner + FVector2D(2, 2), 24}));
            for (const FVector2D& offset : Contour{{0.2f, 1.1f}, {1.8f, 0.9f}, {0.9f, 0.2f}, {1.1f, 1.8f}})
                windings.emplace_back(corner + offset, solid);
        }
        only(pillars);
        for (float z : {4.0f, 4.025f, 14.0f, 23.999f, 24.0f}) {
            const SlicerLayer layer = cut(z);
            for (const auto& [point, winding] : windings)
                ASSERT_EQ(windingAt(point, layer), winding) << "round " << round << ", z = " << z;
        }
    }
}

TEST_F(LayerCut, APlaneOnLedgesAgreesWithTheSectionsAroundIt) {
    constexpr int kSide = 5;
    std::mt19937 random(3);
    for (int round = 0; round < 200; ++round) {
        kit::Triangles bricks;
        std::vector<std::pair<FVector2D, int>> storeysAt;
        for (int cell = 0; cell < kSide * kSide; ++cell) {
            const int column = cell % kSide;
            const int row = cell / kSide;
            const FVector2D corner(DVector2D(column * 2, row * 2));
            storeysAt.emplace_back(corner + FVector2D(0.7f, 1.1f), 0);
            for (float z : {4.0f, 5.0f}) {
                if (random() % 10 >= 7) continue;
                bricks = kit::joined(std::move(bricks), kit::box({corner, z}, {corner + FVector2D(2, 2), z + 1}));
                ++storeysAt.back().second;
            }
        }
        only(bricks);
        const SlicerLayer layer = cut(5);
        for (const auto& [point, storeys] : storeysAt) {
            ASSERT_TRUE(storeys == 1 || windingAt(point, layer) == storeys / 2) << "round " << round;
        }
    }
}

// Infill bars overlap each other and the wall they reach into; the section must be their union by winding count.
TEST_F(LayerCut, OverlappingSolidsUniteLikeTheirWindingCount) {
    const auto frame = [](float low, float high, float bar) {
        return kit::joined(kit::joined(kit::box({low, low, 0}, {high, low + bar, 10}),
                                       kit::box({low, high - bar, 0}, {high, high, 10})),
                           kit::joined(kit::box({low, low, 0}, {low + bar, high, 10}),
                                       kit::box({high - bar, low, 0}, {high, high, 10})));
    };
    // The window of a frame of four bars inside a block is solid block.
    for (double degrees : {0, 33}) {
        only(kit::rotated(kit::joined(kit::box({-10, -10, 0}, {10, 10, 10}), frame(-5, 5, 2)), {0, 0, 1}, degrees));
        cut(5);
        EXPECT_NEAR(slicer.mLayerArea, 400, 1e-3) << degrees;
    }

    // Boxes on a grid of whole millimetres, so that many share parts of a face; the area counts the covered cells.
    constexpr int kSide = 8;
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        kit::Triangles boxes;
        std::vector<char> covered(kSide * kSide);
        for (int box = 0; box < 6; ++box) {
            const int x0 = static_cast<int>(random() % (kSide - 1)), y0 = static_cast<int>(random() % (kSide - 1));
            const int x1 = x0 + 1 + static_cast<int>(random() % (kSide - x0)),
                      y1 = y0 + 1 + static_cast<int>(random() % (kSide - y0));
            boxes = kit::joined(std::move(boxes), kit::box({float(x0), float(y0), 0}, {float(x1), float(y1), 10}));
            for (int x = x0; x < x1; ++x) {
                for (int y = y0; y < y1; ++y) covered[x * kSide + y] = 1;
            }
        }
        const auto cells = static_cast<double>(std::ranges::count(covered, 1));
        for (double degrees : {0, 33}) {
            only(kit::rotated(boxes, {0, 0, 1}, degrees));
            cut(5);
            // Turned, the corners where boxes cross fall between the points of the union's grid.
            const double tolerance = degrees == 0 ? 1e-3 : 0.01;
            ASSERT_NEAR(slicer.mLayerArea, cells, tolerance) << "round " << round << ", turned by " << degrees;
        }
    }
}

TEST_F(LayerCut, ElementsKeepTheirListIndexPlaceAndScale) {
    const auto cube = kit::box({-5, -5, 0}, {5, 5, 10});
    add(kit::translated(cube, {0, 0, 20}));
    add(cube).model->setMeshStatus(MeshBase::MeshStatus::Deleted);
    SlicerElement& moved = add(cube);
    moved.position = {20, -10, 0};
    moved.modelScaleShrink = true;
    moved.scaleX = 0.5f;
    moved.scaleY = 2;
    add(kit::translated(cube, {-20, 0, 0}), SlicerElement::Raft).position.y = 7;
    add(kit::box({0.01f, 20.01f, 0}, {0.99f, 20.99f, 15}), SlicerElement::Support).position.x = 3;

    const SlicerLayer layer = cut(5);
    ASSERT_EQ(layer.modelPaths.size(), 1u);
    ASSERT_EQ(layer.raftPaths.size(), 1u);
    ASSERT_EQ(layer.supportPaths.size(), 1u);
    EXPECT_EQ(layer.modelPaths[0]->elementIndex, 2);
    EXPECT_EQ(BoundBox2D(layer.modelPaths[0]->points), BoundBox2D(17.5f, 22.5f, -20, 0));
    EXPECT_EQ(BoundBox2D(layer.raftPaths[0]->points), BoundBox2D(-25, -15, 2, 12));
    EXPECT_EQ(layer.supportPaths[0]->elementIndex, SlicerPath::kSupportIndex);
    EXPECT_TRUE(layer.supportPaths[0]->outer);
    EXPECT_NEAR(BoundBox2D(layer.supportPaths[0]->points).center().x, 3.5, 0.01);
    EXPECT_NEAR(slicer.mLayerArea, 201, 1e-3);
    EXPECT_FALSE(slicer.mSupportOnlyLayer);

    EXPECT_TRUE(cut(5, 0, /*storePaths=*/false).modelPaths.empty());
    EXPECT_NEAR(slicer.mLayerArea, 201, 1e-3);
    cut(12);
    EXPECT_TRUE(slicer.mSupportOnlyLayer);
}

TEST_F(LayerCut, OnlyThePrintablePartCountsButTheContourStaysWhole) {
    only(pipe(2)).position.x = 35;  // the printable area ends at x = 40
    expectRings(5, {100, -36}, 1e-3);
    EXPECT_NEAR(slicer.mLayerArea, 32, 1e-3);
}

TEST_F(LayerCut, PointsBeyondTheGridsFailTheLayer) {
    for (auto kind : {SlicerElement::Model, SlicerElement::Support}) {
        only(kit::box({0, 0, 0}, {3e7f, 1, 1}), kind);
        EXPECT_THROW(cut(0.5f), std::runtime_error);
        only(kit::box({0, 0, 0}, {1, 1, 1}), kind).position.y = NAN;
        EXPECT_THROW(cut(0.5f), std::runtime_error);
    }
    EXPECT_THROW(slicer.sliceInit(nullptr), std::runtime_error);

    // Far, but in range: 1 mm of rows from the centre to the last column but one.
    only(kit::box({0.01f, 0.01f, 0}, {1e6f, 0.99f, 1}), SlicerElement::Support);
    cut(0.5f);
    EXPECT_NEAR(slicer.mLayerArea, 49.95, 1e-3);
}

TEST_F(LayerCut, CompensationFollowsTheLayerIndex) {
    SlicerElement& element = only(pipe(2));
    element.firstLayers = 2;
    element.firstLayersExtra = 1;
    element.firstLayersOuterAmount = -0.5f;
    element.firstLayersHoleAmount = 0;
    element.outerAmount = 0.25f;
    element.holeAmount = -0.25f;
    element.alternateLayerOffset = 0.5f;

    const struct {
        bool first, normal;
        int layer;
        double outerSide, holeSide;
    } cases[] = {{false, false, 5, 10, 6},    {true, false, 2, 9, 6},      {true, false, 4, 10, 6},
                 {false, true, 1, 10, 6},     {false, true, 3, 10.5, 6.5}, {false, true, 4, 10.5, 6.5},
                 {false, true, 5, 11.5, 5.5}, {true, true, 2, 9, 6},       {true, true, 3, 10.5, 6.5},
                 {true, true, 4, 11.5, 5.5},  {true, true, 5, 10.5, 6.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << c.normal << " layer " << c.layer);
        element.firstLayersCompensation = c.first;
        element.compensation = c.normal;
        expectRings(5, {c.outerSide * c.outerSide, -c.holeSide * c.holeSide}, 1e-3, c.layer);
    }
    const SlicerLayer layer = cut(5, 5);
    EXPECT_EQ(layer.modelPaths[0]->tag + layer.modelPaths[1]->tag, 3);
    EXPECT_EQ(layer.modelPaths[0]->tag == 1, layer.modelPaths[0]->outer);

    element.holeAmount = 4;
    expectRings(5, {10.5 * 10.5}, 1e-3, 5);
}

TEST_F(LayerCut, AHoleNeverGrowsPastItsOwnSolid) {
    const auto shrunk = [&](const kit::Triangles& shape) {
        SlicerElement& element = only(shape);
        element.compensation = true;
        element.outerAmount = element.holeAmount = -0.5f;
    };
    shrunk(pipe(0.2f));
    expectRings(5, {}, 0);

    // One thin wall: the hole, grown to 5.3 x 5 within the solid, opens into a notch.
    shrunk(kit::joined(kit::box({0, 0, 0}, {10, 10, 10}), kit::flipped(kit::box({0.2f, 3, 1}, {5.3f, 7, 9}))));
    expectRings(5, {81 - 5.3 * 5}, 0.02);
}

// ---- Open chains

/// True when another chain has an end at most as far from an end of `chain` as its own other end, in true distance.
bool closingIsRivalled(const Contours& open, std::size_t chain) {
    const auto distance = [](const FVector2D& p, const FVector2D& q) { return std::hypot(p.x - q.x, p.y - q.y); };
    const Contour& own = open[chain];
    const double ownGap = distance(own.front(), own.back());
    for (std::size_t other = 0; other < open.size(); ++other) {
        if (other == chain) continue;
        for (const double gap : {distance(own.back(), open[other].front()), distance(open[other].back(), own.front())})
            if (gap <= ownGap + 1e-4) return true;
    }
    return false;
}

/// The greedy repair, by trying every move each time.
Contours closedByExhaustiveSearch(Contours open) {
    Contours closed;
    while (!open.empty()) {
        double best = FLT_MAX;
        std::size_t head = 0;
        std::size_t tail = 0;
        const auto consider = [&](std::size_t from, std::size_t to) {
            const double distance = VexaMathHelper::manhattanDistance(open[from].back(), open[to].front());
            if (distance < best) std::tie(best, head, tail) = std::tuple(distance, from, to);
        };
        for (std::size_t a = 0; a < open.size(); ++a) {
            if (!closingIsRivalled(open, a)) consider(a, a);
            for (std::size_t b = a + 1; b < open.size(); ++b) {
                consider(b, a);
                consider(a, b);
            }
        }
        Contour chain = std::exchange(open[head], {});
        if (head != tail) {
            chain.insert(chain.end(), open[tail].begin(), open[tail].end());
            open[tail].clear();
            open.push_back(chain);
        } else if (chain.size() != 2) {
            chain.push_back(chain.front());
            closed.push_back(chain);
        }
        std::erase(open, Contour());
    }
    return closed;
}

TEST_F(LayerCut, TheGreedyRepairMakesTheSameMovesAsAnExhaustiveSearch) {
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        Contours chains(1 + random() % 40);
        for (Contour& chain : chains) {
            chain.resize(2 + random() % 3);
            for (FVector2D& point : chain) point = {float(random() % 7), float(random() % 7)};  // full of ties
        }
        SliceOneLayer::OpenPaths open(chains.begin(), chains.end());
        Contours closed;
        slicer.processOpenPaths_(open, {0, 7, 0, 7}, closed);
        EXPECT_TRUE(open.empty());
        ASSERT_EQ(closed, closedByExhaustiveSearch(chains)) << round;
    }
}

TEST_F(LayerCut, ANearPassJoinsOnlyEndsThatChooseEachOther) {
    const Contour a{{0, 0}, {5, 0}};
    const Contour rival{{5.15f, 0}, {9, 9}};
    const Contour b{{5.1f, 0}, {5, 5}};
    const Contour headOn{{9, 0}, {5, 5.01f}};
    const Contour almostClosed{{1, 8}, {2, 8}, {1, 8.1f}};
    SliceOneLayer::OpenPaths open{b, rival, headOn, almostClosed, a};
    Contours closed;
    slicer.processOpenPathsByQuadTree_(open, {-1, 10, -1, 10}, 0.2, closed);

    EXPECT_EQ(closed, Contours{almostClosed});
    EXPECT_EQ(open, (SliceOneLayer::OpenPaths{{a[0], a[1], b[0], b[1]}, rival, headOn}));
}

TEST_F(LayerCut, ARingTornIntoHundredsOfPiecesIsPutTogetherAgain) {
    auto torn = kit::cylinder({0, 0, 0}, 20, 10, 600);
    int face = 0;
    std::erase_if(torn, [&](const kit::Triangle&) { return face++ % 7 == 0; });
    only(torn);
    expectRings(4, {pi * 400}, 0.2);
}

}  // namespace
