/*
 * Gives combat tests a repeatable scene and builders for the objects in it: boxes that record
 * damage, weightless aircraft bodies and prefabs for shots. Tests build their objects, then
 * advance the engine with frames or seconds, and read the hits or shot counts afterwards.
 */
#pragma once

#include "platform/combat/Bullet.h"
#include "platform/combat/DamagePackage.h"
#include "platform/combat/Missile.h"
#include "platform/combat/WeaponController.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Keeps every damage package its object receives.
struct DamageLog : engine::Behaviour, engine::DamageReceiver {
    std::vector<engine::DamagePackage> hits;
    void ApplyDamage(const engine::DamagePackage& package) override { hits.push_back(package); }
};

// An empty scene stepped one physics step per frame.
class CombatScene : public testing::Test {
protected:
    // Used both as frame time and as fixed physics step, which keeps the two in line: 50 frames
    // make one second.
    static constexpr float step = 0.02f;

    CombatScene() {
        // A fixed seed makes random draws repeat from run to run.
        engine::Random::seed(11);
        engine.openEmptyScene();
        engine::Time::setFixedDeltaTime(step);
    }

    void frames(int count) { engine.runFrames(count, step); }
    void seconds(float s) { engine.runGameSeconds(s, step); }

    // A still box that logs the damage it takes.
    DamageLog& target(const std::string& name, engine::Vector3 at, std::string tag = "Untagged",
                      engine::Vector3 size = {4.f, 4.f, 4.f}) {
        auto& object = engine::GameObject::create(name);
        object.tag = std::move(tag);
        object.transform().setPosition(at);
        // No Rigidbody is added, so the box stays where it is placed.
        object.addComponent<engine::BoxCollider>().setSize(size);
        return object.addComponent<DamageLog>();
    }

    // A floating aircraft body facing +Z.
    engine::GameObject& aircraft(const std::string& name, engine::Vector3 at = {}) {
        auto& object = engine::GameObject::create(name);
        object.transform().setPosition(at);
        object.addComponent<engine::BoxCollider>().setSize({2.f, 1.f, 6.f});
        // Without gravity the body does not sink while the frames run.
        object.addComponent<engine::Rigidbody>().setUseGravity(false);
        return object;
    }

    // Counts the shots of a launcher without putting anything in flight.
    engine::Prefab countingShot(int& shots) {
        // The counter is held by reference, so it must outlive the prefab and whatever launcher
        // keeps it.
        return [&shots]() -> engine::GameObject& {
            ++shots;
            return engine::GameObject::create("shot");
        };
    }

    // P is the projectile component to add and needs a damage member that can be assigned an int.
    // Damage and tag are captured by value, so the prefab may outlive this call, and each call of
    // it builds a new object.
    template <class P>
    static engine::Prefab shotOf(int damage, std::string tag = "Shot") {
        return [damage, tag]() -> engine::GameObject& {
            auto& object = engine::GameObject::create("shot");
            object.tag = tag;
            object.addComponent<P>().damage = damage;
            return object;
        };
    }

    engine::Engine engine;
};
