#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/flight/FlightModel.h"
#include "platform/flight/Wheel.h"

namespace engine {

class LandingGear;
class Rigidbody;
class Slider;
struct RaycastHit;

// Flies its object's Rigidbody from throttle, pitch, roll and yaw: thrust, lift, drag and
// stall from the FlightModel, and while the LandingGear (if any) is lowered, sprung wheels
// that roll it along the ground. Input comes from the touch axes "Roll", "Pitch", "Yaw"
// and "Throttle" unless code calls move() for the next physics step. On the ground a
// closed throttle holds the brakes.
class AeroplaneController : public Behaviour, public Inspectable {
public:
    float maxEnginePower = 40.f;
    float autoTurnPitch = 0.5f;
    // Throttle slider 0..1 of the UI; without one the controller keeps its own throttle.
    Ref<Slider> speedSlider;
    float throttleRate = 0.5f;     // throttle per second at a full "Throttle" axis
    float maxSteerAngle = 30.f;    // degrees the steering wheel turns at full yaw
    float inertiaRadius = 2.f;     // metres, how the wheels' pull turns the body
    float bellyClearance = 1.f;    // gear up: grounded when the ground is this close below
    FlightModel model;
    Wheel wheel;

    float throttle() const;
    float forwardSpeed() const { return forwardSpeed_; }
    float altitude() const { return altitude_; }
    bool isStalling() const { return stalling_; }
    bool isGrounded() const { return grounded_; }
    // Stick input for the next physics step; throttleChange is a rate like the axis.
    void move(float roll, float pitch, float yaw, float throttleChange);
    // "maxEnginePower" and "autoTurnPitch", the stats the hangar sets.
    std::optional<PropertyValue> property(std::string_view name) const override;

    void start() override;
    void fixedUpdate() override;

private:
    struct Input {
        FlightInput stick;
        float throttleChange = 0.f;
    };
    struct GroundForces {
        Vector3 force;
        Vector3 torque;
        bool touching = false;
    };

    Input takeInput();
    void changeThrottle(float change, float dt);
    GroundForces wheelForces(const Rigidbody& body, float steer, float dt) const;
    float measureAltitude() const;
    bool groundHit(Vector3 origin, Vector3 direction, float length, RaycastHit& hit) const;

    Ref<Rigidbody> body_;
    Ref<LandingGear> gear_;
    Input moved_;
    bool hasMoved_ = false;
    float ownThrottle_ = 0.f;
    float forwardSpeed_ = 0.f;
    float altitude_ = 0.f;
    bool stalling_ = false;
    bool grounded_ = false;
};

} // namespace engine
