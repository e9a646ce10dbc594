#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/float_compare.h"
#include "foundation/text/encoding.h"
#include "foundation/text/split_join.h"

namespace qel {
namespace {

using Pieces = std::vector<std::string>;

TEST(FloatCompare, IsStrictAtTheTolerance) {
    EXPECT_TRUE(isSameFloat(1, 1.0005f, 3) && !less(1, 1.0005f, 3) && lessOrEqual(1.0005f, 1, 3));
    EXPECT_TRUE(!isSameFloat(1, 1.002f, 3) && less(1, 1.002f, 3) && !lessOrEqual(1.002f, 1, 3));
    EXPECT_FALSE(lessOrEqual(1, 2, 0));
    EXPECT_FALSE(lessOrEqual(NAN, 1, 3));
}

TEST(SplitJoin, DropsOnlyAnEmptyLastPiece) {
    for (const auto& [text, pieces] :
         {std::pair<std::string, Pieces>{"a,,b", {"a", "", "b"}}, {",a,", {"", "a"}}, {"a", {"a"}}, {",", {""}}}) {
        EXPECT_EQ(splitByString(text, ','), pieces);
        EXPECT_EQ(splitByRegex(text, ","), pieces);
    }
    EXPECT_EQ(splitByString("", ','), Pieces{});
    EXPECT_EQ(splitByRegex("", "x*"), Pieces{""});
    EXPECT_EQ(joinString(splitByRegex("a1b22c", "[0-9]+"), "-"), "a-b-c");
}

TEST(SplitJoin, ReplacesEveryMatchLiterallyButOneAtTheEnd) {
    EXPECT_EQ(replaceString("a\\b\\", "\\\\", "/"), "a/b");
    EXPECT_EQ(replaceString("\\a\\\\b", "\\\\", "/"), "/a//b");
    EXPECT_EQ(replaceString("x.y", ".", "$&"), "$&$&");
    EXPECT_EQ(replaceString("abc", "x", "-"), "abc");
}

TEST(Encoding, IsStrictUtf8) {
    const std::wstring wide{0xFEFF, L'a', 0, 0xE9, 0x5DE6, 0x10FFFF};
    EXPECT_EQ(toString(wide).size(), 3u + 1 + 1 + 2 + 3 + 4);
    EXPECT_EQ(toWString(toString(wide)), wide);
    for (const char* bad : {"\x80", "\xED\xA0\x80", "\xC0\xAF", "\xE5\xB7", "\xF4\x90\x80\x80"}) {
        EXPECT_THROW(toWString(bad), std::range_error);
    }
    for (const wchar_t bad : {0x110000, 0xD800}) EXPECT_THROW(toString({bad}), std::range_error);
}

TEST(Encoding, LocaleThatIsNotInstalledReadsAsC) {
    setenv("LC_ALL", "xx_YY.none", /*replace=*/1);
    EXPECT_EQ(localName(), "C");
    unsetenv("LC_ALL");
}

}  // namespace
}  // namespace qel
