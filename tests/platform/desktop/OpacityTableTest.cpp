/*
 * Asks an OpacityTable about boxes of a small texture with one texel just short of opaque,
 * including boxes that are clamped, empty or outside.
 */
#include "platform/desktop/OpacityTable.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
constexpr uint32_t solid = 0xff336699u, nearlySolid = 0xfe336699u;

struct Case {
    const char* name;
    int x0, y0, x1, y1;
    bool opaque;
};
} // namespace

// A 4x3 texture, opaque but for one texel at (2, 1) that is a step short of it.
TEST(OpacityTable, AnswersForEveryBoxWhetherItIsFullyOpaque) {
    std::vector<uint32_t> pixels(12, solid);
    // Pixels are stored row by row, so (2, 1) is index 6.
    pixels[1 * 4 + 2] = nearlySolid;
    const OpacityTable table(4, 3, pixels);
    // The end corner is exclusive: {1, 1, 3, 2} covers x 1 and 2 in row 1 only. A box with no
    // texels left counts as not opaque.
    const Case cases[] = {
        {"left of the clear texel", 0, 0, 2, 3, true},
        {"right of it", 3, 0, 4, 3, true},
        {"the row above it", 0, 2, 4, 3, true},
        {"holding it", 1, 1, 3, 2, false},
        {"the clear texel alone", 2, 1, 3, 2, false},
        {"reaching past the edges, clamped", -3, -3, 2, 9, true},
        {"clamped onto it", 2, 1, 9, 9, false},
        {"empty", 1, 1, 1, 3, false},
        {"wholly outside", 5, 0, 8, 3, false},
    };
    for (const Case& c : cases) EXPECT_EQ(table.opaque(c.x0, c.y0, c.x1, c.y1), c.opaque) << c.name;
    EXPECT_FALSE(table.opaque());
    EXPECT_TRUE(OpacityTable(4, 3, std::vector<uint32_t>(12, solid)).opaque());
}
