/*
 * Checks how the first level opens for a new player: which camera is live, what the briefing
 * leaves in view, and whether the first ring lies on the way to the balloon. Each test starts the
 * level itself with play(0), because stored preferences that shape the opening must be written
 * before it. The camera and first-flight helpers look into the running level, so they are of use
 * only after that call.
 */
#include "LevelSceneFixture.h"

#include "game/StoredKeys.h"
#include "actors/FireHint.h"
#include "mission/ifFirstTime.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/physics/SphereCollider.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

#include <optional>

using namespace engine;

namespace {

class FirstFlightTest : public LevelSceneFixture {
protected:
    // The pixel checks rest on this size: 640 is the middle of a 1280-pixel width.
    void SetUp() override { Screen::setSize(1280, 720); }
    static ifFirstTime& firstFlight() { return *findObjectOfType<ifFirstTime>(); }
    static GameObject& chaseCamera() { return *TruckSwitchManager::instance->mCamera; }
};

TEST_F(FirstFlightTest, OpensOnTheDemoCameraAndHandsTheFlightBackWhenTheBriefingCloses) {
    play(0);
    // Kept in a Ref so that the test can still ask, after the briefing closes, whether the camera
    // object exists.
    const Ref<GameObject> demo = firstFlight().demoCamera;
    ASSERT_TRUE(demo && demo->activeInHierarchy());
    EXPECT_FALSE(chaseCamera().activeSelf());
    EXPECT_FALSE(object("Canvas/PlaneControls").activeSelf());
    EXPECT_TRUE(firstFlight().upHandTrigger->activeSelf());
    // The aircraft on its spawn point is in the demo's picture, under the briefing, not behind it.
    const Vector3 seen = demo->getComponent<Camera>()->worldToScreenPoint(aircraft()->transform().position());
    const Rect briefing = object("Canvas/ObjectiveMenu").getComponent<RectTransform>()->screenRect();
    // A positive depth means in front of the camera; without it, a point behind could still give a
    // plausible x and y.
    EXPECT_GT(seen.z, 0.f);
    EXPECT_NEAR(seen.x, 640.f, 100.f);
    EXPECT_GT(seen.y, 20.f);
    EXPECT_LT(seen.y, briefing.y - 20.f);

    // Time alone must not end the demo: it is still there after 3 s and goes only with the OK
    // press.
    engine.runGameSeconds(3.f);
    EXPECT_TRUE(demo);
    press("Canvas/ObjectiveMenu/OkButton");
    EXPECT_FALSE(demo);
    EXPECT_TRUE(chaseCamera().activeSelf());
    EXPECT_EQ(Camera::main(), chaseCamera().getComponent<Camera>());
    EXPECT_TRUE(object("Canvas/PlaneControls").activeSelf());
    GameObject& throttleHand = object("Canvas/PlaneControls/ThrottleSlider/Hand3");
    EXPECT_FALSE(throttleHand.activeSelf());
    engine.runGameSeconds(0.5f);
    EXPECT_TRUE(throttleHand.activeSelf());
}

TEST_F(FirstFlightTest, AfterTheFirstPurchaseTheFlightOpensOnTheChaseCamera) {
    PlayerPrefs::setInt(StoredKeys::first, 1);
    play(0);
    EXPECT_FALSE(firstFlight().demoCamera->activeSelf());
    EXPECT_FALSE(firstFlight().upHandTrigger->activeSelf());
    EXPECT_TRUE(chaseCamera().activeSelf());
}

// The hint holds the aircraft with its nose on the balloon and lets it fly on that way: the
// first ring must lie on that line, or a new player is sent past the ring they were aiming at.
TEST_F(FirstFlightTest, TheBalloonWaitsBehindTheFirstRingOnTheWayFromTheRunway) {
    play(0);
    const WeaponLauncher& gun = *aircraft()->getComponentInChildren<FireHint>()->launcher;
    const GameObject& ring = *GameObject::find("Checkpoint1");
    const Vector3 runway = aircraft()->transform().position(), toRing = ring.transform().position() - runway;
    const Vector3 balloon = GameObject::find("TutorialBalloon")->transform().position();
    std::optional<Vector3> lockedFrom;
    // Walks the straight line to the ring in steps of a two-hundredth, nose on the ring, and keeps
    // the first place where the gun has the balloon in sight. No frame runs in between, so the
    // aircraft stands exactly where it is put.
    for (float along = 0.f; along < 1.f && !lockedFrom; along += 0.005f) {
        aircraft()->transform().setPosition(runway + toRing * along);
        aircraft()->transform().setForward(toRing);
        if (gun.inSight(*GameObject::find("TutorialBalloon"))) lockedFrom = runway + toRing * along;
    }
    ASSERT_TRUE(lockedFrom) << "the gun never locks the balloon before the ring";
    const Vector3 line = (balloon - *lockedFrom).normalized();
    const Vector3 offLine = ring.transform().position() - *lockedFrom;
    // Takes away the part of the offset that runs along the line of flight, leaving the sideways
    // miss. With line (0, 0, 1) and offset (3, 0, 4) the dot product is 4, the rest is (3, 0, 0),
    // and the miss is 3.
    const float missBy = (offLine - line * Vector3::dot(offLine, line)).magnitude();
    EXPECT_LT(missBy, ring.getComponent<SphereCollider>()->radius() * 0.5f);
}

} // namespace
