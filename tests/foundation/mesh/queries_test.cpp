#include <gmock/gmock.h>

#include <algorithm>
#include <cfloat>
#include <numeric>
#include <random>
#include <thread>
#include <tuple>

#include "foundation/mesh/level_grid.h"
#include "foundation/mesh/vertex_element_travel.h"
#include "foundation/mesh/vertex_elements.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shared_pool.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Model final : MeshOwner {
    Model() { store.setOwner(this); }
    RWMutex& meshLock() const override { return mutex; }

    mutable RWMutex mutex;
    VertexElements store;
};

/// Faces of very different sizes round the origin, on a 0.01 lattice so that they end on cell borders; some flat, a few
/// far away or huge, every seventh deleted, in three blocks.
void fillSoup(VertexElements& store) {
    std::mt19937 random(7);
    const auto within = [&](int steps) { return std::uniform_int_distribution(-steps, steps)(random); };
    for (int face = 0; face < 2000; ++face) {
        if (face == 1800 || face == 1900) store.switchToNewElement();
        const DVector3D centre(within(500), within(500), within(500));
        const int reach = 1 << (face % 10);
        const double unit = face % 101 == 0 ? 1e30 : face % 103 == 0 ? 1e5 : 0.01;
        kit::Triangle corners;
        for (FVector3D& corner : corners) {
            corner = FVector3D((centre + DVector3D(within(reach), within(reach), within(reach))) * unit);
        }
        store.triangle(corners.data());
    }
    store.triangle({-FLT_MAX, -FLT_MAX, -FLT_MAX}, {FLT_MAX, 0, FLT_MAX}, {0, FLT_MAX, 0});
    for (int face = 0; face < 2000; face += 7) {
        fIndex_t address;
        store.getTriIdx(face, address);
        store.setFIdxStatus(address, VertexElement::Deleted);
    }
}

kit::Triangle faceOf(const VertexElements& store, int face) {
    kit::Triangle corners;
    store.getTriPntsByPhaseSize(face, corners.data());
    return corners;
}

std::vector<int> bruteForce(const VertexElements& store, const BoundBox& box) {
    std::vector<int> hits;
    int number = 0;
    for (const auto& block : store.elements()) {
        for (int face = 0; face < block->faceCount(); ++face, ++number) {
            BoundBox bounds;
            for (const FVector3D& corner : block->corners(face)) bounds.combine(corner);
            if (!block->isDeleted(face) && bounds.overlap(box)) hits.push_back(number);
        }
    }
    return hits;
}

BoundBox plane(int axis, float height) {
    BoundBox slab({-FLT_MAX, -FLT_MAX, -FLT_MAX}, {FLT_MAX, FLT_MAX, FLT_MAX});
    slab.min[axis] = slab.max[axis] = height;
    return slab;
}

/// The sorted global numbers of the faces that `step` yields; each must come with its own corners and winding.
template <class Step>
std::vector<int> hitsOf(const VertexForEach& front, Step step) {
    std::vector<int> hits;
    const auto it = front.begin();
    for (kit::Triangle corners; step(*it, corners);) {
        fIndex_t address;
        it->getCurrentFaceIdx(address);
        hits.push_back(front.store().getTriIdx(address));
        const auto [a, b, c] = faceOf(front.store(), hits.back());
        EXPECT_TRUE(corners == (kit::Triangle{a, b, c}) || corners == (kit::Triangle{b, c, a}) ||
                    corners == (kit::Triangle{c, a, b}));
    }
    std::ranges::sort(hits);
    return hits;
}

std::vector<int> hitsAt(const VertexForEach& front, int axis, float height) {
    return hitsOf(front, [=](VertexElementIterator& it, kit::Triangle& p) {
        if (!it.getSliceVertexNormaFlagTravel(height, p.data(), nullptr, nullptr)) return false;
        EXPECT_EQ(p[1][axis],
                  std::clamp(p[1][axis], std::min(p[0][axis], p[2][axis]), std::max(p[0][axis], p[2][axis])));
        return true;
    });
}

