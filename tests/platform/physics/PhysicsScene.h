/*
 * Shared base for the physics tests: an empty scene, builders for common objects and a journal of
 * contacts. A test builds its objects, attaches a ContactLog with log() to those it wants to
 * watch, advances time with steps() and then counts journal lines or reads positions. All the logs
 * of one test write to the same journal, in the order the callbacks arrive.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Writes every physics callback it gets as "<object>.<hook>:<other object>".
struct ContactLog : engine::Behaviour {
    // Owned by the fixture and set by log(); it must be set before the first callback, as note()
    // uses it unchecked.
    std::vector<std::string>* journal = nullptr;
    // Copies kept for tests that look at the normal, point or speed of a hit.
    std::vector<engine::Collision> collisions;

    void note(const char* hook, const engine::GameObject& other) {
        journal->push_back(gameObject().name + "." + hook + ":" + other.name);
    }
    void onTriggerEnter(engine::Collider& other) override { note("enter", other.gameObject()); }
    void onTriggerStay(engine::Collider& other) override { note("stay", other.gameObject()); }
    void onTriggerExit(engine::Collider& other) override { note("exit", other.gameObject()); }
    void onCollisionEnter(const engine::Collision& c) override {
        note("hit", *c.gameObject);
        collisions.push_back(c);
    }
};

// An empty scene stepped one fixed step per frame.
class PhysicsScene : public testing::Test {
protected:
    static constexpr float step = 0.02f;

    void SetUp() override {
        engine.openEmptyScene();
        // Equal to the frame length in steps(), so 50 steps are one second.
        engine::Time::setFixedDeltaTime(step);
    }
    void steps(int count) { engine.runFrames(count, step); }

    engine::GameObject& ground() {
        auto& object = engine::GameObject::create("ground");
        // Left at its default shape, which the tests use as a plane at height 0.
        object.addComponent<engine::GroundCollider>();
        return object;
    }
    engine::Rigidbody& ball(const std::string& name, engine::Vector3 at, float radius = 0.5f) {
        auto& object = engine::GameObject::create(name);
        object.transform().setPosition(at);
        object.addComponent<engine::SphereCollider>().setRadius(radius);
        return object.addComponent<engine::Rigidbody>();
    }
    ContactLog& log(engine::GameObject& object) {
        auto& l = object.addComponent<ContactLog>();
        l.journal = &journal;
        return l;
    }
    // Matches whole lines only, such as "ground.hit:shape".
    int count(const std::string& entry) const { return int(std::count(journal.begin(), journal.end(), entry)); }

    engine::Engine engine;
    std::vector<std::string> journal;
};
