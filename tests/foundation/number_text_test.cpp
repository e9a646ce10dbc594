#include "foundation/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/numeric_cast.h"

namespace {

TEST(NumberText, PrintsLikePrintfInTheCLocale) {
    EXPECT_EQ(fixedText(0.05), "0.050000");
    EXPECT_EQ(fixedText(-1e308, 2).size(), 313u);
    EXPECT_EQ(significantText(1234567.0), "1.23457e+06");
    EXPECT_EQ(significantText(0.5), "0.5");
}

TEST(NumberText, TakesNumbersOneAfterTheOther) {
    std::string_view text = " +1.5\t-2e1 1e60 -1e-60 x";
    for (const float expected : {1.5f, -20.f, INFINITY, 0.f}) EXPECT_EQ(takeNumber<float>(text), expected);
    EXPECT_FALSE(takeNumber<float>(text));
    EXPECT_EQ(text, " x");
    for (const char* none : {"", " ", "+", "+-1", ","}) EXPECT_FALSE(parseNumber<double>(none)) << none;
}

TEST(TruncateTo, CutsTowardZeroAndSaturates) {
    EXPECT_EQ(truncateTo(-1.9), -1);
    EXPECT_EQ(truncateTo(2147483648.f), INT32_MAX);
    EXPECT_EQ(truncateTo(-INFINITY), INT32_MIN);
    EXPECT_EQ(truncateTo(NAN), 0);
    EXPECT_EQ(truncateTo<int64_t>(1e19), INT64_MAX);
    EXPECT_EQ(truncateTo<uint8_t>(-0.5), 0);
    EXPECT_EQ(truncateTo<uint8_t>(300.0), 255);
}

TEST(RoundTo, RoundsHalfAwayFromZeroAndSaturates) {
    struct Case {
        double value;
        int64_t expected;
    };
    for (const auto [value, expected] : {Case{0.49999999999999994, 0}, Case{0.5, 1}, Case{-0.5, -1}, Case{-2.5, -3},
                                         Case{4503599627370497.0, 4503599627370497}, Case{-1.4999999, -1}}) {
        EXPECT_EQ(roundTo<int64_t>(value), expected) << value;
    }
    EXPECT_EQ(roundTo(0.49999997f), 0);
    EXPECT_EQ(roundTo(8388609.f), 8388609);
    EXPECT_EQ(roundTo(2147483647.5), INT32_MAX);
    EXPECT_EQ(roundTo(-2147483648.7), INT32_MIN);
    EXPECT_EQ(roundTo(NAN), 0);
    EXPECT_EQ(roundTo<uint8_t>(254.5), 255);
    EXPECT_EQ(roundTo<uint8_t>(-0.6), 0);
    EXPECT_EQ(roundTo<uint8_t>(0.6), 1);
    EXPECT_EQ(roundTo(-1e30f), INT32_MIN);
}

}  // namespace