template <class Point>
std::vector<int> hitsIn(const VertexForEach& front, const Point& min, const Point& max) {
    const Point range[] = {min, max};
    return hitsOf(front, [&](VertexElementIterator& it, kit::Triangle& corners) {
        return it.getSliceVertexNormaFlagXYTravel(range, corners.data(), nullptr, nullptr);
    });
}

template <class Work>
void onEightThreads(Work work) {
    constexpr int kThreads = 8;
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) threads.emplace_back(work, thread);
}

TEST(HeightQuery, EqualsBruteForceWhileOtherThreadsBuildAndQuery) {
    Model model;
    fillSoup(model.store);
    const VertexElements& store = model.store;
    store.forEach().preProcessSlice(0, 0.01);
    const auto shared = store.newPreProcessSlice(2, 0.01);
    onEightThreads([&](int thread) {
        constexpr double kBucketHeights[] = {0.01, 0.01, 0.01, 0.3, 1e-12, 1e35, 0, -1};
        const int axis = thread % 3;
        const auto own = store.newPreProcessSlice(axis, kBucketHeights[thread]);
        for (int face = thread; face < 2000; face += 24) {
            for (const FVector3D& corner : faceOf(store, face)) {
                const float between = corner.z + 0.003f;
                ASSERT_EQ(hitsAt(*own, axis, corner[axis]), bruteForce(store, plane(axis, corner[axis])));
                ASSERT_EQ(hitsAt(*shared, 2, between), bruteForce(store, plane(2, between)));
            }
        }
    });
}

