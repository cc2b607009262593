/*
 * Gives the actor tests a fresh engine with an empty scene, ways to advance it by frames or
 * seconds, and a way to deal damage.
 */
#pragma once

#include "actors/DamagePackage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Keeps every killer its object is told about.
struct DeathLog : engine::Behaviour, DeadReceiver {
    std::vector<engine::GameObject*> killers;
    void OnDead(engine::GameObject* killer) override { killers.push_back(killer); }
};

// An empty scene stepped one physics step per frame.
class ActorScene : public testing::Test {
protected:
    static constexpr float step = 0.02f;

    ActorScene() {
        // A fixed seed makes the random draws the same on each run.
        engine::Random::seed(7);
        engine.openEmptyScene();
        engine::Time::setFixedDeltaTime(step);
    }

    void frames(int count) { engine.runFrames(count, step); }
    void seconds(float s) { engine.runGameSeconds(s, step); }

    // Sent as a message to the object's damage receivers; without an owner the hit has no killer
    // to name.
    static void hit(engine::GameObject& object, int damage, engine::GameObject* owner = nullptr) {
        object.sendMessage(&DamageReceiver::ApplyDamage, DamagePackage{damage, owner});
    }

    engine::Engine engine;
};
