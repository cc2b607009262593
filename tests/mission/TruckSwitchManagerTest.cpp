/*
 * Checks how TruckSwitchManager picks one aircraft and applies the player's paint, speed, power
 * and damage to it. The choice travels in static fields, so a test calls choose before build, and
 * the manager reads it as the scene starts. Build makes a fresh scene of three hidden aircraft
 * plus the health slider and minimap that the manager feeds. Selection and activation are separate
 * steps: the chosen aircraft stays hidden until activatetruck is called.
 */
#include "actors/DamageManager.h"
#include "game/StoredKeys.h"
#include "mission/TruckSwitchManager.h"
#include "platform/core/Engine.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/widgets/MiniMap.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Three inactive aircraft, each with three paints, a health bar and a minimap.
class TruckSwitchManagerTest : public testing::Test {
protected:
    void build(bool testing = false, int whichPlayer = 0) {
        engine.openEmptyScene();
        engine.beginConstruction();
        manager = &GameObject::create("trucks").addComponent<TruckSwitchManager>();
        for (int i = 0; i < 3; ++i) {
            GameObject& plane = GameObject::create("plane" + std::to_string(i));
            plane.addComponent<Rigidbody>().setKinematic(true);
            plane.addComponent<AeroplaneController>();
            plane.addComponent<DamageManager>();
            plane.setActive(false);
            // Each aircraft gets a material of its own, so painting one cannot change the look of
            // another.
            TruckSwitchManager::properties entry{&plane, std::make_shared<Material>(), {}};
            for (int p = 0; p < 3; ++p) entry.planeTextures.push_back(std::make_shared<Texture>(1, 1));
            // Paint 0 is the starting paint, so a test that expects a change must choose another
            // index.
            entry.playerMaterial->mainTexture = entry.planeTextures[0];
            manager->players.push_back(entry);
        }
        slider = &GameObject::create("health").addComponent<Slider>();
        map = &GameObject::create("map").addComponent<MiniMap>();
        manager->healthSlider = slider;
        manager->mMapController = map;
        manager->testing = testing;
        manager->whichPlayer = whichPlayer;
        // The manager wakes here with its fields set. In testing mode this is where SELECTED_TRUCK
        // is overwritten with whichPlayer, before a frame has run.
        engine.endConstruction();
    }

    GameObject& plane(int i) const { return *manager->players[size_t(i)].player; }
    const AeroplaneController& controller(int i) const { return *plane(i).getComponent<AeroplaneController>(); }
    TexturePtr paint(int i) const { return manager->players[size_t(i)].playerMaterial->mainTexture; }
    TexturePtr paintChoice(int i, int p) const { return manager->players[size_t(i)].planeTextures[size_t(p)]; }

    // These statics outlive the scene and the engine, so a test that skipped this would inherit
    // the values of an earlier one.
    void choose(int truck, int texture) {
        TruckSwitchManager::SELECTED_TRUCK = truck;
        TruckSwitchManager::SELECTED_TEXTURE = texture;
        TruckSwitchManager::SPEED = 0.7f;
        TruckSwitchManager::POWER = 55.f;
        // The fraction tells the two uses apart: the slider keeps 150.9, while the integer HP is
        // cut to 150.
        TruckSwitchManager::DAMAGE = 150.9f;
    }

    Engine engine;
    TruckSwitchManager* manager = nullptr;
    Slider* slider = nullptr;
    MiniMap* map = nullptr;
};

TEST_F(TruckSwitchManagerTest, SelectedAircraftIsDressedWithTheHangarChoiceAndTheOthersDropped) {
    choose(1, 2);
    build();
    engine.runFrames(1);

    EXPECT_EQ(manager->currentTruck.get(), &plane(1));
    EXPECT_EQ(paint(1), paintChoice(1, 2));
    EXPECT_FLOAT_EQ(controller(1).maxEnginePower, 55.f);
    EXPECT_FLOAT_EQ(controller(1).autoTurnPitch, 0.7f);
    EXPECT_FLOAT_EQ(slider->maxValue, 150.9f);
    EXPECT_FLOAT_EQ(slider->value(), 150.9f);
    EXPECT_EQ(plane(1).getComponent<DamageManager>()->HP, 150);
    // An aircraft that was not selected keeps its HP of 100.
    EXPECT_EQ(plane(0).getComponent<DamageManager>()->HP, 100);
    EXPECT_EQ(map->target.get(), &plane(1).transform());
    // The others keep their scene values; placement, not selection, activates the aircraft.
    EXPECT_EQ(paint(0), paintChoice(0, 0));
    EXPECT_FLOAT_EQ(controller(0).maxEnginePower, 40.f);
    EXPECT_FALSE(plane(1).activeSelf());
    manager->activatetruck();
    EXPECT_TRUE(plane(1).activeSelf());
}

TEST_F(TruckSwitchManagerTest, SwitchingAgainReappliesPaintAndStatsAndDropsTheOthersAgain) {
    choose(2, 1);
    build();
    engine.runFrames(1);
    // Undoes the first selection in three ways, with another aircraft shown, the old paint back
    // and a new power value, so that one call has to put all of it right.
    plane(0).setActive(true);
    manager->players[2].playerMaterial->mainTexture = paintChoice(2, 0);
    TruckSwitchManager::POWER = 70.f;

    manager->switchManager(TruckSwitchManager::SELECTED_TRUCK);
    EXPECT_FALSE(plane(0).activeSelf());
    EXPECT_EQ(paint(2), paintChoice(2, 1));
    EXPECT_FLOAT_EQ(controller(2).maxEnginePower, 70.f);
}

TEST_F(TruckSwitchManagerTest, TestingSwitchFliesItsOwnAircraftUndressedAndSkipsTheGuidance) {
    choose(0, 2);
    // The stored choice is aircraft 0 with paint 2, but the testing switch names aircraft 2 and
    // wins.
    build(true, 2);
    EXPECT_EQ(TruckSwitchManager::SELECTED_TRUCK, 2);
    // A stored tutorial value of 1 is what stops tutorialManager from showing its hands.
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::tutorial), 1);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::first), 1);
    engine.runFrames(1);

    EXPECT_EQ(manager->currentTruck.get(), &plane(2));
    EXPECT_FALSE(plane(0).activeSelf());
    // Paint 0 and a power of 40 remain although choose asked for paint 2 and 55, so testing mode
    // applies none of the choice.
    EXPECT_EQ(paint(2), paintChoice(2, 0));
    EXPECT_FLOAT_EQ(controller(2).maxEnginePower, 40.f);
    EXPECT_EQ(map->target.get(), &plane(2).transform());
}

TEST_F(TruckSwitchManagerTest, PaintTheAircraftLacksLeavesItsScenePaint) {
    // With three paints the valid indexes are 0 to 2, so these are the nearest ones outside. The
    // stats are still applied when the paint is not.
    for (int texture : {3, -1}) {
        choose(1, texture);
        build();
        engine.runFrames(1);
        EXPECT_EQ(paint(1), paintChoice(1, 0)) << texture;
        EXPECT_FLOAT_EQ(controller(1).maxEnginePower, 55.f) << texture;
    }
}

} // namespace
