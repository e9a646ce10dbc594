#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "foundation/mesh/vertex_elements.h"
#include "tests/kit/mesh_oracles.h"
#include "tests/kit/shared_pool.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

const kit::Triangles kBox = kit::box({1, 2, 3}, {2, 4, 6});

/// The box in three blocks of 5, 0 and 7 faces.
void fillSplit(VertexElements& store) {
    kit::fill(store, {kBox.begin(), kBox.begin() + 5});
    store.switchToNewElement();
    store.switchToNewElement();
    kit::fill(store, {kBox.begin() + 5, kBox.end()});
}

TEST(Store, WeldsSolidsToTheVertexCountOfTheirGenus) {
    constexpr double kPi = std::numbers::pi;
    const struct {
        kit::Triangles faces;
        int eulerNumber;
        double volume;
        FVector3D inside;
    } solids[] = {{kBox, 2, 6, {1.5, 3, 4}},
                  {kit::sphere({}, 3, 100), 2, 36 * kPi, {0, 1, 2}},
                  {kit::torus({}, 5, 1, 100), 0, 10 * kPi * kPi, {5, 0, 0}},
                  {kit::cylinder({}, 2, 3, 100), 2, 12 * kPi, {1, 0, 1}}};
    for (const auto& solid : solids) {
        VertexElements store;
        kit::fill(store, solid.faces);
        const kit::Triangles stored = kit::liveFaces(store);
        EXPECT_EQ(stored, solid.faces);
        EXPECT_EQ(store.getVertexCount(), solid.eulerNumber + stored.size() / 2);
        EXPECT_TRUE(kit::isClosed(stored));
        EXPECT_EQ(kit::openEdgeCount({stored.begin() + 1, stored.end()}), 3);
        EXPECT_NEAR(kit::volume(stored) / solid.volume, 1, 0.005);
        EXPECT_TRUE(kit::isInside(stored, solid.inside));
        EXPECT_FALSE(kit::isInside(stored, {2.5, 2.5, 0}));
    }
}

TEST(Store, WeldsBitForBitAndOnlyToVerticesThatAreStillThere) {
    VertexElements store;
    store.triangle({0, 0, 0}, {-0.0f, 0, 0}, {0, 0, 0});
    VertexElement& block = *store.getCurrentElement();
    EXPECT_THAT(block.indices, ElementsAre(0, 1, 0));

    store.offset({5, 0, 0});
    block.tryToInsertVertexOrig({0, 0, 0});
    block.tryToInsertVertexOrig({0, 0, 0});
    EXPECT_EQ(block.faceCount(), 1);
    block.clearMap();
    block.tryToInsertVertexOrig({0, 0, 0});
    EXPECT_THAT(block.indices, ElementsAre(0, 1, 0, 2, 2, 3));
}

