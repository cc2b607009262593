/*
 * Builds a small level in code for each mission test and runs one frame, so that tests begin with
 * components that have already started. Objects are created and their fields filled in between
 * beginConstruction and endConstruction. Derived fixtures call this SetUp first, then add their
 * own objects and reach the level through the pointers kept here. Running SetUp again opens a new
 * empty scene and points them at its objects.
 */
#pragma once

#include "mission/GameManager.h"
#include "mission/HOW_MANY_OBJECT_HERE.h"
#include "mission/TruckSwitchManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>

// The smallest level an objective needs: the flown aircraft (tagged "Player", with
// its end camera as first child), the objective counter, the "checkSound" carrier and
// the level controller with its end menus.
class MissionSceneFixture : public testing::Test {
protected:
    using GameObject = engine::GameObject;

    void SetUp() override {
        engine.openEmptyScene();
        engine.beginConstruction();
        plane = &GameObject::create("plane");
        plane->tag = "Player";
        // A kinematic body stays where it is until a test clears the flag. Reaching the last
        // objective clears it too, which the counter tests check.
        plane->addComponent<engine::Rigidbody>().setKinematic(true);
        planeCollider = &plane->addComponent<engine::BoxCollider>();
        endCamera = &GameObject::create("endCamera", &plane->transform());
        endCamera->setActive(false);
        GameObject::create("trucks").addComponent<TruckSwitchManager>().players.push_back({plane, nullptr, {}});
        counter = &GameObject::create("counter").addComponent<HOW_MANY_OBJECT_HERE>();
        // The third call of checkObjectiveStatus therefore starts the completion.
        counter->maxObjective = 3;
        GameObject& soundCarrier = GameObject::create("sound");
        soundCarrier.tag = "checkSound";
        checkSound = &soundCarrier.addComponent<engine::AudioSource>();
        checkSound->playOnAwake = false;
        checkSound->clip = std::make_shared<engine::AudioClip>();
        // Zero samples give the clip a length without making a sound.
        checkSound->clip->samples.assign(44100, 0.f);
        game = &GameObject::create("game").addComponent<my::GameManager>();
        // On from the start, so that a race test can see a failure switch it off.
        game->IsWithReviveSystem = true;
        game->levelCompleteMenu = &GameObject::create("complete");
        game->levelFailedMenu = &GameObject::create("failed");
        game->RevivePanel = &GameObject::create("revive");
        engine.endConstruction();
        engine.runFrames(1);
    }

    bool shown(const engine::Ref<GameObject>& menu) const { return menu->activeSelf(); }

    // Something with a collider and a tag, to fly into triggers.
    engine::Collider& visitor(const std::string& tag) {
        // The tag doubles as the object's name. No position is set, since tests hand the collider
        // straight to a trigger handler.
        GameObject& object = GameObject::create(tag);
        object.tag = tag;
        return object.addComponent<engine::BoxCollider>();
    }

    // GoogleTest creates a new fixture object for each test, so no engine is carried over from one
    // test to the next.
    engine::Engine engine;
    GameObject* plane = nullptr;
    engine::Collider* planeCollider = nullptr;
    GameObject* endCamera = nullptr;
    HOW_MANY_OBJECT_HERE* counter = nullptr;
    engine::AudioSource* checkSound = nullptr;
    my::GameManager* game = nullptr;
};
