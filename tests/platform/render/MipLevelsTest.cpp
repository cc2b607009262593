#include "platform/render/MipLevels.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

TEST(MipLevelsTest, EachTexelIsTheRoundedMeanOfItsSquareChannelByChannel) {
    // Channels apart: the red sum carries into nothing, the alpha's 255s do not overflow.
    const uint32_t square[] = {rgba(0, 10, 255, 255), rgba(1, 20, 255, 255), rgba(1, 30, 255, 255),
                               rgba(0, 41, 255, 255)};
    MipLevels::Level level = MipLevels::halve(2, 2, square);
    EXPECT_EQ(level.width, 1);
    EXPECT_EQ(level.height, 1);
    ASSERT_EQ(level.pixels.size(), 1u);
    EXPECT_EQ(level.pixels[0], rgba(1, 25, 255, 255));
}

TEST(MipLevelsTest, SidesHalveDownToOneAndAnOddSideRepeatsItsLastTexel) {
    struct Case {
        int width, height, wantWidth, wantHeight;
    };
    for (Case c : {Case{4, 2, 2, 1}, Case{3, 1, 1, 1}, Case{1, 5, 1, 2}, Case{5, 5, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        std::vector<uint32_t> pixels(size_t(c.width * c.height), rgba(8, 8, 8, 8));
        MipLevels::Level level = MipLevels::halve(c.width, c.height, pixels.data());
        EXPECT_EQ(level.width, c.wantWidth);
        EXPECT_EQ(level.height, c.wantHeight);
        EXPECT_EQ(level.pixels, std::vector<uint32_t>(size_t(c.wantWidth * c.wantHeight), rgba(8, 8, 8, 8)));
    }
    // A single column: the second texel down is the mean of rows 2 and 3, not of row 1.
    const uint32_t column[] = {rgba(0, 0, 0, 0), rgba(0, 0, 0, 0), rgba(100, 0, 0, 0), rgba(200, 0, 0, 0)};
    EXPECT_EQ(MipLevels::halve(1, 4, column).pixels[1], rgba(150, 0, 0, 0));
}

} // namespace
