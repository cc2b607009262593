/*
 * Steps Animator and Animation components with fixed frame times and checks states, clip time and
 * the clip events that fire. The clip helper builds clips whose events append a label to the
 * shared list fired, which each test compares with the expected sequence. That list outlives a
 * single test, so it has to be cleared before each one.
 */
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> fired;

// Labels hold the clip name and the event time in tenths, cut down to a whole number: 0.25 in
// "shown" gives "shown@2". Two events within the same tenth would get the same label.
AnimationClipPtr clip(const std::string& name, float length, bool loop, std::vector<float> eventTimes) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    for (float t : eventTimes)
        c->events.push_back({t, [name, t](GameObject&) { fired.push_back(name + "@" + std::to_string(int(t * 10))); }});
    return c;
}

class AnimatorTest : public testing::Test {
protected:
    void SetUp() override {
        fired.clear();
        engine.openEmptyScene();
        animator = &GameObject::create("label").addComponent<Animator>();
        // With no default state set, the state added first is the one the animator starts in.
        animator->addState("idle", clip("idle", 1.f, true, {}));
        animator->addState("fadeIn", clip("fadeIn", 0.5f, false, {0.f, 0.5f}));
        animator->addState("shown", clip("shown", 1.f, true, {0.25f}));
    }
    Engine engine;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BoolParametersMoveBetweenStatesAndClipEndsLeadOn) {
    animator->addTransition("idle", "fadeIn", "Play", true);
    animator->addTransition("fadeIn", "shown");  // when the fade has played out
    // An empty source name stands for any state, so clearing Play leads back to idle from wherever
    // the animator is.
    animator->addTransition("", "idle", "Play", false);
    engine.tick(0.1f);
    EXPECT_EQ(animator->currentState(), "idle");
    EXPECT_FALSE(animator->getBool("Play"));
    animator->setBool("Play", true);
    engine.tick(0.1f);
    EXPECT_EQ(animator->currentState(), "fadeIn");
    EXPECT_EQ(fired, (std::vector<std::string>{"fadeIn@0"}));
    // The frame that entered fadeIn already advanced it by 0.1 s, so four more reach 0.5 s, where
    // the event at the clip's very end must still fire.
    engine.runFrames(4, 0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"fadeIn@0", "fadeIn@5"}));
    engine.tick(0.1f);
    EXPECT_EQ(animator->currentState(), "shown");
    animator->setBool("Play", false);
    engine.tick(0.1f);
    EXPECT_EQ(animator->currentState(), "idle");
    // The any-state transition does not keep re-entering idle.
    engine.runFrames(3, 0.1f);
    EXPECT_NEAR(animator->stateTime(), 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsTimeTransitionsAndEvents) {
    animator->addTransition("idle", "shown", "Play", true);
    engine.tick(0.1f);
    Time::setTimeScale(0.f);
    // The parameter is stored while time stands still, but the transition it allows waits for the
    // clock to run again.
    animator->setBool("Play", true);
    engine.runFrames(10, 0.1f);
    EXPECT_EQ(animator->currentState(), "idle");
    EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-5f);
    Time::setTimeScale(1.f);
    // The first of these frames enters shown and counts as 0.1 s, so its time reaches 0.4 s and
    // passes the event at 0.25 s once.
    engine.runFrames(4, 0.1f);
    EXPECT_EQ(animator->currentState(), "shown");
    EXPECT_EQ(fired, (std::vector<std::string>{"shown@2"}));
}

TEST_F(AnimatorTest, SpeedScalesGameTimeAndLoopsFireOncePerPass) {
    animator->play("shown");
    animator->speed = 2.f;
    // Twenty tenths over a looping 1 s clip pass the 0.25 s mark twice, at 0.25 s and 1.25 s.
    engine.runFrames(10, 0.1f);  // two seconds of clip time
    EXPECT_EQ(fired, (std::vector<std::string>{"shown@2", "shown@2"}));
    animator->speed = 0.f;
    engine.runFrames(10, 0.1f);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(AnimatorTest, AnEventThatChangesStateCutsTheOldClipsRemainingEvents) {
    auto burst = clip("burst", 1.f, false, {0.1f, 0.2f});
    // Inserted at index 1 to keep the events in time order, between 0.1 s and 0.2 s.
    burst->events.insert(burst->events.begin() + 1, {0.15f, [this](GameObject&) { animator->play("idle"); }});
    animator->addState("burst", burst);
    animator->play("burst");
    // One tick spans all three events. The first is logged, the second switches to idle, and the
    // one at 0.2 s must then be dropped although its time has passed.
    engine.tick(0.3f);
    EXPECT_EQ(fired, (std::vector<std::string>{"burst@1"}));
    EXPECT_EQ(animator->currentState(), "idle");
}

TEST_F(AnimatorTest, DefaultStateAndUnknownStates) {
    auto& other = GameObject::create("other").addComponent<Animator>();
    other.addState("a");
    other.addState("b");
    other.defaultState = std::string(1, 'b');  // GCC 12 -O3 warns falsely (-Wrestrict) on "b"
    engine.tick(0.1f);
    EXPECT_EQ(other.currentState(), "b");
    // An unknown name is logged and leaves the current state as it was.
    other.play("missing");
    EXPECT_EQ(other.currentState(), "b");
    EXPECT_TRUE(Log::contains("no state named missing"));
}

TEST(AnimationTest, PlaysNamedClipsWithEventsUntilTheyEnd) {
    fired.clear();
    Engine engine;
    engine.openEmptyScene();
    // The clip is assigned between these two calls, so it is in place when the component starts
    // and plays it by itself.
    engine.beginConstruction();
    auto& animation = GameObject::create("panel").addComponent<Animation>();
    animation.clip = clip("fill", 0.3f, false, {0.3f});
    animation.addClip(clip("demo", 1.f, true, {0.5f}));
    engine.endConstruction();
    EXPECT_TRUE(animation.isPlaying("fill"));
    // Runs to 0.4 s, past the 0.3 s end: the closing event fires and the clip, which does not
    // loop, stops.
    engine.runFrames(4, 0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"fill@3"}));
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FALSE(animation.play("nothing"));
    EXPECT_TRUE(animation.play("demo"));
    Time::setTimeScale(0.f);
    engine.runFrames(10, 0.1f);
    EXPECT_EQ(animation.time(), 0.f);
    Time::setTimeScale(1.f);
    engine.runFrames(6, 0.1f);
    EXPECT_TRUE(animation.isPlaying("demo"));
    EXPECT_EQ(fired.back(), "demo@5");
    animation.stop();
    EXPECT_FALSE(animation.isPlaying());
}

} // namespace
