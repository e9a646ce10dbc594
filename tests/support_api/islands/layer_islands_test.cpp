#include "tests/kit/layer_islands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Layer = std::vector<std::string>;  // rows of '#' lit, '+' a fifth lit, anything else dark

constexpr unsigned char kFifth = 51;

std::vector<unsigned char> greysOf(const Layer& layer) {
    std::vector<unsigned char> greys;
    for (const std::string& row : layer) {
        for (const char pixel : row) greys.push_back(pixel == '#' ? 255 : pixel == '+' ? kFifth : 0);
    }
    return greys;
}

/// The islands of a stack of layers of unit voxels, the lowest first, compared with `reference` when it is given.
std::vector<kit::Island> islandsOf(const std::vector<Layer>& layers, double limit,
                                   const std::vector<Layer>& reference = {}) {
    const int rows = static_cast<int>(layers[0].size()), columns = static_cast<int>(layers[0][0].size());
    kit::LayerIslands islands(columns, rows, /*voxel=*/1, limit);
    for (std::size_t layer = 0; layer < layers.size(); ++layer)
        islands.add(greysOf(layers[layer]),
                    reference.empty() ? std::vector<unsigned char>() : greysOf(reference[layer]));
    return islands.islands();
}

struct Case {
    const char* name;
    std::vector<Layer> layers;
    double limit;
    std::vector<kit::Island> expected;
};

TEST(LayerIslands, FollowsEachSpeckInMidAirUntilItJoinsThePlatform) {
    const std::vector<Layer> joinsLate = {{"#...."}, {"#..#."}, {"#..#."}, {"####."}};
    const std::vector<Layer> specksMeetFirst = {{"#......"}, {"#.#.#.."}, {"#.###.."}, {"#####.."}};
    const std::vector<Layer> specksMeetTheColumnTogether = {{"..#.."}, {"#.#.#"}, {"#####"}};
    const std::vector<Case> cases = {
        {"more than the limit before it joins",
         joinsLate,
         1.5,
         {{.layer = 1, .column = 3, .volume = 2, .joins = true}}},
        {"no more than the limit", joinsLate, 2, {}},
        {"specks that meet in mid-air add up",
         specksMeetFirst,
         4,
         {{.layer = 1, .column = 2, .volume = 5, .joins = true}}},
        {"and are harmless together when small enough", specksMeetFirst, 5, {}},
        {"specks that meet the column in one layer count alone", specksMeetTheColumnTogether, 1.5, {}},
        {"a speck that never joins, however small",
         {{"#.."}, {"#.#"}, {"#.."}},
         10,
         {{.layer = 1, .column = 2, .volume = 1}}},
        {"a corner joins within a layer", {{"#..", "...", "..."}, {"#..", ".#.", "..."}}, 0, {}},
        {"but not across layers",
         {{"#..", "...", "..."}, {"...", ".#.", "..."}},
         0,
         {{.layer = 1, .column = 1, .row = 1, .volume = 1}}},
        {"greys count as fractions",
         {{"#.."}, {"#.+"}, {"###"}},
         0.1,
         {{.layer = 1, .column = 2, .volume = 0.2, .joins = true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<kit::Island> found = islandsOf(c.layers, c.limit);
        ASSERT_EQ(found.size(), c.expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].layer, c.expected[i].layer);
            EXPECT_EQ(found[i].column, c.expected[i].column);
            EXPECT_EQ(found[i].row, c.expected[i].row);
            EXPECT_NEAR(found[i].volume, c.expected[i].volume, 1e-9);
            EXPECT_EQ(found[i].joins, c.expected[i].joins);
        }
    }
}

TEST(LayerIslands, TellsWhetherAnotherPrintHasTheSameIslandPixelForPixel) {
    const std::vector<Layer> print = {{"#...."}, {"#.#.#"}, {"#.#.#"}, {"#...#"}};
    struct Reference {
        const char* name;
        std::vector<Layer> layers;
        bool firstAsThere, secondAsThere;
    };
    const std::vector<Reference> references = {
        {"the same print", print, true, true},
        {"one pixel missing", {{"#...."}, {"#.#.#"}, {"#.#.#"}, {"#...."}}, true, false},
        {"one grey less", {{"#...."}, {"#.+.#"}, {"#.#.#"}, {"#...#"}}, false, true},
        {"the second missing; a pixel beside the first does not count",
         {{"#...."}, {"#.##."}, {"#.#.."}, {"#...."}},
         true,
         false},
    };
    for (const Reference& reference : references) {
        SCOPED_TRACE(reference.name);
        const std::vector<kit::Island> found = islandsOf(print, 0, reference.layers);
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0].column, 2);
        EXPECT_EQ(found[0].asInReference, reference.firstAsThere);
        EXPECT_EQ(found[1].asInReference, reference.secondAsThere);
    }
    EXPECT_FALSE(islandsOf(print, 0)[0].asInReference) << "with no reference there is nothing to match";
}

TEST(LayerIslands, RefusesALayerOfTheWrongSize) {
    kit::LayerIslands islands(4, 3, 1);
    EXPECT_THROW(islands.add(std::vector<unsigned char>(11)), std::invalid_argument);
    EXPECT_THROW(islands.add(std::vector<unsigned char>(12), std::vector<unsigned char>(11)), std::invalid_argument);
    EXPECT_THROW(kit::LayerIslands(0, 3, 1), std::invalid_argument);
}

}  // namespace
