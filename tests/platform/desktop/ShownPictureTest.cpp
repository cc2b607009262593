#include "platform/desktop/ShownPicture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Frame {
    std::uint64_t print;
    int qualityLevel;
    bool forgetBefore;
    bool drawn;
};
} // namespace

// Frames in turn on one window: only a frame showing something new, or one after the
// window lost its picture, is drawn.
TEST(ShownPicture, DrawsOnlyWhatTheWindowDoesNotShowYet) {
    const Frame frames[] = {
        {7, 1, false, true},   // the first frame, whatever its print
        {7, 1, false, false},  // the same again
        {7, 1, false, false},
        {8, 1, false, true},   // a new picture
        {8, 2, false, true},   // the same scene at another quality
        {8, 2, true, true},    // uncovered, or read back
        {8, 2, false, false},
        {7, 2, false, true},   // back to an earlier picture is new to the window
    };
    ShownPicture shown;
    int index = 0;
    for (const Frame& frame : frames) {
        if (frame.forgetBefore) shown.forget();
        EXPECT_EQ(shown.changesTo(frame.print, frame.qualityLevel), frame.drawn) << "frame " << index;
        ++index;
    }
}

TEST(ShownPicture, AFirstFrameWithAZeroPrintIsDrawn) {
    ShownPicture shown;
    EXPECT_TRUE(shown.changesTo(0, 0));
}