TEST(Store, ALongRunWeldsOnThePoolAsCornerByCorner) {
    // Corners of a torus in a shuffled face order, many of whose points the block holds already, with each face
    // again and mirrored in z, so that -0.0 meets 0.0 on the middle ring, and first corners lie anywhere in the run.
    // Among them NaNs of two bit patterns, which weld only to their own.
    kit::Triangles faces = kit::torus({0, 0, 0}, 5, 2, 160);
    const auto held = static_cast<std::ptrdiff_t>(faces.size() / 4);
    for (std::ptrdiff_t i = 0; i < held; ++i) {
        faces.push_back(faces[i]);
        kit::Triangle& mirrored = faces.emplace_back(faces[i]);
        for (FVector3D& p : mirrored) p.z = -p.z;
    }
    std::shuffle(faces.begin() + held, faces.end(), std::mt19937(7));
    for (std::size_t face = held; face < faces.size(); face += 997) {
        const std::uint32_t payload = face % 2 == 0 ? 0x7fc00000u : 0x7fc00001u;
        faces[face][0] = {std::bit_cast<float>(payload), 1, 2};
    }
    std::vector<FVector3D> corners;
    for (const kit::Triangle& face : faces) corners.insert(corners.end(), face.begin(), face.end());
    const std::span<const FVector3D> before = std::span(corners).first(3 * held);
    const std::span<const FVector3D> run = std::span(corners).subspan(3 * held);
    ASSERT_GE(run.size(), WeldTable::kLeastForPool);

    // Each point is numbered when it first comes, by its bits.
    using Bits = std::array<std::uint32_t, 3>;
    const auto bitsOfPoint = [](const FVector3D& p) {
        return Bits{std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y),
                    std::bit_cast<std::uint32_t>(p.z)};
    };
    const auto bitsOf = [&](const std::vector<FVector3D>& points) {
        std::vector<Bits> bits(points.size());
        std::ranges::transform(points, bits.begin(), bitsOfPoint);
        return bits;
    };
    std::map<Bits, std::uint32_t> numbers;
    std::vector<FVector3D> vertices;
    std::vector<std::uint32_t> indices;
    for (const FVector3D& p : corners) {
        const auto [at, added] = numbers.try_emplace(bitsOfPoint(p), static_cast<std::uint32_t>(vertices.size()));
        if (added) vertices.push_back(p);
        indices.push_back(at->second);
    }
    const auto has = [&](auto test) { return std::ranges::any_of(vertices, test); };
    ASSERT_TRUE(has([](const FVector3D& p) { return p.z == 0 && std::signbit(p.z); }));
    ASSERT_TRUE(has([](const FVector3D& p) { return std::isnan(p.x); }));

    for (const int threads : {1, 2, 16}) {
        const kit::SharedPool pool(threads);
        VertexElement block(nullptr);
        block.insertCorners(before);
        block.insertCorners(run);
        EXPECT_EQ(bitsOf(block.vertices), bitsOf(vertices)) << threads << " threads";
        EXPECT_EQ(block.indices, indices) << threads << " threads";
        block.insertCorners(before);  // the table knows every vertex
        EXPECT_EQ(block.vertices.size(), vertices.size());
    }
}

TEST(Store, DropsNonFiniteFacesAndRefusesBadIndices) {
    VertexElements store;
    for (const float bad : {NAN, INFINITY, -INFINITY}) {
        for (int coordinate = 0; coordinate < 9; ++coordinate) {
            kit::Triangle face = kBox[0];
            face[coordinate / 3][coordinate % 3] = bad;
            store.triangle(face.data());
        }
    }
    EXPECT_EQ(store.size(), 0);

    const kit::Triangle damaged{{{}, {0, NAN, 0}, {}}};
    kit::fill(store, {damaged, kBox[1], damaged, damaged, kBox[2], damaged});
    EXPECT_THAT(kit::liveFaces(store), ElementsAre(kBox[1], kBox[2]));

    store.clear();
    const std::vector<FVector3D> points(kBox[0].begin(), kBox[0].end());
    EXPECT_THROW(store.setGeometry(points, {0, 1, 2, 0, 1, 3}), std::out_of_range);
    EXPECT_THROW(store.setGeometry(points, {0, 1, 2, 0}), std::out_of_range);
    EXPECT_THAT(kit::liveFaces(store), ElementsAre(kBox[0], kBox[0]));
}

TEST(Store, AFullBlockClosesAndTheNextFaceOpensAnother) {
    constexpr int kFullBlock = 2'777'778;
    VertexElements store;
    store.triangle(kBox[0].data());
    store.getCurrentElement()->indices.resize(3 * (kFullBlock - 1));
    kit::fill(store, {kBox[0], kBox[0]});
    ASSERT_EQ(store.size(), 2);
    EXPECT_EQ(store.elements()[0]->faceCount(), kFullBlock);
    EXPECT_TRUE(store.elements()[0]->closed);
    EXPECT_EQ(store.getVertexCount(), 6);
}

