#include "geometry/spatial/near_pairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

TEST(NearPairs, FindsEveryPairThatMeetsOnceLowerIndexFirst) {
    std::mt19937 random(11);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    // Mostly small boxes, with a few far longer than most, which the cells do not hold; cells finer and coarser than
    // the boxes.
    for (const double finestCell : {0.001, 1.0, 50.0}) {
        for (const int count : {0, 1, 2, 40, 400}) {
            SCOPED_TRACE(testing::Message() << count << " boxes, cells at least " << finestCell);
            std::vector<Extent2D> boxes;
            for (int k = 0; k < count; ++k) {
                const double x = uniform(-30, 30), y = uniform(-30, 30);
                const double reach = k % 17 == 0 ? uniform(10, 60) : uniform(0, 2);
                boxes.push_back({x, x + reach * uniform(0, 1), y, y + reach * uniform(0, 1)});
            }
            // Boxes that only touch, along a side and at a corner, meet.
            if (count >= 40) {
                boxes[1] = {boxes[0].highX, boxes[0].highX + 1, boxes[0].lowY, boxes[0].lowY + 0.5};
                boxes[2] = {boxes[0].lowX - 1, boxes[0].lowX, boxes[0].highY, boxes[0].highY + 1};
            }
            std::set<std::pair<std::size_t, std::size_t>> found;
            for (const auto& pair : nearPairs(boxes, finestCell)) {
                ASSERT_LT(pair.first, pair.second);
                ASSERT_LT(pair.second, boxes.size());
                ASSERT_TRUE(found.insert(pair).second) << "listed twice: " << pair.first << ", " << pair.second;
            }
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                    if (boxes[i].meets(boxes[j])) {
                        EXPECT_TRUE(found.contains({i, j})) << i << ", " << j;
                    }
                }
            }
        }
    }
}

}  // namespace
