/*
 * Checks the cut-away camera that takes over when a target dies: it detaches from the target,
 * switches off the main camera and the controls, slows the clock, and gives all of that back when
 * its time is up. The fixture wires the objects together, and each test starts the chain with
 * kill(), then runs frames and reads the active flags and the global clock. The tests differ in
 * what happens during the view: nothing, a second cut-away, a new main camera, or the loss of the
 * cut-away itself.
 */
#include "actors/DamageManager.h"
#include "actors/ShowOnDeath.h"
#include "mission/lookAtAndNullParent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float frame = 0.02f;  // real seconds

// A target whose death switches on a cut-away camera among its children.
class CutAwayTest : public testing::Test {
protected:
    CutAwayTest() {
        engine.openEmptyScene("level");
        engine.beginConstruction();
        mainCamera = &GameObject::create("mainCamera");
        controls = &GameObject::create("controls");
        target = &GameObject::create("target");
        cutAway = &GameObject::create("cutAway", &target->transform());
        mainCamera->tag = "MainCamera";
        mainCamera->addComponent<Camera>();
        target->transform().setPosition({0.f, 0.f, 100.f});
        target->addComponent<DamageManager>().HP = 10;
        cutAway->transform().setLocalPosition({30.f, 10.f, 0.f});
        camera = &cutAway->addComponent<lookAtAndNullParent>();
        camera->minitimeScale = 0.25f;
        camera->target = *target;
        camera->controls = *controls;
        // Off before construction ends, because switching on is what starts the view; the target's
        // death does that through ShowOnDeath.
        cutAway->setActive(false);
        target->addComponent<ShowOnDeath>().shown = *cutAway;
        engine.endConstruction();
        engine.runFrames(1, frame);
    }

    // The damage equals the 10 HP set in the constructor, so a single hit kills.
    void kill() { target->sendMessage(&DamageReceiver::ApplyDamage, DamagePackage{10, nullptr}); }

    Engine engine;
    GameObject* mainCamera = nullptr;
    GameObject* controls = nullptr;
    GameObject* target = nullptr;
    GameObject* cutAway = nullptr;
    lookAtAndNullParent* camera = nullptr;
};

TEST_F(CutAwayTest, TheDeathIsWatchedInSlowMotionThenTheMainCameraComesBack) {
    kill();
    EXPECT_FALSE(target->activeSelf());
    EXPECT_TRUE(cutAway->activeInHierarchy()) << "detached before its parent went";
    EXPECT_EQ(cutAway->transform().parent(), nullptr);
    EXPECT_NEAR(cutAway->transform().position().x, 30.f, 1e-4f) << "stays where it was in the world";
    EXPECT_FALSE(mainCamera->activeSelf());
    EXPECT_FALSE(controls->activeSelf());

    // Half a second of game time at a quarter speed is two seconds of real time.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
    // 98 frames of 0.02 are 1.96 real seconds, or 0.49 game seconds, just short of the end. The
    // physics step shrinks with the clock, 0.02 * 0.25 = 0.005. Three more frames pass the half
    // second.
    engine.runFrames(98, frame);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
    engine.runFrames(3, frame);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);

    engine.runFrames(1, frame);
    const Vector3 toTarget = (target->transform().position() - cutAway->transform().position()).normalized();
    EXPECT_GT(Vector3::dot(cutAway->transform().forward(), toTarget), 0.999f);

    // With the half second of slow motion already spent, these two runs bracket a total of about
    // three game seconds, when the view ends.
    engine.runGameSeconds(2.4f, frame);
    EXPECT_TRUE(cutAway->activeSelf());
    engine.runGameSeconds(0.1f, frame);
    EXPECT_FALSE(cutAway->activeSelf());
    EXPECT_TRUE(mainCamera->activeSelf());
    EXPECT_TRUE(controls->activeSelf());
}

TEST_F(CutAwayTest, ASecondCutAwayWhileOneRunsSwitchesItselfOff) {
    auto& other = GameObject::create("otherCutAway");
    other.setActive(false);
    // No target is set: this one has to give way as it is switched on, without disturbing the view
    // already running.
    other.addComponent<lookAtAndNullParent>().controls = *controls;
    kill();
    other.setActive(true);
    EXPECT_FALSE(other.activeSelf());
    engine.runGameSeconds(3.1f, frame);
    EXPECT_TRUE(mainCamera->activeSelf());
    EXPECT_TRUE(controls->activeSelf());
}

TEST_F(CutAwayTest, AMainCameraThatCameOnMeanwhileKeepsTheView) {
    kill();
    auto& endCamera = GameObject::create("endCamera");
    endCamera.tag = "MainCamera";
    endCamera.addComponent<Camera>();
    engine.runGameSeconds(3.1f, frame);
    EXPECT_FALSE(cutAway->activeSelf());
    EXPECT_FALSE(mainCamera->activeSelf());
    EXPECT_TRUE(endCamera.activeSelf());
    EXPECT_TRUE(controls->activeSelf());
}

TEST_F(CutAwayTest, ACutAwayGoneInItsSlowMotionLeavesTheClockAtNormalSpeed) {
    kill();
    engine.runFrames(5, frame);
    // Five frames are 0.1 real seconds, well inside the slow motion. The frame after destroy()
    // lets the removal take effect before the clock is read.
    destroy(*cutAway);
    engine.runFrames(1, frame);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

} // namespace
