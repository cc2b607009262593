#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/flight/FlightAutopilot.h"
#include "platform/flight/LandingGear.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

// A flat runway at height 0 and one light aircraft, driven by the engine's own loop.
class FlightScene : public testing::Test {
protected:
    struct Aircraft {
        engine::GameObject* object;
        engine::Rigidbody* body;
        engine::LandingGear* gear;
        engine::AeroplaneController* controller;
        engine::FlightAutopilot* autopilot;
    };

    FlightScene() {
        engine::Random::seed(7);
        engine.openEmptyScene();
        engine::GameObject::create("ground").addComponent<engine::GroundCollider>().setPlane(0.f);
    }

    // Standing on its wheels at the origin, or flying level on a heading (degrees) when given a speed.
    Aircraft makeAircraft(engine::Vector3 position = {0.f, 1.5f, 0.f}, float speed = 0.f, float heading = 0.f) {
        engine::GameObject& object = engine::GameObject::create("aircraft");
        object.transform().setPositionAndRotation(position, engine::Quaternion::euler(0.f, heading, 0.f));
        auto& body = object.addComponent<engine::Rigidbody>();
        object.addComponent<engine::BoxCollider>().setSize({2.f, 1.f, 6.f});
        auto& gear = object.addComponent<engine::LandingGear>();
        auto& controller = object.addComponent<engine::AeroplaneController>();
        auto& autopilot = object.addComponent<engine::FlightAutopilot>();
        body.setVelocity(object.transform().forward() * speed);
        // Standing, it settles on its wheels first.
        engine.runGameSeconds(speed > 0.f ? 0.02f : 1.f);
        return {&object, &body, &gear, &controller, &autopilot};
    }

    // Runs until done() holds or the game seconds run out; returns the seconds it took.
    template <class Done> float runUntil(Done done, float maxSeconds) {
        float start = engine::Time::time();
        while (!done() && engine::Time::time() - start < maxSeconds) engine.runGameSeconds(0.1f);
        return engine::Time::time() - start;
    }

    static float heading(const Aircraft& a) { return a.object->transform().eulerAngles().y; }

    engine::Engine engine;
};
