#include "geometry/spatial/quad_tree.h"

#include <gmock/gmock.h>

#include <climits>
#include <random>

namespace {

using testing::ElementsAre;

template <class Base>
struct Counted : Base {
    explicit Counted(int& counter) : deaths(counter) {}
    ~Counted() override { ++deaths; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    int& deaths;
};

TEST(QuadTree, ReportsExactlyTheItemsThatShareALeafWithTheQuery) {
    // The leaves are squares of 8 x 8.
    QuadTreeBase floats(BoundBox2D(-32, 32, -32, 32), 4);
    QuadTreeIntBase ints(-32, 31, -32, 31, 4);
    std::mt19937 random(1);
    const auto randomBox = [&] {
        const int x = static_cast<int>(random() % 90) - 50, y = static_cast<int>(random() % 90) - 50;
        return QuadTreeIntBox{x, x + static_cast<int>(random() % 20), y, y + static_cast<int>(random() % 20)};
    };
    const auto asFloats = [](const QuadTreeIntBox& b) { return BoundBox2D(b.minX, b.maxX, b.minY, b.maxY); };
    const auto shareLeaf = [](const QuadTreeIntBox& a, const QuadTreeIntBox& b, int leafSpan) {
        for (int x = -32; x < 32; x += 8) {
            for (int y = -32; y < 32; y += 8) {
                const QuadTreeIntBox leaf{x, x + leafSpan, y, y + leafSpan};
                if (leaf.overlap(a) && leaf.overlap(b)) return true;
            }
        }
        return false;
    };
    struct Item : QuadTreeDataBase, QuadTreeIntDataBase {
        QuadTreeIntBox box;
    };
    std::vector<Item> items(100);
    for (Item& item : items) {
        const QuadTreeIntBox box = item.box = randomBox();
        EXPECT_EQ(floats.insert(&item, asFloats(box)), shareLeaf(box, box, 8));
        ints.insert(&item, box.minX, box.maxX, box.minY, box.maxY);
    }
    for (int round = 0; round < 100; ++round) {
        const QuadTreeIntBox query = randomBox();
        floats.search(asFloats(query));
        ints.search(query.minX, query.maxX, query.minY, query.maxY);
        for (Item& item : items) {
            EXPECT_EQ(std::ranges::count(floats.getSearched(), &item), shareLeaf(item.box, query, 8));
            EXPECT_EQ(std::ranges::count(ints.getSearched(), &item), shareLeaf(item.box, query, 7));
        }
    }
    floats.clearDataVector();
    ints.clearDataVector();
}

TEST(QuadTree, ReportsInQuadrantOrderUntilTheHookStops) {
    struct StoppingTree : QuadTreeIntBase {
        using QuadTreeIntBase::QuadTreeIntBase;
        void process(QuadTreeIntDataBase* item) override {
            if (item == wanted) endSearch();
        }
        QuadTreeIntDataBase* wanted = nullptr;
    } tree(INT_MIN, INT_MAX, INT_MIN, INT_MAX, 7);
    const auto at = [&](int x, int y) {
        auto* item = new QuadTreeIntDataBase;
        tree.insert(item, x, x, y, y);
        return item;
    };
    auto *lowerRight = at(INT_MAX, -5), *upperRight = at(5, 5), *twin = at(5, 5), *lowerLeft = at(-5, -5),
         *upperLeft = at(-5, 5);

    tree.wanted = upperRight;
    tree.search(-9, INT_MAX, -9, 9);
    EXPECT_TRUE(tree.getSearchEnded());
    EXPECT_THAT(tree.getSearched(), ElementsAre(upperLeft, upperRight));
    tree.wanted = nullptr;
    tree.search(-9, INT_MAX, -9, 9);
    EXPECT_THAT(tree.getSearched(), ElementsAre(upperLeft, upperRight, twin, lowerLeft, lowerRight));
}

TEST(QuadTree, DeletesEachItemOnceUnlessItWasHandedBack) {
    const BoundBox2D all(0, 8, 0, 8);
    int deaths = 0;
    Counted<QuadTreeDataBase> borrowed(deaths);
    {
        QuadTreeBase tree(all, 3);
        tree.insert(&borrowed, all);
        tree.search(all);
        tree.clearDataVector();
        tree.insert(&borrowed, all);  // still marked by the search
        tree.search(all);
        EXPECT_THAT(tree.getSearched(), ElementsAre(&borrowed));
        tree.build();

        tree.insert(new Counted<QuadTreeDataBase>(deaths), all);
        tree.search(all);
        tree.clearDataMemory();
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(tree.getSearched().empty());
        tree.insert(new Counted<QuadTreeDataBase>(deaths), all);
    }
    EXPECT_EQ(deaths, 2);
}

}  // namespace
