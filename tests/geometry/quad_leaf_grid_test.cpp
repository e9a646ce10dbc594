#include "geometry/spatial/quad_leaf_grid.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// The tree reports its items as the base class; these know their number.
struct Numbered : QuadTreeIntDataBase {
    int number = 0;
};

TEST(QuadLeafGrid, ReportsWhatTheTreeReportsInTheTreesOrder) {
    std::mt19937 random(7);
    const auto below = [&](int n) { return static_cast<int>(random() % n); };
    QuadLeafGrid grid;
    // Bounds narrower than the leaves along an axis, where the tree halves single cells, and wide ones; odd widths.
    for (const int width : {1, 2, 5, 21, 64, 100, 1000, 77777}) {
        for (const int depth : {1, 3, 7}) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", depth " << depth);
            const int minX = below(2000) - 1000, minY = below(2000) - 1000;
            const int height = std::max(1, width / (1 + below(3)));
            const QuadTreeIntBox bounds{minX, minX + width - 1, minY, minY + height - 1};
            QuadTreeIntBase tree(bounds.minX, bounds.maxX, bounds.minY, bounds.maxY, static_cast<short>(depth));
            grid.reset(bounds, depth);
            const auto randomBox = [&] {
                // Some reach past the bounds; a few miss them.
                const int x = minX - 3 + below(width + 6), y = minY - 3 + below(height + 6);
                const int reach = 1 + std::max(width, height) / (1 + below(20));
                return QuadTreeIntBox{x, x + below(reach), y, y + below(reach)};
            };
            std::vector<Numbered> items(300);
            for (int i = 0; i < std::ssize(items); ++i) {
                items[i].number = i;
                const QuadTreeIntBox box = randomBox();
                ASSERT_EQ(grid.insert(i, box), tree.insert(&items[i], box.minX, box.maxX, box.minY, box.maxY));
            }
            for (int round = 0; round < 200; ++round) {
                const QuadTreeIntBox query = randomBox();
                tree.search(query.minX, query.maxX, query.minY, query.maxY);
                std::vector<int> expected;
                for (QuadTreeIntDataBase* item : tree.getSearched())
                    expected.push_back(static_cast<Numbered*>(item)->number);
                ASSERT_EQ(grid.search(query), expected);
            }
            tree.clearDataVector();
        }
    }
}

}  // namespace
