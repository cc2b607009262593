/*
 * Checks what the level controller does to the player's aircraft when a failed level is revived
 * and when a level is won. The aircraft reaches the controller through the scene's
 * TruckSwitchManager, and the spawn points through PlayerPositionManager. Both tests build the
 * scene, start the flight with readForGame() and then call the controller directly, reading the
 * result from the aircraft's own components.
 */
#include "GameManagerScene.h"

#include "mission/TimeManager.h"
#include "mission/TruckSwitchManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/flight/AeroplaneAudio.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"

using namespace engine;
using my::GameManager;

namespace {

// The level scene with the player's aircraft, its spawn points and the two managers.
class AircraftScene : public GameManagerScene {
protected:
    GameManager& buildWithAircraft(int level) {
        return build(level, [&](GameManager& g) {
            g.heightOffSet = Vector3(0.f, 5.f, 0.f);
            g.forceStarting = 500.f;
            // Without gravity, a velocity seen after the revive comes from the starting push and
            // not from a fall.
            aircraft = &GameObject::create("Jet");
            aircraft->addComponent<Rigidbody>().setUseGravity(false);
            auto& controller = aircraft->addComponent<AeroplaneController>();
            controller.speedSlider = &GameObject::create("throttle").addComponent<Slider>();
            aircraft->addComponent<AeroplaneAudio>();
            // Two sources, so that silencing just the first one found would fail the completion
            // test.
            aircraft->addComponent<AudioSource>();
            aircraft->addComponent<AudioSource>();

            auto& trucks = GameObject::create("TruckSwitchManager").addComponent<TruckSwitchManager>();
            trucks.players.push_back({aircraft, nullptr, {}});
            auto& positions = GameObject::create("PlayerPositionManager").addComponent<PlayerPositionManager>();
            // The level number indexes these points: level 1 starts at x = 200. The height offset
            // of 5 is added to the spawn height of 10, which gives the 15 expected after a revive.
            for (float x : {100.f, 200.f}) {
                auto& spawn = GameObject::create("spawn");
                spawn.transform().setPosition(Vector3(x, 10.f, 0.f));
                spawn.transform().setEulerAngles(Vector3(0.f, 90.f, 0.f));
                positions.playerPositions.emplace_back(&spawn);
            }
        });
    }
    GameObject* aircraft = nullptr;
};

TEST_F(AircraftScene, ReviveReturnsTheAircraftToItsSpawnPointAndRunsTheCountdownAgain) {
    auto& m = buildWithAircraft(1);
    m.IsWithReviveSystem = true;
    seconds(0.3f);
    m.readForGame();
    // Position, throttle and active flag are all moved away from their starting values, so each
    // check after the revive proves a reset.
    aircraft->transform().setPosition(Vector3(900.f, 0.f, 900.f));
    aircraft->getComponent<AeroplaneController>()->speedSlider->setValue(0.2f);
    aircraft->setActive(false);
    m.levelFailed();
    EXPECT_TRUE(TimeManager::isTimerPaused);

    m.levelFailReward();
    EXPECT_FALSE(shown(m.RevivePanel));
    EXPECT_FALSE(shown(m.levelFailedMenu));
    EXPECT_TRUE(aircraft->activeSelf());
    EXPECT_FALSE(TimeManager::isTimerPaused);
    EXPECT_FLOAT_EQ(aircraft->getComponent<AeroplaneController>()->speedSlider->value(), 1.f);
    const Vector3 at = aircraft->transform().position();
    EXPECT_NEAR(at.x, 200.f, 1e-3f);
    EXPECT_NEAR(at.y, 15.f, 1e-3f);
    EXPECT_NEAR(aircraft->transform().eulerAngles().y, 90.f, 1e-2f);
    // The spawn point is turned 90 degrees about y, so the nose points along world x; speed along
    // z shows that the push ignores the heading.
    frames(2);
    EXPECT_GT(aircraft->getComponent<Rigidbody>()->velocity().z, 0.f) << "pushed along world forward";
}

TEST_F(AircraftScene, CompletionFreezesTheAircraftAndSilencesIt) {
    auto& m = buildWithAircraft(0);
    seconds(0.3f);
    m.readForGame();
    m.levelComplete();
    EXPECT_TRUE(aircraft->getComponent<Rigidbody>()->isKinematic());
    for (AudioSource* source : aircraft->getComponents<AudioSource>()) EXPECT_FALSE(source->enabled());
}

} // namespace