TEST(Store, TheCurrentBlockFollowsChangesOfTheList) {
    VertexElements store;
    fillSplit(store);
    auto last = store.popElement();
    EXPECT_EQ(store.removeEle(last.get()), nullptr);
    store.trimTailEmptyElement();
    ASSERT_EQ(store.size(), 1);
    const VertexElement* first = store.elements()[0].get();
    store.addElement(std::move(last));
    EXPECT_EQ(store.getCurrentElement(), first);
    EXPECT_EQ(kit::liveFaces(store), kBox);

    EXPECT_EQ(store.removeEle(first)->faceCount(), 5);
    EXPECT_EQ(store.getCurrentElement()->faceCount(), 7);
    store.clear();
    EXPECT_EQ(store.popElement(), nullptr);
    kit::fill(store, kBox);
    EXPECT_EQ(kit::liveFaces(store), kBox);
}

TEST(Store, EveryNumberingFindsTheSameFaceEvenWithAStalePhaseTable) {
    VertexElements store;
    store.genElesPhaseSize();
    fillSplit(store);
    EXPECT_EQ(store.firstIndexPosition(2), 15);
    for (int face = 0; face < 12; ++face) {
        SCOPED_TRACE(face);
        fIndex_t address;
        store.getFaceIdxByPhaseSize(face, address);
        EXPECT_EQ(address, (face < 5 ? fIndex_t{0, face} : fIndex_t{2, face - 5}));
        EXPECT_EQ(store.getTriBelEleIdx(face), address.element);
        EXPECT_EQ(store.getTriIdxByPhaseSize(address), face);

        kit::Triangles found(5);
        FVector3D normal;
        store.getVertexNormaFlag(address, found[0].data(), &normal, nullptr);
        store.getVertexNormaFlag(face, found[1].data(), nullptr, nullptr);
        store.getTriPntsByPhaseSize(face, found[2].data());
        for (int corner = 0; corner < 3; ++corner) {
            found[3][corner] = store.getVertex(store.getTriangle(face)[corner]);
            found[4][corner] = *store.getVertexFromIndex(3 * face + corner);
            EXPECT_EQ(*store.getNormalFromIndex(3 * face + corner), normal);
        }
        EXPECT_THAT(found, testing::Each(kBox[face]));
        EXPECT_TRUE(kit::isInside(kBox, (kBox[face][0] + kBox[face][1] + kBox[face][2]) / 3 - normal * 0.1f));
    }
}

TEST(Store, BadNumbersChangeNothing) {
    VertexElements store;
    fillSplit(store);
    kit::Triangle corners{};
    for (const fIndex_t bad : {fIndex_t{-1, 0}, {3, 0}, {1, 0}, {0, -1}, {0, 5}}) {
        store.setFIdxStatus(bad, VertexElement::Deleted);
        EXPECT_THROW(store.getFlag(bad), std::out_of_range);
        EXPECT_THROW(store.getVertexNormaFlag(bad, corners.data(), nullptr, nullptr), std::out_of_range);
        EXPECT_THROW(store.getTriIdxByPhaseSize(bad), std::out_of_range);
    }
    for (const int bad : {-1, 12}) {
        fIndex_t address{7, 7};
        EXPECT_FALSE(store.getTriIdx(bad, address));
        EXPECT_THROW(store.getFaceIdxByPhaseSize(bad, address), std::out_of_range);
        EXPECT_EQ(address, (fIndex_t{7, 7}));
        store.getVertexNormaFlag(bad, corners.data(), nullptr, nullptr);
        EXPECT_THROW(store.getTriPntsByPhaseSize(bad, corners.data()), std::out_of_range);
        EXPECT_THROW(store.getTriangle(bad), std::out_of_range);
        EXPECT_THROW(store.getVertex(3 * bad), std::out_of_range);
        EXPECT_EQ(store.getVertexFromIndex(3 * bad), nullptr);
        EXPECT_EQ(store.getNormalFromIndex(3 * bad), nullptr);
    }
    EXPECT_EQ(corners, kit::Triangle{});
    EXPECT_EQ(kit::liveFaces(store), kBox);
}

