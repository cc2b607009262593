/*
 * Checks the boxes UncoveredArea::of returns for the parts of a window that no cover hides. One
 * test counts, pixel by pixel, how many boxes hold each pixel; the other pins down the exact
 * boxes, and so how few there are.
 */
#include "platform/desktop/UncoveredArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr int width = 20, height = 12;

// The far edges x1 and y1 are outside, so boxes that touch share no pixel, and a box from 6 to 6
// holds none.
bool inside(const PixelBox& box, int x, int y) { return x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1; }

struct Case {
    std::string name;
    std::vector<PixelBox> covers;
};
} // namespace

// Every pixel of the window is in exactly one uncovered box unless a cover hides it.
TEST(UncoveredArea, LeavesEveryPixelOutsideTheCoversOnceAndNoneInside) {
    const Case cases[] = {
        {"no cover", {}},
        {"in the middle", {{5, 3, 9, 8}}},
        {"on the edges", {{0, 0, 4, 12}, {16, 0, 20, 3}}},
        {"overlapping", {{2, 2, 10, 6}, {6, 4, 14, 10}}},
        {"nested", {{2, 2, 15, 10}, {4, 4, 6, 6}}},
        {"beyond the window", {{-5, -5, 3, 4}, {18, 9, 40, 30}}},
        {"the whole window", {{0, 0, width, height}}},
        {"side by side in one band", {{1, 2, 4, 6}, {4, 2, 8, 6}, {12, 2, 15, 6}}},
        {"empty", {{6, 6, 6, 9}}},
    };
    for (const Case& c : cases) {
        const std::vector<PixelBox> open = UncoveredArea::of(width, height, c.covers);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                int covering = 0, opened = 0;
                for (const PixelBox& cover : c.covers) covering += inside(cover, x, y);
                for (const PixelBox& box : open) opened += inside(box, x, y);
                // An exact count catches both faults: 0 on an open pixel is a gap, 2 is an overlap
                // that would be drawn twice.
                EXPECT_EQ(opened, covering > 0 ? 0 : 1) << c.name << " at " << x << "," << y;
            }
    }
}

// Stretches that continue from band to band become one box, so the scene is drawn in few quads.
TEST(UncoveredArea, JoinsTheSameStretchAcrossBands) {
    // The covers overlap in rows 4 to 6, but rows 2 to 10 all leave x from 5 to 20 open, so they
    // come back as one box.
    const std::vector<PixelBox> open = UncoveredArea::of(width, height, {{0, 2, 5, 6}, {0, 4, 5, 10}});
    const std::vector<PixelBox> expected{{0, 0, width, 2}, {5, 2, width, 10}, {0, 10, width, height}};
    EXPECT_EQ(open, expected);
    EXPECT_EQ(UncoveredArea::of(width, height, {}), (std::vector<PixelBox>{{0, 0, width, height}}));
}
