/*
 * Checks when delayed calls, coroutines and fixed steps run, by advancing an engine by set amounts
 * of time and reading what a Timed behaviour recorded. The fixture opens a scene and adds that
 * behaviour before each test. Timed counts its ticks and fixed steps, and its sequences append a
 * line after each wait, so the order of the strings shows the order of resumption.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Timed : Behaviour {
    int ticks = 0;
    int fixedSteps = 0;
    std::vector<std::string> steps;
    void tick() { ++ticks; }
    void fixedUpdate() override { ++fixedSteps; }

    // Chains a timed wait, a one-frame wait and a nested sequence; the nested one must finish
    // before the last line is added.
    Sequence briefing() {
        steps.push_back("begin");
        co_await seconds(1.f);
        steps.push_back("after 1 s");
        co_await nextFrame();
        steps.push_back("next frame");
        co_await child();
        steps.push_back("after child");
    }
    Sequence child() {
        co_await seconds(0.5f);
        steps.push_back("child done");
    }
    Sequence waitForTicks() {
        co_await until([this] { return ticks >= 2; });
        steps.push_back("ticked twice");
    }
    Sequence endOfFrameOnce() {
        co_await endOfFrame();
        steps.push_back("end of frame " + std::to_string(Time::frameCount()));
    }
};

class Timing : public testing::Test {
protected:
    void SetUp() override {
        engine.openEmptyScene();
        timed = &GameObject::create("timed").addComponent<Timed>();
    }
    Engine engine;
    // Points at a component the scene owns, so it dangles once a test destroys the object.
    Timed* timed = nullptr;
};

TEST_F(Timing, InvokeFiresOnceAfterItsDelay) {
    timed->invoke(&Timed::tick, 0.5f);
    EXPECT_TRUE(timed->isInvoking(&Timed::tick));
    // The two runs add up to 0.45 and then 0.55 seconds, one on each side of the 0.5 second delay.
    engine.runGameSeconds(0.45f);
    EXPECT_EQ(timed->ticks, 0);
    engine.runGameSeconds(0.1f);
    EXPECT_EQ(timed->ticks, 1);
    engine.runGameSeconds(1.f);
    EXPECT_EQ(timed->ticks, 1);
    EXPECT_FALSE(timed->isInvoking(&Timed::tick));
}

TEST_F(Timing, InvokeRepeatingKeepsItsRateUntilCancelled) {
    timed->invokeRepeating(&Timed::tick, 0.f, 0.25f);
    // The extra hundredth carries the clock past the call due at 1.0.
    engine.runGameSeconds(1.01f);
    EXPECT_EQ(timed->ticks, 5);  // at 0, 0.25, 0.5, 0.75 and 1.0
    timed->cancelInvoke(&Timed::tick);
    engine.runGameSeconds(1.f);
    EXPECT_EQ(timed->ticks, 5);
}

TEST_F(Timing, ATimeScaleOfZeroHoldsNamedCallsSequencesAndFixedSteps) {
    timed->invoke(&Timed::tick, 0.5f);
    timed->startCoroutine(timed->briefing());
    Time::setTimeScale(0.f);
    engine.runFrames(300);
    EXPECT_EQ(timed->ticks, 0);
    // A coroutine runs up to its first wait as soon as it is started, so "begin" is there although
    // game time stands still.
    EXPECT_EQ(timed->steps, std::vector<std::string>{"begin"});
    EXPECT_EQ(timed->fixedSteps, 0);
    Time::setTimeScale(1.f);
    // The sequence needs 1 second, a frame and another 0.5 seconds, which fits within 2.
    engine.runGameSeconds(2.f);
    EXPECT_EQ(timed->ticks, 1);
    EXPECT_EQ(timed->steps,
              (std::vector<std::string>{"begin", "after 1 s", "next frame", "child done", "after child"}));
}

TEST_F(Timing, UntilAndEndOfFrameResumeAtTheirPoints) {
    timed->startCoroutine(timed->waitForTicks());
    timed->startCoroutine(timed->endOfFrameOnce());
    engine.tick(1.f / 60.f);
    // The until condition is still false in this frame, so only the other sequence has moved.
    EXPECT_EQ(timed->steps, std::vector<std::string>{"end of frame 1"});
    timed->ticks = 2;
    engine.tick(1.f / 60.f);
    EXPECT_EQ(timed->steps, (std::vector<std::string>{"end of frame 1", "ticked twice"}));
}

TEST_F(Timing, SequencesDieWithDeactivationAndDestruction) {
    timed->startCoroutine(timed->briefing());
    timed->gameObject().setActive(false);
    timed->gameObject().setActive(true);
    engine.runGameSeconds(3.f);
    // Activating the object again does not revive the sequence that deactivation ended.
    EXPECT_EQ(timed->steps, std::vector<std::string>{"begin"});
    timed->startCoroutine(timed->briefing());
    destroy(timed->gameObject());
    engine.runGameSeconds(3.f);  // must not touch the destroyed behaviour
}

TEST_F(Timing, FixedStepsFollowTheScaledClockAndAChangedStep) {
    Time::setFixedDeltaTime(0.02f);
    engine.runGameSeconds(1.f, 0.01f);
    // One second holds 50 steps of 0.02; one either way is allowed for rounding where the clock
    // meets a step boundary.
    EXPECT_NEAR(timed->fixedSteps, 50, 1);
    timed->fixedSteps = 0;
    Time::setFixedDeltaTime(0.1f);
    engine.runGameSeconds(1.f, 0.01f);
    EXPECT_NEAR(timed->fixedSteps, 10, 1);
    timed->fixedSteps = 0;
    Time::setTimeScale(0.5f);
    engine.runFrames(100, 0.01f);  // one real second is half a game second
    // 100 frames of 0.01 at half speed make 0.5 game seconds, or five steps of 0.1.
    EXPECT_NEAR(timed->fixedSteps, 5, 1);
}

} // namespace
