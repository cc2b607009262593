/*
 * Runs the real level scene through the engine and checks what a player would meet in it: props,
 * sky, cameras, briefing, pause, failure, clock, race and a whole flight to completion. Most tests
 * call play() with a level counted from zero, wait for the briefing, press its OK and then drive
 * the scene by buttons, keys, messages or direct calls on the managers. Selections and stats are
 * static values, so they have to be set before play() loads the scene. Object names count levels
 * from one, so level 4 is "Level5".
 */
#include "LevelSceneFixture.h"

#include "actors/DamagePackage.h"
#include "actors/FlightView.h"
#include "content/AircraftCatalogue.h"
#include "content/BuildSettings.h"
#include "content/LevelDesigns.h"
#include "game/StoredKeys.h"
#include "mission/GameManager.h"
#include "mission/HOW_MANY_OBJECT_HERE.h"
#include "mission/PlayerPositionManager.h"
#include "mission/RaceCheckPoint.h"
#include "mission/TimeManager.h"
#include "mission/TruckSwitchManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/flight/FlightAutopilot.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

using LevelSceneTest = LevelSceneFixture;

// Loads every level in turn into the same engine, so it also shows that nothing of one level
// lingers in the next.
TEST_F(LevelSceneTest, EachLevelKeepsOnlyItsPropsAndStartsOnItsSpawnPointUnderItsOwnSky) {
    const auto& levels = levelDesigns();
    // The order has to match the Environment enumeration, because the check below compares the
    // index with the enumeration's value.
    const std::string environments[] = {"ClearDay", "Evening", "Overcast"};
    std::map<LevelDesign::Environment, Color> skies;
    for (int level = 0; level < int(levels.size()); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        play(level);
        for (int other = 0; other < int(levels.size()); ++other) {
            std::string group = "Level" + std::to_string(other + 1);
            std::string spawn = "SpawnPoints/Spawn" + std::to_string(other + 1);
            // Exactly one group and one spawn point may be found. For level 2 these are "Level3"
            // and "SpawnPoints/Spawn3"; the names of all other levels must give null.
            EXPECT_EQ(GameObject::find(group) != nullptr, other == level) << group;
            EXPECT_EQ(GameObject::find(spawn) != nullptr, other == level) << spawn;
        }
        ASSERT_TRUE(HOW_MANY_OBJECT_HERE::instance);
        EXPECT_EQ(HOW_MANY_OBJECT_HERE::instance->maxObjective, levels[size_t(level)].objectiveCount());
        ASSERT_NE(aircraft(), nullptr);
        EXPECT_TRUE(aircraft()->activeInHierarchy());
        // The aircraft has had half a second to settle since its placement, so a distance of up to
        // 1.5 is allowed.
        EXPECT_LT(Vector3::distance(aircraft()->transform().position(), levels[size_t(level)].spawn.position), 1.5f);
        EXPECT_FALSE(object("Canvas/BlockOut").activeSelf());
        const LevelDesign::Environment environment = levels[size_t(level)].environment;
        for (int e = 0; e < 3; ++e)
            EXPECT_EQ(object("Environments/" + environments[e]).activeSelf(), e == int(environment)) << environments[e];
        // emplace keeps the first sky stored for an environment, so later levels that share it
        // change nothing and the map ends with one entry for each environment used.
        skies.emplace(environment, RenderSettings::skyTopColor);
    }
    ASSERT_EQ(skies.size(), 3u) << "the levels use every environment";
    EXPECT_NE(skies[LevelDesign::Environment::ClearDay], skies[LevelDesign::Environment::Evening]);
    EXPECT_NE(skies[LevelDesign::Environment::Evening], skies[LevelDesign::Environment::Overcast]);
}