TEST(Store, DeletedFacesKeepTheirPlaceAndReversalKeepsTheStatus) {
    VertexElements store;
    fillSplit(store);
    store.setFIdxStatus({2, 1}, VertexElement::IdxStatus(17));
    store.setFIdxStatus({2, 1}, VertexElement::Reversed);
    EXPECT_EQ(store.getFlag({2, 1}), 1);
    EXPECT_EQ(store.triangleSize(), 12);
    EXPECT_EQ(store.getVertexIndexCount(VertexElement::Deleted), 3);
    EXPECT_EQ(store.getVertexIndexCount(VertexElement::Live), 33);
    EXPECT_EQ(store.getVertexIndexCount(VertexElement::AnyStatus), 36);
    kit::Triangle corners;
    store.getTriPntsByPhaseSize(6, corners.data());
    EXPECT_THAT(corners, ElementsAre(kBox[6][2], kBox[6][1], kBox[6][0]));
}

TEST(Store, ShellsFollowTheParentTable) {
    VertexElements store;
    fillSplit(store);
    std::vector<fIndex_t> members(1);
    store.getShellByTriIdx(0, members);
    EXPECT_TRUE(members.empty());

    store.initParent();  // without a phase table, which once left the parent table empty
    ASSERT_EQ(store.getParent().size(), 12);
    for (int face = 0; face < 9; ++face) store.getParent()[face] = face + 3;
    EXPECT_EQ(store.getParent(0), 9);
    EXPECT_EQ(store.getParent()[3], 9);
    std::vector<int> roots;
    store.getAllShells(roots);
    EXPECT_THAT(roots, ElementsAre(9, 10, 11));
    store.getShellByTriIdx(4, members);
    EXPECT_THAT(members, ElementsAre(fIndex_t{0, 1}, fIndex_t{0, 4}, fIndex_t{2, 2}, fIndex_t{2, 5}));
    store.getParent()[11] = 1;  // 1 -> 10 -> 11 -> 1, and 9 leads into that circle
    store.getParent()[9] = 10;
    store.getParent()[10] = 11;
    EXPECT_THROW(store.getParent(1), std::runtime_error);
    store.clearPhaseParent();
    EXPECT_THROW(store.getParent(0), std::out_of_range);
}

/// Turns y into z, then moves by (10, 20, 30).
FMatrix4x4 turnAndShift() {
    FMatrix4x4 matrix;
    matrix.translate(10, 20, 30);
    matrix.rotate(90, 1, 0, 0);
    return matrix;
}

TEST(StoreMeasures, CountUsedVerticesAndMostlyIgnoreTheTranslation) {
    VertexElements store;
    BoundBox box(FVector3D{});
    EXPECT_EQ(store.calculateModelSize(box.min, box.max).x, -INFINITY);
    EXPECT_EQ(box, BoundBox());
    EXPECT_EQ(store.recaculateZPosition({}, 1, 1, 1), FLT_MAX);

    fillSplit(store);
    store.getCurrentElement()->vertices.emplace_back(-7, -8, -9);
    EXPECT_EQ(store.caculateModelSize(nullptr, nullptr), FVector3D(1, 2, 3));
    const FMatrix4x4 matrix = turnAndShift();
    store.caculateModelSize(matrix, &box.min, &box.max);
    EXPECT_EQ(box, BoundBox({1, -6, 2}, {2, -3, 4}));
    EXPECT_EQ(store.calculateModelSize(&matrix.m[0][0], box.min, box.max), FVector3D(1, 3, 2));
    EXPECT_EQ(store.caculateSupZMin({}), -9);
    EXPECT_EQ(store.caculateSupZMin(matrix), -8);
    EXPECT_EQ(store.recaculateZPosition(matrix, 99), 32);
    EXPECT_EQ(store.recaculateZPosition(matrix, 1, -2, 1), 22);
}

