#include "foundation/fast_hash.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <map>
#include <random>
#include <string>

TEST(FastHash, AgreesWithAMapThroughGrowthAndTooSmallResizes) {
    std::mt19937 random(1);
    FastHash<long long, int> table;
    std::map<long long, int> expected;
    const auto keyOf = [](int n) { return (n - 250) * 0x1'0000'0002LL; };
    for (int i = 0; i < 1000; ++i) {
        const long long key = keyOf(static_cast<int>(random() % 500));
        table.insert(key, expected[key] = i);
        if (i % 90 == 0) table.resize(i % 4);
    }
    const auto copy = table;
    table.reserve(0);
    EXPECT_EQ(copy.count(), std::ssize(expected));
    for (int n = 0; n < 500; ++n) {
        EXPECT_FALSE(table.contains(keyOf(n)));
        ASSERT_EQ(copy.contains(keyOf(n)), expected.contains(keyOf(n)));
        if (expected.contains(keyOf(n))) {
            EXPECT_EQ(copy.valueAt(copy.find(keyOf(n))), expected[keyOf(n)]);
        }
    }
}

TEST(FastHash, ProbesWrapAndTheTableDoublesAtHalfFull) {
    FastHash<int> set;
    EXPECT_EQ(set.insert(9), 9);
    EXPECT_EQ(set.insert(19), 0);
    EXPECT_EQ(set.insert(9), 9);
    EXPECT_EQ(set.insert(-2), 4294967294 % 10);
    EXPECT_EQ(set.insert(-1), set.kNoSlot);
    set.insert(1);
    set.insert(2);
    EXPECT_EQ(set.capacity(), 10);
    set.insert(3);
    EXPECT_EQ(set.capacity(), 20);
    EXPECT_EQ(set.count(), 6);
    EXPECT_THROW(set.resize(std::size_t{1} << 32), std::length_error);
    EXPECT_TRUE(set.contains(19));
}

TEST(FastHash, PointKeysCompareBitsAndIndexKeysWhatTheyName) {
    FastHash<FVector3D> points({FLT_MAX, FLT_MAX, FLT_MAX});
    EXPECT_NE(points.insert({0, 0, 0}), points.insert({-0.0f, 0, 0}));

    struct ByWord {
        const std::vector<std::string>* words;
        std::uint32_t hash(int i) const { return words->at(i).size(); }
        bool equal(int a, int b) const { return words->at(a) == words->at(b); }
    };
    const std::vector<std::string> words{"one", "two", "one"};
    FastHash<int, int, ByWord> last(-1, {&words});
    for (int i = 0; i < 3; ++i) last.insert(i, i);
    EXPECT_EQ(last.count(), 2);
    EXPECT_EQ(last.valueAt(last.find(0)), 2);
}
