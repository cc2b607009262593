#include "LevelSceneFixture.h"

#include "game/StoredKeys.h"
#include "mission/FlightHud.h"
#include "platform/core/SceneManager.h"
#include "platform/flight/LandingGear.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Screen.h"

using namespace engine;

namespace {

class FlightHudTest : public LevelSceneFixture {
protected:
    void SetUp() override {
        Screen::setSize(1280, 720);
        // A player past the guidance: the rings are flown without the fire hint's hold at the balloon.
        PlayerPrefs::setInt(StoredKeys::tutorial, 1);
        play(0);
        engine.runGameSeconds(3.f);
        press("Canvas/ObjectiveMenu/OkButton");
        hud = findObjectOfType<FlightHud>();
        ASSERT_NE(hud, nullptr);
    }
    // Level flight at a place and heading, given a moment for the chase camera to settle.
    void flyAt(Vector3 at, float heading) {
        aircraft()->transform().setPositionAndRotation(at, Quaternion::euler(0.f, heading, 0.f));
        aircraft()->getComponent<Rigidbody>()->setVelocity(Quaternion::euler(0.f, heading, 0.f) * Vector3{0.f, 0.f, 40.f});
        engine.runGameSeconds(1.f);
    }
    FlightHud* hud = nullptr;
};

TEST_F(FlightHudTest, ReadsSpeedAltitudeAndTheCountAndMarksTheNextRing) {
    EXPECT_EQ(hud->countText(), "Rings 0/3");
    flyAt({0.f, 60.f, 300.f}, 0.f);  // the first ring 600 m ahead
    EXPECT_EQ(hud->airspeedText().rfind("AIRSPEED ", 0), 0u);
    EXPECT_EQ(hud->altitudeText().rfind("ALTITUDE ", 0), 0u);
    ASSERT_TRUE(hud->marker());
    EXPECT_TRUE(hud->marker()->onScreen);
    EXPECT_NEAR(hud->marker()->position.x, 640.f, 80.f);
    EXPECT_NEAR(hud->marker()->distance, 560.f, 60.f);

    flyAt({0.f, 60.f, 300.f}, 180.f);  // the ring behind: the marker waits at the edge
    ASSERT_TRUE(hud->marker());
    EXPECT_FALSE(hud->marker()->onScreen);
    const Vector2 at = hud->marker()->position;
    EXPECT_TRUE(at.x <= 80.f || at.x >= 1200.f || at.y <= 80.f || at.y >= 640.f) << at.x << "," << at.y;
}

TEST_F(FlightHudTest, APassedRingCountsFlashesAndChimes) {
    flyAt({0.f, 60.f, 800.f}, 0.f);  // the first ring 100 m ahead
    EXPECT_FALSE(hud->flashing());
    for (int frame = 0; frame < 180 && hud->countText() == "Rings 0/3"; ++frame) engine.runFrames(1);
    EXPECT_EQ(hud->countText(), "Rings 1/3");
    EXPECT_TRUE(hud->flashing());
    EXPECT_TRUE(hud->passSound->isPlaying());
    engine.runGameSeconds(0.5f);
    EXPECT_FALSE(hud->flashing());
}

TEST_F(FlightHudTest, TellsWhetherTheGearIsDown) {
    EXPECT_EQ(hud->gearText(), "GEAR DOWN");
    flyAt({0.f, 60.f, 300.f}, 0.f);
    press("Canvas/PlaneControls/GearButton");
    EXPECT_EQ(hud->gearText(), "GEAR UP");
    aircraft()->getComponent<LandingGear>()->lower();
    engine.runFrames(1);
    EXPECT_EQ(hud->gearText(), "GEAR DOWN");
}

} // namespace
