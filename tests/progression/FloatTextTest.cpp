/*
 * Checks that floatText rounds to seven significant digits and drops trailing zeros, so 0.54999995
 * comes out as 0.55 and 300 without a decimal point.
 */
#include "progression/FloatText.h"

#include <gtest/gtest.h>

namespace {

TEST(FloatText, SevenSignificantDigitsAtMostAndNoTrailingZeros) {
    struct Case { float value; const char* shown; };
    for (const Case c : {Case{300.f, "300"}, Case{0.21f, "0.21"}, Case{25.2f, "25.2"}, Case{0.54999995f, "0.55"},
                         Case{1234567.f, "1234567"}, Case{-200.f, "-200"}, Case{0.f, "0"}}) {
        EXPECT_EQ(floatText(c.value), c.shown) << c.value;
    }
}

} // namespace