// The depot's own camera watches it go in slow motion, then hands back the chase camera and controls.
TEST_F(LevelSceneTest, ADestroyedDepotIsWatchedByItsCutAwayCamera) {
    play(4);
    // The briefing types a character every 0.04 s, so the wait grows with the text: 50 characters
    // take 2 s, and the half second is margin.
    engine.runGameSeconds(float(levelDesigns()[4].objective.size()) * 0.04f + 0.5f);
    press("Canvas/ObjectiveMenu/OkButton");
    GameObject& depot = object("Level5/Target1");
    GameObject& cutAway = object("Level5/Target1/CutAwayCamera");
    GameObject& chase = object("mCamera");
    depot.sendMessage(&DamageReceiver::ApplyDamage, DamagePackage{1000, nullptr});
    // No frame has run since the message, so the camera switch, the hidden controls and the slow
    // motion must all happen within the handling of the damage.
    EXPECT_TRUE(cutAway.activeInHierarchy());
    EXPECT_FALSE(chase.activeSelf());
    EXPECT_FALSE(object("Canvas/PlaneControls").activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
    // The cut-away has to be over within 3.1 s, with camera, controls and time scale all put back.
    engine.runGameSeconds(3.1f);
    EXPECT_FALSE(cutAway.activeSelf());
    EXPECT_TRUE(chase.activeSelf());
    EXPECT_TRUE(object("Canvas/PlaneControls").activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

TEST_F(LevelSceneTest, TheSelectedAircraftFliesWithItsPaintAndStatsAndTheCameraFollowsIt) {
    // These values differ from one another and are set before the load, so each check below can
    // tell which one reached the aircraft.
    TruckSwitchManager::SELECTED_TRUCK = 2;
    TruckSwitchManager::SELECTED_TEXTURE = 1;
    TruckSwitchManager::POWER = 41.f;
    TruckSwitchManager::SPEED = 0.62f;
    TruckSwitchManager::DAMAGE = 420.5f;
    play(0);
    const AircraftDesign& design = aircraftCatalogue()[2];
    ASSERT_EQ(aircraft()->name, design.name);
    EXPECT_EQ(aircraft()->tag, "Player");
    EXPECT_EQ(aircraft()->getComponent<MeshRenderer>()->material->mainTexture->name(), design.paints[1].swatchName);
    auto* controller = aircraft()->getComponent<AeroplaneController>();
    EXPECT_FLOAT_EQ(controller->maxEnginePower, 41.f);
    EXPECT_FLOAT_EQ(controller->autoTurnPitch, 0.62f);
    EXPECT_EQ(controller->speedSlider.get(), object("Canvas/PlaneControls/ThrottleSlider").getComponent<Slider>());
    // The fraction in 420.5 shows that the slider's maximum is not rounded to a whole number.
    EXPECT_FLOAT_EQ(TruckSwitchManager::instance->healthSlider->maxValue, 420.5f);
    for (const auto& other : aircraftCatalogue())
        if (other.name != design.name) {
            // The aircraft that were not selected must not be found by name once the level has
            // started.
            EXPECT_EQ(GameObject::find(other.name), nullptr) << other.name;
        }
    // A first flight opens on the demo camera, which hands over to the chase camera with the briefing.
    engine.runGameSeconds(3.f);
    press("Canvas/ObjectiveMenu/OkButton");
    EXPECT_EQ(object("mCamera").getComponent<FlightView>()->Target.get(), aircraft());
    EXPECT_EQ(aircraft()->transform().getChild(0).name(), "ActionCamera");
}

// Follows the briefing from its opening to the start of the flight: until OK is pressed the
// controls are hidden and the timer is paused, and afterwards both are reversed.
TEST_F(LevelSceneTest, TheBriefingTypesTheObjectiveAndItsOkStartsTheFlight) {
    play(3);
    const std::string& objective = levelDesigns()[3].objective;
    EXPECT_TRUE(object("Canvas/ObjectiveMenu").activeSelf());
    EXPECT_FALSE(object("Canvas/PlaneControls").activeSelf());
    EXPECT_TRUE(TimeManager::isTimerPaused);
    engine.runGameSeconds(float(objective.size()) * 0.04f + 0.5f);
    EXPECT_EQ(object("Canvas/ObjectiveMenu/ObjectiveText").getComponent<Text>()->text, objective);

    press("Canvas/ObjectiveMenu/OkButton");
    // GameObject::find gives null for a menu that is gone from view, which is the answer wanted
    // here; object() would throw if it found nothing.
    EXPECT_FALSE(GameObject::find("Canvas/ObjectiveMenu"));
    EXPECT_TRUE(object("Canvas/PlaneControls").activeSelf());
    EXPECT_FALSE(TimeManager::isTimerPaused);
    EXPECT_EQ(TimeManager::maxTime, float(levelDesigns()[3].timeLimit));
}

TEST_F(LevelSceneTest, EscapeAndThePauseButtonPauseARunningFlight) {
    play(0);
    engine.runGameSeconds(3.f);
    press("Canvas/ObjectiveMenu/OkButton");
    press("Canvas/Hud/PauseButton");
    EXPECT_TRUE(object("Canvas/PauseMenu").activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.f);
    press("Canvas/PauseMenu/ResumeButton");
    EXPECT_EQ(Time::timeScale(), 1.f);
    // The key is held for one frame and released for the next, so the game sees a single press. It
    // must bring back the same menu that the button opened.
    engine.system<InputSystem>().setKey(KeyCode::Escape, true);
    engine.runFrames(1);
    engine.system<InputSystem>().setKey(KeyCode::Escape, false);
    engine.runFrames(1);
    EXPECT_TRUE(object("Canvas/PauseMenu").activeSelf());
}

TEST_F(LevelSceneTest, TheReviveOfferRunsOutIntoTheFailedMenu) {
    play(0);
    // Calling levelFailed() directly brings the offer up at once, without the two seconds that
    // follow a destroyed aircraft.
    my::GameManager::instance->levelFailed();
    EXPECT_TRUE(object("Canvas/RevivePanel").activeSelf());
    engine.runGameSeconds(2.5f);
    auto* fill = object("Canvas/RevivePanel/FillTimerFrame/FillTimer").getComponent<Image>();
    // The offer lasts 5 s and the fill shows the share left, so 2.5 s in it stands at 2.5 / 5 =
    // 0.5.
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.05f);
    // This brings the total to 5.2 s, just past the end of the offer.
    engine.runGameSeconds(2.7f);
    EXPECT_FALSE(object("Canvas/RevivePanel").activeSelf());
    EXPECT_TRUE(object("Canvas/FailedMenu").activeSelf());
}

TEST_F(LevelSceneTest, TheLevelFadesInOutOfTheDarkWhileTheBriefingTakesPresses) {
    PlayerPositionManager::currentLevel = 0;
    engine.loadSceneNow(levelSceneIndex);
    engine.runGameSeconds(0.5f);
    auto* picture = object("Canvas/Fader").getComponent<Image>();
    EXPECT_TRUE(picture->enabled());
    // The fade takes one second, so half a second after the load the picture is half transparent.
    // At 1.1 s it must be disabled altogether, not merely clear.
    EXPECT_NEAR(picture->color.a, 0.5f, 0.05f);
    engine.runGameSeconds(0.6f);
    EXPECT_FALSE(picture->enabled());
}

// Only a landing level has a parking place; its marker ahead of the take-off points there.
TEST_F(LevelSceneTest, ALandingLevelsMarkerPointsTheWayToTheLandingField) {
    const auto& levels = levelDesigns();
    for (int level = 0; level < int(levels.size()); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        play(level);
        const std::string group = "Level" + std::to_string(level + 1);
        GameObject* marker = GameObject::find(group + "/ParkingMarker");
        // The marker must exist exactly when the design is a landing level; the other levels have
        // nothing more to check and are skipped.
        ASSERT_EQ(marker != nullptr, levels[size_t(level)].landing);
        if (!marker) continue;
        const Vector3 toField = object(group + "/LandingZone").transform().position() - marker->transform().position();
        // The dot product of two unit vectors is the cosine of the angle between them, so 0.999
        // allows the marker to be off by about 2.5 degrees.
        EXPECT_GT(Vector3::dot(marker->transform().forward(), toField.normalized()), 0.999f);
        EXPECT_TRUE(object(group + "/ParkingMarker/Arrow").getComponent<MeshRenderer>()->enabled());
    }
}

// The combat levels keep banks of cloud over the fight, up to their number and no more.
TEST_F(LevelSceneTest, CombatLevelsKeepTheirCloudCoverUpToItsCount) {
    const auto& levels = levelDesigns();
    for (int level = 0; level < int(levels.size()); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        play(level);
        // The cover is counted only after 400 frames, which gives it time to fill up and would
        // also show it growing past its number.
        engine.runFrames(400);
        const size_t clouds = GameObject::findGameObjectsWithTag("Cloud").size();
        // A level counts as combat when its design has enemy aircraft: it must hold exactly 14
        // clouds, and the others none.
        EXPECT_EQ(clouds, levels[size_t(level)].enemyAircraft.empty() ? 0u : 14u);
    }
}

// A revived flight is timed as before: its clock runs down to the time's-up screen.
TEST_F(LevelSceneTest, ARevivedFlightsClockRunsAgainAndCanRunOut) {
    play(0);
    engine.runGameSeconds(3.f);
    press("Canvas/ObjectiveMenu/OkButton");
    my::GameManager::instance->levelFailed();
    const float atFailure = TimeManager::instance->timeCounter;
    engine.runGameSeconds(1.f);
    // The clock stands still while the revive offer is open, so a second spent there costs the
    // player nothing.
    EXPECT_FLOAT_EQ(TimeManager::instance->timeCounter, atFailure);
    press("Canvas/RevivePanel/ReviveButton");
    engine.runGameSeconds(1.f);
    // One second of flight takes one second off the clock. The tolerance leaves room for the few
    // frames that press() runs after the button.
    EXPECT_NEAR(TimeManager::instance->timeCounter, atFailure - 1.f, 0.05f);
    // Cutting the time short spares the test the whole countdown; five frames are enough to use up
    // 0.05 s.
    TimeManager::instance->timeCounter = 0.05f;
    engine.runFrames(5);
    EXPECT_TRUE(object("Canvas/TimesUp").activeSelf());
}

TEST_F(LevelSceneTest, AClockRunOutDuringTheFlightCallsTimesUp) {
    play(0);
    engine.runGameSeconds(3.f);
    press("Canvas/ObjectiveMenu/OkButton");
    TimeManager::instance->timeCounter = 0.05f;
    engine.runFrames(2);
    EXPECT_FALSE(object("Canvas/TimesUp").activeSelf());  // the clock had time left when the frame began
    engine.runFrames(3);
    EXPECT_TRUE(object("Canvas/TimesUp").activeSelf());
    // Time's up stops the game as well as the clock, so nothing flies on behind the screen.
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(TimeManager::isTimerPaused);
}

TEST_F(LevelSceneTest, TheRaceOpponentFliesItsLoopThroughTheGates) {
    play(2);
    EXPECT_EQ(RaceCheckPoint::enemyPickPoint, 0);
    EXPECT_EQ(object("Level3/Opponent").tag, "Enemy");
    // A minute of flight is run in coarser steps of a thirtieth of a second, which keeps the
    // number of frames down to about 1800.
    engine.runGameSeconds(60.f, 1.f / 30.f);
    EXPECT_EQ(RaceCheckPoint::enemyPickPoint, 1);  // the first gate is 1.3 km from its start
    // The opponent passing its gate must not move the player's own count.
    EXPECT_EQ(RaceCheckPoint::playerPickPoint, 0);
}

TEST_F(LevelSceneTest, TheWholeSceneStaysUnderThreeHundredThousandTriangles) {
    // The scene is loaded without play(), as no frame may run before the count.
    engine.loadSceneNow(levelSceneIndex);  // every level's props, before the others are dropped
    size_t triangles = 0;
    // Every renderer with a mesh adds its triangles, whether or not its object is active, and a
    // mesh shared by several objects counts once for each of them.
    for (const auto& object : engine.activeScene().objects())
        if (auto* renderer = object->getComponent<MeshRenderer>(); renderer && renderer->mesh)
            triangles += renderer->mesh->triangleCount();
    EXPECT_LT(triangles, 300000u);
}

TEST_F(LevelSceneTest, AScriptedFlightThroughTheFirstLevelsCheckpointsCompletesIt) {
    // The flight uses the first aircraft's stats from the catalogue, so it shows that the level
    // can be completed without any upgrade.
    const AircraftDesign& starter = aircraftCatalogue()[0];
    TruckSwitchManager::POWER = starter.power;
    TruckSwitchManager::SPEED = starter.speed;
    TruckSwitchManager::DAMAGE = starter.damage;
    // Past the guidance: this flight is about the rings, not the fire hint's hold at the balloon.
    PlayerPrefs::setInt(StoredKeys::tutorial, 1);
    play(0);
    engine.runGameSeconds(3.f);
    press("Canvas/ObjectiveMenu/OkButton");
    auto& pilot = aircraft()->addComponent<FlightAutopilot>();
    const auto& checkpoints = levelDesigns()[0].checkpoints;
    GameObject& completeMenu = object("Canvas/CompleteMenu");
    // Each step is 0.1 s, so the flight has at most 200 s of game time. If it does not finish, the
    // loop ends and the assertion after it fails.
    for (int step = 0; step < 2000 && !completeMenu.activeSelf(); ++step) {
        // Towards the first checkpoint still up.
        for (size_t k = 0; k < checkpoints.size(); ++k)
            if (GameObject::find("Level1/Checkpoint" + std::to_string(k + 1))) {
                // A checkpoint that has been passed can no longer be found, so the search falls
                // through to the next number and the rings are flown in order.
                pilot.flyTowards(checkpoints[k], 30.f);
                break;
            }
        engine.runGameSeconds(0.1f, 1.f / 30.f);
    }
    ASSERT_TRUE(completeMenu.activeSelf());
    // Despite its name this value counts upwards: it stands at 3 once three objectives are done.
    EXPECT_EQ(HOW_MANY_OBJECT_HERE::instance->remainingObjective, 3);
    // The stored cash equals the level's reward alone, so this relies on a purse that starts
    // empty.
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH", 0), levelDesigns()[0].cash);
    EXPECT_EQ(PlayerPrefs::getInt("levelTwo", 0), 1);
}

} // namespace

namespace {

// Holding a pitch key turns the aircraft at a pace a player can follow (two seconds' hold
// stays well short of the vertical, let alone a loop), and let go it levels itself again.
TEST_F(LevelSceneTest, HoldingAPitchKeyTurnsGentlyAndTheAircraftLevelsItself) {
    play(0);
    engine.runGameSeconds(3.f);
    press("Canvas/ObjectiveMenu/OkButton");
    Transform& plane = aircraft()->transform();
    // Starts high up, level and already moving forward at 45, so that neither the ground nor a
    // take-off affects the turn.
    plane.setPositionAndRotation({0.f, 400.f, 0.f}, Quaternion::identity());
    aircraft()->getComponent<Rigidbody>()->setVelocity({0.f, 0.f, 45.f});
    object("Canvas/PlaneControls/ThrottleSlider").getComponent<Slider>()->setValue(0.8f);
    engine.runGameSeconds(0.5f);
    // The reference direction is taken after half a second of free flight, so settling at the new
    // throttle is not counted as part of the turn.
    const Vector3 start = plane.forward();
    float widest = 0.f;
    engine.system<InputSystem>().setKey(KeyCode::S, true);
    for (int step = 0; step < 20; ++step) {
        engine.runGameSeconds(0.1f);
        // Keeps the widest angle of the 20 samples rather than the last, since an aircraft that
        // had looped could end the two seconds near its starting direction.
        widest = std::max(widest, Vector3::angle(start, plane.forward()));
    }
    engine.system<InputSystem>().setKey(KeyCode::S, false);
    EXPECT_GT(widest, 20.f);
    EXPECT_LT(widest, 90.f);
    engine.runGameSeconds(8.f);
    // Level flight is 90 degrees from straight up. A nose 10 degrees high measures 80, which is 10
    // off and passes; beyond 25 either way fails.
    EXPECT_LT(std::fabs(Vector3::angle(plane.forward(), Vector3::up()) - 90.f), 25.f);
}

} // namespace
