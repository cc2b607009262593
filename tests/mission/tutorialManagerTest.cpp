#include "mission/tutorialManager.h"

#include "game/StoredKeys.h"
#include "mission/ifFirstTime.h"
#include "mission/destroyTime.h"
#include "mission/lookAtAndNullParent.h"
#include "mission/throttleTutorial.h"
#include "mission/tutorialButton.h"
#include "mission/setFinalTutorialPref.h"
#include "mission/INDICATION.h"
#include "mission/hideMeAfter.h"
#include "mission/hideShowEnv.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

namespace {

constexpr float step = 0.02f;

class GuidanceTest : public testing::Test {
protected:
    GuidanceTest() {
        engine.openEmptyScene("startMenu");
        Time::setFixedDeltaTime(step);
        hands = &GameObject::create("hands").addComponent<tutorialManager>();
        for (int i = 0; i < 9; ++i) {
            auto& hand = GameObject::create("hand" + std::to_string(i));
            hand.setActive(false);
            hands->tutorial.emplace_back(&hand);
        }
    }

    bool shown(int index) const { return hands->tutorial[size_t(index)]->activeSelf(); }
    void seconds(float s) { engine.runGameSeconds(s, step); }

    Engine engine;
    tutorialManager* hands = nullptr;
};

TEST_F(GuidanceTest, AHandShowsAfterItsDelayOnlyWhileTheGuidanceRuns) {
    hands->viewHand(2, 0.5f);
    seconds(0.4f);
    EXPECT_FALSE(shown(2));
    seconds(0.2f);
    EXPECT_TRUE(shown(2));

    PlayerPrefs::setInt(StoredKeys::tutorial, 1);
    hands->viewHand(6, 0.f);
    EXPECT_EQ(hands->index, 6) << "requests still update the remembered hand";
    seconds(0.6f);
    EXPECT_FALSE(shown(6));
}

TEST_F(GuidanceTest, ALaterRequestBeforeTheScheduledOneShowsTheLaterHand) {
    hands->viewHand(2, 0.5f);
    seconds(0.2f);
    hands->viewHand(6, 0.f);
    EXPECT_TRUE(shown(6));
    seconds(0.5f);
    EXPECT_TRUE(shown(6));
    EXPECT_FALSE(shown(2)) << "hand 2 is never shown";
}

TEST_F(GuidanceTest, HideHandHidesOnlyTheRememberedHandAndLogsItsIndex) {
    hands->viewHand(1, 0.f);
    hands->viewHand(8, 0.f);
    Log::clear();
    hands->HideHand();
    EXPECT_FALSE(shown(8));
    EXPECT_TRUE(shown(1)) << "a hand shown under an earlier index stays";
    ASSERT_FALSE(Log::lines().empty());
    EXPECT_EQ(Log::lines().back(), "8");
    hands->HideHand();  // already hidden: nothing changes
    EXPECT_FALSE(shown(8));
    EXPECT_TRUE(shown(1));
}

TEST_F(GuidanceTest, TheAutoHiddenHandGoesThreeSecondsAfterTheRequest) {
    hands->viewHandAutoHide(4, 0.5f);
    seconds(0.6f);
    EXPECT_TRUE(shown(4));
    seconds(2.3f);
    EXPECT_TRUE(shown(4));
    seconds(0.2f);
    EXPECT_FALSE(shown(4));
}

TEST_F(GuidanceTest, AButtonChainsHandsAndTheFinalControlEndsTheGuidance) {
    auto& controls = GameObject::create("controls");
    hands->viewHand(8, 0.f);
    controls.addComponent<tutorialButton>().showIndexTutorial(1);
    EXPECT_FALSE(shown(8));
    EXPECT_TRUE(shown(1));
    controls.addComponent<setFinalTutorialPref>().setPref();
    EXPECT_FALSE(shown(1));
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::tutorial, 0), 1);
}

TEST_F(GuidanceTest, ASecondServiceGoesWhileTheFirstLives) {
    auto& copy = GameObject::create("copy");
    auto& second = copy.addComponent<tutorialManager>();
    EXPECT_EQ(tutorialManager::instance, hands);
    EXPECT_TRUE(copy.destroyPending());
    EXPECT_NE(tutorialManager::instance, &second);
}