TEST(StoreMeasures, LowestPointsAreTheSameInOneBlockOrMany) {
    for (const bool split : {false, true}) {
        VertexElements store;
        split ? fillSplit(store) : kit::fill(store, kBox);
        std::vector<FVector3D> lowest{{9, 9, 9}};
        store.gatherLowestPnts(lowest);
        EXPECT_THAT(lowest, UnorderedElementsAre(FVector3D(9, 9, 9), FVector3D(1, 2, 3), FVector3D(2, 2, 3),
                                                 FVector3D(1, 4, 3), FVector3D(2, 4, 3)));
    }
}

TEST(StoreTransforms, MoveTheBoxWhereExpectedAndKeepItFacingOutwards) {
    using Store = VertexElements;
    static const auto kQuarterAboutX = DQuaternion::fromAxisAndAngle({1, 0, 0}, 90);
    static const auto kHalfAboutX = DQuaternion::fromAxisAndAngle({1, 0, 0}, 180);
    const struct {
        const char* name = nullptr;
        void (*apply)(Store&) = nullptr;
        FVector3D min, max;
        double volume = 6;
    } cases[] = {
        {"offset",
         [](Store& s) {
             s.offset({1, 1, 1});
         },
         {2, 3, 4},
         {3, 5, 7}},
        {"lower", [](Store& s) { s.calulateModelSizeAndAdjustZ(3); }, {1, 2, 0}, {2, 4, 3}},
        {"mirror", [](Store& s) { s.mirror(1); }, {1, -4, 3}, {2, -2, 6}},
        {"no mirror", [](Store& s) { s.mirror(3); }, {1, 2, 3}, {2, 4, 6}},
        {"x to z", [](Store& s) { s.change_X_to_Z(); }, {2, 3, 1}, {4, 6, 2}},
        {"z to x", [](Store& s) { s.rev_change_X_to_Z(); }, {3, 1, 2}, {6, 2, 4}},
        {"y to z", [](Store& s) { s.change_Y_to_Z(); }, {3, 1, 2}, {6, 2, 4}},
        {"z to y", [](Store& s) { s.rev_change_Y_to_Z(); }, {2, 3, 1}, {4, 6, 2}},
        {"matrix", [](Store& s) { s.applyMatrix(turnAndShift()); }, {1, -6, 2}, {2, -3, 4}},
        {"matrix into itself", [](Store& s) { s.applyMatrix(turnAndShift(), &s); }, {1, -6, 2}, {2, -3, 4}},
        {"about z", [](Store& s) { s.applyZRot(std::numbers::pi / 2); }, {-4, 1, 3}, {-2, 2, 6}},
        {"quaternion", [](Store& s) { s.applyQuaternion(kQuarterAboutX); }, {1, -6, 2}, {2, -3, 4}},
        {"keep z", [](Store& s) { s.applyQuaternionKeepZ(kHalfAboutX); }, {1, -4, 3}, {2, -2, 6}, -6},
    };
    for (const auto& [name, apply, min, max, volume] : cases) {
        SCOPED_TRACE(name);
        Store store;
        fillSplit(store);
        apply(store);
        const kit::Triangles faces = kit::liveFaces(store);
        EXPECT_LT(kit::bounds(faces).min.distanceToPoint(min) + kit::bounds(faces).max.distanceToPoint(max), 1e-5);
        EXPECT_NEAR(kit::volume(faces), volume, 1e-4);
    }
}

TEST(StoreTransforms, AMatrixIntoAnotherStoreReplacesItsContent) {
    VertexElements source;
    VertexElements copy;
    fillSplit(source);
    source.setFIdxStatus({2, 0}, VertexElement::Deleted);
    const kit::Triangles before = kit::liveFaces(source);
    kit::fill(copy, kit::sphere({}, 1, 8));
    source.applyMatrix(turnAndShift(), &copy);
    EXPECT_EQ(kit::liveFaces(source), before);
    EXPECT_EQ(kit::liveFaces(copy), kit::rotated(before, {1, 0, 0}, 90));
    source.applyMatrix({}, &copy);
    EXPECT_EQ(kit::liveFaces(copy), before);
}

}  // namespace