TEST(CellOrder, IsTheStableOrderOfLevelColumnAndRowOnAnyPool) {
    // Few distinct cells among many, so that equal ones must keep their order; far more than one task sorts.
    std::mt19937 random(3);
    std::vector<GridCell> cells(300'000);
    for (GridCell& cell : cells) {
        const auto within = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
        cell = {within(0, 3), within(-40, 40), within(-1000, 1000) * within(0, 1)};
    }
    std::vector<int> expected(cells.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::ranges::stable_sort(expected, {},
                             [&](int i) { return std::tuple(cells[i].level, cells[i].column, cells[i].row); });

    for (const int threads : {1, 2, 16}) {
        const kit::SharedPool pool(threads);
        EXPECT_EQ(orderByCell(cells), expected) << threads << " threads";
    }
}

TEST(HeightQuery, FindsFacesAtBothEndsWhateverTheRounding) {
    // Among them 4.02 to 4.04, whose top rounds into a bucket two away from its midpoint. Enough for a parallel build.
    const kit::SharedPool pool(4);
    constexpr int kHalf = 20'000;
    const auto heightOf = [](int step) { return static_cast<float>((step - kHalf) * 0.01); };
    VertexElements store;
    for (int i = 0; i < 2 * kHalf; ++i)
        store.triangle({0, 0, heightOf(i)}, {1, 0, heightOf(i)}, {0, 0, heightOf(i + 2)});
    const auto front = store.newPreProcessSlice(2, 0.01);
    for (int i = 2; i < 2 * kHalf; ++i) ASSERT_EQ(hitsAt(*front, 2, heightOf(i)), (std::vector{i - 2, i - 1, i}));
}

TEST(HeightQuery, OnlyTheBlocksOwnTablesRotateItsWords) {
    const kit::Triangle face{{{0, 0, 0}, {1, 0, 2}, {0, 1, 1}}};
    const kit::Triangle middleSecond{face[1], face[2], face[0]};
    VertexElements store;
    store.triangle(face.data());
    const auto older = store.newPreProcessSlice(2, 0.01);
    EXPECT_EQ(faceOf(store, 0), face);
    store.forEach().preProcessSlice(2, 0.01);
    EXPECT_EQ(faceOf(store, 0), middleSecond);

    store.forEach().preProcessSlice(1, 0.01);
    kit::Triangle corners;
    FVector3D normal;
    ASSERT_TRUE(older->begin()->getSliceVertexNormaFlagTravel(2, corners.data(), &normal, nullptr));
    EXPECT_EQ(corners, middleSecond);
    EXPECT_EQ(normal, FVector3D::normal(face[0], face[1], face[2]));
    EXPECT_THROW(store.newPreProcessSlice(3, 0.01), std::out_of_range);
}

TEST(BoxQuery, EqualsBruteForceOnEightThreads) {
    VertexElements store;
    fillSoup(store);
    const std::array fronts{store.newPreProcessSliceXY(0.01), store.newPreProcessSliceXY(0.5),
                            store.newPreProcessSliceXY(1e-9)};
    onEightThreads([&](int thread) {
        const VertexForEach& front = *fronts[thread % 3];
        for (int face = thread; face < 2000; face += 24) {
            const kit::Triangle corners = faceOf(store, face);
            for (BoundBox box :
                 {BoundBox(corners[0]), BoundBox(corners[1], corners[2]), plane(face % 2, corners[0].x)}) {
                ASSERT_EQ(hitsIn(front, box.min, box.max), bruteForce(store, box));
                box.min.z = -FLT_MAX;
                box.max.z = FLT_MAX;
                ASSERT_EQ(hitsIn(front, FVector2D(box.min), FVector2D(box.max)), bruteForce(store, box));
            }
        }
    });
}

TEST(Queries, CollectAllBlocksInOneCall) {
    VertexElements store;
    for (int block = 0; block < 2; ++block) {
        store.switchToNewElement();
        store.triangle({0, 0, 0}, {1, 0, 1}, {0, 1, 2});
    }
    std::vector<FVector3D> points;
    EXPECT_FALSE(
        store.newPreProcessSlice(2, 0.01)->begin()->getSliceVertexNormaFlagTravel(0.5, nullptr, nullptr, &points));
    EXPECT_THAT(points, ElementsAre(FVector3D(), FVector3D(0, 1, 2), FVector3D(), FVector3D(0, 1, 2)));
    const FVector2D point[] = {{1, 1}, {1, 1}};
    EXPECT_FALSE(
        store.newPreProcessSliceXY(1)->begin()->getSliceVertexNormaFlagXYTravel(point, nullptr, nullptr, &points));
    EXPECT_EQ(points.size(), 4 + 6);
}

TEST(Queries, OwnTablesAnswerUntilDroppedAndSurviveAShortenedBlock) {
    VertexElements store;
    kit::fill(store, kit::box({0, 0, 0}, {1, 1, 1}));
    VertexForEach& front = store.forEach();
    const auto hitCounts = [&] {
        return std::pair<int, int>(hitsAt(front, 2, 0.5).size(),
                                   hitsIn(front, FVector2D(-9, -9), FVector2D(9, 9)).size());
    };
    EXPECT_EQ(hitCounts(), std::pair(0, 0));
    front.preProcessSlice(2, 0.01);
    front.preProcessSliceXY(1);
    EXPECT_TRUE(front.isPreProcessSlicedXY());
    EXPECT_EQ(hitCounts(), std::pair(8, 12));
    store.getCurrentElement()->indices.resize(3 * 10);
    EXPECT_EQ(hitCounts(), std::pair(6, 10));
    store.applyZRot(0);
    EXPECT_FALSE(front.isPreProcessSlicedXY());
    EXPECT_EQ(hitCounts(), std::pair(0, 0));
}

TEST(Queries, SteppingOnByHandLeavesOutTheOpenBucketOrCell) {
    // Two small faces in neighbouring buckets and columns, which meet at x = z = 1.
    VertexElements store;
    store.triangle({0.5f, 0, 0.5f}, {1, 0, 1}, {1, 0.5f, 1});
    store.triangle({1, 0, 1}, {1.5f, 0, 1.5f}, {1, 0.5f, 1});
    store.forEach().preProcessSlice(2, 1);
    store.forEach().preProcessSliceXY(1);
    const VertexElementTravel& travel = store.elements().front()->travel();
    for (const int steps : {1, 2}) {
        const auto it = store.forEach().begin();
        travel.setSliceAxialCoordinate(it.get(), 1);
        travel.setSliceAxialCoordinateXY(it.get(), {1, 0}, {1, 1}, -FLT_MAX, FLT_MAX);
        for (int step = 0; step < steps; ++step) {
            travel.searchForNearSlicerArea(it.get());
            travel.searchForNearSlicerAreaXY(it.get());
        }
        int atHeight = -1, inBox = -1;
        travel.getSliceAxialHitVertexNormalTravel(it.get(), atHeight, nullptr, nullptr, nullptr);
        travel.getSliceAxialHitVertexNormalXYTravel(it.get(), inBox, nullptr, nullptr, nullptr);
        EXPECT_EQ(atHeight, 3 * (steps - 1));
        EXPECT_EQ(inBox, 3 * (steps - 1));
    }

    // After its last bucket the height query keeps what it has, and then goes round its buckets again. A face on a
    // coarser level does not come into it.
    store.triangle({0, 0, -10}, {1, 0, 10}, {0, 1, 0});
    store.forEach().preProcessSlice(2, 1);
    for (const auto& [steps, hit] : {std::pair(3, 1), {4, 0}, {5, 1}}) {
        const auto it = store.forEach().begin();
        travel.setSliceAxialCoordinate(it.get(), 1);
        for (int step = 0; step < steps; ++step) travel.searchForNearSlicerArea(it.get());
        int atHeight = -1;
        travel.getSliceAxialHitVertexNormalTravel(it.get(), atHeight, nullptr, nullptr, nullptr);
        EXPECT_EQ(atHeight, 3 * hit) << steps << " steps";
    }
}

TEST(FaceWalk, ReturnsEveryFaceWithItsStatusAndSkipsExcludedBlocks) {
    VertexElements store;
    EXPECT_FALSE(store.forEach().begin()->checkValid());
    fillSoup(store);
    const auto faces = store.forEach().begin();
    const auto flat = store.forEach().begin();
    const auto points = store.forEach().begin();
    int face = 0;
    int status = 0;
    for (kit::Triangle corners; faces->getVertexNormaFlagTravel(corners.data(), nullptr, &status); ++face) {
        ASSERT_EQ(corners, faceOf(store, face));
        ASSERT_EQ(status, face % 7 == 0);
        FVector2D xy[3];
        ASSERT_TRUE(flat->getVextexXYTravel(xy));
        for (int i = 0; i < 3; ++i) {
            FVector3D point;
            ASSERT_TRUE(points->getVertexTravel(point) && point == corners[i] && xy[i] == FVector2D(point));
        }
    }
    EXPECT_EQ(face, 2001);

    const auto blocks = store.forEach().begin();
    for (const auto& [start, count] : {std::pair(0, 0), {-1, 1}, {2, 2}, {1, INT_MAX}}) {
        EXPECT_THROW(blocks->setElementInvalid(start, count), std::out_of_range);
    }
    blocks->setElementInvalid(0, 1);
    std::vector<int> sizes;
    for (VertexElement* block = nullptr; blocks->getElementTravel(block);) sizes.push_back(block->faceCount());
    EXPECT_THAT(sizes, ElementsAre(100, 101));
}

TEST(FaceWalk, HoldsTheModelLockAndRefusesAStoreThatHasGrown) {
    Model model;
    kit::fill(model.store, kit::box({0, 0, 0}, {1, 1, 1}));
    const auto front = model.store.newPreProcessSlice(2, 0.01);
    model.store.offset({0, 0, 1});
    {
        const auto it = front->begin();
        EXPECT_TRUE(model.mutex.readLockFlag());
    }
    EXPECT_THAT(hitsAt(*front, 2, 0.5), IsEmpty());

    model.store.triangle({}, {}, {});
    EXPECT_THAT([&] { front->begin(); }, testing::ThrowsMessage<std::runtime_error>(
                                             "Model VertexForEach::IteratorSharedPtr is not unavailable"));
    EXPECT_FALSE(model.mutex.readLockFlag());
}

}  // namespace
