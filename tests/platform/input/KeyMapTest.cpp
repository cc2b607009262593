/*
 * Checks how keys become axes and buttons by way of the real input system. A test sets a raw key,
 * runs whole frames so that the mapping can act, then reads the named axis or button. Ramps are
 * measured in frames of fixed length, so the results don't depend on the machine's speed.
 */
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class KeyMapTest : public testing::Test {
protected:
    static constexpr float frame = 1.f / 60.f;

    void SetUp() override { engine.openEmptyScene(); }
    InputSystem& input() { return engine.system<InputSystem>(); }
    void hold(KeyCode key, bool down) { input().setKey(key, down); }
    // The axis after `seconds` of frames.
    float after(float seconds, const char* axis) {
        // Rounds to the nearest frame: 0.1 s is 6 frames, and a float result just below 6 must not
        // be cut to 5.
        engine.runFrames(int(seconds / frame + 0.5f), frame);
        return input().axis(axis);
    }

    Engine engine;
};

// A held key eases its axis out over 0.3 s to its gentle deflection and back twice as fast.
TEST_F(KeyMapTest, HeldKeysRampTheirAxesOutAndBack) {
    const struct {
        KeyCode key;
        const char* axis;
        float full;
    } cases[] = {{KeyCode::S, "Pitch", 0.5f},       {KeyCode::UpArrow, "Pitch", -0.5f}, {KeyCode::D, "Roll", 0.6f},
                 {KeyCode::LeftArrow, "Roll", -0.6f}, {KeyCode::E, "Yaw", 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(keyName(c.key));
        hold(c.key, true);
        EXPECT_NEAR(after(0.1f, c.axis), c.full / 3.f, 0.03f);
        EXPECT_NEAR(after(0.1f, c.axis), c.full * 2.f / 3.f, 0.03f);
        // 0.4 s in all is past the 0.3 s ramp, so the axis must stop at full and not overshoot.
        EXPECT_FLOAT_EQ(after(0.2f, c.axis), c.full);
        hold(c.key, false);
        // The way back takes 0.15 s, so 0.05 s leaves two thirds of the deflection.
        EXPECT_NEAR(after(0.05f, c.axis), c.full * 2.f / 3.f, 0.03f);
        EXPECT_EQ(after(0.15f, c.axis), 0.f);
    }
}

TEST_F(KeyMapTest, TheThrottleKeysActAtOnceAndOppositeKeysCancel) {
    hold(KeyCode::LeftShift, true);
    EXPECT_EQ(after(frame, "Throttle"), 1.f);
    hold(KeyCode::F, true);
    // Both keys are held here, and +1 and -1 add up to 0.
    EXPECT_EQ(after(frame, "Throttle"), 0.f);
    hold(KeyCode::LeftShift, false);
    EXPECT_EQ(after(frame, "Throttle"), -1.f);
    hold(KeyCode::F, false);
    hold(KeyCode::A, true);
    hold(KeyCode::RightArrow, true);
    EXPECT_EQ(after(0.5f, "Roll"), 0.f);
}

// An on-screen stick writes the same axes: resting keys must not zero it every frame.
TEST_F(KeyMapTest, RestingKeysLeaveOtherWritersTheirValues) {
    hold(KeyCode::W, true);
    // Lets the axis ramp fully out, then below fully back, so the key is at rest before another
    // writer sets the value.
    after(0.5f, "Pitch");
    hold(KeyCode::W, false);
    after(0.5f, "Pitch");
    input().setAxis("Pitch", 0.4f);
    EXPECT_EQ(after(0.5f, "Pitch"), 0.4f);
}

TEST_F(KeyMapTest, KeysPressTheirTouchButtonsWhoeverPressesThem) {
    for (const KeyMap::ButtonKey& mapping : KeyMap::buttons) {
        SCOPED_TRACE(mapping.button);
        hold(mapping.key, true);
        engine.runFrames(1, frame);
        EXPECT_TRUE(input().buttonDown(mapping.button));
        hold(mapping.key, false);
        engine.runFrames(1, frame);
        EXPECT_TRUE(input().buttonUp(mapping.button));
    }
}

} // namespace
