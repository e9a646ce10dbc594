#include <gmock/gmock.h>

#include "geometry/polygon/paths_contain_int.h"
#include "geometry/polygon/paths_containment.h"
#include "tests/kit/polygons.h"

namespace {

using namespace kit;
using testing::ElementsAre;

/// Fills a box with rectangles side by side, each filled in turn, in random orientation.
void addNestedRectangles(std::mt19937& random, const GridBox& room, int levels, GridRings& rings) {
    if (levels == 0) return;
    const int columns = 1 + int(random() % 3), rows = 1 + int(random() % 3);
    const int width = int(room.width()) / columns, height = int(room.height()) / rows;
    for (int cell = 0; cell < columns * rows; ++cell) {
        const int x = room.minX + cell % columns * width, y = room.minY + cell / columns * height;
        const GridBox box{x + 1, x + width - 1, y + 1, y + height - 1};
        rings.push_back(gridRectangle(box.minX, box.minY, box.maxX, box.maxY));
        if (random() % 2) std::ranges::reverse(rings.back());
        addNestedRectangles(random, box, levels - 1, rings);
    }
}

void expectNestedLikeTheBoxes(const RingNesting& nesting, const GridRings& rings) {
    std::vector<GridBox> boxes;
    for (const GridRing& ring : rings) boxes.push_back(GridBox::around(ring));
    std::vector<std::vector<int>> children(rings.size());
    for (int i = 0; i < int(rings.size()); ++i) {
        int parent = i, depth = 0;
        for (int j = 0; j < int(rings.size()); ++j) {
            if (j == i || !boxes[j].contains(boxes[i])) continue;
            if (depth++ == 0 || boxes[parent].contains(boxes[j])) parent = j;
        }
        ASSERT_EQ(nesting.parent[i], parent);
        ASSERT_EQ(nesting.depth[i], depth);
        if (parent != i) children[parent].push_back(i);
    }
    for (size_t i = 0; i < rings.size(); ++i)
        ASSERT_THAT(nesting.children[i], testing::UnorderedElementsAreArray(children[i]));
}

template <class Analyser, class Rings>
void expectNestsAndOrients(Analyser& analyser, Rings rings, const GridRings& shapes) {
    const Rings given = rings;
    analyser.determineContainment(rings, /*keep=*/true, /*useGiven=*/false, {});
    expectNestedLikeTheBoxes(analyser, shapes);
    ASSERT_EQ(rings, given);
    for (size_t i = 0; i < rings.size(); ++i) ASSERT_EQ(analyser.orientation[i], signedArea(Rings{rings[i]}) > 0);

    analyser.determineContainment(rings, /*keep=*/false, /*useGiven=*/false, {});
    for (size_t i = 0; i < rings.size(); ++i) {
        ASSERT_EQ(signedArea(Rings{rings[i]}) > 0, analyser.depth[i] % 2 == 0);
        ASSERT_EQ(analyser.orientation[i], analyser.depth[i] % 2 == 0);
    }
}

TEST(RingNesting, FindsTheInnermostContainerAmongFewRingsAndAmongMany) {
    PathsContainInt onGrid(10);
    PathsContainment inFloats;
    for (const size_t atLeast : {1, 40, 600, 1200}) {
        SCOPED_TRACE(atLeast);
        std::mt19937 random(atLeast);
        GridRings rings;
        for (int y = 0; rings.size() < atLeast; y += 2000)
            addNestedRectangles(random, {-1500, 1000, y, y + 2000}, 3, rings);
        std::ranges::shuffle(rings, random);
        expectNestsAndOrients(onGrid, rings, rings);
        expectNestsAndOrients(inFloats, toFloatRings(rings), rings);
    }
}

TEST(RingNesting, HandlesEqualBoxesNeighboursAndEmptyRings) {
    GridRings rings = {
        {{5, 0}, {10, 5}, {5, 10}, {0, 5}}, {}, gridRectangle(0, 0, 10, 10), gridRectangle(10, 0, 14, 10)};
    FloatRings floats = toFloatRings(rings);
    const std::vector<bool> given = {true, false, true, true};
    PathsContainInt onGrid(0);
    PathsContainment inFloats;
    onGrid.determineContainment(rings, /*keep=*/true, /*useGiven=*/true, given);
    inFloats.determineContainment(floats, /*keep=*/true, /*useGiven=*/true, given);
    for (const RingNesting* nesting : std::initializer_list<RingNesting*>{&onGrid, &inFloats}) {
        EXPECT_THAT(nesting->parent, ElementsAre(2, 1, 2, 3));
        EXPECT_EQ(nesting->orientation, given);
    }
    onGrid.determineContainment(rings);  // columns of no width, and more rings in each than it should hold
    EXPECT_THAT(onGrid.parent, ElementsAre(2, 1, 2, 3));
}

TEST(RingNesting, EachRetainMethodDropsItsRings) {
    // Concentric squares from the outside in, + for counter-clockwise; # marks the dropped ones, for methods 0 to 8.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"++", {".#", ".#", "..", ".#", "..", "#.", "#.", "##", ".."}},
        {"+-", {"..", "..", "..", "..", "..", "##", "##", "#.", ".#"}},
        {"--+", {".#.", "#..", "##.", "###", "...", "###", "###", "...", "..."}},
        {"++--", {".#.#", ".##.", "....", ".##.", "....", "#..#", "#..#", "###.", "...#"}},
    };
    for (const auto& [directions, expected] : cases) {
        GridRings rings;
        for (const char direction : directions) {
            const int inset = int(rings.size());
            rings.push_back(gridRectangle(inset, inset, 20 - inset, 20 - inset));
            if (direction == '-') std::ranges::reverse(rings.back());
        }
        PathsContainInt nesting(10);
        nesting.determineContainment(rings, /*keep=*/true, /*useGiven=*/false, {});
        for (int method = 0; method <= 8; ++method) {
            nesting.dropMarks.assign(rings.size(), false);
            nesting.mark(0, -1, PathBoolOpRetainMethod(method), 0, !nesting.orientation[0]);
            std::string marks;
            for (const bool dropped : nesting.dropMarks) marks += dropped ? '#' : '.';
            EXPECT_EQ(marks, expected[method]) << directions << " by method " << method;
        }
    }
}

}  // namespace
