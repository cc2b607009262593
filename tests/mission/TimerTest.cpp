/*
 * Checks the text a started Timer writes to its label, from the first second to after it has run
 * out. The fixture wires timer and label together before the scene starts.
 */
#include "mission/Timer.h"

#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ShooterTimer : public testing::Test {
protected:
    void SetUp() override {
        engine.openEmptyScene("shooter");
        engine.beginConstruction();
        timer = &GameObject::create("Timer").addComponent<Timer>();
        timer->_TimerLabel = &GameObject::create("label").addComponent<Text>();
        engine.endConstruction();
    }
    Engine engine;
    Timer* timer = nullptr;
};

TEST_F(ShooterTimer, HoldsUntilStartedAndCapsTheSecondsAtFiftyNine) {
    engine.runGameSeconds(1.f);
    EXPECT_EQ(timer->_TimerLabel->text, "");
    timer->startTimer(60.f);
    // 59.79 s are left, which would round to 60, so the cap at 59 is what shows. After 29.6 s
    // more, 30.19 rounds to 30.
    engine.runGameSeconds(0.21f);
    EXPECT_EQ(timer->_TimerLabel->text, "0:59");
    engine.runGameSeconds(29.6f);
    EXPECT_EQ(timer->_TimerLabel->text, "0:30") << "seconds round to the nearest whole one";
}

TEST_F(ShooterTimer, ShowsZeroOnceRunOut) {
    timer->startTimer(1.f);
    engine.runGameSeconds(2.f);
    EXPECT_EQ(timer->_TimerLabel->text, "0:00");
    EXPECT_TRUE(timer->RunOnce);
    // The remaining time goes below zero while the label stays at 0:00.
    EXPECT_LT(timer->timeLeft, 0.f);
}

} // namespace
