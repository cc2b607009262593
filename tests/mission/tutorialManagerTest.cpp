/*
 * Checks the tutorial hands: showing one after a delay, hiding it, chaining to the next and ending
 * the guidance for good. The tutorialManager remembers a single index, and both delayed showing
 * and hiding act on that index rather than on the one first asked for. Buttons, the final control
 * and the throttle zone drive the same manager. A stored tutorial value of 1 turns showing off.
 */
#include "mission/tutorialManager.h"

#include "game/StoredKeys.h"
#include "mission/throttleTutorial.h"
#include "mission/tutorialButton.h"
#include "mission/setFinalTutorialPref.h"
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

// Frames and physics advance by the same step, so each frame of seconds() matches one physics
// step.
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

    // From here a request still changes the index but no longer shows a hand, even with no delay.
    PlayerPrefs::setInt(StoredKeys::tutorial, 1);
    hands->viewHand(6, 0.f);
    EXPECT_EQ(hands->index, 6) << "requests still update the remembered hand";
    seconds(0.6f);
    EXPECT_FALSE(shown(6));
}

TEST_F(GuidanceTest, ALaterRequestBeforeTheScheduledOneShowsTheLaterHand) {
    hands->viewHand(2, 0.5f);
    seconds(0.2f);
    // Hand 6 shows at once and replaces 2 as the remembered index. When the first request falls
    // due at 0.5 s it shows the remembered hand, which is 6 by then.
    hands->viewHand(6, 0.f);
    EXPECT_TRUE(shown(6));
    seconds(0.5f);
    EXPECT_TRUE(shown(6));
    EXPECT_FALSE(shown(2)) << "hand 2 is never shown";
}

TEST_F(GuidanceTest, HideHandHidesOnlyTheRememberedHandAndLogsItsIndex) {
    hands->viewHand(1, 0.f);
    // The index is now 8, so the manager no longer tracks hand 1 and HideHand cannot reach it.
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
    // The three seconds run from the request, not from when the hand appears at 0.5 s: it is still
    // shown at 2.9 s and gone at 3.1 s.
    seconds(2.3f);
    EXPECT_TRUE(shown(4));
    seconds(0.2f);
    EXPECT_FALSE(shown(4));
}

TEST_F(GuidanceTest, AButtonChainsHandsAndTheFinalControlEndsTheGuidance) {
    auto& controls = GameObject::create("controls");
    hands->viewHand(8, 0.f);
    // The button first hides the remembered hand 8, then shows hand 1 without delay.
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
    // The whole object holding the duplicate is marked for destruction, not just its component.
    EXPECT_TRUE(copy.destroyPending());
    EXPECT_NE(tutorialManager::instance, &second);
}

TEST_F(GuidanceTest, TheThrottleZoneShowsHandFourOnlyAtFullThrottle) {
    engine.beginConstruction();
    auto& slider = GameObject::create("throttle").addComponent<Slider>();
    auto& zone = GameObject::create("zone");
    auto& box = zone.addComponent<BoxCollider>();
    // The box is 200 wide, so it covers both lanes, at x -50 and 50.
    box.setSize({200.f, 20.f, 20.f});
    box.setTrigger(true);
    zone.addComponent<throttleTutorial>().mSlider = slider;
    engine.endConstruction();

    // Each aircraft rolls in from behind the zone, on a lane of its own.
    auto rollIn = [&](float throttle, float lane) {
        slider.setValue(throttle);
        auto& plane = GameObject::create("plane");
        plane.tag = "Player";
        plane.transform().setPosition({lane, 0.f, -40.f});
        plane.addComponent<SphereCollider>().setRadius(1.f);
        auto& body = plane.addComponent<Rigidbody>();
        body.setUseGravity(false);
        body.setVelocity({0.f, 0.f, 100.f});
        // At 100 units per second the aircraft travels 90 units, from z -40 to 50, right through
        // the zone between -10 and 10.
        seconds(0.9f);
    };
    // The lower throttle comes first, because a hand once shown would hide whether this pass had
    // triggered it.
    rollIn(0.9f, -50.f);
    EXPECT_FALSE(shown(4));
    rollIn(1.f, 50.f);
    EXPECT_TRUE(shown(4));
}

} // namespace