// The first flight: the demo camera instead of the flight camera, the controls back and
// hand 3 half a second after the demo's end, and the demo camera gone.
TEST_F(GuidanceTest, TheFirstFlightOpensOnTheDemoUntilItEnds) {
    for (int first : {0, 1}) {
        SCOPED_TRACE(first);
        PlayerPrefs::setInt(StoredKeys::first, first);
        engine.beginConstruction();
        auto& flight = GameObject::create("flightCamera");
        auto& demo = GameObject::create("demoCamera");
        demo.setActive(false);
        auto& controls = GameObject::create("controls");
        auto& zone = GameObject::create("upHand");
        zone.setActive(false);
        auto& firstFlight = GameObject::create("first").addComponent<ifFirstTime>();
        firstFlight.flightCamea = flight;
        firstFlight.demoCamera = demo;
        firstFlight.controls = controls;
        firstFlight.upHandTrigger = zone;
        auto& end = demo.addComponent<destroyTime>();
        end.mIfFiresttime = firstFlight;
        engine.endConstruction();
        seconds(0.1f);
        EXPECT_EQ(demo.activeSelf(), first == 0);
        EXPECT_EQ(flight.activeSelf(), first == 1);
        EXPECT_EQ(controls.activeSelf(), first == 1);
        EXPECT_EQ(zone.activeSelf(), first == 0);
        if (first == 1) continue;

        end.hideMe();
        EXPECT_TRUE(flight.activeSelf());
        EXPECT_TRUE(controls.activeSelf());
        seconds(0.6f);
        EXPECT_TRUE(shown(3));
        EXPECT_EQ(GameObject::find("demoCamera"), nullptr);
    }
}

TEST_F(GuidanceTest, TheThrottleZoneShowsHandFourOnlyAtFullThrottle) {
    engine.beginConstruction();
    auto& slider = GameObject::create("throttle").addComponent<Slider>();
    auto& zone = GameObject::create("zone");
    auto& box = zone.addComponent<BoxCollider>();
    box.setSize({20.f, 20.f, 20.f});
    box.setTrigger(true);
    zone.addComponent<throttleTutorial>().mSlider = slider;
    auto& plane = GameObject::create("plane");
    plane.tag = "Player";
    plane.transform().setPosition({0.f, 0.f, -40.f});
    plane.addComponent<SphereCollider>().setRadius(1.f);
    auto& body = plane.addComponent<Rigidbody>();
    body.setUseGravity(false);
    engine.endConstruction();

    auto flyThrough = [&](float throttle) {
        slider.setValue(throttle);
        plane.transform().setPosition({0.f, 0.f, -40.f});
        body.setVelocity({0.f, 0.f, 0.f});
        seconds(0.1f);
        body.setVelocity({0.f, 0.f, 100.f});
        seconds(0.8f);
    };
    flyThrough(0.9f);
    EXPECT_FALSE(shown(4));
    flyThrough(1.f);
    EXPECT_TRUE(shown(4));
}

TEST_F(GuidanceTest, TheCutAwayRunsSlowThenGivesTheCameraBack) {
    engine.beginConstruction();
    auto& main = GameObject::create("main");
    main.tag = "MainCamera";
    auto& controls = GameObject::create("controls");
    auto& target = GameObject::create("target");
    auto& cutAway = GameObject::create("cutAway", &target.transform());
    cutAway.transform().setPosition({10.f, 0.f, 0.f});
    auto& camera = cutAway.addComponent<lookAtAndNullParent>();
    camera.minitimeScale = 0.25f;
    camera.target = target;
    camera.controls = controls;
    cutAway.setActive(false);
    engine.endConstruction();

    cutAway.setActive(true);
    EXPECT_FALSE(main.activeSelf());
    EXPECT_FALSE(controls.activeSelf());
    EXPECT_EQ(cutAway.transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
    seconds(0.45f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f) << "slow until half a second of game time";
    seconds(0.1f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    seconds(2.5f);
    EXPECT_TRUE(main.activeSelf());
    EXPECT_TRUE(controls.activeSelf());
    EXPECT_FALSE(cutAway.activeSelf());
}

TEST_F(GuidanceTest, TimedHelpersHideThemselvesAndTheEnvironmentKeepsOneVariant) {
    engine.beginConstruction();
    auto& banner = GameObject::create("banner");
    banner.addComponent<hideMeAfter>();
    auto& hint = GameObject::create("hint");
    hint.addComponent<INDICATION>().timee = 1.f;
    hint.setActive(false);
    auto& env = GameObject::create("env").addComponent<hideShowEnv>();
    for (int i = 0; i < 3; ++i) env.allEnv.emplace_back(&GameObject::create("variant" + std::to_string(i)));
    env.myEnvIndex = 1;
    engine.endConstruction();
    seconds(0.1f);
    EXPECT_FALSE(env.allEnv[0]->activeSelf());
    EXPECT_TRUE(env.allEnv[1]->activeSelf());
    EXPECT_FALSE(env.allEnv[2]->activeSelf());

    for (int shows = 0; shows < 2; ++shows) {  // each time it is shown
        hint.setActive(true);
        seconds(0.9f);
        EXPECT_TRUE(hint.activeSelf());
        seconds(0.2f);
        EXPECT_FALSE(hint.activeSelf());
    }
    seconds(2.f);
    EXPECT_FALSE(banner.activeSelf()) << "four seconds after it started";
}

} // namespace
