#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector3.h"

#include <optional>

namespace engine {

class AeroplaneController;
class LandingGear;

// Flies the AeroplaneController on its object through move(): toward a point at a wanted
// speed and height (taking off first when it stands on a runway), or down onto a runway
// to a full stop. Steering runs every physics step.
class FlightAutopilot : public Behaviour {
public:
    enum class Mode { Off, TakeOff, Cruise, Approach, Final, Flare, Rollout, Landed };

    float minimumHeight = 15.f;     // metres above the ground it never aims below while cruising
    float climbOutHeight = 40.f;    // after take-off, holds the runway heading up to this height
    float takeOffClimb = 8.f;       // degrees
    float rotateSpeed = 20.f;       // m/s at which it lifts the nose on the take-off run
    float maxBank = 35.f;           // degrees
    float maxClimb = 12.f;          // degrees of flight path
    float maxDescent = 10.f;
    float heightLookahead = 120.f;  // metres ahead over which a height error is flown off
    float approachDistance = 800.f; // metres out along the runway where the final approach starts
    float approachSpeed = 20.f;     // m/s on final
    float glideSlope = 4.f;         // degrees
    float flareHeight = 2.5f;       // wheels above the ground when the throttle is cut
    float stoppedSpeed = 0.3f;      // m/s under which the rollout is over

    // May be called every frame; a new target keeps the take-off going.
    void flyTowards(Vector3 target, float wantedSpeed);
    // Lines up with the runway, descends, lowers the gear, cuts the throttle and brakes to a stop.
    void landAt(Vector3 touchdown, Vector3 runwayDirection);
    void disengage() { mode_ = Mode::Off; }
    Mode mode() const { return mode_; }
    bool hasLanded() const { return mode_ == Mode::Landed; }

    void start() override;
    void fixedUpdate() override;

private:
    void takeOffIfGrounded();
    void takeOff();
    void cruise();
    void approach();
    void finalApproach();
    void flare();
    void rollOut();

    // Turns toward direction (horizontal part), flies the climb angle (degrees) at speed;
    // a wanted throttle, when given, replaces the speed hold.
    void fly(Vector3 direction, float climb, float speed, std::optional<float> throttle = {});
    float climbToHeight(float height) const;
    float trimThrottle(float speed, float climb) const;
    // Heading that brings the aircraft onto the runway's centre line.
    Vector3 centreLineHeading() const;
    float distanceToTouchdown() const;
    float wheelHeight() const;

    Ref<AeroplaneController> controller_;
    Ref<LandingGear> gear_;
    Mode mode_ = Mode::Off;
    Vector3 target_;
    float speed_ = 0.f;
    Vector3 runwayHeading_;
    Vector3 touchdown_;
    Vector3 runway_;
};

} // namespace engine
